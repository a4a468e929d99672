#!/usr/bin/env bash
# The soak: every shipped galaxy for SOAK_TURNS turns (default 100) on each of SOAK_SEEDS (default
# "1"), starting over when decided, the invariants checked every 100 turns by the simulator; with
# SOAK_BOT=1 the player bot plays the player's side. Runs SOAK_JOBS (default 1) at once: a turn
# mostly waits for its save to reach the disk. Prints the simulator's peak-memory and time-per-turn lines per run, in galaxy order.
# Usage: soak.sh SIM CONTENT
set -euo pipefail
sim=$1
content=$2
turns=${SOAK_TURNS:-100}
seeds=${SOAK_SEEDS:-1}
jobs=${SOAK_JOBS:-1}
bot=()
[ "${SOAK_BOT:-0}" = 1 ] && bot=(--bot)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=()
for galaxy in "$content"/*.json; do
  name=$(basename "$galaxy" .json)
  [ "$name" = GalaxyList ] && continue
  for seed in $seeds; do
    run="$name-$seed"
    runs+=("$run")
    mkdir -p "$work/$run"
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    (
      rc=0
      "$sim" --galaxy "$galaxy" --turns "$turns" --seed "$seed" --soak "${bot[@]}" --data-dir "$work/$run" \
        >"$work/$run.out" 2>"$work/$run.err" || rc=$?
      echo "$rc" >"$work/$run.rc"
    ) &
  done
done
wait
status=0
for run in "${runs[@]}"; do
  name=${run%-*}
  seed=${run##*-}
  if [ "$(cat "$work/$run.rc")" != 0 ]; then
    echo "soak: $name seed $seed failed (exit $(cat "$work/$run.rc")):"; cat "$work/$run.err"; status=1
    continue
  fi
  restarts=$(grep -c 'starting over' "$work/$run.out" || true)
  echo "soak: $name seed $seed, $turns turns, $restarts restarts: $(grep -E '^(peak memory|time per turn)' "$work/$run.out" | paste -sd';' -)"
done
exit $status
