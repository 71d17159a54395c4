#!/usr/bin/env bash
# Installs a build tree into a fresh prefix and checks what lands there: the
# program runs from PREFIX/bin, and the manual page in PREFIX/share/man/man1
# renders without a single groff warning.
#
# Usage: install_test.sh PATH-TO-CMAKE BUILD-DIRECTORY
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when groff is not installed, except under CI, where
# a missing groff is a failure.
set -euo pipefail

cmake=${1:?usage: install_test.sh PATH-TO-CMAKE BUILD-DIRECTORY}
build=${2:?usage: install_test.sh PATH-TO-CMAKE BUILD-DIRECTORY}

work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install"; }

program=$prefix/bin/scicalc
page=$prefix/share/man/man1/scicalc.1
[ -x "$program" ] || fail "no executable $program"
[ -f "$page" ] || fail "no manual page $page"

# The installed copy on its own, started away from the build tree.
status=0
(cd / && printf -- '-1\n' | env -u PRINTF_EXPONENT_DIGITS ${SCICALC_RUNNER:-} "$program" >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited with status $status"
[ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "the installed program wrote to standard error"; }
[ "$(head -n 1 "$work/out")" = '                          SCIENTIFIC CALCULATOR' ] ||
  { cat "$work/out" >&2; fail "the installed program did not start with its banner"; }
[ "$(tail -n 1 "$work/out")" = '                THANKS FOR USING CALCULATOR' ] ||
  { cat "$work/out" >&2; fail "the installed program did not end with its farewell"; }

if ! command -v groff >/dev/null 2>&1; then
  [ -z "${CI:-}" ] || fail "groff is missing on a CI machine (.ci/run installs groff-base)"
  echo "groff is not installed: the program is checked, the manual page is not"
  exit 77
fi
# Every warning category on; the page must produce none.
groff -man -Tutf8 -ww -z "$page" 2>"$work/warnings" || fail "groff could not format $page"
[ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; fail "groff warns about $page"; }
# Plain text (no bold, underline or escape sequences): the page names the program.
groff -man -Tutf8 -P-cbou "$page" 2>/dev/null >"$work/page.txt"
grep -q '^ *scicalc .* interactive scientific calculator' "$work/page.txt" ||
  { cat "$work/page.txt" >&2; fail "the rendered page does not name the program"; }

echo "install test passed"
