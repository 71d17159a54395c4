#!/usr/bin/env bash
# Two builds of the same commit, in trees at different paths, one after the
# other in another time zone and with another umask, give the same Debian
# package and (where mingw-w64 is installed) the same Windows zip, byte for
# byte. Neither sets SOURCE_DATE_EPOCH: the packages take the commit's time.
#
# Usage: reproducible_test.sh SOURCE-DIRECTORY WORK-DIRECTORY [JOBS]
# The trees are clones of the source directory's HEAD under WORK-DIRECTORY,
# which is emptied first.
set -euo pipefail

source_dir=$(cd "${1:?usage: reproducible_test.sh SOURCE-DIRECTORY WORK-DIRECTORY [JOBS]}" && pwd)
work=${2:?usage: reproducible_test.sh SOURCE-DIRECTORY WORK-DIRECTORY [JOBS]}
jobs=${3:-4}
unset SOURCE_DATE_EPOCH

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

windows=no
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 && windows=yes

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
# Builds the commit in tree $1, with the time zone $2 and the umask $3.
build() {
  git clone -q --no-local "$source_dir" "$1"
  (
    cd "$1"
    export TZ=$2
    umask "$3"
    make package JOBS="$jobs" >"$1.log" 2>&1 || { tail -n 30 "$1.log" >&2; exit 1; }
    if [ "$windows" = yes ]; then
      make package-windows JOBS="$jobs" >>"$1.log" 2>&1 || { tail -n 30 "$1.log" >&2; exit 1; }
    fi
  ) || fail "the build in $1"
}
build "$work/first" UTC 022
sleep 2
build "$work/the/second/tree" Pacific/Kiritimati 002

compare() {
  local name=$1 one=$2 two=$3
  [ -f "$one" ] && [ -f "$two" ] || fail "no $name: $one, $two"
  if ! cmp -s "$one" "$two"; then
    if command -v diffoscope >/dev/null 2>&1; then
      diffoscope "$one" "$two" >&2 || true
    fi
    fail "the two builds' $name differ: $one $two"
  fi
  echo "the same $name from both trees: $(sha256sum <"$one" | cut -c1-16)"
}
compare package "$(ls "$work"/first/build/scicalc_*.deb)" "$(ls "$work"/the/second/tree/build/scicalc_*.deb)"
if [ "$windows" = yes ]; then
  compare "Windows zip" "$(ls "$work"/first/build-windows/scicalc-*-win64.zip)" \
    "$(ls "$work"/the/second/tree/build-windows/scicalc-*-win64.zip)"
else
  echo "mingw-w64 is not installed: the Windows zip is not compared"
fi
