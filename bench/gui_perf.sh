#!/usr/bin/env bash
# Window performance (not a test):
#   floor      start-up (start to the main window shown and closed again) and its peak
#              resident memory, of the whole program against the main window's view alone
#              (bench/window_view: no device, log, guard or trace), in pairs, median of N;
#              and the program's start stage by stage (guard, platform, log, window)
#   start-up   the same time against a bare Qt Widgets window, median of N runs
#   polling    CPU time over 10 s of polling one virtual foot switch, against a bare window
#              with a 10 ms timer that does nothing
#   memory     peak resident memory of each while polling
# Usage: bench/gui_perf.sh [BUILD_DIR] [RUNS] [all|floor]   (headless: QT_QPA_PLATFORM=offscreen)
# With "floor" only the first is measured. Where perf is installed the floor also gives
# each start's CPU time. The machine's other load falls on both programs of a pair alike;
# run it under nice on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
parts=${3:-all}
program="$build/tredbox"
[ -x "$program" ] || program="$build/src/ui/tredbox"
[ -x "$program" ] || { echo "no tredbox in $build; build it first (scripts/build.sh $build)" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
view="$build/bench/tredbox_window_view"
[ -x "$view" ] || cmake --build "$build" --target tredbox_window_view >/dev/null
view=$(cd "$(dirname "$view")" && pwd)/$(basename "$view")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bare program: one QWidget window; --timer adds a 10 ms timer that does nothing,
# --quit-after=MS closes it MS ms after it is shown (as the main window's helper does).
cat > "$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <cstdlib>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int quitAfter = -1;
  bool timer = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--quit-after=", 13) == 0) quitAfter = std::atoi(argv[i] + 13);
    if (std::strcmp(argv[i], "--timer") == 0) timer = true;
  }
  QWidget window;
  window.setWindowTitle("bare");
  window.resize(760, 610);
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout, [] {});
  if (timer) tick.start();
  window.show();
  if (quitAfter >= 0) QTimer::singleShot(quitAfter, &window, [&window] { window.close(); });
  return app.exec();
}
CPP
[ "$parts" = floor ] || g++ -std=c++20 -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)

# Runs a command in the scratch directory (the program's log lands there) and prints
# "wall_seconds cpu_seconds max_rss_kib".
measure() {
  (cd "$work" && /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" timeout 60 "$@" >/dev/null 2>&1) || true
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Start-up: wall time of start, show, close; the log is emptied before each run.
startup_of() {
  for _ in $(seq "$runs"); do
    rm -f "$work/Tredbox.log"
    local start end
    start=$(date +%s%N)
    (cd "$work" && timeout 60 "$@" >/dev/null 2>&1) || true
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
  done | median
}

ratio2() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# One start in the scratch directory: "wall_ms max_rss_kib cpu_ms", the wall time taken as
# the start-up figures below take it, the CPU time (user and system, from perf where it
# is installed, else -1), which the machine's other load changes far less; the log is
# emptied first.
cpu_wrap=()
command -v perf >/dev/null && perf stat -x, -e task-clock -o /dev/null -- true 2>/dev/null &&
  cpu_wrap=(perf stat -x, -e task-clock -o "$work/cpu.txt" --)
start_once() {
  rm -f "$work/Tredbox.log" "$work/cpu.txt"
  local start end
  start=$(date +%s%N)
  (cd "$work" && "${cpu_wrap[@]}" /usr/bin/time -f "%M" -o "$work/rss.txt" timeout 60 "$@" >/dev/null 2>&1) || true
  end=$(date +%s%N)
  local cpu=-1
  [ -s "$work/cpu.txt" ] && cpu=$(awk -F, '$3 == "task-clock" { printf "%.1f", $1 }' "$work/cpu.txt")
  echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$work/rss.txt") $cpu"
}

echo "Tredbox window performance ($runs start-up runs each, platform $QT_QPA_PLATFORM, $(nproc) cores)"

# The floor: the view alone, then the whole program as a user starts it (the foot
# switches on the USB, not yet searched), N pairs. A start that another copy of the same
# user refused (it writes no log) does not count; the pair is run again.
pairs=0
refused=0
while [ "$pairs" -lt "$runs" ]; do
  view_run=$(start_once "$view" --quit-after=0)
  program_run=$(start_once "$program" --quit-after=0)
  if [ ! -s "$work/Tredbox.log" ]; then
    refused=$((refused + 1))
    [ "$refused" -le 20 ] || { echo "tredbox was refused 20 times: another copy runs" >&2; exit 1; }
    continue
  fi
  echo "view $view_run"
  echo "program $program_run"
  pairs=$((pairs + 1))
done > "$work/pairs.txt"
of() { awk -v who="$1" -v col="$2" '$1 == who { print $col }' "$work/pairs.txt" | median; }
view_ms=$(of view 2); program_ms=$(of program 2); view_kib=$(of view 3); program_kib=$(of program 3)
echo "start-up to window shown and closed, median ms of $runs pairs: view alone $view_ms, tredbox $program_ms," \
  "ratio $(ratio2 "$program_ms" "$view_ms")"
echo "peak resident memory of those starts, median MiB: view alone $(mib "$view_kib"), tredbox $(mib "$program_kib")," \
  "ratio $(ratio2 "$program_kib" "$view_kib")"
# The ratio within each pair, whose two runs met about the same load.
pair_ratio() { awk -v col="$1" '$1 == "view" { v = $col } $1 == "program" { print $col / v }' "$work/pairs.txt" | median; }
echo "start-up ratio within a pair, median: $(awk -v r="$(pair_ratio 2)" 'BEGIN { printf "%.2f", r }')"
if [ "${#cpu_wrap[@]}" -gt 0 ]; then
  view_cpu=$(of view 4); program_cpu=$(of program 4)
  echo "CPU time of those starts, median ms: view alone $view_cpu, tredbox $program_cpu," \
    "ratio $(ratio2 "$program_cpu" "$view_cpu"); within a pair $(awk -v r="$(pair_ratio 4)" 'BEGIN { printf "%.2f", r }')"
fi
# Where the time goes: the program's start in stages, in one process each (bench/window_view/start_stages.cpp).
stages="$build/bench/tredbox_start_stages"
[ -x "$stages" ] || cmake --build "$build" --target tredbox_start_stages >/dev/null
stages=$(cd "$(dirname "$stages")" && pwd)/$(basename "$stages")
for _ in $(seq "$runs"); do
  rm -f "$work/Tredbox.log"
  (cd "$work" && timeout 60 "$stages" 2>/dev/null) || true
done > "$work/stages.txt"
echo "the program's start by stage, median ms of $runs starts:" \
  $(awk '!($1 in seen) { seen[$1] = 1; order[++n] = $1 } END { for (i = 1; i <= n; ++i) print order[i] }' "$work/stages.txt" |
    while read -r name; do echo "$name $(awk -v s="$name" '$1 == s { print $2 }' "$work/stages.txt" | median);"; done)
[ "$parts" = floor ] && exit 0

bare_start=$(startup_of "$work/bare" --quit-after=0)
main_start=$(startup_of "$program" --simulate --quit-after=0)
echo "start-up to window shown and closed, median ms: bare $bare_start, tredbox $main_start," \
  "ratio $(awk -v a="$main_start" -v b="$bare_start" 'BEGIN { printf "%.2f", a / b }')"

# Polling: three 10-s runs each, median CPU; the CPU of a start that closes at once is
# taken off. The built-in demo presses a pedal three quarters of the time, and every poll
# reply that shows a pressed pedal is a line in the log (opened and closed per line); the
# quiet device never reports a press, so its figure is the polling alone.
echo '{"devices": [{"pedals": 3}]}' > "$work/quiet.json"
cpu_of() { for _ in 1 2 3; do measure "$@" | awk '{ print $2 }'; done | median; }
read -r _ bare_idle_cpu _ < <(measure "$work/bare" --timer --quit-after=0)
read -r _ main_idle_cpu _ < <(measure "$program" --simulate --search --quit-after=0)
bare_cpu=$(cpu_of "$work/bare" --timer --quit-after=10000)
quiet_cpu=$(cpu_of "$program" --simulate="$work/quiet.json" --search --quit-after=10000)
rm -f "$work/Tredbox.log"
demo_cpu=$(cpu_of "$program" --simulate --search --quit-after=10000)
polls=$(( $(grep -c "DeviceReply = 150" "$work/Tredbox.log" || true) / 3 ))
net() { awk -v a="$1" -v b="$2" 'BEGIN { v = a - b; if (v < 0.01) v = 0.01; printf "%.2f", v }'; }
bare_net=$(net "$bare_cpu" "$bare_idle_cpu")
quiet_net=$(net "$quiet_cpu" "$main_idle_cpu")
demo_net=$(net "$demo_cpu" "$main_idle_cpu")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
echo "CPU s over 10 s with a 10 ms timer (median of 3, start-up taken off):" \
  "bare timer $bare_net; tredbox polling a quiet device $quiet_net (x$(ratio "$quiet_net" "$bare_net"));" \
  "tredbox polling the demo device $demo_net (x$(ratio "$demo_net" "$bare_net"), about $polls pressed replies logged a run)"

read -r _ _ bare_rss < <(measure "$work/bare" --timer --quit-after=2000)
read -r _ _ main_rss < <(measure "$program" --simulate --search --quit-after=2000)
echo "peak resident memory, MiB: bare $(awk -v k="$bare_rss" 'BEGIN { printf "%.1f", k / 1024 }')," \
  "tredbox polling $(awk -v k="$main_rss" 'BEGIN { printf "%.1f", k / 1024 }')"
