#!/usr/bin/env bash
# The real program in a real window, driven by real pointer events. Takes the build folder.
set -euo pipefail
[[ -v ON_TEST_DISPLAY ]] || ON_TEST_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" "$0" "$@"

grooves=$1/grooves
cd "$(mktemp -d)"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -r "$PWD"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat trace >&2
    exit 1
}

eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

traced() { grep -q "$1" trace; }
find_window() { window=$(xdotool search --onlyvisible --name '^Seventy Grooves$'); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5; }
# A second of sound has 192,000 bytes.
sound_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) > 100000)); }
silence_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) == 0)); }

start() {
    env "$@" "$grooves" 2>trace &
    app=$!
    eventually find_window
    eventually traced updateSuccessHandler
    sleep 0.5
}

# SDL reports this signal as it does a click on the window's close button.
close() {
    kill -TERM "$app"
    wait "$app" || fail "exit status $?"
}

refuses_with_one_line() {
    if "${@:2}" 2>trace; then fail "started without $1"; fi
    [[ $(wc -l <trace) == 1 ]] && traced "$1" || fail "no single line about $1"
}

# From the launcher to a playing lesson and back, then to a link in a window half the size.
printf '#!/bin/sh\necho "$#:$1" >>opened\n' >xdg-open
chmod +x xdg-open
start PATH="$PWD:$PATH" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw
click 200 590 # Accept
click 200 856 # Start
click 200 390 # English
eventually traced "Adverts Version"
click 260 220 # Lesson 12
silence_in_last_second || fail "sound before any was asked for"
click 44 850  # Play A
click 100 350 # Bar 3
eventually sound_in_last_second
click 30 80 # Back
eventually traced "interstitial shown"
eventually silence_in_last_second
click 36 80 # Close the advert
xdotool windowsize "$window" 806 446 sleep 1
click 389 428 # Free courses
eventually grep -qs '^1:https://.*/cursos-de-musica-gratis/en/2$' opened
close

start SDL_AUDIODRIVER=none-such
close
[[ $(grep -c "without sound" trace) == 1 ]] || fail "no single line about the sound device"

refuses_with_one_line display env -u DISPLAY "$grooves"
cp "$grooves" alone
refuses_with_one_line launcher.movie ./alone
