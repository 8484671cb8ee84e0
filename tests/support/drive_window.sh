# Sourced by a script that drives the real program and takes the build folder as its argument. It
# starts that script again on a display of its own, and leaves it in an empty folder.

if [[ ! -v TEST_FOLDER ]]; then
    TEST_FOLDER=$(mktemp -d)
    export TEST_FOLDER
    trap 'rm -rf "$TEST_FOLDER"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset -fbdir $TEST_FOLDER" "$0" "$@"
    exit
fi

grooves=$1/grooves
cd "$TEST_FOLDER"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'kill -KILL $(jobs -p) 2>/dev/null || true' EXIT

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

has_exited() { ! kill -0 "$app" 2>/dev/null; }
traced() { grep -q "$1" trace; }
find_window() { window=$(xdotool search --onlyvisible --name '^Seventy Grooves$'); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5; }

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
    eventually has_exited
    wait "$app" || fail "exit status $?"
}

# From the consent form to the English lesson list.
enter() {
    click 200 590 # Accept
    click 200 778 # Start
    click 200 390 # English
    eventually traced "Adverts Version"
}
