#!/usr/bin/env bash
# The Windows program at a console, judged by what the console shows: Wine's
# console in a pseudo-terminal (a detached tmux pane), as a person sees it who
# starts the program there. The menu laid out to fit the window, at its size
# when the menu is written; the note on a long computation, keys typed
# meanwhile and Ctrl-C that stops it; Ctrl-C at a prompt and at the menu;
# Ctrl-Z then Enter; and Ctrl-C where an end is no console, which ends the
# program with STATUS_CONTROL_C_EXIT (0xC000013A; a shell sees its low
# byte, 58), never with 0.
#
# Usage: windows_console_test.sh PATH-TO-SCICALC.EXE
# Exit status 77 (skipped) when tmux is not installed, except under CI.
set -euo pipefail

test_name="the Windows console test"
work_prefix=scicalc-windows-console
# shellcheck source=tests/tmux_pane.sh
. "$(dirname "$0")/tmux_pane.sh"
wine_run=$(cd "$(dirname "$0")/.." && pwd)/scripts/wine-run

# Generous: Wine starts slowly on a busy machine.
timeout_seconds=90

# Starts the program in a new session named $1 of $2 columns by $3 rows, its
# standard handles as the rest of the command $4 says (nothing: the
# console; standard error is the console's). Ctrl-Z is a key for the
# program, not the terminal's suspend;
# after the program ends its exit status is shown beneath it.
start_program() {
  local name=$1 width=$2 height=$3 handles=${4:-}
  local command="set -m; trap 'echo interrupted' INT; stty susp undef; "
  command+="env -u PRINTF_EXPONENT_DIGITS WINE_RUN_OWN_STDERR=1 '$wine_run' '$binary' $handles; echo \"exit=\$?\"; exec sleep 600"
  new_pane "$name" "$width" "$height" "$command"
}

# The menu fitted to the window: at 80 x 24 the answer stays in view above
# the menu in two columns; in a window of 100 x 50 the full menu comes
# beneath it. (Wine's console keeps the size it started with when the
# terminal is resized; a resize shows only at a console of Windows.)
s=wide
start_program "$s" 100 50
s=fitted
start_program "$s" 80 24
for s in fitted wide; do
  expect_bottom "$s" "$prompt" "$s: the menu at start"
  enter "$s" 19
  expect_match "$s" "Enter the number" "$s: item 19"
  enter "$s" 2
done
expect_screen fitted "Enter the number
2
Square root of 2 is 1.41
$two_column_menu" "80x24: the answer in view above the menu in two columns"
expect_screen wide "Enter the number
2
Square root of 2 is 1.41
$full_menu" "100x50: the full menu beneath the answer"
tm kill-session -t wide
s=fitted

# Ctrl-C at a prompt abandons the dialogue at once, and at the menu the
# line; the lines typed next are read, none lost.
enter "$s" 5
expect_match "$s" "Enter no\." "item 5"
type_text "$s" 4
press "$s" C-c
expect_bottom "$s" "$prompt" "Ctrl-C in a dialogue: the menu at once"
enter "$s" 19
expect_match "$s" "Enter the number" "the line after Ctrl-C in a dialogue"
enter "$s" 16
expect_match "$s" "Square root of 16 is 4" "the answer after Ctrl-C in a dialogue"
expect_bottom "$s" "$prompt" "the menu after the answer"
type_text "$s" 12
press "$s" C-c
expect_bottom "$s" "$prompt" "Ctrl-C at the menu: the menu again"
enter "$s" 5
expect_match "$s" "Enter no\." "the line after Ctrl-C at the menu"
enter "$s" 3
expect_match "$s" "Factorial:6" "the answer after Ctrl-C at the menu"

# A long computation: the note after about a second, keys typed meanwhile
# kept for the next question, Ctrl-C that stops it and erases the note.
note='Computing\.\.\. [0-9]{1,3}% \(Ctrl-C stops it\)'
enter "$s" 11
expect_match "$s" "Enter the no\." "item 11"
enter "$s" "1.0000001 -2147483646"
expect_match "$s" "$note" "the note on a long computation"
type_text "$s" 19
sleep 0.3
expect_match "$s" "$note" "the note stays while keys are typed"
press "$s" C-c
expect_match "$s" "Computation interrupted" "Ctrl-C stops the computation"
expect_bottom "$s" "$prompt
19" "the 19 typed during the computation waits on the menu's line"
expect_absent "$s" "Computing" "the note is gone after Ctrl-C"
press "$s" Enter
expect_match "$s" "Enter the number" "the 19 typed during the computation is read at the menu"
enter "$s" 25
expect_match "$s" "Square root of 25 is 5" "the next dialogue after Ctrl-C"

# Ctrl-Z then Enter at the start of a line ends the input: the farewell
# beneath what is there, status 0.
expect_bottom "$s" "$prompt" "the menu before Ctrl-Z"
press "$s" C-z Enter
expect_bottom "$s" "$farewell
exit=0" "Ctrl-Z then Enter ends the input"

# Where an end is no console, Ctrl-C ends the program, never with status 0:
# output into a file, and both ends redirected.
mkfifo "$work/fifo"
run=0
for handles in ">'$work/out.txt'" "<'$work/fifo' >'$work/out.txt'"; do
  run=$((run + 1))
  s=redirected_$run
  start_program "$s" 80 24 "$handles"
  # The fifo held open for writing, so that the program waits for input;
  # the holder is no child that keeps this test's output open.
  holder=
  if [[ $handles == *fifo* ]]; then
    sleep 600 >"$work/fifo" 2>/dev/null </dev/null &
    holder=$!
  fi
  deadline=$((SECONDS + timeout_seconds))
  until grep -qF "$prompt" "$work"/out*.txt 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$handles: the menu was not written" "$s"
    sleep 0.1
  done
  sleep 0.5
  press "$s" C-c
  expect_match "$s" "(\^C)?exit=58" "$handles: Ctrl-C ends the program with STATUS_CONTROL_C_EXIT"
  if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi
  rm -f "$work"/out*.txt
done

echo "the Windows console: the fitted menu, the note, Ctrl-C, Ctrl-Z and the status off a console"
