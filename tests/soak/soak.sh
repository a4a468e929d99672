#!/usr/bin/env bash
# The soak: every shipped galaxy for SOAK_TURNS turns (default 100) on each of SOAK_SEEDS (default
# "1"), starting over when decided, the invariants checked every 100 turns by the simulator.
# Prints the simulator's peak-memory and time-per-turn lines per run. Usage: soak.sh SIM CONTENT
set -euo pipefail
sim=$1
content=$2
turns=${SOAK_TURNS:-100}
seeds=${SOAK_SEEDS:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for galaxy in "$content"/*.json; do
  name=$(basename "$galaxy" .json)
  [ "$name" = GalaxyList ] && continue
  for seed in $seeds; do
    mkdir -p "$work/$name-$seed"
    if ! "$sim" --galaxy "$galaxy" --turns "$turns" --seed "$seed" --soak --data-dir "$work/$name-$seed" \
        >"$work/$name-$seed.out" 2>"$work/$name-$seed.err"; then
      echo "soak: $name seed $seed failed:"; cat "$work/$name-$seed.err"; status=1
      continue
    fi
    restarts=$(grep -c 'starting over' "$work/$name-$seed.out" || true)
    echo "soak: $name seed $seed, $turns turns, $restarts restarts: $(grep -E '^(peak memory|time per turn)' "$work/$name-$seed.out" | paste -sd';' -)"
  done
done
exit $status
