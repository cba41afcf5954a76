# shellcheck shell=bash disable=SC2154  # cli and scenarios: set by the script that sources this
# Shell helpers of the test on a real Linux kernel, sourced by tests/kernel/guest.sh (the
# real stack, inside the guest) and tests/kernel/run.sh (the same commands on the virtual
# platform, on the host, once the guest has ended). Needs $cli and $scenarios set.
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_output.sh"

uptime_s() { awk '{print $1}' /proc/uptime; }
ok() { echo "ok $*"; }
fail() { echo "FAIL $*"; }
note() { echo "note $*"; }

# run_tool DIR ARGS...: tredbox-cli in DIR with the diagnostic log; its exit code, outputs,
# normalized log and run time (seconds.txt) beside.
run_tool() {
  local dir=$1; shift
  mkdir -p "$dir"
  cp "$scenarios"/restore-*.json "$dir/" 2>/dev/null
  local t0 t1
  t0=$(uptime_s)
  (cd "$dir" && timeout -s KILL 120 "$cli" --log "$@" < /dev/null > stdout.txt 2> stderr.txt; echo $? > exit.txt)
  t1=$(uptime_s)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.2f\n", b - a}' > "$dir/seconds.txt"
  if [ -f "$dir/Tredbox.log" ]; then normalize_log "$dir/Tredbox.log" > "$dir/log.txt"; fi
}

# same_files NAME REAL VIRTUAL FILES...: fails naming the first of FILES (and any *.out.json
# the real run wrote) that differs between the two runs' folders.
same_files() {
  local name=$1 real=$2 virtual=$3 f; shift 3
  for f in "$@" $(cd "$real" && ls ./*.out.json 2>/dev/null); do
    if ! cmp -s "$real/$f" "$virtual/$f"; then
      fail "$name: $f differs between the real stack and the virtual platform"
      diff -u "$virtual/$f" "$real/$f" 2>&1 | head -40 | sed 's/^/    /'
      return 1
    fi
  done
}
