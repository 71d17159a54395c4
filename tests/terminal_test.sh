#!/usr/bin/env bash
# The calculator at a real terminal: runs the built program in a detached tmux
# pane of a fixed size, types at it with send-keys and compares the whole
# visible screen (capture-pane) with what a person should see at each step.
#
# Usage: terminal_test.sh PATH-TO-SCICALC
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when tmux is not installed, except under CI, where
# a missing tmux is a failure: CI must never skip this test silently.
set -euo pipefail

binary=${1:?usage: terminal_test.sh PATH-TO-SCICALC}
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
  echo "tmux is not installed: skipping the terminal test"
  exit 77
fi

# A private server on its own socket, no configuration file, and no link to a
# tmux session this test may itself be running in.
unset TMUX
work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-terminal.XXXXXX")
socket=$work/tmux.sock
tm() { tmux -S "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

width=100
height=50
timeout_seconds=20

# Starts the calculator in a new session named $1, with the environment
# settings that follow it. Something is written first, so the clearing at start
# has something to remove; after the program ends its exit status is shown
# beneath it, and the pane stays open to be read. The terminal's settings are
# kept from before and after the run ($work/NAME.before, $work/NAME.after).
start_calculator() {
  local name=$1
  shift
  # Job control puts the program in a process group of its own, as a shell
  # at a terminal does, so Ctrl-C reaches the program and not this shell.
  local command="set -m; trap 'echo interrupted' INT; stty -g >'$work/$name.before'; "
  command+="printf 'left over from an earlier command\\n'; "
  command+="env -u PRINTF_EXPONENT_DIGITS $* ${SCICALC_RUNNER:-} '$binary'; echo \"exit=\$?\"; "
  command+="stty -g >'$work/$name.after'; exec sleep 600"
  if tm has-session 2>/dev/null; then
    tm new-session -d -x "$width" -y "$height" -s "$name" "$command"
  else
    tm start-server \; set-option -g default-shell /bin/sh \; set-option -g status off \; \
      new-session -d -x "$width" -y "$height" -s "$name" "$command"
  fi
  local size
  size=$(tm display-message -p -t "$name" '#{pane_width}x#{pane_height}')
  if [ "$size" != "${width}x${height}" ]; then
    echo "the pane is $size, not ${width}x${height}" >&2
    exit 1
  fi
}

# The visible screen of session $1, without the empty lines below the text.
screen() {
  tm capture-pane -p -t "$1" | awk '{ line[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

# Waits until the screen of session $1 is exactly $2 (several lines); on
# timeout shows both and fails. $3 names the step for the failure message.
expect_screen() {
  local session=$1 expected=$2 step=$3 actual
  local deadline=$((SECONDS + timeout_seconds))
  while :; do
    actual=$(screen "$session")
    [ "$actual" = "$expected" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $step" >&2
      echo "--- expected screen:" >&2
      printf '%s\n' "$expected" | cat -n >&2
      echo "--- actual screen:" >&2
      printf '%s\n' "$actual" | cat -n >&2
      exit 1
    fi
    sleep 0.1
  done
}

type_text() { tm send-keys -t "$1" -l -- "$2"; }
press() { tm send-keys -t "$1" "$2"; }

banner='                          SCIENTIFIC CALCULATOR'
farewell='                THANKS FOR USING CALCULATOR'
# The menu as every pass shows it, from its leading empty line to its prompt;
# it follows a line that has been ended.
menu="
OPERATIONS THAT CAN BE PERFORMED

1.HELP
2.Standard calculations
3.Logarithmic
4.Exponential
5.Factorial
6.Trigonometric
7.Inverse trigonometric
8.Integration
9.Differentiation
10.Quadratic equations
11.Higher power of any no.
12.Conversion of c-digits
13.Conversion of units
14.Physical constants
15.Operation on Matrices
16.Conversion of coordinates
17.Operations on vectors
18.Operations on complex numbers
19.Square root
20.Equation of plane

21.Enter -1 to close the calculator
                    ENTER THE OPERATION TO BE PERFORMED"
standard_rows='1.Addition
2.Subtraction
3.Multiplication
4.Division
5.Permutation
6.Combination
Enter the operation to be performed'

# A whole session: two items, then -1.
s=session
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu on a cleared screen at start"
type_text "$s" 5
expect_screen "$s" "$banner
$menu
5" "the choice is typed beneath the menu"
press "$s" Enter
expect_screen "$s" "Enter no." "after the choice only the factorial prompt shows"
type_text "$s" 5
expect_screen "$s" "Enter no.5" "the number is typed on the prompt's own line"
press "$s" Enter
expect_screen "$s" "Enter no.5
Factorial:120
$menu" "the menu follows beneath the factorial"

type_text "$s" 2
press "$s" Enter
expect_screen "$s" "$standard_rows" "after the choice only the standard calculations show"
type_text "$s" 1
expect_screen "$s" "${standard_rows}1" "the row is typed on the prompt's own line"
press "$s" Enter
expect_screen "$s" "Enter 2 number" "after the row only the addition prompt shows"
type_text "$s" "0.1 0.2"
press "$s" Enter
expect_screen "$s" "Enter 2 number
0.1 0.2
Sum is=0.3
$menu" "the menu follows beneath the sum"

type_text "$s" -1
press "$s" Enter
expect_screen "$s" "$farewell
exit=0" "-1 leaves only the farewell on a cleared screen, exit status 0"

# End of input at the menu.
s=end_of_input
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
press "$s" C-d
expect_screen "$s" "$banner
$menu
^D
$farewell
exit=0" "Ctrl-D leaves the screen as it was, the farewell beneath, exit status 0"

# The terminal's settings after the run in session $1 are those before it.
expect_settings_kept() {
  local deadline=$((SECONDS + timeout_seconds))
  while [ ! -s "$work/$1.after" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $2: the run did not end" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! cmp -s "$work/$1.before" "$work/$1.after"; then
    echo "FAILED: $2: the terminal's settings changed" >&2
    echo "before: $(cat "$work/$1.before")" >&2
    echo "after:  $(cat "$work/$1.after")" >&2
    exit 1
  fi
}

# Waits until a line of the screen of session $1 is exactly $2.
expect_line() {
  local deadline=$((SECONDS + timeout_seconds))
  until screen "$1" | grep -qxF -- "$2"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $3: no line \"$2\" on the screen" >&2
      screen "$1" | cat -n >&2
      exit 1
    fi
    sleep 0.1
  done
}

# The calculator's own process in session $1 (a child of the pane's shell).
calculator_pid() {
  pgrep -P "$(tm display-message -p -t "$1" '#{pane_pid}')" -f "$binary"
}

expect_settings_kept session "after -1"
expect_settings_kept end_of_input "after Ctrl-D"

# Editing the line, calling back earlier lines, and Ctrl-C.
s=editing
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt"
type_text "$s" 12
press "$s" Left
type_text "$s" 3
expect_screen "$s" "Enter the number
132" "a digit typed after Left goes before the last one"
press "$s" Enter
expect_screen "$s" "Enter the number
132
Square root of 132 is 11.48
$menu" "the edited number is the one computed"
type_text "$s" 19
press "$s" Enter
press "$s" Up
press "$s" Up
expect_screen "$s" "Enter the number
132" "Up twice calls back the number typed two lines before"
press "$s" Enter
expect_screen "$s" "Enter the number
132
Square root of 132 is 11.48
$menu" "the called-back number is computed"
type_text "$s" 2
press "$s" Enter
type_text "$s" 1
press "$s" Enter
expect_screen "$s" "Enter 2 number" "the addition prompt"
type_text "$s" "0.5"
press "$s" C-c
expect_screen "$s" "Enter 2 number
0.5^C
$menu" "Ctrl-C in a dialogue drops the line and returns to the menu, with no Wrong input"
type_text "$s" 7
press "$s" C-c
expect_screen "$s" "$menu" "Ctrl-C at the menu drops the line and shows the menu again"
type_text "$s" 5
press "$s" Enter
type_text "$s" 4
press "$s" Enter
expect_screen "$s" "Enter no.4
Factorial:24
$menu" "the next dialogue runs as usual after Ctrl-C"
type_text "$s" -1
press "$s" Enter
expect_screen "$s" "$farewell
exit=0" "-1 after Ctrl-C ends as usual"
expect_settings_kept "$s" "after Ctrl-C and -1"

# Ctrl-C while a result is computed: tests/terminal_screen_test.sh.

# A hang-up or a termination while a line is awaited.
for signal in TERM HUP; do
  s=signal_$signal
  start_calculator "$s"
  expect_screen "$s" "$banner
$menu" "banner and menu at start"
  type_text "$s" 19
  sleep 0.2
  kill -s "$signal" "$(calculator_pid "$s")"
  status=$((128 + $(kill -l "$signal")))
  expect_line "$s" "exit=$status" "SIG$signal ends the program with its status"
  expect_settings_kept "$s" "after SIG$signal"
done

# TERM=dumb: the editor still, and not one escape byte from the program.
s=dumb
start_calculator "$s" TERM=dumb
expect_screen "$s" "left over from an earlier command
$banner
$menu" "nothing is cleared on a dumb terminal"
tm pipe-pane -o -t "$s" "cat >>'$work/dumb.raw'"
type_text "$s" 3
press "$s" Enter
expect_line "$s" "Enter no. whose logarithmic value to be calculated" "the logarithm prompt"
type_text "$s" 2
press "$s" Enter
expect_line "$s" "Answer is:0.693147" "the logarithm"
type_text "$s" -1
press "$s" Enter
expect_line "$s" "exit=0" "-1 on a dumb terminal"
tm pipe-pane -t "$s"
if grep -q $'\x1b' "$work/dumb.raw"; then
  echo "FAILED: escape bytes written on a dumb terminal:" >&2
  cat -v "$work/dumb.raw" >&2
  exit 1
fi

# A script piped in at a terminal keeps its answers on the screen.
s=piped
start_calculator "$s"
tm kill-session -t "$s"
tm new-session -d -x "$width" -y "$height" -s "$s" \
  "printf '3\\n2\\n-1\\n' | ${SCICALC_RUNNER:-} '$binary'; echo \"exit=\$?\"; exec sleep 600"
expect_line "$s" "Answer is:0.693147" "a piped script's answer stays on the screen"
expect_line "$s" "$farewell" "the piped script's farewell"
expect_line "$s" "exit=0" "the piped script's exit status"

echo "terminal test passed"
