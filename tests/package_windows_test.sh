#!/usr/bin/env bash
# The Windows zip built from a Windows build tree: its exact list of files,
# a program that needs no DLL beyond the system's own (KERNEL32 and the C
# runtime), and that program run from the unpacked folder under Wine.
#
# Usage: package_windows_test.sh BUILD-DIRECTORY VERSION OBJDUMP RUNNER
set -euo pipefail

build=${1:?usage: package_windows_test.sh BUILD-DIRECTORY VERSION OBJDUMP RUNNER}
version=${2:?usage: package_windows_test.sh BUILD-DIRECTORY VERSION OBJDUMP RUNNER}
objdump=${3:?usage: package_windows_test.sh BUILD-DIRECTORY VERSION OBJDUMP RUNNER}
runner=${4:?usage: package_windows_test.sh BUILD-DIRECTORY VERSION OBJDUMP RUNNER}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

name=scicalc-$version-win64
cmake --build "$build" --target package-windows >/dev/null || fail "building $name.zip"
work=$(mktemp -d "${TMPDIR:-/tmp}/scicalc-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$build/$name.zip") || fail "unpacking $name.zip"

listing=$(cd "$work" && find . -type f | sort)
expected="./$name/LICENSE.txt
./$name/scicalc.exe
./$name/scicalc.txt"
[ "$listing" = "$expected" ] || fail "the zip holds:
$listing"
grep -q '^NAME' "$work/$name/scicalc.txt" || fail "the manual is not in plain text"
! LC_ALL=C grep -q $'[\x1b\x08]' "$work/$name/scicalc.txt" || fail "the manual holds escapes or overstriking"

dlls=$("$objdump" -p "$work/$name/scicalc.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort | tr '\n' ' ')
[ "$dlls" = "KERNEL32.dll msvcrt.dll " ] || fail "the program needs these DLLs: $dlls"

out=$(printf '19\n0.25\n-1\n' | WINEPREFIX="$build/wine-prefix" "$runner" "$work/$name/scicalc.exe") ||
  fail "the unpacked program failed"
case $out in
  *"Square root of 0.25 is 0.49"*"THANKS FOR USING CALCULATOR"*) ;;
  *) fail "the unpacked program wrote: $out" ;;
esac
echo "$name.zip: the program, LICENSE.txt and the manual; the program runs"
