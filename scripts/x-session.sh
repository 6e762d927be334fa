# Sourced by the screenshot scripts: a private X server on display $1 (1280 x 1024, or
# ZELORAN_SCREEN_SIZE) with a
# window manager, both added to the caller's `pids` array for its clean-up to end.
start_x_session() {
  Xvfb ":$1" -screen 0 "${ZELORAN_SCREEN_SIZE:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$1"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}
