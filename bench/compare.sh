#!/usr/bin/env bash
# The real binary through a pipe beside bc -l, and its start-up beside an
# empty C++ program. Usage: bench/compare.sh [path to scicalc]
set -euo pipefail
binary=${1:-build/scicalc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best of five wall-clock runs of a command, in milliseconds.
best_ms() {
  local best=""
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}

awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "19\n%.2f\n", 2 + i * 1.37; print "-1" }' >"$work/roots.in"
awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "sqrt(%.2f)\n", 2 + i * 1.37 }' >"$work/roots.bc"
awk 'BEGIN { for (i = 1; i <= 10000; i++) printf "6\n1\n%.1f\n", (i % 3600) / 10 + 0.5; print "-1" }' >"$work/sines.in"
awk 'BEGIN { print "p=0.01745329251994329576923690768"
             for (i = 1; i <= 10000; i++) printf "s(%.1f*p)\n", (i % 3600) / 10 + 0.5 }' >"$work/sines.bc"
printf -- '-1\n' >"$work/quit.in"
printf 'int main() { return 0; }\n' >"$work/empty.cc"
g++ -O2 -o "$work/empty" "$work/empty.cc"

run_calc() { "$binary" <"$1" >/dev/null; }
run_bc() { bc -l <"$1" >/dev/null; }
starts() { for _ in $(seq 200); do "$1" <"$work/quit.in" >/dev/null; done; }

roots=$(best_ms run_calc "$work/roots.in")
roots_bc=$(best_ms run_bc "$work/roots.bc")
sines=$(best_ms run_calc "$work/sines.in")
sines_bc=$(best_ms run_bc "$work/sines.bc")
start=$(best_ms starts "$binary")
start_empty=$(best_ms starts "$work/empty")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
printf '%-44s %10s %10s %8s\n' "through a pipe (best of 5)" "scicalc ms" "other ms" "ratio"
printf '%-44s %10s %10s %8s\n' "10,000 square roots (menu item 19) vs bc -l" "$roots" "$roots_bc" "$(ratio "$roots" "$roots_bc")"
printf '%-44s %10s %10s %8s\n' "10,000 sines (item 6 row 1) vs bc -l" "$sines" "$sines_bc" "$(ratio "$sines" "$sines_bc")"
printf '%-44s %10s %10s %8s\n' "200 start-ups answering -1 vs empty C++" "$start" "$start_empty" "$(ratio "$start" "$start_empty")"
