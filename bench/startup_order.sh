#!/usr/bin/env bash
# Writes the list of functions that run when the game client starts, for its link (tenro_program's
# ORDER): Pexa is started under Xvfb without a server (it loads everything and shows its
# connection error) under callgrind, and every function it ran in its own code is named, with
# every other name at the same address (constructors and destructors have two), as the section
# that -ffunction-sections gave it. Run it again after large changes to the start-up code.
# Usage: bench/startup_order.sh [bin folder] [output file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
prog=Pexa
args=(TnrPexa.3d8a05f6 0 10086 gamekey)
out=${2:-$root/src/shell/app/Pexa.order}

for _ in $(seq 100); do
  n=$((50 + RANDOM % 400))
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for f in "$bin"/*.rcc "$bin"/*.dat "$bin"/*.sds "$bin"/*.so; do ln -s "$f" "$work/"; done
rm -f "$work/QXQp.dat"
cp "$bin/$prog" "$work/"
sleep 1

# Long enough for the loading to end under callgrind's slowdown.
(cd "$work" && DISPLAY=":$n" timeout -s INT 40 valgrind -q --tool=callgrind --demangle=no \
  --callgrind-out-file="$work/cg.out" "./$prog" "${args[@]}" >/dev/null 2>&1) || true

python3 - "$work/cg.out" "$work/$prog" "$out" <<'PY'
import collections, re, subprocess, sys
cg, exe, out = sys.argv[1:]
objs, fns, ran, obj = {}, {}, [], None
for line in open(cg):
    m = re.match(r'^(c?ob)=\((\d+)\)(?: (.*))?', line)
    if m:
        if m.group(3):
            objs[m.group(2)] = m.group(3).strip()
        if m.group(1) == 'ob':
            obj = objs.get(m.group(2))
        continue
    m = re.match(r'^(c?fn)=\((\d+)\)(?: (.*))?', line)
    if m:
        if m.group(3):
            fns[m.group(2)] = m.group(3).strip().split("'")[0]
        if m.group(1) == 'fn' and obj and obj.endswith('/' + exe.rsplit('/', 1)[1]):
            ran.append(fns[m.group(2)])
at, names = collections.defaultdict(list), {}
for l in subprocess.run(['nm', '--defined-only', exe], capture_output=True, text=True, check=True).stdout.splitlines():
    p = l.split()
    if len(p) == 3 and p[1] in 'tTwW':
        a = int(p[0], 16)
        at[a].append(p[2])
        names.setdefault(p[2], a)
order = list(dict.fromkeys(alias for n in ran if n in names for alias in at[names[n]]))
if len(order) < 100:
    sys.exit(f'only {len(order)} functions ran: the program did not start')
with open(out, 'w') as f:
    f.write('.text.startup.*\n')
    f.writelines(f'.text.{n}\n' for n in order)
    f.writelines(f'.text.unlikely.{n}\n' for n in order)
print(f'{out}: {len(order)} functions')
PY
