#!/usr/bin/env bash
# What the README and docs/*.md show of the program, run and compared, so
# that they cannot drift from it. A comment just before a block marks it:
#
#   <!-- session 80x24: 11 | 2 10 -->   the fenced block after it is the
#       screen of a terminal of that size after typing each answer (between
#       the bars, Enter after each) at the calculator, as tmux captures it;
#   <!-- output -->   in the indented block after it, each line "$ command"
#       runs in a scratch directory where build/scicalc is the program, and
#       the lines up to the next "$ " are all it writes (both streams);
#   <!-- commands -->   each command of the indented block after it must
#       still exist: the make targets and the variables given to them in the
#       Makefile, the scripts and their --options in the tree.
#
# Usage: docs_test.sh PATH-TO-SCICALC SOURCE-DIRECTORY
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when tmux is not installed, except under CI.
set -euo pipefail

test_name="the documents' test"
work_prefix=scicalc-docs
# shellcheck source=tests/tmux_pane.sh
. "$(dirname "$0")/tmux_pane.sh"
source_dir=$(cd "${2:?usage: docs_test.sh PATH-TO-SCICALC SOURCE-DIRECTORY}" && pwd)
timeout_seconds=60

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The marked blocks of one document, each as a record: "@@ KIND LINE ARGUMENT"
# and the block's lines (an indented block without its four blanks).
blocks() {
  awk '
    function close_block() { if (kind != "") print "@@ end"; kind = ""; state = 0 }
    state == 0 && match($0, /^<!-- (session|output|commands)( [^>]*)? -->$/) {
      line = $0
      sub(/^<!-- /, "", line); sub(/ -->$/, "", line)
      kind = line; sub(/ .*$/, "", kind)
      argument = substr(line, length(kind) + 2)
      print "@@ " kind " " NR " " argument
      state = 1
      next
    }
    state == 1 && kind == "session" && /^```/ { state = 2; next }
    state == 2 && /^```/ { close_block(); next }
    state == 2 { print; next }
    state == 1 && kind != "session" && /^    / { state = 3 }
    state == 3 && /^    / { print substr($0, 5); next }
    state == 3 { close_block(); next }
    END { if (state == 3) close_block(); else if (kind != "") print "@@ unclosed " NR }
  ' "$1"
}

# The screen after typing the answers of $2 (separated by " | ") at a terminal
# of $1 columns x rows, against the lines of file $3.
check_session() {
  local size=$1 answers=$2 expected=$3 where=$4 name=session$RANDOM
  local width=${size%x*} height=${size#*x}
  new_pane "$name" "$width" "$height" "env -u PRINTF_EXPONENT_DIGITS ${SCICALC_RUNNER:-} '$binary'; exec sleep 600"
  # Each answer once the calculator waits for one: the screen has settled.
  local answer previous="" current stable
  IFS='|' read -r -a answers <<<"$answers"
  for answer in "${answers[@]}"; do
    answer=$(sed 's/^ *//; s/ *$//' <<<"$answer")
    stable=0
    local deadline=$((SECONDS + timeout_seconds))
    while [ "$stable" -lt 3 ] && [ "$SECONDS" -lt "$deadline" ]; do
      sleep 0.1
      current=$(screen "$name")
      if [ -n "$current" ] && [ "$current" = "$previous" ]; then stable=$((stable + 1)); else stable=0; fi
      previous=$current
    done
    tm send-keys -t "$name" -l "$answer"
    tm send-keys -t "$name" Enter
    previous=""
  done
  local deadline=$((SECONDS + timeout_seconds))
  until [ "$(screen "$name")" = "$(cat "$expected")" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      screen "$name" >"$work/screen"
      diff "$expected" "$work/screen" >&2 || true
      fail "$where: the screen differs from the document's (above: - document, + program)"
      break
    fi
    sleep 0.1
  done
  tm kill-session -t "$name"
}

# Each "$ command" of file $1 run in a scratch directory with build/scicalc,
# its output against the lines after it.
check_output() {
  local block=$1 where=$2 scratch=$work/output$RANDOM
  mkdir -p "$scratch/build"
  printf '#!/bin/sh\nexec %s %s "$@"\n' "${SCICALC_RUNNER:-}" "'$binary'" >"$scratch/build/scicalc"
  chmod +x "$scratch/build/scicalc"
  awk -v dir="$scratch" '
    /^\$ / { n++; print substr($0, 3) >(dir "/command" n); printf "" >(dir "/expected" n); next }
    n { print >>(dir "/expected" n) }
  ' "$block"
  local command
  for command in "$scratch"/command*; do
    local n=${command##*/command}
    (cd "$scratch" && env -u PRINTF_EXPONENT_DIGITS bash -o pipefail "$command" >"$scratch/actual$n" 2>&1) ||
      fail "$where: \"$(cat "$command")\" exited with status $?"
    diff "$scratch/expected$n" "$scratch/actual$n" >&2 ||
      fail "$where: \"$(cat "$command")\" writes other than the document shows (above: - document, + program)"
  done
}

# Every command of file $1 that names this tree's make targets or scripts.
check_commands() {
  local block=$1 where=$2 line part
  while IFS= read -r line; do
    line=${line%%#*}
    # A command continued on the next line is checked by its first line.
    line=${line%\\}
    line=$(sed 's/ *$//' <<<"$line")
    while IFS= read -r part; do
      read -r -a words <<<"$part"
      [ "${#words[@]}" -gt 0 ] || continue
      # Variables set before the command (ROUNDS=31 bench/compare.sh).
      local first=0
      while [[ ${words[$first]:-} == [A-Z_]*=* ]]; do
        grep -q "\b${words[$first]%%=*}\b" "$source_dir/Makefile" "$source_dir"/{scripts,bench}/* ||
          fail "$where: nothing reads the variable ${words[$first]%%=*} ($part)"
        first=$((first + 1))
      done
      local program=${words[$first]:-} word
      case $program in
        make)
          for word in "${words[@]:$((first + 1))}"; do
            case $word in
              *=*) grep -q "^${word%%=*} ?=\|\$(${word%%=*})" "$source_dir/Makefile" ||
                     fail "$where: the Makefile has no variable ${word%%=*} ($part)" ;;
              -*) ;;
              *) make -n -s -C "$source_dir" -f Makefile BUILD="$work/no-build" "$word" >/dev/null 2>&1 ||
                   fail "$where: the Makefile has no target $word ($part)" ;;
            esac
          done ;;
        scripts/* | bench/* | tests/*)
          [ -x "$source_dir/$program" ] || fail "$where: $program is not an executable of the tree ($part)"
          for word in "${words[@]:$((first + 1))}"; do
            [[ $word != --* ]] || grep -qE -e "(^|[^-a-z])${word%%=*}([^-a-z]|\$)" "$source_dir/$program" ||
              fail "$where: $program takes no option ${word%%=*} ($part)"
          done ;;
      esac
    done < <(sed 's/&&/\n/g; s/|/\n/g' <<<"$line")
  done <"$block"
}

documents=("$source_dir/README.md" "$source_dir"/docs/*.md)
checked=0
for document in "${documents[@]}"; do
  name=${document#"$source_dir"/}
  blocks "$document" >"$work/blocks"
  awk -v dir="$work" '/^@@ [a-z]+ [0-9]/ { n++ } n { print >(dir "/block." sprintf("%03d", n)) }' "$work/blocks"
  for block in "$work"/block.*; do
    [ -f "$block" ] || continue
    read -r _ kind line argument <"$block"
    sed -n '2,$p' "$block" | sed '$d' >"$work/body"
    tail -n 1 "$block" | grep -qx '@@ end' || { fail "$name:$line: the marked block has no end"; rm -f "$block"; continue; }
    [ -s "$work/body" ] || fail "$name:$line: the mark is followed by no block"
    case $kind in
      session)
        [[ $argument =~ ^([0-9]+x[0-9]+):\ (.*)$ ]] || { fail "$name:$line: not \"session WxH: answers\""; rm -f "$block"; continue; }
        check_session "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$work/body" "$name:$line" ;;
      output) check_output "$work/body" "$name:$line" ;;
      commands) check_commands "$work/body" "$name:$line" ;;
    esac
    checked=$((checked + 1))
    rm -f "$block"
  done
done

[ "$checked" -gt 0 ] || fail "no marked block was found"
[ "$failures" -eq 0 ] || exit 1
echo "the documents' test passed: $checked blocks"
