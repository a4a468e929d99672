#!/bin/sh
# Builds the simulator of two commits, plays 100 turns of every galaxy of one content folder on
# a fixed seed with each, and compares the progress files byte for byte. For changes that must
# not change the game: a refactor passes when every file is identical.
#
#   tools/compare_progress.sh BASE HEAD [CONTENT_DIR]
#
# CONTENT_DIR (default: this checkout's content/Galaxy) is played by both simulators, so the
# comparison holds even when the commits ship different galaxies. Work trees and builds live in
# $STARFOLD_COMPARE_DIR (default: a folder under the system's temporary folder) and are reused.
set -eu

if [ $# -lt 2 ]; then
  echo "usage: tools/compare_progress.sh BASE HEAD [CONTENT_DIR]" >&2
  exit 2
fi
repo=$(git rev-parse --show-toplevel)
content=$(cd "${3:-$repo/content/Galaxy}" && pwd)
work=${STARFOLD_COMPARE_DIR:-${TMPDIR:-/tmp}/starfold-compare}
turns=${TURNS:-100}
seed=${SEED:-7}
jobs=${JOBS:-6}
mkdir -p "$work"

# One detached work tree per side, built in Release (only the simulator).
build_side() {
  side=$1
  commit=$(git -C "$repo" rev-parse --verify "$2^{commit}")
  tree=$work/$side
  if [ -d "$tree/.git" ] || [ -f "$tree/.git" ]; then
    git -C "$tree" checkout -q --detach "$commit"
  else
    git -C "$repo" worktree add -q --detach "$tree" "$commit"
  fi
  cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARFOLD_TESTS=OFF \
    -DSTARFOLD_BENCH=OFF >/dev/null
  cmake --build "$tree/build" --target starfold-sim -j "$jobs" >/dev/null
}

play_side() {
  side=$1
  out=$work/$side-progress
  rm -rf "$out"
  mkdir -p "$out"
  for galaxy in "$content"/*.json; do
    name=$(basename "$galaxy" .json)
    [ "$name" = GalaxyList ] && continue
    "$work/$side/build/src/app/starfold-sim" --galaxy "$galaxy" --turns "$turns" --seed "$seed" \
      --data-dir "$out" >"$work/$side-$name.log" 2>&1 || echo "$side: $name ended with status $?"
  done
}

build_side base "$1"
build_side head "$2"
play_side base
play_side head

status=0
count=0
for file in "$work"/base-progress/*; do
  name=$(basename "$file")
  count=$((count + 1))
  if cmp -s "$file" "$work/head-progress/$name"; then
    echo "identical  $name  $(sha256sum <"$file" | cut -c1-16)"
  else
    echo "DIFFERENT  $name"
    status=1
  fi
done
for file in "$work"/head-progress/*; do
  [ -e "$work/base-progress/$(basename "$file")" ] || { echo "ONLY HEAD  $(basename "$file")"; status=1; }
done
echo "$count files from $turns turns on seed $seed: $( [ $status = 0 ] && echo all identical || echo DIFFER)"
exit $status
