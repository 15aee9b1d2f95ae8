#!/usr/bin/env bash
# Runs a command beside a throw-away desktop key store, on a session bus of its own.
#   scripts/key_store.sh build/platform_tests --gtest_filter='SecretStore*'
set -euo pipefail

command -v gnome-keyring-daemon >/dev/null || { echo "Install the package gnome-keyring first." >&2; exit 1; }
if [[ ${1:-} != --inside ]]; then
  exec dbus-run-session -- "$0" --inside "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The password makes a new login key ring and unlocks it, so that nothing asks for one.
printf throw-away | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null

WINDUP_TEST_KEY_STORE=1 "${@:2}"
