#!/usr/bin/env bash
# The Windows zip built from a Windows build tree: its exact list of files,
# a guide written for Windows, text files that every Notepad shows (CR LF
# line ends, ASCII or UTF-8 with its byte order mark), notices that name each
# library the linker's map shows code taken from,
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
./$name/NOTICES.txt
./$name/README.txt
./$name/scicalc.exe"
[ "$listing" = "$expected" ] || fail "the zip holds:
$listing"

for text in README.txt LICENSE.txt NOTICES.txt; do
  file=$work/$name/$text
  # Every line ended by CR LF: no LF without its CR, no CR without its LF.
  [ "$(LC_ALL=C tr -cd '\n' <"$file" | wc -c)" -eq "$(LC_ALL=C grep -c $'\r$' "$file")" ] ||
    fail "$text has a line end that is not CR LF"
  [ "$(LC_ALL=C tr -cd '\r' <"$file" | wc -c)" -eq "$(LC_ALL=C tr -cd '\n' <"$file" | wc -c)" ] ||
    fail "$text has a CR that ends no line"
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$file" || fail "$text holds control characters"
  if LC_ALL=C grep -q $'[\x80-\xff]' "$file"; then
    [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text is beyond ASCII without a byte order mark"
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$text is not UTF-8"
  fi
done

# The guide: starting it from Explorer, cmd and PowerShell, the console's
# keys, the exponent setting, failures and exit status; nothing that exists
# only on POSIX systems.
guide=$(tr -d '\r' <"$work/$name/README.txt")
for text in "scicalc $version for Windows" 'Explorer' 'Command Prompt (cmd)' 'PowerShell' '.\scicalc.exe' \
  'F7 ' 'F3 ' 'Esc ' 'Ctrl-Z, Enter' 'Ctrl-C ' 'Ctrl-Break' 'set PRINTF_EXPONENT_DIGITS=2' \
  '$env:PRINTF_EXPONENT_DIGITS = "2"' 'scicalc: write error: ' '0xC000013A' '%ERRORLEVEL%' '$LASTEXITCODE'; do
  grep -qF -- "$text" <<<"$guide" || fail "the guide does not say: $text"
done
for text in 'Ctrl-D' 'Ctrl-R' 'Ctrl-U' 'Ctrl-W' 'Alt-B' 'SIGPIPE' 'SIGINT' 'TERM' 'terminfo' 'libedit' 'readline' \
  'bc(1)' '$ ' 'grep' '/usr' 'fg' 'suspends' 'SEE ALSO'; do
  ! grep -qF -- "$text" <<<"$guide" || fail "the guide speaks of something POSIX: $text"
done

# The notices: each component's entry, with an archive of it and the Debian
# source packages of its source (gcc-mingw-w64's packaging builds gcc-12's
# sources); glibc nowhere (mingw-w64's libpthread.a is
# winpthreads); every archive outside the build tree that the map shows
# members taken from named; the licence texts carried after the entries.
notices=$work/$name/NOTICES.txt
entries=$(sed -e 's/\r$//' -e '/^==== /q' "$notices")
entry() { awk -v heading="$1" 'index($0, heading) == 1 { found = 1; print; next } found && /^  / { print; next } { found = 0 }' <<<"$entries"; }
while IFS='|' read -r heading archive sources; do
  text=$(entry "$heading")
  [ -n "$text" ] || fail "the notices do not name $heading"
  [[ $text == *"Linked from: "*"$archive (Debian package "* ]] || fail "the notices' $heading is not linked from $archive: $text"
  for source in $sources; do
    [[ $text == *'`apt-get source '"$source="* ]] || fail "the notices' $heading does not come from $source: $text"
  done
done <<'COMPONENTS'
winpthreads,|libpthread.a|mingw-w64
mingw-w64's run-time library|libmingwex.a|mingw-w64
GCC's C++ library|libstdc++.a|gcc-mingw-w64 gcc-12
COMPONENTS
! grep -q 'GNU C Library\|^  Licence: see its copyright file$' <<<"$entries" || fail "the notices name a library wrongly or not at all"
[ "$(grep -c '^  Source: ' <<<"$entries")" -eq "$(grep -c '^  Licence: ' <<<"$entries")" ] ||
  fail "a component in the notices lacks its source"
linked=$(grep '^  Linked from: ' <<<"$entries")
for archive in $(grep -o '^[^ (]*\.a(' "$build/scicalc.map" | grep -v '^libscicalc\|^CMakeFiles/' | sed 's/($//; s|.*/||' | sort -u); do
  grep -qF " $archive (" <<<"$linked" || fail "the notices do not name $archive, which the program holds code of"
done
for text in 'License: ZPL-2.1' 'License: expat' 'GCC RUNTIME LIBRARY EXCEPTION' 'GNU GENERAL PUBLIC LICENSE'; do
  grep -q "$text" "$notices" || fail "the notices do not carry $text"
done

dlls=$("$objdump" -p "$work/$name/scicalc.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort | tr '\n' ' ')
[ "$dlls" = "KERNEL32.dll msvcrt.dll " ] || fail "the program needs these DLLs: $dlls"

out=$(printf '19\n0.25\n-1\n' | WINEPREFIX="$build/wine-prefix" "$runner" "$work/$name/scicalc.exe") ||
  fail "the unpacked program failed"
case $out in
  *"Square root of 0.25 is 0.49"*"THANKS FOR USING CALCULATOR"*) ;;
  *) fail "the unpacked program wrote: $out" ;;
esac
echo "$name.zip: the program, its guide, LICENSE.txt and the notices, as Windows reads them; the program runs"
