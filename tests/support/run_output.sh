# Shell helpers of the whole-run tests (tests/golden, tests/recordings), sourced by them.

# Time stamps out of the log: the leading time of day of every line and the banner's
# time and date. CR is shown, so a changed line end shows too.
normalize_log() {
  sed -E -e 's/^[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{7})? //' \
         -e 's/Started at [0-9]{2}:[0-9]{2}:[0-9]{2} on [0-9]{4}\/[0-9]{2}\/[0-9]{2}/Started at TIME on DATE/' \
         -e 's/\r/\\r/g' "$1"
}

# One section of a result file: its title, then the file and "== end", or "(none)".
section() {  # title file
  echo "== $1"
  if [ -f "$2" ]; then cat "$2"; echo "== end"; else echo "(none)"; fi
}
