#!/usr/bin/env bash
# The kill test: the simulator is SIGKILLed KILLS times (default 10), at random moments and, every
# other time, the moment its temporary file appears. After each kill the progress file (or its
# backup, which the loader falls back on) must resume with at most one turn lost: the resumed
# turn follows the last turn the simulator reported as ended. Counts the kills that left the
# progress file itself unreadable and the turns lost. Usage: kill.sh SIM GALAXY
set -euo pipefail
sim=$1
galaxy=$2
kills=${KILLS:-10}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$sim" --galaxy "$galaxy" --turns 1 --seed 1 --data-dir "$dir" >/dev/null
progress=$(ls "$dir"/*_save.json)
during_write=0
unreadable=0
lost=0
for ((k = 1; k <= kills; k++)); do
  "$sim" --galaxy "$progress" --turns 100000 --data-dir "$dir" >"$dir/run.out" 2>/dev/null &
  pid=$!
  if ((k % 2 == 0)); then
    # The moment a temporary file of the autosave shows.
    for ((spin = 0; spin < 2000000; spin++)); do
      compgen -G "$dir/*.tmp-*" >/dev/null && break
    done
    compgen -G "$dir/*.tmp-*" >/dev/null && during_write=$((during_write + 1))
  else
    sleep "0.$((RANDOM % 900 + 50))"
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  last=$( (grep -oE '^turn [0-9]+' "$dir/run.out" || true) | tail -1 | cut -d' ' -f2)
  "$sim" --galaxy "$progress" --turns 1 --data-dir "$dir" --log >"$dir/resume.out" 2>&1 || true
  grep -q 'cannot be read; loading its backup' "$dir/resume.out" && unreadable=$((unreadable + 1))
  resumed=$( (grep -oE '^turn [0-9]+' "$dir/resume.out" || true) | cut -d' ' -f2)
  if [ -z "$resumed" ]; then
    echo "kill $k: the progress file and its backup do not resume:"; cat "$dir/resume.out"; exit 1
  fi
  if [ -n "$last" ] && ((resumed < last)); then
    echo "kill $k: resumed at turn $resumed, but turn $last had ended"; exit 1
  fi
  # Resuming at the turn after the last one ended loses nothing; at that turn itself, one.
  [ -n "$last" ] && ((resumed == last)) && lost=$((lost + 1))
done
echo "kill: $kills kills, $during_write during an autosave write, $unreadable left the progress file unreadable," \
  "$lost turns lost; every one resumed with at most one turn lost"
