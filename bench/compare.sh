#!/usr/bin/env bash
# Weighs a change to the physics layer: two bench executables (before and after) run the engine's
# 1,000-drop workloads in turn, round after round, each going first in every other round, and the
# medians of each are printed with after ÷ before. On a shared machine the load drifts by tens of
# percent over a minute; taking turns puts both under the same drift. Two runs of one executable
# agree within 2–3 % at 15 rounds, so a change of 5 % shows.
#
#   bench/compare.sh BEFORE AFTER [ROUNDS]
#
# BEFORE and AFTER are huefall-bench executables, e.g. a copy of build/bench/bench/huefall-bench
# made before the change and the one built after it. ROUNDS defaults to 15 (about 40 s).
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
before="$1"
after="$2"
rounds="${3:-15}"
for exe in "$before" "$after"; do
    [[ -x "$exe" ]] || { echo "compare.sh: $exe is not an executable" >&2; exit 2; }
done
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

for phase in pile fall; do
    for ((round = 0; round < rounds; round++)); do
        if ((round % 2 == 0)); then order=(before after); else order=(after before); fi
        for side in "${order[@]}"; do
            exe="$before"
            [[ "$side" == after ]] && exe="$after"
            line="$("$exe" --split --profile "physics:engine:1000:$phase")"
            echo "$phase $side $line" >>"$out"
        done
    done
done

# Medians per phase and side of each figure, then after ÷ before.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-5s %-7s %9s %9s %9s %9s   (ms, medians of %d rounds)\n' phase "" step layer drops events "$rounds"
for phase in pile fall; do
    declare -A value=()
    for side in before after; do
        row=()
        for field in step layer drops events; do
            m="$(awk -v p="$phase" -v s="$side" -v f="$field" \
                '$1 == p && $2 == s { for (i = 3; i < NF; i++) if ($i == f) print $(i + 1) }' "$out" | median)"
            value[$side.$field]="$m"
            row+=("$m")
        done
        printf '%-5s %-7s %9.4f %9.4f %9.4f %9.4f\n' "$phase" "$side" "${row[@]}"
    done
    ratios=()
    for field in step layer drops events; do
        ratios+=("$(awk -v a="${value[after.$field]}" -v b="${value[before.$field]}" 'BEGIN {printf "%.3f", (b > 0) ? a / b : 0}')")
    done
    printf '%-5s %-7s %9s %9s %9s %9s\n' "$phase" "÷" "${ratios[@]}"
    unset value
done
