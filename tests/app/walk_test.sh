#!/usr/bin/env bash
# The steps of `walk`, from another working directory. Takes the build folder.
set -euo pipefail
walk=$1/walk
cd "$(mktemp -d)"
trap 'rm -r "$PWD"' EXIT
trap 'echo "failed on line $LINENO" >&2' ERR

"$walk" >looks <<'STEPS'
record all.wav
wait 0.25
look
tap 200 650
wait 1.25
picture a page.png
look
STEPS

[[ $(wc -l <looks) == 2 ]]
grep -q '^{"stage":\[{"name":"","class":"LauncherTimeline","frame":1,"playing":false,"box":\[0.0,0.0,412.0,892.0\],"movie":"launcher"' looks
[[ $(head -n 1 looks) == *'"name":"consent_decline"'*'"trace":["updateSuccessHandler"],"opened":[]}' ]]
[[ $(tail -n 1 looks) != *consent_decline* && $(tail -n 1 looks) == *'"trace":[],'* ]]
[[ $(stat -c %s all.wav) == $((44 + 48000 * 4 * 3 / 2)) ]]
[[ $(head -c 4 "a page.png" | tail -c 3) == PNG ]]

for step in "jump" "tap 1" "tap 1 2 3" "wait -1" "picture" "record nowhere/x.wav"; do
    if "$walk" <<<"$step" 2>complaint; then false; fi
    grep -q "^walk: $step: " complaint
done
