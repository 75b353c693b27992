#!/usr/bin/env bash
# scripts/install-deps.sh and the package lock, on a lock file of the test's own held as apt holds
# its own (fcntl), with a stand-in for apt-get that records what it is asked: the machine's lock
# and apt are never touched.
#
#   package_lock_test.sh INSTALL_DEPS_SCRIPT
set -euo pipefail
script=$1
work=$(mktemp -d)
holder_pid='' other_pid=''
cleanup() {
  set +e
  local pid
  for pid in $holder_pid $other_pid; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

lock=$work/lock-frontend
: >"$lock"
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.log"\n' "$work" >"$work/apt-get"
chmod +x "$work/apt-get"
missing_package=polinom-package-that-is-never-installed
failures=0

# hold LOCK SECONDS: holds LOCK for SECONDS, and returns once it is held; sets held_by.
hold() {
  rm -f "$work/held"
  python3 -c 'import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(float(sys.argv[3]))' "$1" "$work/held" "$2" &
  held_by=$!
  for _ in $(seq 100); do [[ -e $work/held ]] && return; sleep 0.1; done
  echo "FAIL: $1 was not locked within 10 s"
  exit 1
}
hold_lock() {
  hold "$lock" "$1"
  holder_pid=$held_by
}

# Another file's lock, held throughout, is none of the script's business.
hold "$work/another-lock" 60
other_pid=$held_by

run_script() {
  rm -f "$work/apt-get.log"
  set +e
  POLINOM_PACKAGE_LOCKS=$lock POLINOM_PACKAGE_LOCK_TIMEOUT=$1 APT_GET=$work/apt-get \
    bash "$script" "$missing_package" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  apt_calls=$(cat "$work/apt-get.log" 2>/dev/null || true)
}

expect() {
  local what=$1 expected=$2 actual=$3
  if [[ $actual != "$expected" ]]; then
    failures=$((failures + 1))
    printf 'FAIL: %s\n--- expected:\n%s\n--- actual:\n%s\n--- the script wrote on standard error:\n%s\n' \
      "$what" "$expected" "$actual" "$(cat "$work/err")"
  else
    echo "ok: $what"
  fi
}

installing="Installing: $missing_package"
apt_runs=$'-o DPkg::Lock::Timeout=TIMEOUT update -qq\n-o DPkg::Lock::Timeout=TIMEOUT -o DPkg::Options::=--force-unsafe-io install -y -qq --no-install-recommends '$missing_package

# No one holds the lock: apt-get runs at once, told to wait as long should the lock be taken meanwhile.
run_script 5
expect "free lock: status" 0 "$status"
expect "free lock: what is said" "$installing" "$(cat "$work/out")"
expect "free lock: apt-get" "${apt_runs//TIMEOUT/5}" "$apt_calls"

# Held for a second: the script says what it waits for, then goes on.
hold_lock 1
run_script 20
holds="python3 (process $holder_pid) holds $lock"
expect "lock let go in time: status" 0 "$status"
expect "lock let go in time: what is said" "$installing
Waiting up to 20 s for the package lock: $holds (on a new machine, most likely the automatic updates)." \
  "$(cat "$work/out")"
expect "lock let go in time: apt-get" "${apt_runs//TIMEOUT/20}" "$apt_calls"
wait "$holder_pid" || true

# Held past the time allowed: one sentence on standard error, and apt-get never runs.
hold_lock 30
run_script 1
holds="python3 (process $holder_pid) holds $lock"
expect "lock kept: status" 1 "$status"
expect "lock kept: the sentence" \
  "install-deps.sh: the package lock is still taken after 1 s ($holds); run this again when it has finished." \
  "$(cat "$work/err")"
expect "lock kept: apt-get" "" "$apt_calls"

[[ $failures -eq 0 ]]
