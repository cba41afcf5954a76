# shellcheck shell=bash disable=SC2154  # cli and scenarios: set by the script that sources this
# Shell helpers of the test on a real Linux kernel, sourced by tests/kernel/guest.sh (the
# real stack, inside the guest) and tests/kernel/run.sh (the same commands on the virtual
# platform, on the host, once the guest has ended). Needs $cli and $scenarios set.
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_output.sh"

# Under software emulation every process started costs a good part of a second: these
# helpers start none that they can avoid.
uptime_s() { local u _; read -r u _ < /proc/uptime; echo "$u"; }
ok() { echo "ok $*"; }
fail() { echo "FAIL $*"; }
note() { echo "note $*"; }

# run_tool DIR ARGS...: tredbox-cli in DIR with the diagnostic log (Tredbox.log); its exit
# code, outputs and run time (seconds.txt) beside.
run_tool() {
  local dir=$1 t0 t1 _; shift
  mkdir -p "$dir"
  read -r t0 _ < /proc/uptime
  local status=0
  (cd "$dir" && exec timeout -s KILL 120 "$cli" --log "$@" < /dev/null > stdout.txt 2> stderr.txt) || status=$?
  echo "$status" > "$dir/exit.txt"
  read -r t1 _ < /proc/uptime
  local cs=$((10#${t1/./} - 10#${t0/./}))
  printf '%d.%02d\n' $((cs / 100)) $((cs % 100)) > "$dir/seconds.txt"
}

# The log without its time stamps, beside it as log.txt.
normalized_log() {  # dir
  if [ -f "$1/Tredbox.log" ]; then normalize_log "$1/Tredbox.log" > "$1/log.txt"; fi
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
