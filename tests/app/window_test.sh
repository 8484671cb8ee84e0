#!/usr/bin/env bash
# The real program in a real window, driven by real pointer events. Takes the build folder.
set -euo pipefail
source "$(dirname "$0")/../support/drive_window.sh"

# A second of sound has 192,000 bytes.
sound_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) > 100000)); }
silence_in_last_second() { (($(tail -c 192000 sound.raw | tr -d '\0' | wc -c) == 0)); }
# Whether the last hundred samples that are not silent are all faint.
sound_faded_out() {
    od -An -v -td2 -w4 sound.raw |
        awk '$1 { last[n++ % 100] = $1 } END { for (i in last) if (last[i] ^ 2 > 100 ^ 2) exit 1 }'
}

# Whether the pixel of the window at X Y has the colour RRGGBB. The display keeps its pixels in a file.
pixel_is() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local from_end=$((4 * (1280 * (1024 - Y - $2) - X - $1)))
    [[ $(od -An -tx4 -N4 -j $(($(stat -c %s Xvfb_screen0) - from_end)) Xvfb_screen0) == *$3 ]]
}
paper=fbf8f0 lit_bar=fde5b8 scroll_thumb=c25a00

refuses_with_one_line() {
    if "${@:2}" 2>trace; then fail "started without $1"; fi
    [[ $(wc -l <trace) == 1 ]] && traced "$1" || fail "no single line about $1"
}

# From the launcher to a playing lesson and back, through the instructions, and to a link in a
# window half the size.
printf '#!/bin/sh\necho "$#:$1" >>opened\n' >xdg-open
chmod +x xdg-open
start PATH="$PWD:$PATH" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw
enter
click 260 220 # Lesson 12
eventually pixel_is 100 290 $paper
silence_in_last_second || fail "sound before any was asked for"
click 44 850 # Play A
eventually pixel_is 300 115 $lit_bar
eventually sound_in_last_second
click 287 850 # Play D, which waits for a bar
eventually silence_in_last_second
sound_faded_out || fail "the last notes were cut off"
click 100 350 # Bar 3
eventually pixel_is 100 290 $lit_bar
eventually sound_in_last_second
click 30 80 # Back
eventually traced "interstitial shown"
eventually silence_in_last_second
click 36 80 # Close the advert

click 60 856 # Instructions
eventually pixel_is 398 130 $scroll_thumb
xdotool mousemove --window "$window" 200 400 click --repeat 50 --delay 5 5 # Wheel down
eventually pixel_is 398 860 $scroll_thumb
xdotool mousedown 1 mousemove_relative 0 450 # Drag back up
eventually pixel_is 398 520 $scroll_thumb
xdotool mouseup 1 mousemove --window "$window" 398 520 mousedown 1 mousemove_relative -- 0 -300 # Its thumb
eventually pixel_is 398 220 $scroll_thumb
xdotool mouseup 1 windowsize "$window" 806 446
eventually pixel_is 306 250 $paper
click 315 40  # Back
click 389 428 # Free courses
eventually grep -qs '^1:https://.*/cursos-de-musica-gratis/en/2$' opened
close

start SDL_AUDIODRIVER=none-such
close
[[ $(grep -c "without sound" trace) == 1 ]] || fail "no single line about the sound device"

# A device that stops taking samples: a pipe that nobody reads.
mkfifo stuck
exec 9<>stuck
start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=stuck
enter
click 260 220
click 44 850
eventually pixel_is 300 115 $lit_bar
eventually traced "without sound"
close
[[ $(grep -c "without sound" trace) == 1 ]] || fail "no single line about the stuck device"

# A failure is still reported as one.
start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=stuck ASAN_OPTIONS=verify_asan_link_order=0 \
    LD_PRELOAD="$1/tests/libfailing_window.so"
touch fail
click 200 590 || true # The window may have gone already.
eventually has_exited
if wait "$app"; then fail "a status of success after a failure"; fi
traced "cannot draw in the window" || fail "no line about the failure"

refuses_with_one_line display env -u DISPLAY "$grooves"
cp "$grooves" alone
refuses_with_one_line launcher.movie ./alone
