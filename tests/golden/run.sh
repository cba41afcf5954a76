#!/usr/bin/env bash
# Golden test of tredbox-cli: runs every case of cases.txt against virtual foot switches
# and compares exit code, standard output and error, the request trace, Tredbox.log (time
# stamps cut) and any file the command wrote with the recorded expected/<case>.txt.
#   run.sh TREDBOX_CLI [--record]     --record rewrites the expected files
set -uo pipefail
cli=$(realpath "$1")
record=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# normalize_log, section
source "$here/../support/run_output.sh"

failed=0
count=0
while IFS='|' read -r name scenario args; do
  name=$(echo "$name" | xargs)
  [ -z "$name" ] && continue
  case "$name" in \#*) continue ;; esac
  scenario=$(echo "$scenario" | xargs)
  count=$((count + 1))
  dir="$work/$name"
  mkdir -p "$dir"
  cp "$here/scenarios/$scenario" "$dir/scenario.json"
  cp "$here"/scenarios/restore-*.json "$dir/"
  # The arguments are split as the shell splits them; quotes keep a SETTING together.
  eval "set -- $args"
  (cd "$dir" && "$cli" --simulate=scenario.json --trace=trace.jsonl --log --wait-ms=20 "$@" \
      </dev/null >stdout.txt 2>stderr.txt; echo $? >exit.txt)
  actual="$work/$name.txt"
  {
    echo "== command: $args"
    echo "== exit $(cat "$dir/exit.txt")"
    section stdout "$dir/stdout.txt"
    section stderr "$dir/stderr.txt"
    section trace "$dir/trace.jsonl"
    if [ -f "$dir/Tredbox.log" ]; then normalize_log "$dir/Tredbox.log" >"$dir/log.txt"; fi
    section Tredbox.log "$dir/log.txt"
    for written in "$dir"/backup-*.json; do
      [ -f "$written" ] && section "$(basename "$written")" "$written"
    done
  } >"$actual"
  expected="$here/expected/$name.txt"
  if [ "$record" = "--record" ]; then
    cp "$actual" "$expected"
  elif ! diff -u "$expected" "$actual"; then
    echo "golden case $name differs" >&2
    failed=$((failed + 1))
  fi
done <"$here/cases.txt"

if [ "$record" = "--record" ]; then echo "recorded $count cases"; exit 0; fi
if [ "$failed" -ne 0 ]; then echo "$failed of $count golden cases differ" >&2; exit 1; fi
echo "$count golden cases match"
