#!/bin/sh
# Plays every shipped galaxy for TURNS turns from one seed with two builds of starfold-sim and
# compares what they leave: the progress files byte for byte and the line printed per turn.
# For changes that must not alter the rules, run it with the simulator of the code before them:
#   tests/soak/same_progress.sh BEFORE/starfold-sim AFTER/starfold-sim [TURNS] [SEED]
set -u
before=$1
after=$2
turns=${3:-100}
seed=${4:-1}
galaxies=$(dirname "$0")/../../content/Galaxy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for galaxy in "$galaxies"/*.json; do
  name=$(basename "$galaxy" .json)
  [ "$name" = GalaxyList ] && continue
  for side in before after; do
    if [ $side = before ]; then sim=$before; else sim=$after; fi
    mkdir -p "$work/$side/$name"
    "$sim" --galaxy "$galaxy" --turns "$turns" --seed "$seed" --data-dir "$work/$side/$name" 2>&1 |
      sed "s#$work/$side/##" >"$work/$side/$name.txt"
  done
  if diff -r "$work/before/$name" "$work/after/$name" >/dev/null && cmp -s "$work/before/$name.txt" "$work/after/$name.txt"; then
    echo "same: $name, $turns turns"
  else
    echo "DIFFERENT: $name"
    status=1
  fi
done
exit $status
