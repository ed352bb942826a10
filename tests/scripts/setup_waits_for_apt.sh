#!/usr/bin/env bash
# setup.sh's apt-get while the package manager is busy, with a stand-in apt-get on PATH that
# fails for its lock a given number of times: it waits, saying so once, and goes on when the lock
# is free; it fails with one clear line when the lock stays taken; other failures pass at once.
#   setup_waits_for_apt.sh SETUP_SH
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
# Fails like apt-get whose lock is held, $FAKE_BUSY_TRIES times; then exits with $FAKE_STATUS.
echo "$*" >>"$FAKE_CALLS"
tries=$(wc -l <"$FAKE_CALLS")
if ((tries <= FAKE_BUSY_TRIES)); then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[[ $FAKE_STATUS -eq 0 ]] || echo "E: Unable to locate package no-such-package" >&2
exit "$FAKE_STATUS"
FAKE
chmod +x "$work/bin/apt-get"
export PATH="$work/bin:$PATH" QUILVANE_APT_RETRY_SECONDS=0.1 FAKE_CALLS="$work/calls"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run BUSY_TRIES STATUS LOCK_SECONDS: quilvane_apt_get update, its status, calls and messages
run() {
  : >"$FAKE_CALLS"
  status=0
  FAKE_BUSY_TRIES=$1 FAKE_STATUS=$2 QUILVANE_APT_LOCK_SECONDS=$3 \
    bash -c 'source "$1"; quilvane_apt_get update -q' _ "$setup" 2>"$work/stderr" || status=$?
  calls=$(wc -l <"$FAKE_CALLS")
  waiting=$(grep -c 'setup: the package manager is busy' "$work/stderr" || true)
}

run 3 0 60
[[ $status -eq 0 ]] || fail "a lock that is freed: status $status"
[[ $calls -eq 4 ]] || fail "a lock that is freed: $calls calls"
[[ $waiting -eq 1 ]] || fail "a lock that is freed: said $waiting times that it waits"
grep -q -- '-o DPkg::Lock::Timeout=0 update -q' "$FAKE_CALLS" || fail "the first try does not wait in apt"
grep -qE -- '-o DPkg::Lock::Timeout=[1-9][0-9]* update -q' "$FAKE_CALLS" || fail "later tries do not wait in apt"

run 1000000 0 1
[[ $status -eq 1 ]] || fail "a lock held for good: status $status"
tail -1 "$work/stderr" | grep -q 'setup: the package manager stayed busy for 1 s' ||
  fail "a lock held for good: last line $(tail -1 "$work/stderr")"

run 0 100 60
[[ $status -eq 100 && $calls -eq 1 && $waiting -eq 0 ]] ||
  fail "another failure: status $status after $calls calls, said $waiting times that it waits"

if ((failures > 0)); then exit 1; fi
echo "setup waits for the package manager: 3 cases passed"
