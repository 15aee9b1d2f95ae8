#!/usr/bin/env bash
# Runs a command with a throw-away PostgreSQL server, whose address it finds in WINDUP_TEST_DATABASE.
#   scripts/postgres.sh build/server_tests
set -euo pipefail

bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
[[ -x $bin/initdb ]] || { echo "Install the package postgresql first." >&2; exit 1; }

folder=$(mktemp -d)
as_owner=()
if ((EUID == 0)); then # PostgreSQL refuses to run as root
  chown postgres "$folder"
  as_owner=(runuser -u postgres --)
fi
postgres_tool() { (cd "$folder" && "${as_owner[@]}" "$bin/$1" --pgdata=data "${@:2}" >/dev/null); }
trap 'postgres_tool pg_ctl stop --mode=immediate || true; rm -rf "$folder"' EXIT

postgres_tool initdb --username=windup --auth=trust --encoding=UTF8 --no-locale --no-sync
postgres_tool pg_ctl start --wait --log=log --options="-k $folder -c listen_addresses= -c max_connections=400"

WINDUP_TEST_DATABASE="postgresql://windup@/postgres?host=$folder" "$@"
