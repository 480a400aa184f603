#!/usr/bin/env bash
# Start-up under Xvfb against the default resource set, each beside the minimal Qt Widgets
# program built with the benchmarks (bench_qt_minimal): time from process start to the window
# being mapped, the resident memory once loading has ended (3 s on), a clean close through the
# window manager's close request, the peak resident memory (from /usr/bin/time -v) and the
# threads once loading has ended. The game client (main window; no server, so it ends on the
# close request with its connection error up) and the launcher's login dialog. Two cores
# (taskset -c 0,1); the median of the runs and its ratio to the minimal program.
# Usage: [TENRO_BENCH_DISPLAY=:n] bench/shell_startup.sh [bin folder] [runs] [screenshot.png]
set -euo pipefail
bin=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
runs=${2:-3}
shot=${3:-}
token=TnrPexa.3d8a05f6
hall_token=TnrHall.7c41e9b2
# A display number nobody else uses (other runs may share the machine), or the one
# TENRO_BENCH_DISPLAY names (":165").
if [ -n "${TENRO_BENCH_DISPLAY:-}" ]; then
  disp=$TENRO_BENCH_DISPLAY
else
  for _ in $(seq 100); do
    n=$((50 + RANDOM % 400))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  disp=:$n
fi

Xvfb "$disp" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$disp
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The map is told by the X server's own event (bench/xwin.py): polling with helper programs took
# processor time from the program measured and added their start-up to every figure.
xwin="$(cd "$(dirname "$0")" && pwd)/xwin.py"
watch_map() { python3 "$xwin" watch "$1"; }
# Sends WM_DELETE_WINDOW to a window, as a window manager's close button does.
close_win() { python3 "$xwin" close "$1"; }

work=$(mktemp -d)
# The program folder is the executable's own: a copy, with the libraries linked beside it.
for f in "$bin"/*.rcc "$bin"/*.dat "$bin"/*.sds "$bin"/*.so; do ln -s "$f" "$work/"; done
rm -f "$work/QXQp.dat" # the build folder's saved accounts are a developer's own
cp "$bin/Pexa" "$bin/Tenro" "$bin/bench_qt_minimal" "$work/"

# measure <label> <window title pattern> <program> [args]: one start, map, close and end.
# Prints "<ms> <resident KB after loading> <peak resident KB> <threads after loading> <CPU ms>".
measure() {
  local label=$1 pattern=$2
  shift 2
  local t0 t1 tpid wpid wid rss code child now thr cpu
  : >"$work/map.txt"
  watch_map "$pattern" >"$work/map.txt" &
  wpid=$!
  until grep -q ready "$work/map.txt"; do
    kill -0 $wpid 2>/dev/null || { echo "$label: the map watcher did not start" >&2; exit 1; }
    sleep 0.01
  done
  t0=${EPOCHREALTIME/./}000
  (cd "$work" && exec /usr/bin/time -v taskset -c 0,1 "$@" >/dev/null 2>"$work/time.txt") &
  tpid=$!
  wait $wpid || true
  read -r t1 wid < <(sed -n 2p "$work/map.txt")
  [ -n "${wid:-}" ] || { echo "$label: no window" >&2; kill $tpid; exit 1; }
  sleep 3   # the loader threads finish
  child=$(pgrep -P "$tpid" | head -1)
  now=$(awk '/^VmRSS/ {print $2}' "/proc/$child/status" 2>/dev/null || echo 0)
  thr=$(awk '/^Threads/ {print $2}' "/proc/$child/status" 2>/dev/null || echo 0)
  if [ -n "$shot" ] && [ "$label" = Pexa ] && [ ! -e "$shot" ]; then import -window root "$shot"; fi
  close_win "$wid"
  # The close request may ask whether to quit, which nobody answers here: 10 s on, the session
  # ends (SIGTERM), which must end the program with its question up; only then is it killed.
  # The run goes on either way.
  for attempt in 1 2; do
    for _ in $(seq 100); do kill -0 "$tpid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$tpid" 2>/dev/null || break
    if [ $attempt = 1 ]; then
      echo "$label: still running 10 s after the close request: the session ends" >&2
      kill -TERM "$child"
    else
      echo "$label: killed: still running 10 s after the session's end" >&2
      kill -KILL "$child"
    fi
  done
  wait $tpid || true
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time.txt")
  code=$(awk -F': ' '/Exit status/ {print $2}' "$work/time.txt")
  [ "$code" = 0 ] || echo "$label: exit status $code" >&2
  cpu=$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {printf "%d", (u + s) * 1000}' "$work/time.txt")
  echo "$(( (t1 - t0) / 1000000 )) $now $rss $thr $cpu"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

declare -A ms kb pk th cp
for r in $(seq "$runs"); do
  for prog in minimal Pexa Tenro; do
    case $prog in
      minimal) out=$(measure minimal '『minimal』' ./bench_qt_minimal) ;;
      Pexa) out=$(measure Pexa '『.*\("Pexa" "Pexa"\)' ./Pexa "$token" 0 10086 gamekey) ;;
      Tenro) out=$(measure Tenro '"用户登录": \("Tenro"' ./Tenro "$hall_token" --game=go) ;;
    esac
    read -r m k p t c <<<"$out"
    echo "run $r $prog: window mapped after $m ms; resident after loading $k KB; peak $p KB; $t threads; CPU $c ms"
    ms[$prog]+="$m"$'\n'
    kb[$prog]+="$k"$'\n'
    pk[$prog]+="$p"$'\n'
    th[$prog]+="$t"$'\n'
    cp[$prog]+="$c"$'\n'
  done
done
base_ms=$(printf '%s' "${ms[minimal]}" | median)
base_kb=$(printf '%s' "${kb[minimal]}" | median)
for prog in minimal Pexa Tenro; do
  m=$(printf '%s' "${ms[$prog]}" | median)
  k=$(printf '%s' "${kb[$prog]}" | median)
  q=$(printf '%s' "${pk[$prog]}" | median)
  t=$(printf '%s' "${th[$prog]}" | median)
  c=$(printf '%s' "${cp[$prog]}" | median)
  awk -v p="$prog" -v m="$m" -v k="$k" -v q="$q" -v t="$t" -v c="$c" -v bm="$base_ms" -v bk="$base_kb" 'BEGIN {
    printf "%-8s median: mapped %4d ms (%.2f x minimal), resident %5.1f MB (%.2f x minimal), peak %5.1f MB, %d threads, CPU %d ms\n",
      p, m, m / bm, k / 1024, k / bk, q / 1024, t, c }'
done
rm -rf "$work"
