#!/usr/bin/env bash
# The game starts from a game folder whose assets/ (and manifest/) are links to elsewhere, as
# an installed game often has them, and from a game folder that is itself a link: 240 headless
# frames (past the title screen's set-up) exit 0 and log no refusal.
# Usage: smoke-linked-folders.sh PROGRAM RUN_FOLDER
set -euo pipefail
program=$1
run=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

start() {  # start FOLDER PROGRAM LOG
    if ! (cd "$1" && timeout 90 "$2" --headless --frames 240 --save-dir "$tmp/save-$3" >"$tmp/$3.log" 2>&1); then
        echo "the game did not start in $1:"
        tail -n 20 "$tmp/$3.log"
        exit 1
    fi
    if grep -q "refused" "$tmp/$3.log"; then
        echo "a refusal was logged in $1:"
        grep "refused" "$tmp/$3.log" | head -n 5
        exit 1
    fi
}

mkdir -p "$tmp/game/mods"
ln -s "$run/assets" "$tmp/game/assets"
ln -s "$run/manifest" "$tmp/game/manifest"
start "$tmp/game" "$program" linked-assets

ln -s "$run" "$tmp/linked-game"
start "$tmp/linked-game" ./veldor-engine linked-game
echo "both linked game folders started"
