#!/usr/bin/env bash
# The notices file of a static program against the linker's map of it: every
# library archive the map shows code taken from is named, none that it does
# not, each with a licence, and the parts whose licences ask for a notice of
# their own carry it wherever the map shows them linked.
#
# Usage: notices_test.sh MAP NOTICES
#        notices_test.sh --dynamic MAP
# The second form checks a dynamically linked program's map: it may take only
# the start-up objects and the helpers of libgcc and libc_nonshared that every
# program gets, whose licences (the GCC Runtime Library Exception, glibc's
# linking exception) ask no notice.
set -euo pipefail

if [ "${1:-}" = --dynamic ]; then
  map=${2:?usage: notices_test.sh --dynamic MAP}
  build_tree=$(cd "$(dirname "$map")/.." && pwd -P)
  taken=$( { grep -oE '^[^ ]+\.a\(' "$map" | sed 's/($//'; grep -oE '^LOAD [^ ]+\.(o|a)$' "$map" | sed 's/^LOAD //'; } |
    while IFS= read -r path; do
      real=$(cd "$(dirname "$map")" && realpath -m "$path")
      case $real in "$build_tree"/*) ;; *) basename "$real" ;; esac
    done | LC_ALL=C sort -u)
  allowed='^(S?crt1\.o|crt[in]\.o|crtbeginS?\.o|crtendS?\.o|libc_nonshared\.a|libgcc\.a|libgcc_s\.so.*|libssp_nonshared\.a)$'
  others=$(grep -vE "$allowed" <<<"$taken" | grep -vE '\.so(\.[0-9]+)*$' || true)
  [ -z "$others" ] || { echo "FAILED: the dynamic program takes code from $(echo $others), which no notice names" >&2; exit 1; }
  echo "the dynamic program takes only start-up code: $(echo $taken)"
  exit 0
fi

map=${1:?usage: notices_test.sh MAP NOTICES}
notices=${2:?usage: notices_test.sh MAP NOTICES}
build_tree=$(cd "$(dirname "$map")" && pwd -P)
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The archives and whole objects of the link that are not this project's own.
linked=$( { grep -oE '^[^ ]+\.a\(' "$map" | sed 's/($//'; grep -oE '^LOAD [^ ]+\.o$' "$map" | sed 's/^LOAD //'; } |
  while IFS= read -r path; do
    real=$(cd "$build_tree" && realpath -m "$path")
    case $real in "$build_tree"/*) ;; *) basename "$real" ;; esac
  done | LC_ALL=C sort -u)
[ -n "$linked" ] || fail "the map shows no library linked: $map"
named=$(sed -n 's/^  Linked from: //p' "$notices" | tr ',' '\n' | sed 's/^ *//; s/ (Debian package.*//' | LC_ALL=C sort -u)
missing=$(LC_ALL=C comm -23 <(printf '%s\n' "$linked") <(printf '%s\n' "$named"))
[ -z "$missing" ] || fail "linked but not in the notices: $(echo $missing)"
extra=$(LC_ALL=C comm -13 <(printf '%s\n' "$linked") <(printf '%s\n' "$named"))
[ -z "$extra" ] || fail "in the notices but not linked: $(echo $extra)"
[ "$(grep -c '^  Licence: ' "$notices")" -eq "$(grep -c '^  Linked from: ' "$notices")" ] ||
  fail "a component in the notices has no licence"
! grep -q '^  Licence: see its copyright file$' "$notices" || fail "a component is not described: $(grep -B1 '^  Licence: see its' "$notices" | head -1)"

# Parts with notices of their own: the member of the map (an extended regular
# expression on "archive(member)"), the name its entry line gives, and lines
# of the texts that must be carried in full.
check_part() {
  local member=$1 entry=$2
  shift 2
  grep -qE "^$member$" <<<"$members" || return 0
  grep -qE "^    .*$entry" "$notices" || fail "$member is linked, but no entry names it as $entry"
  local text
  for text in "$@"; do
    grep -qF -- "$text" "$notices" || fail "$member is linked, but the notices lack \"$text\""
  done
}
members=$(grep -oE '^[^ ]+\.a\([^)]+\)' "$map" | sed 's|.*/||' | LC_ALL=C sort -u)
apache='   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION'
check_part 'libstdc\+\+\.a\(floating_to_chars\.o\)' 'Ryu.*Apache-2\.0 or BSL-1\.0' \
  'Copyright 2018 Ulf Adams' 'Boost Software License - Version 1.0 - August 17th, 2003' "$apache"
check_part 'libstdc\+\+\.a\(floating_from_chars\.o\)' 'fast_float.*Apache-2\.0 or MIT' \
  'Copyright (c) 2021 The fast_float authors' 'shall be included in all copies or substantial portions' "$apache"
check_part 'libedit\.a\(chartype\.o\)' 'chartype\.c.*BSD-2-Clause' \
  'Copyright (c) 2009 The NetBSD Foundation, Inc.' 'THIS SOFTWARE IS PROVIDED BY THE NETBSD FOUNDATION, INC. AND CONTRIBUTORS'
keith='This is free software.  You may redistribute and/or modify it as you'
check_part 'libmingwex\.a\(.*mingw_pformat\.o\)' 'mingw_pformat.*Keith-Marshall.*Lucent' \
  "$keith" 'LUCENT DISCLAIMS ALL WARRANTIES WITH REGARD TO THIS SOFTWARE,'
check_part 'libmingwex\.a\(.*mingw_vsnprintf\.o\)' 'mingw_vsnprintf.*Keith-Marshall' "$keith"
check_part 'libmingwex\.a\(.*-gdtoa\.o\)' 'gdtoa.*Lucent' 'LUCENT DISCLAIMS ALL WARRANTIES WITH REGARD TO THIS SOFTWARE,'

[ "$failures" -eq 0 ] || exit 1
echo "the notices name the $(wc -l <<<"$linked") archives and objects of the map"
