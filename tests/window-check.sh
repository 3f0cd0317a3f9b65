#!/usr/bin/env bash
# Plays the release build in a real window, on a display of its own, with real clicks, keys, clipboard and audio.
set -euo pipefail
# The display is tall enough for a 20:9 window.
[[ ${QAVO_OWN_DISPLAY:-} ]] || QAVO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1700x24" "$0"
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    cat "$work/log" >&2
    echo "window-check: $1" >&2
    exit 1
}

# eventually FAILURE COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# drive COMMAND...: what the driver answers on a copy of the real game's save, in a window of $size.
size=540x960
drive() {
    rm -rf "$work/copy" && mkdir "$work/copy"
    [[ ! -f $work/data/save.dat ]] || cp "$work/data/save.dat" "$work/copy"
    printf '%s\n' "$@" | build/release/qavo-drive --data-dir "$work/copy" --now 0 --size "$size"
}

# rehearse COMMAND...: the driver goes the way first, to learn where the controls are.
rehearse() {
    local steps=() step
    for step in "$@"; do steps+=("$step" controls); done
    drive "wait 2" controls "${steps[@]}" | tac >"$work/controls"
}

# save_shows PATTERN COMMAND...: the driver is let finish, so that the next one does not take its folder from under it.
save_shows() {
    drive "wait 2" "${@:2}" texts >"$work/texts"
    grep -qP "$1" "$work/texts"
}
has_window() { window=$(xdotool search --onlyvisible --name '^QAVO$'); }
has_quit() { ! kill -0 "$game" 2>/dev/null; }
is_audible() { [[ -f $work/sound && $(tr -d '\0' <"$work/sound" | wc -c) -gt 0 ]]; }
has_sound() { [[ -s $work/sound ]]; }
clipboard_has_code() { xclip -selection clipboard -o >"$work/exported" 2>/dev/null && grep -q '^QAVO1\.' "$work/exported"; }

start_game() {
    rm -f "$work/sound"
    (cd / && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound \
        exec env --default-signal "$OLDPWD/build/release/qavo" --data-dir "$work/data") 2>>"$work/log" &
    game=$!
    eventually "no window appeared" has_window
    # The music starts in the first frame.
    eventually "the game did not start" has_sound
    sleep 1
}

await_quit() {
    eventually "$1" has_quit
    wait "$game" || fail "the game ended with status $?"
}

close_window() {
    xdotool key alt+F4
    await_quit "closing the window did not end the game"
}

# point_at X Y, in reference units from the top left. The window is 1,080 units across, or 1,920 down if it is wider.
point_at() {
    local WINDOW X Y WIDTH HEIGHT SCREEN pixels=0 units=1080
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if ((WIDTH * 1920 > HEIGHT * 1080)); then
        pixels=$HEIGHT units=1920
    else
        pixels=$WIDTH
    fi
    xdotool mousemove --window "$window" $(($1 * pixels / units)) $(($2 * pixels / units))
}

is_sized() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ ${WIDTH}x$HEIGHT == "$1" ]]
}

# resize WIDTHxHEIGHT: the window, and the driver that learns where the controls are.
resize() {
    size=$1
    xdotool windowsize "$window" "${1%x*}" "${1#*x}"
    eventually "the window did not take the size $1" is_sized "$1"
    sleep 0.5
}

click() {
    local control x y
    for control in "$@"; do
        read -r x y _ < <(grep -m1 "/$control\$" "$work/controls") || fail "there is no control $control"
        point_at "$x" "$y"
        xdotool click 1 sleep 0.4
    done
}

# The finger rests before it lifts, as the driver's does.
drag_up() {
    point_at 540 "$1"
    xdotool mousedown 1 sleep 0.2
    point_at 540 "$2"
    xdotool sleep 0.8 mouseup 1 sleep 0.3
}

# X has no key for a Chinese character: xdotool lends it one for a moment, so it must not hurry.
type_text() { xdotool type --delay 250 "$1"; }

plays_a_new_game_and_finds_it_again() {
    local gift
    gift=$(grep -m1 -oP '(?<=code=")\d+' config/RedeemCodes.xml)
    rehearse "tap Input" "type 青云" "tap Confirm" "wait 1" "tap SettingsBtn" "tap RedeemInput" "type $gift" \
        "tap RedeemButton" "tap Panel/Close" "tap MarketBtn" "tap Tab_1" "drag 540 1550 540 1050" \
        "tap MarketItemCell_7/Buy" "tap Box/Buy"
    local bought
    bought=$(drive "wait 2" "tap Input" "type 青云" "tap Confirm" "tap MarketBtn" "tap Tab_1" "drag 540 1550 540 1050" texts |
        grep -oP 'MarketItemCell_7/Name\t\K.*')

    start_game
    # OpenGL is emulated under Xvfb. The game draws in software then, and must not keep the emulating driver.
    ! grep -q -e libLLVM -e '_dri\.so' -e libgallium "/proc/$game/maps" || fail "the emulated OpenGL driver stayed loaded"
    eventually "the music is not heard" is_audible
    sleep 1
    click Input
    type_text 青云道人
    click Confirm SettingsBtn RedeemInput
    xdotool type "$gift"
    click RedeemButton Panel/Close BreakthroughBtn ChallengeBtn MarketBtn Tab_1
    drag_up 1550 1050
    click MarketItemCell_7/Buy Box/Buy
    eventually "the first boss was not beaten" save_shows 'StageProgressText\t.*第2关'
    close_window

    save_shows 'PlayerNameText\t青云道人$' || fail "the typed name was not kept"
    save_shows 'RealmText\t炼气' || fail "the breakthrough was not kept"
    save_shows "$bought" "tap InventoryBtn" || fail "the list did not scroll to $bought"
}

# From a phone of the reference's shape to a 20:9 one and back, the game goes on where it was, laid out anew.
plays_on_through_resizes() {
    local gift shape
    gift=$(grep -m1 -oP '(?<=code=")\d+' config/RedeemCodes.xml)
    for shape in 720x1600 540x960; do
        size=$shape
        rehearse "tap Input" "type 青云" "tap Confirm" "wait 1" "tap SettingsBtn" "tap RedeemInput" "type $gift" \
            "tap RedeemButton" "tap Panel/Close" "tap MarketBtn" "tap Tab_0" "tap MarketItemCell_0/Buy" "tap Box/Buy"
        mv "$work/controls" "$work/controls-$shape"
    done
    local bought
    bought=$(drive "wait 2" "tap Input" "type 青云" "tap Confirm" "tap MarketBtn" "tap Tab_0" texts |
        grep -oP 'MarketItemCell_0/Name\t\K.*')

    start_game
    resize 540x960
    cp "$work/controls-540x960" "$work/controls"
    click Input
    type_text 青云
    click Confirm

    resize 720x1600
    cp "$work/controls-720x1600" "$work/controls"
    click SettingsBtn RedeemInput
    xdotool type "$gift"
    click RedeemButton Panel/Close MarketBtn

    resize 540x960
    cp "$work/controls-540x960" "$work/controls"
    click Tab_0 MarketItemCell_0/Buy Box/Buy
    close_window

    save_shows 'PlayerNameText\t青云$' || fail "the name typed before the resizes was not kept"
    save_shows "$bought" "tap InventoryBtn" || fail "the purchase of $bought after two resizes did not happen"
}

carries_a_game_through_the_clipboard() {
    echo '{"SaveSchemaVersion": 4, "PlayerName": "旧角色"}' >"$work/data/save.dat"
    tests/Fixtures/make_transfer_code.py --full-ring >"$work/code"
    rehearse "clipboard $(<"$work/code")" "tap SettingsBtn" "tap ImportSaveCodeButton" "tap ConfirmBtn"
    xclip -selection clipboard -quiet <"$work/code" >/dev/null 2>&1 &

    start_game
    click SettingsBtn ImportSaveCodeButton ConfirmBtn RestartBtn
    await_quit "the code was not imported"

    start_game
    click SettingsBtn ExportSaveCodeButton
    eventually "no code reached the clipboard" clipboard_has_code
    ! is_audible || fail "the imported game is muted, but it is heard"
    kill -TERM "$game"
    await_quit "SIGTERM did not end the game"
    python3 - "$work/exported" <<'PYTHON' || fail "the exported code is not the imported game"
import base64, gzip, json, sys
game = json.loads(gzip.decompress(base64.urlsafe_b64decode(open(sys.argv[1]).read().split(".")[1] + "==")))
assert game["Name"] == "云中客" and len(game["Inv"]) == 1000
PYTHON
}

# The old save is put back under the running game, so that any later write shows.
start_game_unsaved() {
    echo '{"SaveSchemaVersion": 4, "PlayerName": "旧角色"}' | tee "$work/old" >"$work/data/save.dat"
    start_game
    cp "$work/old" "$work/data/save.dat"
}
has_saved() { ! cmp -s "$work/old" "$work/data/save.dat"; }

saves_however_it_is_ended() {
    start_game_unsaved
    xdotool windowminimize "$window"
    eventually "minimising did not save" has_saved
    kill -TERM "$game"
    await_quit "SIGTERM did not end the minimised game"

    start_game_unsaved
    kill -HUP "$game"
    await_quit "a closed terminal did not end the game"
    has_saved || fail "a closed terminal lost the game"

    # As at a Ctrl-C under xvfb-run, which ends the display server too: the game finds its display gone on its way out.
    start_game_unsaved
    kill -STOP "$game"
    kill -INT "$game"
    xdotool windowkill "$window"
    kill -CONT "$game"
    eventually "the game outlived its display" has_quit
    has_saved || fail "a Ctrl-C that took the display along lost the game"
    ! grep -q 'lost the connection to the display' "$work/log" || fail "a game that was asked to stop said it lost its display"

    start_game_unsaved
    xdotool windowkill "$window"
    eventually "the game outlived its display" has_quit
    has_saved || fail "a lost display lost the game"
    grep -q 'lost the connection to the display' "$work/log" || fail "a lost display went unsaid"
}

touch "$work/log"
openbox --startup "touch $work/desktop-ready" >/dev/null 2>&1 &
eventually "the window manager did not start" test -f "$work/desktop-ready"
for check in plays_a_new_game_and_finds_it_again plays_on_through_resizes carries_a_game_through_the_clipboard \
    saves_however_it_is_ended; do
    rm -rf "$work/data" && mkdir "$work/data"
    size=540x960
    $check
    ! grep -q '^error' "$work/log" || fail "the game logged an error"
    echo "ok: ${check//_/ }"
done
