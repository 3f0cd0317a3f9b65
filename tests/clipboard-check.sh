#!/usr/bin/env bash
# In the real window, on a display of its own: a long transfer code goes in and out through the real clipboard, and the
# mute that it carries silences the real audio output. Needs Xvfb, xdotool, xclip and python3.
# usage: clipboard-check.sh BUILD_DIR
set -euo pipefail
[[ ${QAVO_OWN_DISPLAY:-} ]] || QAVO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
build=${1:?the build folder is needed}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "clipboard-check: $1" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in {1..100}; do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

has_window() { window=$(xdotool search --onlyvisible --name '^QAVO$'); }
has_quit() { ! kill -0 "$game" 2>/dev/null; }
is_audible() { [[ -f $work/sound && $(tr -d '\0' <"$work/sound" | wc -c) -gt 0 ]]; }
clipboard_has_code() { xclip -selection clipboard -o >"$work/exported" 2>/dev/null && grep -q '^QAVO1\.' "$work/exported"; }

start_game() {
    rm -f "$work/sound"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound "$build/qavo" --data-dir "$work/data" 2>>"$work/log" &
    game=$!
    eventually "no window appeared" has_window
    sleep 1
}

click() {
    local x y WINDOW X Y WIDTH HEIGHT SCREEN
    read -r x y _ < <(grep -m1 "/$1\$" "$work/controls") || fail "there is no control $1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((x * WIDTH / 1080)) $((y * HEIGHT / 1920)) click 1
    sleep 1
}

mkdir "$work/data" "$work/rehearsal"
echo '{"SaveSchemaVersion": 4, "PlayerName": "旧角色"}' | tee "$work/data/save.dat" >"$work/rehearsal/save.dat"
"$(dirname "$0")/Fixtures/make_transfer_code.py" --full-ring >"$work/code"

# The driver walks the same way first, to learn where the controls are.
{
    echo "clipboard $(<"$work/code")"
    printf 'controls\ntap %s\n' SettingsBtn ImportSaveCodeButton ConfirmBtn RestartBtn
} | "$build/qavo-drive" --data-dir "$work/rehearsal" >"$work/controls"

xclip -selection clipboard -quiet <"$work/code" >/dev/null 2>&1 &
start_game
eventually "the music is not heard" is_audible
for control in SettingsBtn ImportSaveCodeButton ConfirmBtn RestartBtn; do click $control; done
eventually "the code was not imported" has_quit

start_game
for control in SettingsBtn ExportSaveCodeButton; do click $control; done
eventually "no code reached the clipboard" clipboard_has_code
[[ -s $work/sound ]] && ! is_audible || fail "the muted game is heard"
python3 - "$work/exported" <<'PYTHON' || fail "the exported code is not the imported game"
import base64, gzip, json, sys
game = json.loads(gzip.decompress(base64.urlsafe_b64decode(open(sys.argv[1]).read().split(".")[1] + "==")))
assert game["Name"] == "云中客" and len(game["Inv"]) == 1000
PYTHON
echo "clipboard-check: $(wc -c <"$work/code") characters went in and $(wc -c <"$work/exported") came out"
