#!/usr/bin/env bash
# The real program in a real window, driven by real pointer events. Takes the build folder.
set -euo pipefail
source "$(dirname "$0")/../support/drive_window.sh"

# A second of sound has 192,000 bytes.
sound_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) > 100000)); }
silence_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) == 0)); }

refuses_with_one_line() {
    if "${@:2}" 2>trace; then fail "started without $1"; fi
    [[ $(wc -l <trace) == 1 ]] && traced "$1" || fail "no single line about $1"
}

# From the launcher to a playing lesson and back, then to a link in a window half the size.
printf '#!/bin/sh\necho "$#:$1" >>opened\n' >xdg-open
chmod +x xdg-open
start PATH="$PWD:$PATH" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw
enter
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
