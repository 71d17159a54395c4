#!/usr/bin/env bash
# The Debian package built from a build tree: its name, version and exact list
# of files, and the program run from the tree that dpkg-deb unpacks.
#
# Usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when dpkg-deb is not installed, except under CI,
# where a missing dpkg-deb is a failure.
set -euo pipefail

cpack=${1:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}
build=${2:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}
version=${3:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

if ! command -v dpkg-deb >/dev/null 2>&1; then
  [ -z "${CI:-}" ] || fail "dpkg-deb is missing on a CI machine"
  echo "dpkg-deb is not installed: skipping the package test"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/packages/scicalc_"$version"_*.deb)
[ -f "${debs[0]}" ] || { ls "$work/packages" >&2; fail "no scicalc_${version}_*.deb"; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = scicalc ] || fail "the package is not named scicalc"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# Exactly these files, each with its mode; directories are not listed.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort >"$work/files"
cat >"$work/expected" <<'LIST'
-rw-r--r-- root/root ./usr/share/doc/scicalc/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/scicalc/copyright
-rw-r--r-- root/root ./usr/share/lintian/overrides/scicalc
-rw-r--r-- root/root ./usr/share/man/man1/scicalc.1.gz
-rwxr-xr-x root/root ./usr/bin/scicalc
LIST
LC_ALL=C sort -o "$work/expected" "$work/expected"
diff "$work/expected" "$work/files" >&2 || fail "the package does not hold exactly the expected files"

root=$work/root
dpkg-deb -x "$deb" "$root"
! readelf -S "$root/usr/bin/scicalc" | grep -q '\.symtab' || fail "the packaged program is not stripped"
grep -qx 'License: MIT' "$root/usr/share/doc/scicalc/copyright" || fail "the copyright file does not name MIT"
gzip -dc "$root/usr/share/man/man1/scicalc.1.gz" | head -n 1 | grep -q "\"scicalc $version\"" ||
  fail "the manual page's header does not carry version $version"

# The unpacked program on its own: the logarithm of 100, then -1.
status=0
(cd / && printf '3\n100\n-1\n' | env -u PRINTF_EXPONENT_DIGITS ${SCICALC_RUNNER:-} "$root/usr/bin/scicalc" >"$work/out" 2>"$work/err") ||
  status=$?
[ "$status" -eq 0 ] || fail "the unpacked program exited with status $status"
[ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "the unpacked program wrote to standard error"; }
grep -qx 'Answer is:4.55891' "$work/out" || { cat "$work/out" >&2; fail "no logarithm of 100 in the output"; }
[ "$(tail -n 1 "$work/out")" = '                THANKS FOR USING CALCULATOR' ] ||
  { cat "$work/out" >&2; fail "the unpacked program did not end with its farewell"; }
echo "package test passed"
