#!/usr/bin/env bash
# Replays every recorded session of cases.txt through tredbox-cli (--simulate=<name>.jsonl)
# and compares exit code, standard output and error, the request trace and Tredbox.log
# (time stamps cut) with <name>.txt, what the recorded run gave.
#   run.sh TREDBOX_CLI            replays and compares
#   run.sh TREDBOX_CLI --remake   runs each case against its scenario's virtual foot
#                                 switches with --record, and keeps the recording and output
# The recording's own first line and durations differ between runs; nothing here is
# edited by hand.
set -uo pipefail
cli=$(realpath "$1")
mode=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
scenarios="$here/../golden/scenarios"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# normalize_log, section
source "$here/../support/run_output.sh"

# Runs the case in folder $1 with the device option $2 and the command words after it,
# and writes what it gave to $1/result.txt.
run_case() {
  local dir=$1 device=$2
  shift 2
  (cd "$dir" && "$cli" "$device" --trace=trace.jsonl --log --wait-ms=20 "$@" \
      </dev/null >stdout.txt 2>stderr.txt; echo $? >exit.txt)
  # A replay has no virtual foot switch whose final state the trace could give.
  grep -v '"final"' "$dir/trace.jsonl" >"$dir/requests.jsonl" 2>/dev/null
  [ -f "$dir/Tredbox.log" ] && normalize_log "$dir/Tredbox.log" >"$dir/log.txt"
  {
    echo "== exit $(cat "$dir/exit.txt")"
    section stdout "$dir/stdout.txt"
    section stderr "$dir/stderr.txt"
    section trace "$dir/requests.jsonl"
    section Tredbox.log "$dir/log.txt"
    for written in "$dir"/backup-*.json; do
      [ -f "$written" ] && section "$(basename "$written")" "$written"
    done
  } >"$dir/result.txt"
}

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
  cp "$scenarios"/restore-*.json "$dir/"
  eval "set -- $args"
  if [ "$mode" = "--remake" ]; then
    if [ -f "$here/$scenario" ]; then cp "$here/$scenario" "$dir/scenario.json"; else cp "$scenarios/$scenario" "$dir/scenario.json"; fi
    run_case "$dir" --simulate=scenario.json --record=recording.jsonl "$@"
    cp "$dir/recording.jsonl" "$here/$name.jsonl"
    cp "$dir/result.txt" "$here/$name.txt"
  else
    cp "$here/$name.jsonl" "$dir/recording.jsonl"
    run_case "$dir" --simulate=recording.jsonl "$@"
    if ! diff -u "$here/$name.txt" "$dir/result.txt"; then
      echo "recorded session $name replays differently" >&2
      failed=$((failed + 1))
    fi
  fi
done <"$here/cases.txt"

if [ "$mode" = "--remake" ]; then echo "recorded $count sessions"; exit 0; fi

# A step the recording does not have: the set session replayed with another key. The
# replay stops at the write of the pedal with both byte strings and the call's place,
# and the tool ends with 1.
dir="$work/changed-request"
mkdir -p "$dir"
(cd "$dir" && "$cli" --simulate="$here/set.jsonl" --wait-ms=20 set 1 key ctrl+shift+f6 \
    </dev/null >stdout.txt 2>stderr.txt; echo $? >exit.txt)
recorded=$(grep -o '"request":"0094[0-9a-f]*"' "$here/set.jsonl" | head -1 | cut -d'"' -f4)
line=$(grep -n '"request":"0094' "$here/set.jsonl" | head -1 | cut -d: -f1)
expect() {  # what, pattern
  if ! grep -qF -- "$2" "$dir/stderr.txt"; then
    echo "changed request: standard error lacks $1 ($2):" >&2
    cat "$dir/stderr.txt" >&2
    changed_failed=1
  fi
}
changed_failed=0
if [ "$(cat "$dir/exit.txt")" != 1 ]; then
  echo "changed request: exit $(cat "$dir/exit.txt"), not 1" >&2
  changed_failed=1
fi
expect "the position" "stops at call $((line - 1)) (line $line): the request differs from the recording"
expect "the recorded bytes" "  recorded: $recorded"
expect "the actual bytes" "  actual:   0094"
# After the stop nothing is said of a foot switch, which is not there: the replay's
# message is all of standard error.
for advice in "could not be sent" "run tredbox-cli" "check the cable" "error 1167" "not programmed"; do
  if grep -qF -- "$advice" "$dir/stderr.txt"; then
    echo "changed request: standard error gives device advice after the stop ($advice):" >&2
    cat "$dir/stderr.txt" >&2
    changed_failed=1
  fi
done

# A watch ended by Ctrl+C: its recording ends where the program stopped, and replays to
# that point cleanly, with the same lines.
other_failed=0
dir="$work/interrupted-watch"
mkdir -p "$dir"
echo '{"devices": [{"press_cycle_ms": 20}]}' >"$dir/scenario.json"
(cd "$dir" && exec "$cli" --simulate=scenario.json --record=watch.jsonl --wait-ms=20 watch \
    </dev/null >recorded.txt 2>recorded-err.txt) &
watcher=$!
# Ctrl+C once the watch shows its first line (its handler is in place by then).
for _ in $(seq 300); do
  [ -s "$dir/recorded.txt" ] && break
  sleep 0.1
done
sleep 0.2
kill -INT "$watcher"
wait "$watcher"
recorded_exit=$?
(cd "$dir" && "$cli" --simulate=watch.jsonl --wait-ms=20 watch </dev/null >replayed.txt 2>replayed-err.txt
 echo $? >exit.txt)
if [ "$recorded_exit" != 0 ] || [ "$(cat "$dir/exit.txt")" != 0 ] || [ -s "$dir/replayed-err.txt" ] ||
   ! diff -u "$dir/recorded.txt" "$dir/replayed.txt" >&2 || [ "$(tail -1 "$dir/watch.jsonl")" != '{"call":"end"}' ]; then
  echo "interrupted watch: recorded exit $recorded_exit, replayed exit $(cat "$dir/exit.txt"), replay's error:" >&2
  cat "$dir/replayed-err.txt" >&2
  other_failed=1
fi

# A recording with a fault is refused whole before anything is replayed: exit 2, naming
# the file and the line.
dir="$work/cut-reply"
mkdir -p "$dir"
sed '0,/"reply":"[0-9a-f]*"/s//"reply":"0090"/' "$here/show.jsonl" >"$dir/cut.jsonl"
line=$(grep -n '"reply":"0090"' "$dir/cut.jsonl" | head -1 | cut -d: -f1)
(cd "$dir" && "$cli" --simulate=cut.jsonl show </dev/null >stdout.txt 2>stderr.txt; echo $? >exit.txt)
if [ "$(cat "$dir/exit.txt")" != 2 ] || [ -s "$dir/stdout.txt" ] ||
   [ "$(cat "$dir/stderr.txt")" != "tredbox-cli: cut.jsonl:$line: reply: must be exactly 34 hex digits" ]; then
  echo "cut reply: exit $(cat "$dir/exit.txt"), not 2 with the file's line; standard error:" >&2
  cat "$dir/stderr.txt" >&2
  other_failed=1
fi

if [ "$failed" -ne 0 ]; then echo "$failed of $count recorded sessions replay differently" >&2; fi
if [ "$changed_failed" -ne 0 ]; then echo "a changed request did not stop the replay as it should" >&2; fi
if [ "$failed" -ne 0 ] || [ "$changed_failed" -ne 0 ] || [ "$other_failed" -ne 0 ]; then exit 1; fi
echo "$count recorded sessions replay as recorded; a changed request stops the replay and nothing more is said;"
echo "an interrupted watch replays to its end; a recording with a cut reply is refused"
