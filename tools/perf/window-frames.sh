#!/usr/bin/env bash
# Counts the frames that the window program shows each second under a virtual display: idle on the screen
# it reaches, then hidden (unmapped, as a minimised window is), then shown again.
# Usage: tools/perf/window-frames.sh [BUILD_FOLDER]   (default build/release; needs xvfb-run and xdotool)
set -euo pipefail
cd "$(dirname "$0")/../.."

# Runs inside the virtual display.
measure() {
  local build=$1 counter=$2 data=$3 log=$3/frames.log window
  LD_PRELOAD=$counter "$build/bin/goldlink" --data-dir "$data/game" 2>"$log" &
  local game=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Goldlink$' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
  done
  phase() {
    sleep "$2"
    local counts
    counts=$(grep -o '[0-9]*$' "$log" | tail -n "$3" | tr '\n' ' ')
    echo "$1: frames shown each second: $counts"
  }
  phase "idle, shown" 8 5
  xdotool windowunmap --sync "$window"
  phase "hidden (minimised)" 5 4
  xdotool windowmap --sync "$window"
  phase "shown again" 4 3
  kill "$game"
  wait "$game" 2>/dev/null || true
}

if [[ ${1:-} == --inside ]]; then
  measure "$2" "$3" "$4"
  exit
fi
build=${1:-build/release}
counter=$(realpath "$build/tools/libgoldlink-present-counter.so")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --inside "$build" "$counter" "$data"
