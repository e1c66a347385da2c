#!/usr/bin/env bash
# The real quornel-cli loads the code it keeps in modules on first use (the
# zip code; the HTTPS fetch and the keyring), and their failures reach the
# program's own messages and exit codes across the module's border.
#   modules-test.sh QUORNEL-CLI
set -uo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'x' >"$dir/file"
"$cli" backup "$dir/file" "$dir/a.zip" || fail "backup exited with $?"
mkdir "$dir/out"
"$cli" restore "$dir/a.zip" "$dir/out" >/dev/null || fail "restore exited with $?"
[ "$(cat "$dir/out/file")" = x ] || fail "restore did not bring the file back"

# Port 1 on loopback: refused, so the fetch fails inside the module.
out=$(QUORNEL_STEAM_KEY=0123456789ABCDEF0123456789ABCDEF "$cli" find --api=http://127.0.0.1:1 2>&1)
code=$?
[ $code -eq 1 ] || fail "find against a closed port exited with $code: $out"
case $out in
  *"module did not load"*) fail "the find module did not load: $out" ;;
  *"quornel-cli: find: can't fetch the server list from 127.0.0.1"*) ;;
  *) fail "find against a closed port said: $out" ;;
esac
echo "ok: the zip and find modules load, and their errors come through"
