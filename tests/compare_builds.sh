#!/usr/bin/env bash
# Feeds the same random dialogues of every menu item (tests/random_dialogues.awk)
# to two builds of the calculator and checks that they write the same bytes
# and exit alike. Each command is a binary, or an emulator and a binary.
#
# Usage: compare_builds.sh DIALOGUES SEED 'REFERENCE COMMAND' 'OTHER COMMAND'
# The dialogues go in sessions of PER_SESSION (default 500), JOBS at a time.
# With HARD_TOKENS, a file of tests/hard_tokens.sh, half the reals typed are
# hard decimals from it.
set -euo pipefail

count=${1:?usage: compare_builds.sh DIALOGUES SEED REFERENCE OTHER}
seed=${2:?usage: compare_builds.sh DIALOGUES SEED REFERENCE OTHER}
reference=${3:?usage: compare_builds.sh DIALOGUES SEED REFERENCE OTHER}
other=${4:?usage: compare_builds.sh DIALOGUES SEED REFERENCE OTHER}
per=${PER_SESSION:-500}
jobs=${JOBS:-$(nproc)}
generator=$(cd "$(dirname "$0")" && pwd)/random_dialogues.awk

work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

sessions=$(((count + per - 1) / per))
for ((s = 1; s <= sessions; s++)); do
  n=$((s < sessions ? per : count - per * (sessions - 1)))
  awk -v seed=$((seed * 100000 + s)) -v count="$n" -v hard="${HARD_TOKENS:-}" -f "$generator" >"$work/$s.in"
done

# Runs session $1 through both commands and keeps the two outputs only when
# they differ (in bytes or exit status); writes the session's menu count.
run_session() {
  local s=$1 status=0 other_status=0
  env -u PRINTF_EXPONENT_DIGITS $REFERENCE <"$WORK/$s.in" >"$WORK/$s.ref" 2>&1 || status=$?
  env -u PRINTF_EXPONENT_DIGITS $OTHER <"$WORK/$s.in" >"$WORK/$s.other" 2>&1 || other_status=$?
  # Every menu but the last one, which reads the closing -1, led to a dialogue.
  echo $(($(grep -c 'ENTER THE OPERATION TO BE PERFORMED' "$WORK/$s.ref" || true) - 1)) >"$WORK/$s.passes"
  if cmp -s "$WORK/$s.ref" "$WORK/$s.other" && [ "$status" -eq "$other_status" ]; then
    rm -f "$WORK/$s.ref" "$WORK/$s.other"
  else
    echo "exit status $status against $other_status" >"$WORK/$s.differs"
  fi
}
export -f run_session
export WORK=$work REFERENCE=$reference OTHER=$other
seq 1 "$sessions" | xargs -P "$jobs" -I{} bash -c 'run_session {}'

differ=0
passes=0
for ((s = 1; s <= sessions; s++)); do
  if [ -f "$work/$s.differs" ]; then
    differ=$((differ + 1))
    if [ "$differ" -le 3 ]; then
      echo "session $s differs (awk seed $((seed * 100000 + s))), $(cat "$work/$s.differs"):"
      diff "$work/$s.ref" "$work/$s.other" | head -n 10 || true
    fi
  fi
  passes=$((passes + $(cat "$work/$s.passes")))
done

echo "$count random dialogues${HARD_TOKENS:+ (half the reals hard tokens)} ($passes menu passes) in $sessions sessions: $differ sessions differ"
[ "$differ" -eq 0 ]
