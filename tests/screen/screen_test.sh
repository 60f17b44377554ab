#!/usr/bin/env bash
# screen_test.sh CASE BORLEX CLOSE_WINDOW DATA WORK
#
# Runs the built Borlex on a virtual X display (Xvfb) and drives it with real
# X input events (xdotool), as a person would:
#   help    ﾍﾙﾌﾟ(&H) > 操作＆ヘルプ(&H) with the mouse; the help dialog must show
#           its text; Esc closes it; the main window's close box ends the program
#   typing  設定(&S) > 地質名マスタファイル(&2); a path typed into edit 1111 and
#           Enter; the Scs.ndx written must equal, byte for byte, the one a
#           --script run of the same steps writes
#   page    ボーリングXML(&B) > 地質時代 (the O1 page); "1.50" typed into the
#           depth field, Tab, Enter; closing the main window asks about the
#           unsaved edit (はい); the work file must equal the script run's
#   wheel   the wheel (buttons 5 and 4) over the O1 page's code list (a list
#           view) scrolls it down and back up
#   dropdown  the title page: Alt+Down on the closed drop-down 調査目的 opens
#           its list and enters nothing; Esc closes the list only
#   nested  hub > 硬軟 (G1) > 9xx判定表 編集; Esc closes the editor: the
#           keyboard is back on the G1 page, whose next Esc closes it
#   helpfile  操作＆ヘルプ > 開いて印刷: the desktop's opener (a stand-in on
#           PATH) is handed a UTF-8 copy of Help.txt, which stays CP932
#   chooser768, chooser720  on a 1366x768 (1280x720) screen the hub's 開く and
#           保存 file dialogs lie wholly on the screen, their buttons with them
#   overwrite  the hub's 保存 onto an existing file, いいえ to the overwrite
#           question: the file dialog stays open and above the hub
#   resume768  a borehole opened from C:\in\DELIVERY_rock.XML, edited and the
#           program ended with はい (a --script run); started again on a
#           1366x768 screen, はい keeps the edit: the hub names the file, and
#           保存 then Enter writes the edit into that file, in its folder
#   new768  the same start, then 新規作成: 保存 then Enter writes a new
#           BED0001.XML in the data folder; the opened file stays as it was
#   second768  a borehole edited in a running program (its hub open); the
#           program started once more on the same drive shows its message and
#           ends after Enter; the first runs on, every file of the data
#           folder as it was; its end removes the marker
#   pages768  on a 1366x768 screen (with openbox as window manager when it is
#           installed) every section button of the hub opens its page wholly
#           on the screen; Esc closes it
set -euo pipefail

case_name=$1 borlex=$2 close_window=$3 data=$4 work=$5

rm -rf "$work"
mkdir -p "$work"
log="$work/borlex.log"
app=""
main=""
found=""

# Xvfb and the program go on every way out.
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

fail() {
  echo "FAIL ($case_name): $*" >&2
  if [ -s "$log" ]; then
    echo "--- program output:" >&2
    cat "$log" >&2
  fi
  exit 1
}

# poll TRIES COMMAND...: runs COMMAND every 0.2 s until it succeeds.
poll() {
  local tries=$1 i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./run test installs it)"
done
# ImageMagick's convert from the distribution; another "convert" may come first on PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# ---------------------------------------------------------------- the display

# Xvfb takes a free display number and writes it once it accepts connections.
case "$case_name" in
  chooser768 | overwrite | resume768 | new768 | pages768 | second768) screen_size=1366x768 ;;
  chooser720) screen_size=1280x720 ;;
  *) screen_size=1280x1024 ;;
esac
screen_w=${screen_size%x*} screen_h=${screen_size#*x}
# On a shared machine BORLEX_TEST_DISPLAY names the one display number to use.
if [ -n "${BORLEX_TEST_DISPLAY:-}" ]; then
  Xvfb ":$BORLEX_TEST_DISPLAY" -screen 0 ${screen_size}x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=("$!")
  echo "$BORLEX_TEST_DISPLAY" >"$work/display"
else
  Xvfb -displayfd 3 -screen 0 ${screen_size}x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=("$!")
fi
poll 150 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
display_ready() { xdotool getmouselocation >/dev/null 2>&1; }
poll 50 display_ready || fail "display $DISPLAY does not answer"

unset WAYLAND_DISPLAY
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GTK_IM_MODULE=gtk-im-context-simple
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A desktop's window manager where the case asks for one and it is installed.
if { [ "$case_name" = pages768 ] || [ "$case_name" = second768 ]; } && command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=("$!")
  sleep 1
fi

# ---------------------------------------------------------------- helpers

# A fresh drive C with the shipped data folder (options, help, masters), so
# the program and its pages start without a message.
make_drive() {
  mkdir -p "$1/PawlgGT/Borlex2026"
  cp -r "$data"/. "$1/PawlgGT/Borlex2026/"
}

start_borlex() {
  app_drive=$1
  BORLEX_DRIVE_C="$1" "$borlex" >"$log" 2>&1 &
  app=$!
  pids+=("$app")
}

# A program that found no display although the server answered (seen once
# under a heavily loaded test run) is started once more; any other end fails.
restarted=""
restart_if_no_display() {
  [ -z "$restarted" ] && grep -q "cannot open a display" "$log" || return 1
  restarted=1
  poll 50 display_ready || return 1
  start_borlex "$app_drive"
}

running() { kill -0 "$app" 2>/dev/null; }

# Sets $found to the first shown window whose name matches $1.
window_named() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
  [ -n "$found" ]
}
gone() { ! window_named "$1"; }

wait_window() {
  local i
  for ((i = 0; i < 150; i++)); do
    window_named "$1" && return 0
    running || restart_if_no_display || fail "the program ended while waiting for window \"$1\""
    sleep 0.2
  done
  fail "no window \"$1\" appeared"
}

focus_window() {
  timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
  focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
  poll 50 focused "$1" || fail "window $1 does not take the keyboard"
}

shot() { import -window "$1" "$2"; }

# The colour of pixel (x, y) of an image, as RRGGBB.
pixel() { "$convert" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c 1-6; }

# Pixels darker than the dialog face in part GEOMETRY (WxH+X+Y) of an image.
dark_pixels() {
  "$convert" "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:
}

# The titles of the menu bar, one "left right" line each: runs of columns of
# the bar holding text pixels, the gaps inside a title being narrower than
# the space between titles.
menu_titles() {
  local width
  width=$(xdotool getwindowgeometry "$main" | awk '/Geometry:/ { split($2, g, "x"); print g[1] }')
  shot "$main" "$work/bar.png"
  "$convert" "$work/bar.png" -crop "${width}x14+0+3" +repage -colorspace Gray -threshold 50% -negate \
    -scale "${width}x1!" -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),0: *( *\([0-9.]*\).*/\1 \2/p' |
    awk 'BEGIN { start = -1 }
         $2 > 0 { if (start < 0) start = $1; else if ($1 - last > 6) { print start, last; start = $1 } last = $1 }
         END { if (start >= 0) print start, last }'
}

# choose_menu TITLE ENTRY: clicks title TITLE (from 1) of the bar, then its
# entry ENTRY (from 0). The drop-down hangs below the 20-pixel bar inside a
# 3-pixel frame, 18 pixels an entry.
choose_menu() {
  local titles span left right
  titles=$(menu_titles)
  [ "$(printf '%s\n' "$titles" | wc -l)" -eq 7 ] || fail "expected 7 menu titles on the bar, found: $titles"
  span=$(printf '%s\n' "$titles" | sed -n "$1p")
  left=${span% *}
  right=${span#* }
  xdotool mousemove --window "$main" $(((left + right) / 2)) 10 click 1
  xdotool mousemove --window "$main" $((left + 12)) $((20 + 3 + 18 * $2 + 9)) click 1
}

close_main_and_wait() {
  "$close_window" "$main" || fail "could not ask the main window to close"
  exited() { ! running; }
  poll 100 exited || fail "the program did not end when its main window was closed"
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The main window's close after an edit no saved file holds: the program asks
# before it ends (a window of its name other than the main one); はい ends it.
# A question the program asks: a window of its name other than the main one,
# left in $question.
question=""
asked() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Borlex2026$' 2>/dev/null); do
    [ "$w" != "$main" ] && question=$w && return 0
  done
  return 1
}

# The question at start-up: the smallest window of the program's name (the
# main window may not be shown yet), left in $question.
asked_at_start() {
  local w area least=""
  question=""
  for w in $(xdotool search --onlyvisible --name '^Borlex2026$' 2>/dev/null); do
    area=$(xdotool getwindowgeometry "$w" | awk '/Geometry:/ { split($2, g, "x"); print g[1] * g[2] }')
    [ -n "$area" ] || continue
    if [ -z "$least" ] || [ "$area" -lt "$least" ]; then least=$area question=$w; fi
  done
  [ -n "$question" ] && [ "$least" -lt 100000 ]
}
no_question() { ! asked; }

close_main_after_edit() {
  "$close_window" "$main" || fail "could not ask the main window to close"
  poll 50 asked || fail "closing the main window after an edit asked nothing"
  focus_window "$question"
  xdotool key y
  exited() { ! running; }
  poll 100 exited || fail "the program did not end after はい to the question at its close"
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# same_pixels A B GEOMETRY: part GEOMETRY of images A and B is alike.
same_pixels() {
  [ "$("$convert" "$1" "$2" -crop "$3" +repage -compose difference -composite -format '%[fx:maxima]' info: 2>/dev/null)" = 0 ]
}

# The hub: ボーリングXML(&B), a command on the bar itself.
open_hub() {
  local span
  span=$(menu_titles | sed -n 2p)
  xdotool mousemove --window "$main" $(((${span% *} + ${span#* }) / 2)) 10 click 1
  wait_window 'ボーリング交換用データ'
  hub=$found
}

# Esc closes the page named $1, then the hub; the main window's close box ends the program.
close_page_hub_main() {
  focus_window "$page"
  xdotool key Escape
  poll 100 gone "$1" || fail "Esc did not close the page"
  focus_window "$hub"
  xdotool key Escape
  poll 100 gone 'ボーリング交換用データ' || fail "Esc did not close the hub"
  close_main_and_wait
}

# fits_screen ID WHAT: window ID lies wholly on the screen.
fits_screen() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] && [ $((Y + HEIGHT)) -le "$screen_h" ] ||
    fail "$2 at ${WIDTH}x${HEIGHT}+${X}+${Y} is not wholly on the ${screen_size} screen"
}

# The hub's buttons: 開く (1034 at 130,516 110x32) and 保存 (IDOK at 560,516 100x32).
hub_open() { xdotool mousemove --window "$hub" 185 532 click 1; }
hub_save() { xdotool mousemove --window "$hub" 610 532 click 1; }

# The header page the first save of a fresh drive asks for, confirmed as it is.
confirm_header_page() {
  wait_window '基礎情報'
  focus_window "$found"
  xdotool key Return
  poll 100 gone '基礎情報' || fail "Enter did not close the header page"
}

# above A B: window A lies above window B (xwininfo lists the root's
# children from the top of the stack down).
above() {
  local order a b
  order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
  a=$(printf '%s\n' "$order" | grep -n -i "^$(printf '0x%x' "$1")$" | cut -d: -f1)
  b=$(printf '%s\n' "$order" | grep -n -i "^$(printf '0x%x' "$2")$" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

# ---------------------------------------------------------------- cases

case "$case_name" in
  help)
    make_drive "$work/drive_c"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    choose_menu 7 1
    wait_window '操作＆ヘルプ'
    dialog=$found
    # The list of the help text (control 1026 below its edit, less the
    # scroll bar) must hold text on the face-coloured dialog; until the first
    # drawing the window may still be blank.
    drawn() {
      shot "$dialog" "$work/help.png"
      [ "$(pixel "$work/help.png" 5 395)" = "D4D0C8" ] || return 1
      local dark
      dark=$(dark_pixels "$work/help.png" 550x340+16+40)
      [ "$dark" -gt 1000 ] && [ "$dark" -lt 93500 ]
    }
    poll 50 drawn || fail "the help dialog shows no text (face $(pixel "$work/help.png" 5 395), dark pixels $(dark_pixels "$work/help.png" 550x340+16+40))"
    # The wheel over the help text's list scrolls it.
    xdotool mousemove --window "$dialog" 300 200 click 5 click 5
    scrolled() { shot "$dialog" "$work/help_wheel.png"; ! same_pixels "$work/help.png" "$work/help_wheel.png" 570x370+12+12; }
    poll 25 scrolled || fail "the wheel did not scroll the help text"
    focus_window "$dialog"
    xdotool key Escape
    poll 100 gone '操作＆ヘルプ' || fail "Esc did not close the help dialog"
    running || fail "the program ended with the help dialog"
    close_main_and_wait
    ;;

  typing)
    typed='C:\x\WdtvVKQ.mst'
    # The same steps through a script on another fresh drive C.
    make_drive "$work/script/drive_c"
    cat >"$work/master.script" <<'EOF'
menu 32780
type 1111 "C:\x\WdtvVKQ.mst"
key RETURN
menu 57665
EOF
    BORLEX_DRIVE_C="$work/script/drive_c" "$borlex" --script "$work/master.script" >"$work/script.out" 2>&1 ||
      fail "the script run failed: $(cat "$work/script.out")"
    expected="$work/script/drive_c/PawlgGT/Borlex2026/Scs.ndx"
    grep -qF "$typed" "$expected" || fail "the script run did not write the path into Scs.ndx"

    make_drive "$work/screen/drive_c"
    start_borlex "$work/screen/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    choose_menu 6 1
    wait_window '地質マスタファイル'
    dialog=$found
    focus_window "$dialog"
    # Edit 1111 has the focus with its text selected: typing replaces it.
    xdotool type --delay 20 "$typed"
    xdotool key Return
    poll 100 gone '地質マスタファイル' || fail "Enter did not close the dialog"
    close_main_and_wait
    actual="$work/screen/drive_c/PawlgGT/Borlex2026/Scs.ndx"
    cmp "$expected" "$actual" || fail "Scs.ndx differs from the script run's: $(diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$actual") | head -n 5)"
    ;;

  page)
    make_drive "$work/script/drive_c"
    cat >"$work/page.script" <<'EOF'
menu 32771
click 1037
type 1006 "1.50"
key TAB
key RETURN
close
menu 57665
EOF
    BORLEX_DRIVE_C="$work/script/drive_c" "$borlex" --script "$work/page.script" >"$work/script.out" 2>&1 ||
      fail "the script run failed: $(cat "$work/script.out")"
    expected="$work/script/drive_c/PawlgGT/Borlex2026/Ztmp310.tmp"
    grep -q "1.50" "$expected" || fail "the script run did not write the depth"

    make_drive "$work/screen/drive_c"
    start_borlex "$work/screen/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    # 地質時代 (button 1037): the 24th section button, column 2, row 12 of the hub.
    xdotool mousemove --window "$hub" 262 464 click 1
    wait_window 'O1 地質時代'
    page=$found
    focus_window "$page"
    # The depth field has the focus with its text selected.
    xdotool type --delay 20 "1.50"
    xdotool key Tab
    xdotool key Return
    poll 100 gone 'O1 地質時代' || fail "Enter did not close the page"
    focus_window "$hub"
    xdotool key Escape
    poll 100 gone 'ボーリング交換用データ' || fail "Esc did not close the hub"
    close_main_after_edit
    actual="$work/screen/drive_c/PawlgGT/Borlex2026/Ztmp310.tmp"
    cmp "$expected" "$actual" || fail "Ztmp310.tmp differs from the script run's"
    ;;
  wheel)
    make_drive "$work/drive_c"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    # 地質時代 (button 1037): the 24th section button, column 2, row 12 of the hub.
    xdotool mousemove --window "$hub" 262 464 click 1
    wait_window 'O1 地質時代'
    page=$found
    # The code list (control 1023, at 10,444 440x146) holds its first codes.
    list=436x142+12+446
    listed() { shot "$page" "$work/top.png"; [ "$(dark_pixels "$work/top.png" "$list")" -gt 1500 ]; }
    poll 50 listed || fail "the code list shows no codes"
    xdotool mousemove --window "$page" 200 520 click 5 click 5
    down() { shot "$page" "$work/down.png"; ! same_pixels "$work/top.png" "$work/down.png" "$list"; }
    poll 25 down || fail "the wheel turned down did not scroll the code list"
    xdotool click 4 click 4
    up() { shot "$page" "$work/up.png"; same_pixels "$work/top.png" "$work/up.png" "$list"; }
    poll 25 up || fail "the wheel turned back up did not bring the code list back to its top"
    close_page_hub_main 'O1 地質時代'
    ;;

  dropdown)
    make_drive "$work/drive_c"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    # 標題情報 (button 1038): the 2nd section button, column 1.
    xdotool mousemove --window "$hub" 70 124 click 1
    wait_window 'A 標題情報'
    page=$found
    focus_window "$page"
    # 調査目的 (combo 1026 at 118,76 220x22) without the focus; below it the
    # place its list drops into.
    field=196x16+121+79
    below=216x150+120+100
    ready() { shot "$page" "$work/closed.png"; [ "$(pixel "$work/closed.png" 5 640)" = "D4D0C8" ]; }
    poll 50 ready || fail "the title page is not drawn"
    # Tab twice from the first field reaches 調査目的.
    xdotool key Tab Tab
    xdotool key alt+Down
    dropped() { shot "$page" "$work/dropped.png"; ! same_pixels "$work/closed.png" "$work/dropped.png" "$below"; }
    poll 25 dropped || fail "Alt+Down did not open the list of 調査目的"
    [ "$(pixel "$work/dropped.png" 200 150)" = "FFFFFF" ] || fail "no list below 調査目的 after Alt+Down"
    xdotool key Escape
    closed() { shot "$page" "$work/esc.png"; same_pixels "$work/closed.png" "$work/esc.png" "$below"; }
    poll 25 closed || fail "Esc did not close the list"
    running && window_named 'A 標題情報' || fail "Esc closed more than the list"
    # The focus moves on to 調査対象: the field of 調査目的 is as it was, empty.
    xdotool key Tab
    unchanged() { shot "$page" "$work/after.png"; same_pixels "$work/closed.png" "$work/after.png" "$field"; }
    poll 25 unchanged || fail "Alt+Down and Esc entered something into 調査目的"
    close_page_hub_main 'A 標題情報'
    ;;

  nested)
    make_drive "$work/drive_c"
    # The user's 9xx table of G1, so that the editor's closing shows no message.
    cp "$work/drive_c/PawlgGT/Borlex2026/Mst/G1C9_2026.mst" "$work/drive_c/PawlgGT/Borlex2026/Mst/G1C9.mst"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    # 硬軟 (button 1056): column 1, row 11 of the hub.
    xdotool mousemove --window "$hub" 70 430 click 1
    wait_window 'G1 硬軟'
    page=$found
    # 9xx判定表 編集 (button 1038 at 220,520 140x28).
    xdotool mousemove --window "$page" 290 534 click 1
    wait_window 'G1 硬軟区分判定表'
    editor=$found
    focus_window "$editor"
    xdotool key Escape
    poll 100 gone 'G1 硬軟区分判定表' || fail "Esc did not close the 9xx editor"
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    poll 50 has_focus "$page" || { import -window root "$work/root.png"; fail "the keyboard did not come back to the G1 page (it is on window $(xdotool getwindowfocus) \"$(xdotool getwindowfocus getwindowname 2>/dev/null)\", page $page)"; }
    # The next Esc reaches the page and closes it.
    xdotool key Escape
    poll 100 gone 'G1 硬軟' || fail "Esc after the nested dialog did not close the G1 page"
    poll 50 has_focus "$hub" || fail "the keyboard did not come back to the hub"
    xdotool key Escape
    poll 100 gone 'ボーリング交換用データ' || fail "Esc did not close the hub"
    close_main_and_wait
    ;;

  helpfile)
    # The desktop's opener: a stand-in that keeps the file it is handed.
    mkdir -p "$work/bin"
    printf '#!/bin/sh\ncp "$1" "%s/handed.txt"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    make_drive "$work/drive_c"
    PATH="$work/bin:$PATH" start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    choose_menu 7 1
    wait_window '操作＆ヘルプ'
    dialog=$found
    # 開いて印刷 (button 1038 at 10,400 120x28).
    xdotool mousemove --window "$dialog" 70 414 click 1
    handed() { test -s "$work/handed.txt"; }
    poll 50 handed || fail "the opener was not handed the help text"
    iconv -f UTF-8 -t UTF-8 "$work/handed.txt" >/dev/null 2>&1 || fail "the help text handed over is not UTF-8"
    cmp <(iconv -f CP932 -t UTF-8 "$data/Help.txt") "$work/handed.txt" || fail "the copy differs from Help.txt in UTF-8"
    cmp "$data/Help.txt" "$work/drive_c/PawlgGT/Borlex2026/Help.txt" || fail "Help.txt was changed"
    focus_window "$dialog"
    xdotool key Escape
    poll 100 gone '操作＆ヘルプ' || fail "Esc did not close the help dialog"
    close_main_and_wait
    ;;

  chooser768 | chooser720)
    make_drive "$work/drive_c"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    hub_open
    wait_window '^ファイルを開く$'
    chooser=$found
    fits_screen "$chooser" "the 開く dialog"
    import -window root "$work/open.png"
    focus_window "$chooser"
    xdotool key Escape
    poll 100 gone '^ファイルを開く$' || fail "Esc did not close the 開く dialog"
    hub_save
    confirm_header_page
    wait_window '^名前を付けて保存$'
    chooser=$found
    fits_screen "$chooser" "the 保存 dialog"
    import -window root "$work/save.png"
    focus_window "$chooser"
    xdotool key Escape
    poll 100 gone '^名前を付けて保存$' || fail "Esc did not close the 保存 dialog"
    # Cancel in the save dialog closes the hub too.
    poll 100 gone 'ボーリング交換用データ' || fail "the hub stayed after the save dialog's Cancel"
    close_main_and_wait
    ;;

  overwrite)
    make_drive "$work/drive_c"
    existing="$work/drive_c/PawlgGT/Borlex2026/BED0001.XML"
    printf 'old\r\n' >"$existing"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    hub_save
    confirm_header_page
    wait_window '^名前を付けて保存$'
    chooser=$found
    focus_window "$chooser"
    # The name field has the keyboard: the existing file's name, Enter.
    xdotool key ctrl+a
    xdotool type --delay 20 "BED0001.XML"
    xdotool key Return
    # The overwrite question.
    poll 50 asked || fail "no overwrite question"
    above "$question" "$chooser" || fail "the overwrite question is not above the file dialog"
    focus_window "$question"
    xdotool key n
    closed_question() { ! asked; }
    poll 50 closed_question || fail "いいえ did not close the overwrite question"
    window_named '^名前を付けて保存$' || fail "the file dialog went with いいえ"
    stays_above() { above "$chooser" "$hub"; }
    poll 25 stays_above || { import -window root "$work/after_no.png"; fail "the hub lies above the file dialog after いいえ"; }
    sleep 0.5
    stays_above || fail "the hub came above the file dialog after いいえ"
    import -window root "$work/after_no.png"
    cmp <(printf 'old\r\n') "$existing" || fail "いいえ changed the existing file"
    focus_window "$chooser"
    xdotool key Escape
    poll 100 gone '^名前を付けて保存$' || fail "Esc did not close the 保存 dialog"
    close_main_and_wait
    ;;

  resume768 | new768)
    # The first run, as a script: open, one row on the 地質時代 page, exit
    # with はい to the question over the edit.
    scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
    make_drive "$work/drive_c"
    cp -r "$scripts/borlex_resume_quit.before"/. "$work/drive_c/"
    opened="$work/drive_c/in/DELIVERY_rock.XML"
    cp "$opened" "$work/opened.before"
    BORLEX_DRIVE_C="$work/drive_c" "$borlex" --script "$scripts/borlex_resume_quit.script" >"$work/script.out" 2>&1 ||
      fail "the first run failed: $(cat "$work/script.out")"
    # Started again: the question at start-up, はい keeps the edit.
    start_borlex "$work/drive_c"
    poll 150 asked_at_start || fail "the start-up asked nothing about the edit left"
    focus_window "$question"
    xdotool key y
    start_question=$question
    question_gone() { ! xdotool search --onlyvisible --name '^Borlex2026$' 2>/dev/null | grep -qx "$start_question"; }
    poll 50 question_gone || fail "はい did not close the start-up question"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    if [ "$case_name" = new768 ]; then
      # 新規作成 (1075 at 10,516 110x32) and OK to its question.
      xdotool mousemove --window "$hub" 65 532 click 1
      poll 50 asked || fail "新規作成 asked nothing"
      focus_window "$question"
      xdotool key Return
      poll 50 no_question || fail "OK did not close the 新規作成 question"
    fi
    import -window root "$work/hub.png"
    hub_save
    wait_window '^名前を付けて保存$'
    chooser=$found
    fits_screen "$chooser" "the 保存 dialog"
    sleep 0.5
    import -window root "$work/save.png"
    focus_window "$chooser"
    # The name field has the keyboard with the proposed name: Enter takes it.
    xdotool key Return
    if [ "$case_name" = resume768 ]; then
      # The file exists: the overwrite question, はい.
      poll 50 asked || fail "no overwrite question for the file the data came from"
      focus_window "$question"
      xdotool key y
    fi
    # What the save reports (what the file goes without, the full-width and
    # code checks) is answered; the hub closes after the last of them. A
    # question is looked for first: on a loaded machine the hub can be missed
    # by a search for a moment while the next message is still to come.
    for ((n = 0; n < 20; n++)); do
      if poll 10 asked; then
        focus_window "$question"
        xdotool key Return
        sleep 0.3
        continue
      fi
      gone 'ボーリング交換用データ' && break
    done
    poll 50 gone 'ボーリング交換用データ' || fail "the hub stayed after the save"
    while poll 10 asked; do
      focus_window "$question"
      xdotool key Return
      sleep 0.3
    done
    age=$(printf '<地質時代_地質時代名>更新世</地質時代_地質時代名>' | iconv -f UTF-8 -t CP932)
    if [ "$case_name" = resume768 ]; then
      grep -qF "$age" "$opened" || fail "the edit was not saved into the file it came from"
      [ ! -e "$work/drive_c/PawlgGT/Borlex2026/.XML" ] || fail "a file named .XML was written"
    else
      new="$work/drive_c/PawlgGT/Borlex2026/BED0001.XML"
      [ -f "$new" ] || fail "保存 after 新規作成 did not write BED0001.XML in the data folder"
      cmp "$work/opened.before" "$opened" || fail "保存 after 新規作成 changed the file opened last"
    fi
    close_main_and_wait
    ;;

  pages768)
    make_drive "$work/drive_c"
    start_borlex "$work/drive_c"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    fits_screen "$hub" "the hub"
    # The hub's 45 section buttons, four columns of twelve (120x28 at
    # 10 + 192 col, 76 + 34 row), in the section table's order.
    known=" $main $hub "
    for ((i = 0; i < 45; i++)); do
      col=$((i / 12)) row=$((i % 12))
      focus_window "$hub"
      xdotool mousemove --window "$hub" $((10 + col * 192 + 60)) $((76 + row * 34 + 14)) click 1
      page=""
      new_window() {
        local w
        for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
          case "$known" in *" $w "*) ;; *) page=$w && return 0 ;; esac
        done
        return 1
      }
      poll 100 new_window || fail "button $i of the hub opened no page"
      name=$(xdotool getwindowname "$page")
      eval "$(xdotool getwindowgeometry --shell "$page" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
      printf '%2d %-36s %4dx%-4d at %4d,%4d\n' "$i" "$name" "$WIDTH" "$HEIGHT" "$X" "$Y" | tee -a "$work/pages.txt"
      fits_screen "$page" "page \"$name\""
      case "$name" in *標題情報* | *工学的地質区分名* | *試料採取*) import -window root "$work/page$i.png" ;; esac
      focus_window "$page"
      xdotool key Escape
      page_gone() { ! xdotool getwindowname "$page" >/dev/null 2>&1 || ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$page"; }
      poll 100 page_gone || fail "Esc did not close page \"$name\""
    done
    focus_window "$hub"
    xdotool key Escape
    poll 100 gone 'ボーリング交換用データ' || fail "Esc did not close the hub"
    close_main_and_wait
    ;;

  second768)
    # A borehole being edited in the first program: the hub open over its
    # work files, with openbox as a desktop would have it.
    make_drive "$work/drive_c"
    scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
    cp -r "$scripts/borlex_resume_quit.before"/. "$work/drive_c/"
    BORLEX_DRIVE_C="$work/drive_c" "$borlex" --script "$scripts/borlex_resume_quit.script" >"$work/script.out" 2>&1 ||
      fail "the first run failed: $(cat "$work/script.out")"
    start_borlex "$work/drive_c"
    first=$app
    poll 150 asked_at_start || fail "the start-up asked nothing about the edit left"
    focus_window "$question"
    xdotool key y
    start_question=$question
    question_gone() { ! xdotool search --onlyvisible --name '^Borlex2026$' 2>/dev/null | grep -qx "$start_question"; }
    poll 50 question_gone || fail "はい did not close the start-up question"
    wait_window '^Borlex2026$'
    main=$found
    open_hub
    folder="$work/drive_c/PawlgGT/Borlex2026"
    before=$(cd "$folder" && find . -type f -print0 | sort -z | xargs -0 md5sum)
    # The program started once more on the same drive: its message, Enter,
    # and it ends; the first runs on with every file as it was.
    BORLEX_DRIVE_C="$work/drive_c" "$borlex" >"$work/second.log" 2>&1 &
    second=$!
    pids+=("$second")
    # Its message: the smallest window of the program's name beside the
    # first one's main window.
    second_asks() {
      local w area least=""
      question=""
      for w in $(xdotool search --onlyvisible --name '^Borlex2026$' 2>/dev/null); do
        [ "$w" != "$main" ] || continue
        area=$(xdotool getwindowgeometry "$w" | awk '/Geometry:/ { split($2, g, "x"); print g[1] * g[2] }')
        [ -n "$area" ] || continue
        if [ -z "$least" ] || [ "$area" -lt "$least" ]; then least=$area question=$w; fi
      done
      [ -n "$question" ] && [ "$least" -lt 100000 ]
    }
    poll 150 second_asks || fail "the second start showed no message"
    sleep 0.5
    shot "$question" "$work/second_start.png"
    import -window root "$work/second_start_screen.png"
    focus_window "$question"
    xdotool key Return
    second_ended() { ! kill -0 "$second" 2>/dev/null; }
    poll 100 second_ended || fail "the second start did not end after its message"
    status=0
    wait "$second" || status=$?
    [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
    app=$first
    running || fail "the first program ended with the second start"
    window_named 'ボーリング交換用データ' || fail "the first program's hub went with the second start"
    after=$(cd "$folder" && find . -type f -print0 | sort -z | xargs -0 md5sum)
    [ "$before" = "$after" ] || fail "the second start changed the data folder: $(diff <(echo "$before") <(echo "$after"))"
    focus_window "$hub"
    xdotool key Escape
    poll 100 gone 'ボーリング交換用データ' || fail "Esc did not close the hub"
    close_main_after_edit
    [ ! -e "$folder/BorlexRun.tmp" ] || fail "the marker stayed after the program's end"
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "ok: $case_name"
