#!/usr/bin/env bash
# `make install` and `make uninstall` against temporary prefixes. The installed
# program runs from PREFIX/bin and is stripped; the manual page in
# PREFIX/share/man/man1 renders without a single groff warning; uninstalling
# leaves a prefix exactly as it was, whether the install had to create it or it
# already held other programs, and keeps what someone else put inside a
# directory the install created. The installed program is linked dynamically,
# or, from a cross build, statically with its notices file beside the
# copyright file.
#
# Usage: install_test.sh SOURCE-DIRECTORY BUILD-DIRECTORY dynamic|static
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when groff is not installed, except under CI, where
# a missing groff is a failure.
set -euo pipefail

source_dir=${1:?usage: install_test.sh SOURCE-DIRECTORY BUILD-DIRECTORY}
build=${2:?usage: install_test.sh SOURCE-DIRECTORY BUILD-DIRECTORY dynamic|static}
linkage=${3:?usage: install_test.sh SOURCE-DIRECTORY BUILD-DIRECTORY dynamic|static}

work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The Makefile's target $1 for the prefix $2, its record of what was installed
# kept here rather than in the build tree.
make_target() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" BUILD="$build" PREFIX="$2" \
    INSTALLED="$work/installed.txt" DESTDIR= "$1" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log" >&2; fail "make $1 PREFIX=$2"; }
}

# Every entry under a directory with its type, mode and size.
snapshot() {
  find "$1" -mindepth 1 -printf '%y %m %s %P\n' | LC_ALL=C sort
}

# Checks what an install put under the prefix $1.
check_installed() {
  local program=$1/bin/scicalc page=$1/share/man/man1/scicalc.1.gz
  [ -x "$program" ] || fail "no executable $program"
  [ -f "$page" ] || fail "no manual page $page"
  [ -f "$1/share/doc/scicalc/copyright" ] || fail "no copyright file in $1/share/doc/scicalc"
  ! readelf -S "$program" | grep -q '\.symtab' || fail "the installed program is not stripped"
  if [ "$linkage" = dynamic ]; then
    readelf -l "$program" | grep -q INTERP || fail "the installed program is not dynamically linked"
    [ ! -e "$1/share/doc/scicalc/NOTICES.gz" ] || fail "a dynamic program was installed with a notices file"
  else
    ! readelf -l "$program" | grep -q INTERP || fail "the installed program is not static"
    gzip -t "$1/share/doc/scicalc/NOTICES.gz" || fail "the static program was installed without its notices file"
  fi

  # The installed copy on its own, started away from the build tree.
  local status=0
  (cd / && printf -- '-1\n' | env -u PRINTF_EXPONENT_DIGITS ${SCICALC_RUNNER:-} "$program" >"$work/out" 2>"$work/err") || status=$?
  [ "$status" -eq 0 ] || fail "the installed program exited with status $status"
  [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "the installed program wrote to standard error"; }
  [ "$(head -n 1 "$work/out")" = '                          SCIENTIFIC CALCULATOR' ] ||
    { cat "$work/out" >&2; fail "the installed program did not start with its banner"; }
  [ "$(tail -n 1 "$work/out")" = '                THANKS FOR USING CALCULATOR' ] ||
    { cat "$work/out" >&2; fail "the installed program did not end with its farewell"; }

  command -v groff >/dev/null 2>&1 || return 0
  # Every warning category on; the page must produce none.
  gzip -dc "$page" >"$work/scicalc.1"
  groff -man -Tutf8 -ww -z "$work/scicalc.1" 2>"$work/warnings" || fail "groff could not format $page"
  [ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; fail "groff warns about $page"; }
  # Plain text (no bold, underline or escape sequences): the page names the program.
  groff -man -Tutf8 -P-cbou "$work/scicalc.1" 2>/dev/null >"$work/page.txt"
  grep -q '^ *scicalc .* interactive scientific calculator' "$work/page.txt" ||
    { cat "$work/page.txt" >&2; fail "the rendered page does not name the program"; }
}

# A prefix that does not exist yet: uninstalling removes all the install made.
mkdir "$work/fresh"
make_target install "$work/fresh/prefix"
check_installed "$work/fresh/prefix"
make_target uninstall "$work/fresh/prefix"
[ -z "$(ls -A "$work/fresh")" ] || { snapshot "$work/fresh" >&2; fail "uninstall left entries in a new prefix"; }
[ ! -e "$work/installed.txt" ] || fail "uninstall kept its record of the install"

# A prefix in use: other programs and pages stay, and so does a file that was
# put into a directory the install created.
used=$work/used
mkdir -p "$used/bin" "$used/share/man/man1" "$used/share/doc" "$used/lib"
printf '#!/bin/sh\n' >"$used/bin/other" && chmod 755 "$used/bin/other"
printf '.TH OTHER 1\n' >"$used/share/man/man1/other.1"
before=$(snapshot "$used")
make_target install "$used"
check_installed "$used"
printf 'kept\n' >"$used/share/doc/scicalc/notes"
make_target uninstall "$used"
[ -f "$used/share/doc/scicalc/notes" ] || fail "uninstall removed a file it did not install"
rm "$used/share/doc/scicalc/notes" && rmdir "$used/share/doc/scicalc"
after=$(snapshot "$used")
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "uninstall did not restore the prefix"; }

if ! command -v groff >/dev/null 2>&1; then
  [ -z "${CI:-}" ] || fail "groff is missing on a CI machine (scripts/setup installs groff-base)"
  echo "groff is not installed: the install is checked, the manual page is not"
  exit 77
fi
echo "install test passed"
