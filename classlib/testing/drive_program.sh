#!/usr/bin/env bash
# Starts one program of the suite as its own process under the X server of
# tools/with-x11.sh, acts on its windows as a user would (keys, clicks,
# typing through xdotool) and checks how it ends.
#   drive_program.sh PROGRAM_PATH STEP...
# Steps, in order:
#   window:TITLE      wait until a window with that title is shown; activate it
#   key:KEYS          press keys (xdotool names, e.g. alt+b, ctrl+v, Escape)
#   type:TEXT         type text
#   middleclick       a middle click (paste of the primary selection) at the pointer
#   pointer-into:TITLE move the pointer into the middle of that window
#   close:TITLE       the close box of that window (the window manager's Alt+F4),
#                     pressed again while the window stays (a busy server may
#                     drop the first)
#   gone:TITLE        wait until no window with that title is shown
#   exit:CODE         wait for the program to end; its exit status must be CODE
#   file-has:PATH:TEXT the file exists and holds TEXT
# A file named by file-has is removed before the program starts.
set -uo pipefail

program=$1
shift
start_dir=$PWD
for step in "$@"; do
  case $step in file-has:*) path=${step#file-has:}; rm -f "${path%%:*}" ;; esac
done
cd "$(dirname "$program")" || exit 2
"./$(basename "$program")" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

# On a failure the screen is saved to drive_program-failure.png in the
# working directory, to show what the program showed.
fail() {
  echo "drive_program: $*" >&2
  import -window root "$start_dir/drive_program-failure.png" 2>/dev/null
  exit 1
}

window_of() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }

for step in "$@"; do
  kind=${step%%:*}
  arg=${step#*:}
  case $kind in
    window)
      wid=$(window_of "$arg") && [ -n "$wid" ] || fail "no window \"$arg\""
      xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
      sleep 0.3 ;;
    key) xdotool key --delay 80 $arg; sleep 0.3 ;;
    type) xdotool type --delay 20 "$arg"; sleep 0.2 ;;
    middleclick) xdotool click 2; sleep 0.3 ;;
    pointer-into)
      wid=$(window_of "$arg") && [ -n "$wid" ] || fail "no window \"$arg\""
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 0.2 ;;
    close)
      [ -n "$(window_of "$arg")" ] || fail "no window \"$arg\""
      for _ in 1 2 3 4 5; do
        wid=$(xdotool search --onlyvisible --name "^$arg\$" 2>/dev/null | tail -1)
        [ -z "$wid" ] && break
        xdotool windowactivate --sync "$wid" 2>/dev/null
        sleep 0.3
        xdotool key alt+F4
        sleep 1
      done ;;
    gone)
      for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name "^$arg\$" 2>/dev/null)" ] && break
        sleep 0.1
      done ;;
    exit)
      for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -0 "$pid" 2>/dev/null && fail "the program is still running"
      wait "$pid"
      status=$?
      trap - EXIT
      [ "$status" -eq "$arg" ] || fail "exit status $status, expected $arg"
      ;;
    file-has)
      path=${arg%%:*}
      text=${arg#*:}
      [ -f "$path" ] || fail "$path was not written"
      grep -qF -- "$text" "$path" || fail "$path does not hold \"$text\"" ;;
    *) fail "unknown step $step" ;;
  esac
done
