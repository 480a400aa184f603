#!/bin/sh
# Starts the launcher as its updater would, with the start token it expects; the programs and
# their resource libraries lie in ../lib/tenro beside this script's folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tenro/Tenro" TnrHall.7c41e9b2 "$@"
