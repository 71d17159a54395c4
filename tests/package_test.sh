#!/usr/bin/env bash
# The Debian package built from a build tree: its name, version and exact list
# of files, how its program is linked, and the program run from the tree that
# dpkg-deb unpacks. A dynamic program must declare the shared libraries it
# needs in Depends; a static one (a cross build's) must carry its notices.
#
# Usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION dynamic|static
# SCICALC_RUNNER, when set, is put before the program (an emulator).
# Exit status 77 (skipped) when dpkg-deb is not installed, except under CI,
# where a missing dpkg-deb is a failure.
set -euo pipefail

cpack=${1:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}
build=${2:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}
version=${3:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION}
linkage=${4:?usage: package_test.sh PATH-TO-CPACK BUILD-DIRECTORY VERSION dynamic|static}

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
-rw-r--r-- root/root ./usr/share/man/man1/scicalc.1.gz
-rwxr-xr-x root/root ./usr/bin/scicalc
LIST
if [ "$linkage" = static ]; then
  cat >>"$work/expected" <<'LIST'
-rw-r--r-- root/root ./usr/share/doc/scicalc/NOTICES.gz
-rw-r--r-- root/root ./usr/share/lintian/overrides/scicalc
LIST
fi
LC_ALL=C sort -o "$work/expected" "$work/expected"
diff "$work/expected" "$work/files" >&2 || fail "the package does not hold exactly the expected files"

root=$work/root
dpkg-deb -x "$deb" "$root"
! readelf -S "$root/usr/bin/scicalc" | grep -q '\.symtab' || fail "the packaged program is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
if [ "$linkage" = dynamic ]; then
  readelf -l "$root/usr/bin/scicalc" | grep -q 'INTERP' || fail "the packaged program is not dynamically linked"
  # Every library it needs is declared, by the package that holds it.
  for needed in libc.so.6 libstdc++.so.6 libedit.so.2 libtinfo.so.6; do
    readelf -d "$root/usr/bin/scicalc" | grep -qF "[$needed]" || fail "the packaged program does not link $needed"
  done
  # The packages named in Depends, without their versions.
  names=" $(tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | tr '\n' ' ')"
  for package in libc6 libstdc++6 libedit2 libtinfo6; do
    [[ $names == *" $package "* ]] || fail "Depends does not name $package: '$depends'"
  done
else
  ! readelf -l "$root/usr/bin/scicalc" | grep -q 'INTERP' || fail "the cross-built package's program is not static"
  [ -z "$depends" ] || fail "a static program declares Depends: $depends"
  notices=$work/NOTICES
  gzip -dc "$root/usr/share/doc/scicalc/NOTICES.gz" >"$notices"
  # Every source package the notices name, and no other, in Built-Using.
  built_using=$(dpkg-deb -f "$deb" Built-Using)
  [ -n "$built_using" ] || fail "a static program's package has no Built-Using field"
  sources=$(grep -o 'apt-get source [^`]*' "$notices" | sed 's/^apt-get source //; s/=\(.*\)/ (= \1)/' | LC_ALL=C sort -u)
  [ "$sources" = "$(tr ',' '\n' <<<"$built_using" | sed 's/^ *//' | LC_ALL=C sort -u)" ] ||
    fail "Built-Using ($built_using) does not name the source packages of the notices: $(echo $sources)"
  for component in 'GNU C Library' "GCC's C++ library" 'libedit,' "ncurses' terminfo library"; do
    grep -q "^$component" "$notices" || fail "the notices do not name $component"
  done
  [ "$(grep -c '^  Source: ' "$notices")" -eq "$(grep -c '^  Licence: ' "$notices")" ] ||
    fail "a component in the notices lacks its source"
fi
grep -qx 'License: Expat' "$root/usr/share/doc/scicalc/copyright" || fail "the copyright file does not name Expat"
# Hardened as a distribution builds it: fortified functions and the stack
# protector where the compiler's flags reach (dpkg-buildflags' set).
if [ "${SCICALC_HARDENED:-}" = ON ] && [ "$linkage" = dynamic ]; then
  symbols=$(readelf --dyn-syms -W "$root/usr/bin/scicalc")
  grep -q ' __[a-z_]*_chk\b' <<<"$symbols" || fail "the packaged program calls no fortified function"
  grep -q ' __stack_chk_fail\b' <<<"$symbols" || fail "the packaged program has no stack protector"
fi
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
