#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main menu.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
There is no display to show the main menu on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it inside a virtual X display instead:
    cd build/suite && xvfb-run -a -s "-screen 0 1024x768x24" ./mainmenu
or run this command again from a desktop session.
MSG
  exit 1
fi
# The menu works in the folder it is started in: its pictures and help lie
# in the install folder.
cd build/suite
exec ./mainmenu
