#!/usr/bin/env bash
# Starts the game: in a window when a display is there, headless otherwise.
set -euo pipefail
bin=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " $* " in
    *" --headless "*) ;;
    *) echo "run: no display found, starting headless"; set -- --headless "$@" ;;
  esac
fi
exec "$bin" "$@"
