# What the terminal tests share, sourced by each: the program to run, a
# private tmux server, panes of a fixed size and their visible screens, the
# steps that type at a pane and wait for what it shows, and the menu's texts
# (menu_screens.sh).
#
# Before sourcing, set test_name (for messages) and work_prefix (for the
# temporary directory); the script's first argument is the program. Each
# waiting step gives up after timeout_seconds, which the test sets. Exits 77
# (skipped) when tmux is not installed, except under CI, where a missing tmux
# is a failure: CI must never skip a terminal test silently.

binary=${1:?usage: $test_name PATH-TO-SCICALC}
case $binary in
  /*) ;;
  *) binary=$PWD/$binary ;;
esac
[ -x "$binary" ] || { echo "not an executable: $binary" >&2; exit 1; }
case $binary in
  *\'*) echo "cannot quote a path holding a single quote: $binary" >&2; exit 1 ;;
esac

if ! command -v tmux >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then
    echo "tmux is missing on a CI machine (.ci/run installs it)" >&2
    exit 1
  fi
  echo "tmux is not installed: skipping $test_name"
  exit 77
fi

# shellcheck source=tests/menu_screens.sh
. "$(dirname "${BASH_SOURCE[0]}")/menu_screens.sh"

# A private server on its own socket, no configuration file, and no link to a
# tmux session this test may itself be running in.
unset TMUX
work=$(mktemp -d "${TMPDIR:-/tmp}/$work_prefix.XXXXXX")
socket=$work/tmux.sock
tm() { tmux -S "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Starts the shell command $4 in a new session named $1 of $2 columns by $3
# rows, and checks that the pane has that size.
new_pane() {
  if tm has-session 2>/dev/null; then
    tm new-session -d -x "$2" -y "$3" -s "$1" "$4"
  else
    tm start-server \; set-option -g default-shell /bin/sh \; set-option -g status off \; \
      new-session -d -x "$2" -y "$3" -s "$1" "$4"
  fi
  local size
  size=$(tm display-message -p -t "$1" '#{pane_width}x#{pane_height}')
  if [ "$size" != "${2}x${3}" ]; then
    echo "the pane is $size, not ${2}x${3}" >&2
    exit 1
  fi
}

# The visible screen of session $1, without the empty lines below the text.
screen() {
  tm capture-pane -p -t "$1" | awk '{ line[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

# The shell command that runs the program with the environment settings given
# ($*), without PRINTF_EXPONENT_DIGITS, after SCICALC_RUNNER (an emulator).
program_command() {
  echo "env -u PRINTF_EXPONENT_DIGITS $* ${SCICALC_RUNNER:-} '$binary'"
}

# Starts the shell command $4 in a new session named $1 of $2 columns by $3
# rows as a shell at a terminal runs it: job control puts it in a process
# group of its own, so Ctrl-C reaches it and not the pane's shell. The
# terminal's settings are kept from before and after it ($work/NAME.before,
# $work/NAME.after); its exit status is shown beneath it, and the pane stays
# open to be read.
start_watched() {
  local command="set -m; trap 'echo interrupted' INT; stty -g >'$work/$1.before'; "
  command+="$4; echo \"exit=\$?\"; "
  command+="stty -g >'$work/$1.after'; exec sleep 600"
  new_pane "$1" "$2" "$3" "$command"
}

# Fails the test with the message $1 and the screen of session $2.
fail() {
  echo "FAILED: $1" >&2
  echo "--- screen of $2:" >&2
  screen "$2" | cat -n >&2
  exit 1
}

# Waits until the screen of session $1 is exactly $2 (expect_screen), or ends
# with the lines $2 (expect_bottom); $3 names the step.
expect_screen() { expect_rows "$1" "$2" "$3" +1 "expected screen"; }
expect_bottom() { expect_rows "$1" "$2" "$3" "$(printf '%s\n' "$2" | wc -l)" "expected at the bottom"; }
# The same for the screen's last $4 lines (+1: all of them); on failure the
# expected lines are shown under the heading $5.
expect_rows() {
  local deadline=$((SECONDS + timeout_seconds))
  until [ "$(screen "$1" | tail -n "$4")" = "$2" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "--- $5:" >&2
      printf '%s\n' "$2" | cat -n >&2
      fail "$3" "$1"
    fi
    sleep 0.1
  done
}

# Waits until a line of the screen of session $1 is exactly the text $2
# (expect_line), or matches the extended regular expression $2 as a whole
# (expect_match); $3 names the step.
expect_line() { expect_line_by -F "$1" "$2" "${3:-}" "no line \"$2\" on the screen"; }
expect_match() { expect_line_by -E "$1" "$2" "${3:-}" "no line matching \"$2\""; }
# The same with grep's option $1 for the kind of $3; $5 says what is missing.
expect_line_by() {
  local deadline=$((SECONDS + timeout_seconds))
  until screen "$2" | grep -qx "$1" -- "$3"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$4: $5" "$2"
    sleep 0.1
  done
}

# Fails when a line of the screen of session $1 holds the fixed text $2.
expect_absent() {
  if screen "$1" | grep -qF -- "$2"; then fail "$3: \"$2\" is on the screen" "$1"; fi
}

# The terminal's settings in session $1 at $3 (default after: when the run has
# ended; start_watched's shell writes them to $work/NAME.WHEN) are those
# before the run. $2 names the step.
expect_settings_kept() {
  local when=${3:-after}
  local deadline=$((SECONDS + timeout_seconds))
  while [ ! -s "$work/$1.$when" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2: the shell did not note the terminal's settings ($when)" "$1"
    sleep 0.1
  done
  if ! cmp -s "$work/$1.before" "$work/$1.$when"; then
    echo "before: $(cat "$work/$1.before")" >&2
    echo "$when: $(cat "$work/$1.$when")" >&2
    fail "$2: the terminal's settings changed" "$1"
  fi
}

# Types the text $2 at session $1; presses the keys that follow $1 (tmux's
# names); types $2 and Enter.
type_text() { tm send-keys -t "$1" -l -- "$2"; }
press() {
  local session=$1
  shift
  tm send-keys -t "$session" "$@"
}
enter() {
  type_text "$1" "$2"
  tm send-keys -t "$1" Enter
}
