#!/usr/bin/env bash
# The figures of the real program in a real window. Takes the build folder.
set -euo pipefail
source "$(dirname "$0")/../support/drive_window.sh"
export LC_ALL=C SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
probe=LD_PRELOAD=$1/libprobe.so

report() { printf '%-52s %8.2f %-3s %s\n' "$@"; }

# The median of nine starts, in milliseconds.
time_to_first_picture() {
    for _ in $(seq 9); do
        local started=${EPOCHREALTIME/./}
        timeout 1 env "$probe" "$1" 2>trace || true
        awk -v started="$started" '$1 == "picture" { print ($2 - started) / 1000 }' probe.log
    done | sort -n | sed -n 5p
}

processor_time() { cat /proc/"$app"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

# Of all the program's threads over ten seconds, in per cent of a core.
processor_share() {
    local before
    before=$(processor_time)
    sleep 10
    awk -v before="$before" -v after="$(processor_time)" 'BEGIN { print (after - before) / 1e8 }'
}

report "start to first picture, bare window" "$(time_to_first_picture "$1/bare_window")" ms ""
report "  the app" "$(time_to_first_picture "$grooves")" ms "at most twice that"

start "$probe"
enter
report "processor at rest" "$(processor_share)" % "at most 0.5"
for tile in "260 220" "374 653"; do # Lessons 12 and 56
    click 30 80 # Back, and past the advert. On the list, nothing.
    click 30 80
    click $tile
    click 44 850 # Play A
    sleep 3
done
report "processor while playing" "$(processor_share)" % "at most 8"
report "memory with a lesson playing" "$(awk '/^VmRSS/ { print $2 * 1.024 / 1000 }' /proc/"$app"/status)" MB "at most 80"
close

# There are 192 bytes to a millisecond.
report "sound queued ahead of the device, most" "$(awk '$1 == "sound" && $4 > most { most = $4 } END { print most / 192 }' probe.log)" ms "at most 50"
report "  least, while anything sounds" "$(awk '$1 == "sound" { if (audible) print $3 / 192; audible = $5 }' probe.log | sort -n | sed -n 1p)" ms "more than 0"
