#!/usr/bin/env bash
# A packager's CPPFLAGS, CXXFLAGS and LDFLAGS, given in the environment at
# the first configure, reach every compilation and link of the program,
# beside the hardening flags of dpkg-buildflags (unless turned off).
#
# Usage: packager_flags_test.sh SOURCE-DIRECTORY
set -euo pipefail

source_dir=${1:?usage: packager_flags_test.sh SOURCE-DIRECTORY}
work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-flags.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Configures a scratch tree with the environment's flags and the options $@,
# and writes the commands that would compile the program's sources (one a
# line) and those that would link it.
commands() {
  rm -rf "$work/tree"
  CPPFLAGS=-DSCICALC_PACKAGER_MARK=1 CXXFLAGS=-fno-plt LDFLAGS=-Wl,--build-id=sha1 \
    cmake -S "$source_dir" -B "$work/tree" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure"; }
  grep '"command":' "$work/tree/compile_commands.json" >"$work/compiles"
  cat "$work/tree/CMakeFiles/scicalc.dir/link.txt" "$work/tree/CMakeFiles/scicalc_dynamic.dir/link.txt" >"$work/links"
}
# Every line of file $1 holds each of the flags that follow.
each_holds() {
  local file=$1 flag
  shift
  [ -s "$file" ] || fail "no commands in $file"
  for flag in "$@"; do
    [ "$(grep -c -- "$flag" "$file")" -eq "$(wc -l <"$file")" ] || fail "a command of $(basename "$file") lacks $flag"
  done
}
commands
[ "$(wc -l <"$work/links")" -eq 2 ] || fail "not the two links of the program"
each_holds "$work/compiles" -DSCICALC_PACKAGER_MARK=1 -fno-plt -ffile-prefix-map=
each_holds "$work/links" -Wl,--build-id=sha1
# dpkg-buildflags comes with dpkg-dev, which scripts/setup installs.
if command -v dpkg-buildflags >/dev/null 2>&1; then
  each_holds "$work/compiles" -D_FORTIFY_SOURCE=2 -fstack-protector-strong
  each_holds "$work/links" -Wl,-z,relro
elif [ -n "${CI:-}" ]; then
  fail "dpkg-buildflags is missing on a CI machine"
fi

# Hardening off: the packager's flags alone.
commands -DSCICALC_HARDENING=OFF
each_holds "$work/compiles" -DSCICALC_PACKAGER_MARK=1 -fno-plt
! grep -q -- '-fstack-protector-strong\|_FORTIFY_SOURCE' "$work/compiles" "$work/links" ||
  fail "hardening flags with SCICALC_HARDENING=OFF"
echo "packager flags test passed"
