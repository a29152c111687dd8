#!/usr/bin/env bash
# Starts the game: in a window when a usable display is there, headless otherwise.
set -euo pipefail
bin=$1; shift

# A display variable alone is not enough: one left over from a closed session names a server
# that is gone. A local X display or a Wayland display is usable when its socket is there; a
# remote X display is left for the game to try.
display_usable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    case "$socket" in /*) ;; *) socket="${XDG_RUNTIME_DIR:-/nonexistent}/$socket" ;; esac
    [ -S "$socket" ] && return 0
  fi
  if [ -n "${DISPLAY:-}" ]; then
    case "$DISPLAY" in
      :* | unix:*)
        local number=${DISPLAY#*:}
        number=${number%%.*}
        [ -S "/tmp/.X11-unix/X$number" ] && return 0
        ;;
      *) return 0 ;;
    esac
  fi
  return 1
}

case " $* " in
  *" --headless "*) ;;
  *)
    if ! display_usable; then
      echo "run: no usable display (DISPLAY='${DISPLAY:-}', WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}'), starting headless"
      set -- --headless "$@"
    fi
    ;;
esac
exec "$bin" "$@"
