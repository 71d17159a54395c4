#!/usr/bin/env bash
# Writes hard decimal tokens, one a line, for the dialogues of
# compare_builds.sh: the exact halfway points between neighbouring float,
# double and extended values (all-ones significands, powers of two and random
# ones, at magnitudes the items take and near the ends of each range), a hair
# below and above them, and cut to 17 to 40 significant digits: the inputs a
# C library's conversion is likeliest to round wrongly.
#
# Usage: hard_tokens.sh SEED
set -euo pipefail
seed=${1:?usage: hard_tokens.sh SEED}
# The points as "p e m", the point (2m + 1) x 2^(e - 1) for a p-bit m, worked
# out exactly by bc (2^-k has k decimal places).
awk -v seed="$seed" 'BEGIN {
  srand(seed)
  split("24 53 64", bits, " ")
  for (f = 1; f <= 3; f++) {
    p = bits[f]
    for (i = 0; i < 60; i++) {
      r = rand()
      # Mostly the magnitudes the items work with, 2^-40 to 2^40; some far out.
      if (r < 0.8) x = int(rand() * 81) - 40
      else if (p == 24) x = int(rand() * 250) - 140
      else if (p == 53) x = int(rand() * 2000) - 1060
      else if (r < 0.9) x = int(rand() * 400) - 200
      else x = int(rand() * 32760) - 16380
      e = x - p + 1
      k = rand()
      print p, e, (k < 0.4 ? "ones" : k < 0.6 ? "top" : "random")
    }
  }
}' | while read -r p e kind; do
  case $kind in
    ones) m="2^$p - 1" ;;
    top) m="2^($p - 1)" ;;
    random) m="2^($p - 1) + $RANDOM * 2^($p - 16) + $RANDOM" ;;
  esac
  if [ "$e" -ge 1 ]; then
    echo "(2 * ($m) + 1) * 2^($e - 1)"
  else
    echo "scale = $((1 - e)); (2 * ($m) + 1) / 2^$((1 - e))"
  fi
done | BC_LINE_LENGTH=0 bc | awk -v seed="$seed" 'BEGIN { srand(seed + 1) }
{
  m = $0
  if (m ~ /^\./) m = "0" m
  if (m ~ /\./) sub(/0+$/, "", m)
  print m
  # A hair above and below: more digits after the last one, or the last one
  # lowered and nines after it.
  print (m ~ /\./ ? m : m ".") "000000001"
  last = substr(m, length(m), 1)
  if (last != "0" && m ~ /\./) print substr(m, 1, length(m) - 1) (last - 1) "99999999"
  # Cut to n significant digits, three times; a whole number cut short
  # keeps its size by an exponent.
  for (k = 0; k < 3; k++) {
    n = 17 + int(rand() * 24)
    cut = ""; count = 0; started = 0
    for (i = 1; i <= length(m) && count < n; i++) {
      c = substr(m, i, 1)
      cut = cut c
      if (c == ".") continue
      if (c != "0") started = 1
      if (started) count++
    }
    if (cut !~ /\./ && length(cut) < length(m)) cut = cut "e" (length(m) - length(cut))
    print cut
  }
}'
