#!/usr/bin/env bash
# The real binary through a pipe, output to /dev/null, against the least its
# work can cost: ratios of processor time (user + system), each the median of
# ROUNDS rounds (default 11) that run the two commands in turn, alternating
# which goes first. Then the same binary beside bc -l.
#
# Usage: bench/compare.sh [path to scicalc] [path to an earlier scicalc]
# With an earlier binary, every workload's output must be the same bytes from
# both (the script stops otherwise) and its ratios are shown beside.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-build/scicalc}")
earlier=${2:+$(realpath "$2")}
rounds=${ROUNDS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The helpers, static like the calculator: the run timer, the floor (strtod on
# every number of the input, the given output bytes written in 64 KiB blocks),
# a bare chain of extended multiplications and an empty C++ program.
cc -O2 -o "$work/cpu_time" "$here/cpu_time.c"
cc -O2 -static -o "$work/floor" "$here/floor.c"
cc -O2 -static -o "$work/chain" "$here/chain.c"
printf 'int main() { return 0; }\n' >"$work/empty.cc"
c++ -O2 -static -o "$work/empty" "$work/empty.cc"

# The workloads. Values come from a Park-Miller sequence, exact in any awk.
awk 'BEGIN { s = 12345; for (i = 1; i <= 10000; i++) { s = s * 16807 % 2147483647
             printf "19\n%.6g\n", s / 2147483647 * 1e6 } print "-1" }' >"$work/roots.in"
awk 'BEGIN { s = 54321; for (i = 1; i <= 10000; i++) { s = s * 16807 % 2147483647
             printf "6\n1\n%.6g\n", s / 2147483647 * 1440 - 720 } print "-1" }' >"$work/sines.in"
awk -f "$here/mixed_passes.awk" >"$work/mixed.in"
printf -- '-1\n' >"$work/quit.in"
printf '11\n1.0000001\n1e8\n-1\n' >"$work/power.in"
printf '15\n3\n3000 0\n0 3000\n-1\n' >"$work/zero_block.in"
awk -v row=1 'BEGIN { s = 777; printf "12\n%d\n100000\n1\n", row
                      for (i = 2; i <= 100000; i++) { s = s * 16807 % 2147483647; printf "%d\n", s % 2 }
                      print "-1" }' >"$work/signed.in"
awk -v row=2 'BEGIN { s = 777; printf "12\n%d\n100000\n1\n", row
                      for (i = 2; i <= 100000; i++) { s = s * 16807 % 2147483647; printf "%d\n", s % 2 }
                      print "-1" }' >"$work/unsigned.in"

# What each workload writes: the floor writes these bytes; an earlier binary
# must write them too.
for w in roots sines mixed quit power zero_block signed unsigned; do
  "$binary" <"$work/$w.in" >"$work/$w.out"
  if [ -n "$earlier" ]; then
    "$earlier" <"$work/$w.in" >"$work/$w.earlier.out"
    cmp -s "$work/$w.out" "$work/$w.earlier.out" || { echo "$w: the two binaries write different output" >&2; exit 1; }
  fi
done
[ -n "$earlier" ] && echo "every workload: the same output from both binaries"

# ratio RUNS INPUT_A "A..." INPUT_B "B...": median, least and largest of the
# per-round ratios of RUNS runs of A to RUNS runs of B.
ratio() {
  local runs=$1 in_a=$2 a=$3 in_b=$4 b=$5 i ta tb
  local -a ratios=()
  for ((i = 0; i < rounds; i++)); do
    if ((i % 2 == 0)); then
      ta=$("$work/cpu_time" "$runs" "$in_a" $a)
      tb=$("$work/cpu_time" "$runs" "$in_b" $b)
    else
      tb=$("$work/cpu_time" "$runs" "$in_b" $b)
      ta=$("$work/cpu_time" "$runs" "$in_a" $a)
    fi
    ratios+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.4f", a / b }')")
  done
  printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'
}

# row LABEL TARGET RUNS WORKLOAD "REFERENCE..." [REFERENCE_INPUT]; a reference
# of "self" is the binary measured itself.
row() {
  local label=$1 target=$2 runs=$3 w=$4 reference=$5 reference_in=${6:-$work/$4.in}
  local now before=""
  now=$(ratio "$runs" "$work/$w.in" "$binary" "$reference_in" "${reference/#self/$binary}")
  if [ -n "$earlier" ]; then
    before=$(ratio "$runs" "$work/$w.in" "$earlier" "$reference_in" "${reference/#self/$earlier}")
  fi
  printf '%-58s %-20s %-20s %s\n' "$label" "$now" "$before" "$target"
}

echo "processor time ratios, median (least-largest) of $rounds interleaved rounds;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
printf '%-58s %-20s %-20s %s\n' "workload, against" "this binary" "${earlier:+earlier binary}" "target"
row "10,000 square roots (item 19), the floor" 1.2 4 roots "$work/floor $work/roots.out"
row "10,000 sines (item 6 row 1), the floor" 1.25 4 sines "$work/floor $work/sines.out"
row "100,000 mixed passes over all items, the floor" 3 1 mixed "$work/floor $work/mixed.out"
row "start-up to farewell on -1, an empty static C++ program" 1.1 100 quit "$work/empty"
row "item 11 1.0000001^1e8, 1e8 chained extended products" 1.3 1 power "$work/chain 1.0000001 1e8" "$work/quit.in"
row "item 15 3000x0 by 0x3000, cat of the same bytes" 2 1 zero_block "/bin/cat $work/zero_block.out" "$work/quit.in"
row "item 12 signed binary of 100,000 digits, unsigned" 2 3 signed self "$work/unsigned.in"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"

# Best of five wall-clock runs of a command, in milliseconds.
best_ms() {
  local best=""
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    local us=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}

command -v bc >/dev/null || exit 0
awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "19\n%.2f\n", 2 + i * 1.37; print "-1" }' >"$work/roots_bc.in"
awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "sqrt(%.2f)\n", 2 + i * 1.37 }' >"$work/roots.bc"
awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "6\n1\n%.1f\n", (i % 3600) / 10 + 0.5; print "-1" }' >"$work/sines_bc.in"
awk 'BEGIN { print "p=0.01745329251994329576923690768"
             for (i = 1; i <= 10000; i++) printf "s(%.1f*p)\n", (i % 3600) / 10 + 0.5 }' >"$work/sines.bc"
run_calc() { "$binary" <"$1" >/dev/null; }
run_bc() { bc -l <"$1" >/dev/null; }
roots=$(best_ms run_calc "$work/roots_bc.in")
roots_bc=$(best_ms run_bc "$work/roots.bc")
sines=$(best_ms run_calc "$work/sines_bc.in")
sines_bc=$(best_ms run_bc "$work/sines.bc")
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo
printf '%-44s %10s %10s %8s\n' "beside bc -l (best of 5, wall clock)" "scicalc ms" "bc ms" "ratio"
printf '%-44s %10s %10s %8s\n' "10,000 square roots (menu item 19)" "$roots" "$roots_bc" "$(quotient "$roots" "$roots_bc")"
printf '%-44s %10s %10s %8s\n' "10,000 sines (item 6 row 1)" "$sines" "$sines_bc" "$(quotient "$sines" "$sines_bc")"
