# shellcheck shell=bash
# Sourced by windows-check.sh and windows-startup.sh: a virtual display of
# the run's own.
#
#   start_virtual_display NAME
#
# Starts Xvfb on a free display, exports DISPLAY and leaves its process in
# xvfb_pid (the caller's EXIT trap ends it); exits with NAME's message when
# the display does not come up.
start_virtual_display() {
  local name=$1 display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  DISPLAY=:$(head -n1 "$display_file")
  rm -f "$display_file"
  [ "$DISPLAY" != : ] || { echo "$name: the virtual display did not start" >&2; exit 1; }
  export DISPLAY
}
