#!/bin/sh
# Runs a command with a display: a private virtual X server when Xvfb is installed (so tests never
# open windows on a desktop and never share a server), else whatever display there is. Xvfb picks
# a free display number itself and writes it to a file this script waits for.
if ! command -v Xvfb >/dev/null 2>&1; then exec "$@"; fi
dir=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
tries=0
while [ ! -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 400 ]; then
    echo "with_display: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    unset DISPLAY WAYLAND_DISPLAY
    exec "$@"
  fi
  tries=$((tries + 1))
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
unset WAYLAND_DISPLAY
"$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $rc
