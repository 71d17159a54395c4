#!/usr/bin/env bash
# The calculator at a real terminal: runs the built program in a detached tmux
# pane of a fixed size, types at it with send-keys and compares the whole
# visible screen (capture-pane) with what a person should see at each step.
# Nothing is typed by time: each step waits for the screen it needs and, where
# the line editor reads, for the pane's terminal to be in the editor's mode, so
# that the terminal itself never echoes keys typed before the editor reads.
# The keys of one send-keys reach the terminal at once.
#
# Usage: terminal_test.sh PATH-TO-SCICALC
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when tmux is not installed, except under CI, where
# a missing tmux is a failure: CI must never skip this test silently.
set -euo pipefail

test_name="the terminal test"
work_prefix=scicalc-terminal
# shellcheck source=tests/tmux_pane.sh
. "$(dirname "$0")/tmux_pane.sh"
# Every run has an empty directory of its own as its home and working directory.
home=$work/home
mkdir "$home"

width=100
height=50
timeout_seconds=20

# The shell command that runs the calculator with the environment settings
# given ($*), in the home directory and without PRINTF_EXPONENT_DIGITS.
calculator_command() {
  echo "cd '$home' && HOME='$home' env -u PRINTF_EXPONENT_DIGITS $* ${SCICALC_RUNNER:-} '$binary'"
}

# Starts the shell command $2 in a new session named $1, of the fixed size.
start_session() { new_pane "$1" "$width" "$height" "$2"; }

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
  command+="$(calculator_command "$@"); echo \"exit=\$?\"; "
  command+="stty -g >'$work/$name.after'; exec sleep 600"
  start_session "$name" "$command"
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

# Waits until the terminal of session $1 is in the line editor's mode (not
# canonical: the editor waits for a key), or with $3 = icanon in canonical
# mode again (the editor has returned its line). $2 names the step.
expect_mode() {
  local session=$1 step=$2 wanted=${3:--icanon} tty
  tty=$(tm display-message -p -t "$session" '#{pane_tty}')
  local deadline=$((SECONDS + timeout_seconds))
  until stty -F "$tty" -a 2>/dev/null | tr ' ;' '\n\n' | grep -qxF -- "$wanted"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $step: the terminal is not in $wanted mode; it is" >&2
      stty -F "$tty" -a >&2 || true
      screen "$session" | cat -n >&2
      exit 1
    fi
    sleep 0.05
  done
}

# Waits until the line editor of session $1 waits for a key; $2 names the step.
ready() { expect_mode "$1" "${2:-the line editor waits for a key}"; }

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

# The terminal's settings in session $1 at $3 (default after: when the run has
# ended; the shell of the session writes them to $work/NAME.WHEN) are those
# before the run. $2 names the step.
expect_settings_kept() {
  local when=${3:-after}
  local deadline=$((SECONDS + timeout_seconds))
  while [ ! -s "$work/$1.$when" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $2: the shell did not note the terminal's settings ($when)" >&2
      screen "$1" | cat -n >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! cmp -s "$work/$1.before" "$work/$1.$when"; then
    echo "FAILED: $2: the terminal's settings changed" >&2
    echo "before: $(cat "$work/$1.before")" >&2
    echo "$when: $(cat "$work/$1.$when")" >&2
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

# A whole session: two items, then -1.
s=session
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu on a cleared screen at start"
ready "$s"
type_text "$s" 5
expect_screen "$s" "$banner
$menu
5" "the choice is typed beneath the menu"
press "$s" Enter
expect_screen "$s" "Enter no." "after the choice only the factorial prompt shows"
ready "$s"
type_text "$s" 5
expect_screen "$s" "Enter no.5" "the number is typed on the prompt's own line"
press "$s" Enter
expect_screen "$s" "Enter no.5
Factorial:120
$menu" "the menu follows beneath the factorial"

ready "$s"
type_text "$s" 2
press "$s" Enter
expect_screen "$s" "$standard_rows" "after the choice only the standard calculations show"
ready "$s"
type_text "$s" 1
expect_screen "$s" "${standard_rows}1" "the row is typed on the prompt's own line"
press "$s" Enter
expect_screen "$s" "Enter 2 number" "after the row only the addition prompt shows"
ready "$s"
type_text "$s" "0.1 0.2"
press "$s" Enter
expect_screen "$s" "Enter 2 number
0.1 0.2
Sum is=0.3
$menu" "the menu follows beneath the sum"

ready "$s"
type_text "$s" -1
press "$s" Enter
expect_screen "$s" "$farewell
exit=0" "-1 leaves only the farewell on a cleared screen, exit status 0"

# End of input at the menu.
s=end_of_input
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
ready "$s"
press "$s" C-d
expect_screen "$s" "$banner
$menu
^D
$farewell
exit=0" "Ctrl-D leaves the screen as it was, the farewell beneath, exit status 0"

expect_settings_kept session "after -1"
expect_settings_kept end_of_input "after Ctrl-D"

# Editing the line, calling back earlier lines, and Ctrl-C.
s=editing
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt"
ready "$s"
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
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt again"
ready "$s"
press "$s" Up
press "$s" Up
expect_screen "$s" "Enter the number
132" "Up twice calls back the number typed two lines before"
press "$s" Enter
expect_screen "$s" "Enter the number
132
Square root of 132 is 11.48
$menu" "the called-back number is computed"
ready "$s"
type_text "$s" 2
press "$s" Enter
expect_screen "$s" "$standard_rows" "the standard calculations"
ready "$s"
type_text "$s" 1
press "$s" Enter
expect_screen "$s" "Enter 2 number" "the addition prompt"
ready "$s"
type_text "$s" "0.5"
press "$s" C-c
expect_screen "$s" "Enter 2 number
0.5^C
$menu" "Ctrl-C in a dialogue drops the line and returns to the menu, with no Wrong input"
ready "$s"
type_text "$s" 7
expect_screen "$s" "Enter 2 number
0.5^C
$menu
7" "a choice typed at the menu"
press "$s" C-c
expect_screen "$s" "Enter 2 number
0.5^C
$menu
7^C
                    ENTER THE OPERATION TO BE PERFORMED" "Ctrl-C at the menu drops the line, clears nothing and asks again"
ready "$s"
type_text "$s" 5
press "$s" Enter
expect_screen "$s" "Enter no." "the factorial prompt after Ctrl-C"
ready "$s"
type_text "$s" 4
press "$s" Enter
expect_screen "$s" "Enter no.4
Factorial:24
$menu" "the next dialogue runs as usual after Ctrl-C"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_screen "$s" "$farewell
exit=0" "-1 after Ctrl-C ends as usual"
expect_settings_kept "$s" "after Ctrl-C and -1"

# The editing keys, one after another on one line, and Ctrl-R, on a vt100,
# whose terminfo entry names none of the keys that tmux sends for Home, End
# and Delete: the editor knows them all the same.
s=keys
start_calculator "$s" TERM=vt100
expect_screen "$s" "$banner
$menu" "banner and menu at start"
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt"
ready "$s"
type_text "$s" "55 77"
press "$s" C-w
expect_screen "$s" "Enter the number
55" "Ctrl-W deletes the word before the cursor"
type_text "$s" 123
press "$s" Left
press "$s" C-u
expect_screen "$s" "Enter the number
3" "Ctrl-U deletes from the start of the line to the cursor"
press "$s" C-e
type_text "$s" 21
press "$s" Home
press "$s" DC
expect_screen "$s" "Enter the number
21" "Delete at Home deletes the first character"
press "$s" End
press "$s" BSpace
expect_screen "$s" "Enter the number
2" "Backspace at End deletes the last character"
press "$s" C-a
type_text "$s" 4
press "$s" C-e
type_text "$s" 9
expect_screen "$s" "Enter the number
429" "Ctrl-A and Ctrl-E go to the start and the end of the line"
press "$s" Left
press "$s" Left
press "$s" C-k
type_text "$s" 6
expect_screen "$s" "Enter the number
46" "Ctrl-K deletes from the cursor to the end of the line"
press "$s" Enter
expect_screen "$s" "Enter the number
46
Square root of 46 is 6.78
$menu" "the edited line is computed"
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt again"
ready "$s"
press "$s" C-r
type_text "$s" 4
press "$s" Enter
expect_line "$s" "Square root of 46 is 6.78" "Ctrl-R and 4 find the line 46"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_line "$s" "exit=0" "-1 after the editing keys"

# What the history keeps: this run's lines, but no empty or blank line and no
# line that repeats the one before; and nothing on disk.
s=history
start_calculator "$s"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt"
ready "$s"
type_text "$s" 9
press "$s" Enter
expect_screen "$s" "Enter the number
9
Square root of 9 is 3
$menu" "the square root of 9"
ready "$s"
type_text "$s" 25
press "$s" Enter
# Nothing is cleared for it: the typed choice stays above "Wrong choice".
expect_line "$s" "Wrong choice" "a choice the menu lacks"
if ! screen "$s" | grep -x -A1 -- 25 | grep -qx "Wrong choice"; then
  echo "FAILED: a choice the menu lacks cleared the screen" >&2
  screen "$s" | cat -n >&2
  exit 1
fi
ready "$s"
# The same choice again, an empty and a blank line and item 19: all typed
# while the editor waits, as one burst.
tm send-keys -t "$s" 2 5 Enter Enter Space Space Enter 1 9 Enter
expect_screen "$s" "Enter the number" "the square-root prompt after the burst"
ready "$s"
press "$s" Up
expect_screen "$s" "Enter the number
19" "Up once: the line before"
press "$s" Up
expect_screen "$s" "Enter the number
25" "Up twice: the wrong choice, once only; no empty or blank line"
press "$s" Up
expect_screen "$s" "Enter the number
9" "Up three times: the number typed before the wrong choices"
press "$s" Enter
expect_screen "$s" "Enter the number
9
Square root of 9 is 3
$menu" "the called-back number is computed"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_line "$s" "exit=0" "-1 after the history's steps"

# Ctrl-Z suspends the program with the terminal as it was before it started,
# and after fg it takes up the line being typed, redrawn, with its editing.
s=suspend
command="set -m; stty -g >'$work/$s.before'; $(calculator_command); echo \"stopped=\$?\"; "
command+="stty -g >'$work/$s.stopped'; read reply; fg; echo \"exit=\$?\"; stty -g >'$work/$s.after'; exec sleep 600"
start_session "$s" "$command"
expect_screen "$s" "$banner
$menu" "banner and menu at start"
ready "$s"
type_text "$s" 19
press "$s" Enter
expect_screen "$s" "Enter the number" "the square-root prompt"
ready "$s"
type_text "$s" 13
expect_screen "$s" "Enter the number
13" "a number being typed"
press "$s" C-z
expect_screen "$s" "Enter the number
13stopped=148" "Ctrl-Z stops the program (status 128 + SIGTSTP for its shell)"
expect_settings_kept "$s" "while stopped by Ctrl-Z" stopped
press "$s" Enter
expect_line "$s" "13" "after fg the line being typed is drawn again"
ready "$s" "after fg the line editor's mode is taken up again"
press "$s" Left
type_text "$s" 2
expect_line "$s" "123" "Left and a digit after fg edit the line"
press "$s" Enter
expect_line "$s" "Square root of 123 is 11.09" "the line edited after fg is computed"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_line "$s" "exit=0" "-1 after Ctrl-Z and fg"
expect_settings_kept "$s" "after Ctrl-Z, fg and -1"

# Ctrl-C while a result is computed stops it and the menu comes again:
# tests/terminal_screen_test.sh.

# A hang-up or a termination while a line is awaited.
for signal in TERM HUP; do
  s=signal_$signal
  start_calculator "$s"
  expect_screen "$s" "$banner
$menu" "banner and menu at start"
  ready "$s"
  type_text "$s" 19
  expect_screen "$s" "$banner
$menu
19" "a choice being typed"
  kill -s "$signal" "$(calculator_pid "$s")"
  status=$((128 + $(kill -l "$signal")))
  expect_line "$s" "exit=$status" "SIG$signal ends the program with its status"
  expect_settings_kept "$s" "after SIG$signal"
done

# TERM=dumb: the editor still, and not one escape byte from the program;
# Ctrl-C at a prompt abandons the dialogue as at any terminal.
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
type_text "$s" 19
press "$s" Enter
expect_line "$s" "Enter the number" "the square-root prompt"
ready "$s"
press "$s" C-c
expect_line "$s" "^C" "Ctrl-C at a prompt on a dumb terminal abandons the dialogue"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_line "$s" "exit=0" "-1 after Ctrl-C on a dumb terminal"
tm pipe-pane -t "$s"
if grep -q $'\x1b' "$work/dumb.raw"; then
  echo "FAILED: escape bytes written on a dumb terminal:" >&2
  cat -v "$work/dumb.raw" >&2
  exit 1
fi

# TERM=vt100, whose clear carries a padding delay: the screen is cleared, and
# the delay never shows as text.
s=vt100
start_calculator "$s" TERM=vt100
expect_screen "$s" "$banner
$menu" "banner and menu on a cleared vt100 screen"
ready "$s"
type_text "$s" -1
press "$s" Enter
expect_screen "$s" "$farewell
exit=0" "-1 leaves only the farewell on a cleared vt100 screen"

# A script piped in at a terminal keeps its answers on the screen.
s=piped
start_session "$s" "printf '3\\n2\\n-1\\n' | ${SCICALC_RUNNER:-} '$binary'; echo \"exit=\$?\"; exec sleep 600"
expect_line "$s" "Answer is:0.693147" "a piped script's answer stays on the screen"
expect_line "$s" "$farewell" "the piped script's farewell"
expect_line "$s" "exit=0" "the piped script's exit status"

# No run leaves a file behind: the history is kept in memory only.
if [ -n "$(ls -A "$home")" ]; then
  echo "FAILED: a run left files in its home and working directory:" >&2
  ls -lA "$home" >&2
  exit 1
fi

echo "terminal test passed"
