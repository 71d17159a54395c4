#!/usr/bin/env bash
# The menu in windows from 40 x 12 up, and Ctrl-C, at a real terminal: the
# last answer and the question on one screen, no text of the menu broken
# across rows, the menu laid out again when the window changes while it
# waits, the rows counted in the window's new width; Ctrl-C that clears
# nothing, acts where it stands among keys typed at once, and stops a
# computation with its message on a line of its own; the progress note while
# a product's rows stream; the question drawn again after Ctrl-R and Enter
# and after Ctrl-Z and fg. Runs the built program in detached tmux panes and
# waits, at every step, for the screen it expects before typing on.
#
# Usage: terminal_window_test.sh PATH-TO-SCICALC
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when tmux is not installed, except under CI.
set -euo pipefail

test_name="the terminal window test"
work_prefix=scicalc-window
# shellcheck source=tests/tmux_pane.sh
. "$(dirname "$0")/tmux_pane.sh"

timeout_seconds=60

# Starts the calculator in a new session named $1 of $2 columns by $3 rows;
# its exit status is shown beneath it when it ends, and the pane stays open.
start_calculator() {
  new_pane "$1" "$2" "$3" "set -m; $(program_command "${@:4}"); echo \"exit=\$?\"; read reply; fg; echo \"exit=\$?\"; exec sleep 600"
}

# Waits until the shell command $2 succeeds; $3 names the step, on session $1.
wait_for() {
  local session=$1 check=$2 step=$3
  local deadline=$((SECONDS + timeout_seconds))
  until eval "$check"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$step" "$session"
    sleep 0.1
  done
}

# Fails unless a line of the screen of session $1 is exactly $2.
expect_line_now() { screen "$1" | grep -qxF -- "$2" || fail "$3: no line \"$2\"" "$1"; }

# The rows of session $1 from the first line that is $2 on (all of them when
# $2 is empty), once as shown and once with wrapped rows joined: the same
# when none of them was wrapped.
rows_from() { tm capture-pane -p "${@:3}" -t "$1" | sed 's/ *$//' | awk -v first="$2" 'first == "" || $0 == first { on = 1 } on && NF'; }
expect_unwrapped_from() {
  [ "$(rows_from "$1" "$2")" = "$(rows_from "$1" "$2" -J)" ] || fail "$3: a row of the menu is broken across rows" "$1"
}

narrow_prompt='  ENTER THE OPERATION TO BE PERFORMED'
short_hint='1 to 20 (0 lists them), -1 to close'
log_of_100=$(printf '3\n100\n-1\n' | ${SCICALC_RUNNER:-} "$binary" | grep '^Answer is:')
items=$(printf '%s\n' "$full_menu" | grep -E '^[0-9]+\.')

# Every window from the smallest: the menu at start unbroken, the answer and
# the question on one screen, and every item's number and name to be had.
for size in 40x12 40x20 59x16 80x24 132x43; do
  width=${size%x*}
  height=${size#*x}
  shown_prompt=$prompt
  [ "$width" -ge 55 ] || shown_prompt=$narrow_prompt
  s=window_$size
  start_calculator "$s" "$width" "$height"
  expect_bottom "$s" "$shown_prompt" "$size: the prompt on one row at start"
  expect_unwrapped_from "$s" "" "$size: the banner and the menu at start"
  enter "$s" "3 100"
  expect_bottom "$s" "$shown_prompt" "$size: the menu after the logarithm"
  expect_line_now "$s" "$log_of_100" "$size: the answer in view with the question"
  expect_unwrapped_from "$s" "$log_of_100" "$size: the menu beneath the answer"
  if [ "$size" = 80x24 ] || [ "$size" = 132x43 ]; then
    # A choice the menu lacks, left over on the line or typed: the answer
    # and the whole menu stay, the question alone is asked again.
    enter "$s" "5"
    enter "$s" "5!"
    expect_bottom "$s" "Wrong choice
$shown_prompt" "$size: the ! left over is a wrong choice"
    expect_line_now "$s" "Factorial:120" "$size: the factorial in view after a wrong choice left over"
    enter "$s" "3 100 x"
    expect_bottom "$s" "Wrong choice
$shown_prompt" "$size: the x left over is a wrong choice"
    expect_line_now "$s" "$log_of_100" "$size: the logarithm in view after a wrong choice left over"
    enter "$s" 25
    expect_bottom "$s" "25
Wrong choice
$shown_prompt" "$size: a wrong choice typed"
    expect_line_now "$s" "$log_of_100" "$size: the logarithm in view after a wrong choice typed"
  else
    # Too small for the whole menu beneath it: the short one, whose 0 lists
    # every item.
    expect_bottom "$s" "$short_hint
$shown_prompt" "$size: the short menu beneath the answer"
    enter "$s" 0
    expect_bottom "$s" "$shown_prompt" "$size: the whole menu after 0"
    listed=$(tm capture-pane -p -S - -t "$s" | sed -n '/^0$/,$p' | sed 's/ *$//')
    while IFS= read -r item; do
      printf '%s\n' "$listed" | grep -qE "(^| )$(printf '%s' "$item" | sed 's/[.()]/\\&/g')( |$)" ||
        fail "$size: $item is not listed after 0" "$s"
    done <<<"$items"
  fi
  enter "$s" -1
  expect_line "$s" "exit=0" "$size: -1"
done

# Nothing is cleared on a dumb terminal, yet the menu is fitted beneath the
# answer as on a cleared screen: the rows count from where it would have been.
s=dumb
start_calculator "$s" 80 24 TERM=dumb
expect_bottom "$s" "$prompt" "dumb: the menu at start"
for n in 2 3; do
  enter "$s" 19
  enter "$s" "$n"
  expect_bottom "$s" "$(printf '19\n%s\n-1\n' "$n" | ${SCICALC_RUNNER:-} "$binary" | grep '^Square root of')
$two_column_menu" \
    "dumb: the answer for $n and the menu in two columns beneath it"
done
enter "$s" -1

# The window changes while the menu waits: laid out afresh for each size,
# with the answer above it.
s=resized_menu
start_calculator "$s" 80 24
expect_bottom "$s" "$prompt" "resize: the menu at start"
enter "$s" 19
enter "$s" 2
expect_bottom "$s" "$prompt" "resize: the menu after the square root"
tm resize-window -t "$s" -x 40 -y 20
expect_bottom "$s" "$short_hint
$narrow_prompt" "resize 80x24 to 40x20: the short menu on unbroken rows"
expect_line_now "$s" "Square root of 2 is 1.41" "resize 80x24 to 40x20: the answer still in view"
tm resize-window -t "$s" -x 100 -y 40
# Drawn afresh, the screen holds what came since the last line was read.
expect_screen "$s" "Square root of 2 is 1.41
$full_menu" \
  "resize 40x20 to 100x40: the menu as always beneath the answer"

# The rows are counted in the window's width of the moment: at 40 x 29 the
# logarithm's question takes two rows, which leaves the menu without its
# empty lines just room beneath the answer.
s=counted_rows
start_calculator "$s" 100 50
expect_bottom "$s" "$prompt" "rows: the menu at start"
tm resize-window -t "$s" -x 40 -y 29
expect_bottom "$s" "$narrow_prompt" "rows: the menu laid out again at 40x29"
enter "$s" "3 100"
expect_screen "$s" "Enter no. whose logarithmic value to be
calculated
$log_of_100

OPERATIONS THAT CAN BE PERFORMED
$items
$narrow_prompt" "rows: at 40x29 the question, the answer and the menu without its gaps"
enter "$s" -1

# Ctrl-C at the menu, ten times in one go: ten short lines, nothing cleared.
s=repeated
start_calculator "$s" 80 24
expect_bottom "$s" "$prompt" "Ctrl-C: the menu at start"
enter "$s" 19
enter "$s" 2
expect_bottom "$s" "$prompt" "Ctrl-C: the menu after the square root"
tm pipe-pane -o -t "$s" "cat >>'$work/$s.raw'"
press "$s" C-c C-c C-c C-c C-c C-c C-c C-c C-c C-c
expect_bottom "$s" "^C
$prompt
^C
$prompt" "Ctrl-C ten times: a line each and the question again"
wait_for "$s" "[ \"\$(grep -o '\\^C' '$work/$s.raw' | wc -l)\" -eq 10 ]" "Ctrl-C ten times: ten ^C written"
tm pipe-pane -t "$s"
if grep -q $'\x1b\\[2J' "$work/$s.raw"; then fail "Ctrl-C at the menu cleared the screen" "$s"; fi
tm capture-pane -p -S - -t "$s" | grep -qx "Square root of 2 is 1.41" || fail "Ctrl-C erased the answer" "$s"

# Keys that reach the terminal at once, Ctrl-C among them, in the order typed.
press "$s" C-c 3 Enter 2 Enter
expect_bottom "$s" "$prompt" "burst: the menu after the logarithm"
expect_line_now "$s" "Answer is:0.693147" "burst: Ctrl-C, 3, Enter, 2, Enter give the logarithm of 2"
press "$s" 3 Enter C-c 5 Enter 4 Enter
expect_bottom "$s" "$prompt" "burst: the menu after the factorial"
expect_line_now "$s" "Enter no.4" "burst: 3, Enter, Ctrl-C, 5, Enter, 4, Enter give the factorial of 4"

# Ctrl-C while item 11 computes: what was written stays, the message on a
# line of its own. Then Ctrl-C while a product's rows stream: the note
# between whole rows, and the message again on a line of its own.
enter "$s" 11
enter "$s" "1.0000001 -2147483646"
wait_for "$s" "screen '$s' | grep -q 'Computing\\.\\.\\.'" "item 11: the note"
press "$s" C-c
expect_line "$s" "Computation interrupted" "item 11: Ctrl-C stops it"
expect_screen "$s" "Enter the no.
1.0000001 -2147483646
Power to be calculated(any Integer)
Computation interrupted
$two_column_menu" \
  "item 11: its second question kept above the message"
tm pipe-pane -o -t "$s" "grep -a -o 'Computing\\.\\.\\. [0-9]*%' >>'$work/$s.notes'"
enter "$s" "15 3 20000 0 0 6000"
wait_for "$s" "[ -s '$work/$s.notes' ]" "the product of orders 20000 x 0 and 0 x 6000: its note"
press "$s" C-c
expect_line "$s" "Computation interrupted" "the product: Ctrl-C stops it, the message on its own line"
tm pipe-pane -t "$s"
expect_bottom "$s" "$prompt" "the product: the menu after Ctrl-C"
# Rows longer than the output's block are cut where Ctrl-C stops them: the
# message still on a line of its own.
enter "$s" "15 3 3000 0 0 30000"
wait_for "$s" "screen '$s' | grep -q 'Answer=0'" "the product of rows of 30000: its rows"
press "$s" C-c
wait_for "$s" "screen '$s' | grep -q 'Computation interrupted'" "the product of long rows: Ctrl-C stops it"
expect_line_now "$s" "Computation interrupted" "the product of long rows: the message on a line of its own"
enter "$s" -1

# Ctrl-R and Enter, and Ctrl-Z and fg: the question and the line drawn again.
s=redrawn
start_calculator "$s" 80 24
expect_bottom "$s" "$prompt" "redraw: the menu at start"
enter "$s" 19
enter "$s" 212
expect_bottom "$s" "$prompt" "redraw: the menu after the square root"
enter "$s" 19
expect_screen "$s" "Enter the number" "redraw: the square-root prompt"
press "$s" C-r
type_text "$s" 212
expect_screen "$s" "Enter the number
(search)'212': 212" "redraw: the search finds 212"
press "$s" Enter
expect_bottom "$s" "$prompt" "redraw: the menu after the search's line"
[ "$(screen "$s" | head -3)" = "Enter the number
212
Square root of 212 is 14.56" ] || fail "redraw: after Ctrl-R and Enter the question and the line" "$s"
enter "$s" 19
expect_screen "$s" "Enter the number" "fg: the square-root prompt"
type_text "$s" 13
expect_screen "$s" "Enter the number
13" "fg: a number being typed"
press "$s" C-z
wait_for "$s" "screen '$s' | grep -q 'exit=148'" "fg: Ctrl-Z stops the program"
press "$s" Enter
expect_screen "$s" "Enter the number
13" "fg: the question and the line drawn again"
press "$s" Enter
expect_line "$s" "Square root of 13 is 3.6" "fg: the line computed"
enter "$s" -1
expect_line "$s" "exit=0" "fg: -1"

echo "terminal window test passed"
