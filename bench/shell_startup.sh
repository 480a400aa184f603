#!/usr/bin/env bash
# Start-up of the game client under Xvfb against the default resource set: time from process
# start to its main window being mapped, a screenshot, a clean close through the window manager's
# close request, and the resident memory (from /usr/bin/time -v).
# Usage: bench/shell_startup.sh [bin folder] [runs] [screenshot.png]
set -euo pipefail
bin=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
runs=${2:-5}
shot=${3:-}
token=TnrPexa.3d8a05f6
disp=:$((50 + RANDOM % 40))

Xvfb "$disp" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$disp
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Sends WM_DELETE_WINDOW to a window, as a window manager's close button does.
close_win() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class CM(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class EV(ctypes.Union):
    _fields_ = [("xclient", CM), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
w = int(sys.argv[1], 16)
ev = EV()
ev.xclient.type = 33
ev.xclient.window = w
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, w, 0, 0, ctypes.byref(ev))
x.XFlush(d)
PY
}

work=$(mktemp -d)
# The program folder is the executable's own: a copy, with the libraries linked beside it.
for f in "$bin"/*.rcc "$bin"/*.dat "$bin"/*.sds; do ln -s "$f" "$work/"; done
cp "$bin/Pexa" "$work/Pexa"

for r in $(seq "$runs"); do
  t0=$(date +%s%N)
  /usr/bin/time -v "$work/Pexa" "$token" 0 10086 gamekey >/dev/null 2>"$work/time.txt" &
  tpid=$!
  wid=""
  for _ in $(seq 3000); do
    wid=$(xwininfo -root -tree 2>/dev/null | awk '/『.*\("Pexa" "Pexa"\)/ {print $1; exit}')
    if [ -n "$wid" ] && xwininfo -id "$wid" 2>/dev/null | grep -q IsViewable; then break; fi
    wid=""
    sleep 0.005
  done
  t1=$(date +%s%N)
  [ -n "$wid" ] || { echo "run $r: no window"; kill $tpid; exit 1; }
  sleep 3   # the loader threads finish
  if [ -n "$shot" ] && [ "$r" = 1 ]; then import -window root "$shot"; fi
  close_win "$wid"
  wait $tpid
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time.txt")
  code=$(awk -F': ' '/Exit status/ {print $2}' "$work/time.txt")
  echo "run $r: window shown after $(( (t1 - t0) / 1000000 )) ms; max resident ${rss} KB; exit status ${code}"
done
rm -rf "$work"
