#!/usr/bin/env bash
# What a person sees at a real terminal, at 80 x 24 and in a larger window:
# the last answer in view with the menu, a wrong choice and the end of input
# that wipe nothing, redrawing on a resize and on Ctrl-L, keys that never type
# part of their escape sequence, leaving a Ctrl-R search, the editor on a dumb
# terminal, and a long computation: its note, keys typed meanwhile, Ctrl-C.
# Runs the built program in detached tmux panes, types at them with send-keys
# and waits, at every step, for the screen it expects before typing on.
#
# Usage: terminal_screen_test.sh PATH-TO-SCICALC
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when tmux is not installed, except under CI, where
# a missing tmux is a failure: CI must never skip this test silently.
set -euo pipefail

test_name="the terminal screen test"
work_prefix=scicalc-screen
# shellcheck source=tests/tmux_pane.sh
. "$(dirname "$0")/tmux_pane.sh"

# Generous: the machine may be busy with other builds and tests.
timeout_seconds=60

# Starts the calculator in a new session named $1 of $2 columns by $3 rows,
# with the environment settings that follow. After the program ends its exit
# status is shown beneath it, and the pane stays open to be read. The
# terminal's settings are kept from before and after the run.
start_calculator() {
  local name=$1 width=$2 height=$3
  shift 3
  # Job control puts the program in a process group of its own, as a shell
  # at a terminal does, so Ctrl-C reaches the program and not this shell.
  local command="set -m; trap 'echo interrupted' INT; stty -g >'$work/$name.before'; "
  command+="env -u PRINTF_EXPONENT_DIGITS $* ${SCICALC_RUNNER:-} '$binary'; echo \"exit=\$?\"; "
  command+="stty -g >'$work/$name.after'; exec sleep 600"
  new_pane "$name" "$width" "$height" "$command"
}

fail() {
  echo "FAILED: $1" >&2
  echo "--- screen of $2:" >&2
  screen "$2" | cat -n >&2
  exit 1
}

# Waits until the screen of session $1 is exactly $2; $3 names the step.
expect_screen() {
  local session=$1 expected=$2 step=$3
  local deadline=$((SECONDS + timeout_seconds))
  until [ "$(screen "$session")" = "$expected" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "--- expected screen:" >&2
      printf '%s\n' "$expected" | cat -n >&2
      fail "$step" "$session"
    fi
    sleep 0.1
  done
}

# Waits until the screen of session $1 ends with the lines $2.
expect_bottom() {
  local session=$1 expected=$2 step=$3 lines
  lines=$(printf '%s\n' "$expected" | wc -l)
  local deadline=$((SECONDS + timeout_seconds))
  until [ "$(screen "$session" | tail -n "$lines")" = "$expected" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "--- expected at the bottom:" >&2
      printf '%s\n' "$expected" | cat -n >&2
      fail "$step" "$session"
    fi
    sleep 0.1
  done
}

# Waits until a line of the screen of session $1 matches the extended regular
# expression $2 as a whole.
expect_match() {
  local deadline=$((SECONDS + timeout_seconds))
  until screen "$1" | grep -qxE -- "$2"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$3: no line matching \"$2\"" "$1"
    sleep 0.1
  done
}

# Fails when a line of the screen of session $1 holds the fixed text $2.
expect_absent() {
  if screen "$1" | grep -qF -- "$2"; then fail "$3: \"$2\" is on the screen" "$1"; fi
}

# The lines of the screen of session $1 from the one that is $2 on.
screen_from() { screen "$1" | awk -v first="$2" '$0 == first { on = 1 } on'; }

type_text() { tm send-keys -t "$1" -l -- "$2"; }
press() {
  local session=$1
  shift
  tm send-keys -t "$session" "$@"
}
# Types $2 and Enter.
enter() {
  type_text "$1" "$2"
  tm send-keys -t "$1" Enter
}

expect_settings_kept() {
  local deadline=$((SECONDS + timeout_seconds))
  while [ ! -s "$work/$1.after" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2: the run did not end" "$1"
    sleep 0.1
  done
  cmp -s "$work/$1.before" "$work/$1.after" || fail "$2: the terminal's settings changed" "$1"
}

prompt='                    ENTER THE OPERATION TO BE PERFORMED'
farewell='                THANKS FOR USING CALCULATOR'
full_menu_tail="18.Operations on complex numbers
19.Square root
20.Equation of plane

21.Enter -1 to close the calculator
$prompt"
two_column_menu="
OPERATIONS THAT CAN BE PERFORMED
1.HELP                      11.Higher power of any no.
2.Standard calculations     12.Conversion of c-digits
3.Logarithmic               13.Conversion of units
4.Exponential               14.Physical constants
5.Factorial                 15.Operation on Matrices
6.Trigonometric             16.Conversion of coordinates
7.Inverse trigonometric     17.Operations on vectors
8.Integration               18.Operations on complex numbers
9.Differentiation           19.Square root
10.Quadratic equations      20.Equation of plane
21.Enter -1 to close the calculator
$prompt"
standard_rows='1.Addition
2.Subtraction
3.Multiplication
4.Division
5.Permutation
6.Combination
Enter the operation to be performed'

# The menu written after the dialogue $3 in a window $2 rows high: in two
# columns at 24 rows, as always in a window with room for it. The dialogue's
# last line was ended, unless $4 is "open".
menu_after() {
  local end=$'\n'
  [ "${4:-}" = open ] && end=""
  if [ "$2" -lt 30 ]; then
    printf '%s%s%s' "$3" "$end" "$two_column_menu"
  else
    printf '%s%s\n%s' "$3" "$end" "OPERATIONS THAT CAN BE PERFORMED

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
$full_menu_tail"
  fi
}

for size in 80x24 100x50; do
  width=${size%x*}
  height=${size#*x}

  # Short dialogues: their answers stay on the screen with the menu's prompt.
  s=answers_$size
  start_calculator "$s" "$width" "$height"
  expect_bottom "$s" "$prompt" "$size: the menu at start"
  enter "$s" 19
  expect_screen "$s" "Enter the number" "$size: the square-root prompt"
  enter "$s" 2
  expect_screen "$s" "$(menu_after "$s" "$height" "Enter the number
2
Square root of 2 is 1.41")" "$size: item 19's answer and the whole menu on the screen"
  enter "$s" 2
  expect_screen "$s" "$standard_rows" "$size: the standard calculations"
  enter "$s" 1
  expect_screen "$s" "Enter 2 number" "$size: the addition prompt"
  enter "$s" "0.1 0.2"
  expect_screen "$s" "$(menu_after "$s" "$height" "Enter 2 number
0.1 0.2
Sum is=0.3")" "$size: item 2's answer and the whole menu"
  for item in "3 Enter no. whose logarithmic value to be calculated|Answer is:0.693147" \
              "4 Enter no. whose exponential value to be calculated|Answer is:7.38899"; do
    number=${item%% *}
    rest=${item#* }
    enter "$s" "$number"
    expect_screen "$s" "${rest%|*}" "$size: the prompt of item $number"
    enter "$s" 2
    expect_screen "$s" "$(menu_after "$s" "$height" "${rest%|*}
2
${rest#*|}")" "$size: item $number's answer and the whole menu"
  done
  # The six trigonometric rows: the rows, the answer and the menu's prompt.
  enter "$s" 6
  expect_match "$s" "trignometric function to be performed" "$size: the trigonometric rows"
  enter "$s" 1
  expect_screen "$s" "Give angle in degree:" "$size: the angle prompt"
  enter "$s" 30
  expect_screen "$s" "$(menu_after "$s" "$height" "Give angle in degree:
30
0.5" open)" "$size: the sine and the whole menu"

  # 5, then 5!: the ! is a wrong choice, which clears nothing; beneath the
  # whole menu still in view, the question alone is asked again.
  enter "$s" 5
  expect_screen "$s" "Enter no." "$size: the factorial prompt"
  enter "$s" "5!"
  expect_screen "$s" "$(menu_after "$s" "$height" "Enter no.5!
Factorial:120")
Wrong choice
$prompt" "$size: a wrong choice left over keeps the factorial and the menu on the screen"

  # Ctrl-D: the screen as it was, the farewell beneath.
  enter "$s" 19
  enter "$s" 9
  expect_match "$s" "Square root of 9 is 3" "$size: the answer before Ctrl-D"
  expect_bottom "$s" "$prompt" "$size: the menu before Ctrl-D"
  press "$s" C-d
  expect_bottom "$s" "$prompt
^D
$farewell
exit=0" "$size: Ctrl-D writes the farewell beneath the menu"
  expect_match "$s" "Square root of 9 is 3" "$size: Ctrl-D leaves the last answer on the screen"
  expect_settings_kept "$s" "$size: after Ctrl-D"

  # Keys: Ctrl- and Alt-Left/Right move by word, Ctrl-Delete deletes one, and
  # the keys the editor does not bind type nothing.
  s=keys_$size
  start_calculator "$s" "$width" "$height"
  expect_bottom "$s" "$prompt" "$size: the menu at start"
  enter "$s" 2
  enter "$s" 1
  expect_screen "$s" "Enter 2 number" "$size: the addition prompt"
  type_text "$s" "12 345"
  press "$s" C-Left
  type_text "$s" 9
  press "$s" PPage NPage IC F1 F5 F12 S-Left S-Right C-Up M-Up C-Home
  expect_screen "$s" "Enter 2 number
12 9345" "$size: Ctrl-Left moves a word back; PageUp, PageDown, Insert, F1, F5, F12, Shift- and Ctrl-Up type nothing"
  press "$s" Enter
  expect_match "$s" "Sum is=9357" "$size: the line as edited is computed"
  enter "$s" 2
  enter "$s" 1
  expect_screen "$s" "Enter 2 number" "$size: the addition prompt again"
  type_text "$s" "4 5 678"
  press "$s" M-Left
  press "$s" M-Left
  press "$s" C-DC
  press "$s" C-Right
  type_text "$s" 0
  expect_screen "$s" "Enter 2 number
4  6780" "$size: Alt-Left twice, Ctrl-Delete, Ctrl-Right"
  press "$s" Home
  press "$s" C-Right
  type_text "$s" 1
  press "$s" M-Right
  press "$s" M-Left
  press "$s" M-DC
  expect_screen "$s" "Enter 2 number
41" "$size: Ctrl- and Alt-Right move to the ends of words, Alt-Delete deletes one"
  press "$s" End
  type_text "$s" 2
  press "$s" Enter
  expect_match "$s" "Sum is=43" "$size: the line as edited is computed"

  # Ctrl-R: the search says what it is, Ctrl-G and Esc leave it with the line
  # as it was before it.
  enter "$s" 19
  expect_screen "$s" "Enter the number" "$size: the square-root prompt"
  type_text "$s" 4
  press "$s" C-r
  expect_screen "$s" "Enter the number
(search)'': 4" "$size: Ctrl-R shows the search prompt"
  type_text "$s" 1
  expect_screen "$s" "Enter the number
(search)'1': 19" "$size: the search finds the last line holding 1"
  type_text "$s" 99
  expect_screen "$s" "Enter the number
(no match)'199': 19" "$size: a search that finds nothing says so"
  press "$s" C-g
  expect_screen "$s" "Enter the number
4" "$size: Ctrl-G leaves the search with the line before it"
  press "$s" C-r
  type_text "$s" 2
  expect_screen "$s" "Enter the number
(search)'2': 41  2" "$size: a second search"
  press "$s" Escape
  expect_screen "$s" "Enter the number
4" "$size: Esc leaves the search with the line before it"
  type_text "$s" 9
  press "$s" Enter
  expect_match "$s" "Square root of 49 is 7" "$size: the line after the search is computed"

  # Ctrl-L: the screen cleared and the whole question drawn again.
  enter "$s" 2
  expect_screen "$s" "$standard_rows" "$size: the standard calculations"
  type_text "$s" 1
  press "$s" C-l
  expect_screen "$s" "${standard_rows}1" "$size: Ctrl-L draws the question and the line again"
  press "$s" Enter
  expect_screen "$s" "Enter 2 number" "$size: the addition prompt"
  enter "$s" "1 1"
  expect_match "$s" "Sum is=2" "$size: the dialogue carries on after Ctrl-L"
  enter "$s" -1
  expect_match "$s" "exit=0" "$size: -1"
  expect_settings_kept "$s" "$size: after the keys"
done

# Resizing while a wrapped line is edited: no stale rows, shrinking or growing.
for change in "100x40 40x20" "40x20 100x40"; do
  from=${change% *}
  to=${change#* }
  s=resize_${from}_$to
  start_calculator "$s" "${from%x*}" "${from#*x}"
  expect_match "$s" "21\.Enter -1 to close the calculator" "resize $change: the menu at start"
  enter "$s" 2
  enter "$s" 1
  expect_screen "$s" "Enter 2 number" "resize $change: the addition prompt"
  ones=$(printf '1%.0s' $(seq 150))
  type_text "$s" "$ones"
  expect_match "$s" "1+" "resize $change: the ones typed"
  tm resize-window -t "$s" -x "${to%x*}" -y "${to#*x}"
  expected=$(printf '%s\n' "Enter 2 number" && printf '%s' "$ones" | fold -w "${to%x*}")
  expect_screen "$s" "$expected" "resize $change: the question and the line drawn afresh"
  press "$s" C-u
  type_text "$s" "5 6"
  expect_screen "$s" "Enter 2 number
5 6" "resize $change: Ctrl-U leaves no row of the old line"
  press "$s" Enter
  expect_match "$s" " *ENTER THE OPERATION TO BE PERFORMED" "resize $change: the menu after the sum"
  tm capture-pane -p -S - -t "$s" | grep -qx "Sum is=11" ||
    fail "resize $change: no line \"Sum is=11\" of its own" "$s"
  enter "$s" -1
  expect_match "$s" "exit=0" "resize $change: -1"
done

# A long computation, at both sizes and on a dumb terminal: a note on its own
# line after about a second, keys typed meanwhile not echoed and kept for the
# next question, the note gone before the answer, and Ctrl-C that stops the
# computation, not the program.
note='Computing\.\.\. [0-9]{1,3}% \(Ctrl-C stops it\)'
# As many of item 11's division passes as take about five seconds here (the
# portable type and an emulator are much slower than the x87): timed on 10^7.
started=$(date +%s%N)
printf '11\n1.0000001 -10000000\n-1\n' | ${SCICALC_RUNNER:-} "$binary" >/dev/null
took_ms=$((($(date +%s%N) - started) / 1000000 + 1))
passes=$((10000000 * 5000 / took_ms))
[ "$passes" -le 2000000000 ] || passes=2000000000
[ "$passes" -ge 20000000 ] || passes=20000000
short_power=$(printf '11\n1.0000001 -%s\n-1\n' "$passes" | ${SCICALC_RUNNER:-} "$binary" | grep 'th power of')
for run in "80x24 TERM=xterm" "100x50 TERM=xterm" "80x24 TERM=dumb"; do
  size=${run% *}
  term=${run#* }
  s=computing_${size}_${term#TERM=}
  start_calculator "$s" "${size%x*}" "${size#*x}" "$term"
  expect_bottom "$s" "$prompt" "$run: the menu at start"
  enter "$s" 11
  expect_match "$s" "Enter the no\." "$run: item 11"
  enter "$s" "1.0000001 -$passes"
  expect_match "$s" "$note" "$run: the note on a computation of $passes passes"
  # A wrong choice, which clears nothing, and a number for the next question.
  enter "$s" 0
  type_text "$s" 4
  expect_match "$s" "Wrong choice" "$run: the typed-ahead 0 is read at the menu"
  expect_bottom "$s" "$prompt
4" "$run: the 4 typed during the computation waits on the menu's line"
  # The answer on the line beneath the numbers: no note left and nothing
  # echoed (the screen's history holds what scrolled away).
  [ "$(tm capture-pane -p -S - -t "$s" | grep -A2 -xF -- "1.0000001 -$passes" | tail -n 2)" = \
    "Power to be calculated(any Integer)
$short_power" ] || fail "$run: the second prompt and the answer do not follow the numbers ($short_power)" "$s"
  expect_absent "$s" "Computing" "$run: the note is gone"
  press "$s" C-u

  enter "$s" 11
  expect_match "$s" "Enter the no\." "$run: item 11 again"
  enter "$s" "1.0000001 -2147483646"
  expect_match "$s" "$note" "$run: the note on a computation of 2147483646 passes"
  type_text "$s" 77
  sleep 0.3
  expect_match "$s" "$note" "$run: the note stays on its line"
  expect_absent "$s" "77" "$run: keys typed during the computation are not echoed"
  press "$s" C-c
  expect_match "$s" "Computation interrupted" "$run: Ctrl-C stops the computation"
  expect_bottom "$s" "$prompt" "$run: the menu after Ctrl-C"
  screen_from "$s" "1.0000001 -2147483646" | grep -q "th power of" &&
    fail "$run: the stopped computation's answer is written" "$s"
  expect_absent "$s" "Computing" "$run: the note is gone after Ctrl-C"
  # The program carries on, with its history.
  press "$s" Up
  expect_bottom "$s" "1.0000001 -2147483646" "$run: Up calls back the line of the computation"
  press "$s" C-u
  enter "$s" 19
  enter "$s" 16
  expect_match "$s" "Square root of 16 is 4" "$run: the next dialogue after Ctrl-C"
  enter "$s" -1
  expect_match "$s" "exit=0" "$run: -1 after Ctrl-C"
  expect_settings_kept "$s" "$run: after Ctrl-C during a computation"
done

# A dumb terminal or none named: the line editor, and not one escape byte.
for term in TERM=dumb "-u TERM"; do
  s=dumb_${term//[^a-zA-Z]/}
  start_calculator "$s" 80 24 "$term"
  expect_bottom "$s" "$prompt" "$term: the menu at start"
  tm pipe-pane -o -t "$s" "cat >>'$work/$s.raw'"
  enter "$s" 19
  expect_bottom "$s" "Enter the number" "$term: the square-root prompt"
  type_text "$s" 12
  press "$s" Left
  type_text "$s" 3
  press "$s" C-Left PPage F5
  type_text "$s" 4
  press "$s" Enter
  expect_match "$s" "Square root of 4132 is 64.28" "$term: Left, Ctrl-Left, PageUp and F5 as at any terminal"
  press "$s" C-l
  expect_bottom "$s" "$prompt" "$term: Ctrl-L"
  enter "$s" -1
  expect_match "$s" "exit=0" "$term: -1"
  tm pipe-pane -t "$s"
  if grep -q $'\x1b' "$work/$s.raw"; then
    echo "FAILED: $term: escape bytes written:" >&2
    cat -v "$work/$s.raw" >&2
    exit 1
  fi
done

echo "terminal screen test passed"
