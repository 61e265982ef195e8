#!/bin/sh
# Runs a test binary in an emptied home folder: run_in_fresh_home.sh <home> <binary> [args...]
set -eu
home=$1
shift
rm -rf "$home"
mkdir -p "$home"
exec "$@"
