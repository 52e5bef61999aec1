#!/usr/bin/env bash
# Runs a sanitized test, given as a command line, and runs it once more only when LeakSanitizer's tracer
# crashed at its exit: now and then, on a loaded machine, the thread that stops the others to look for
# leaks catches a signal itself, which says nothing about the test. Any other failure counts the first time.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

# The tracer's last words, then the fatal error that its death leaves in the test's own process, after a
# test that failed nothing itself.
tracer_crashed() {
    grep -Eq '^Tracer caught signal [0-9]+: addr=0x[0-9a-f]+ pc=0x[0-9a-f]+ sp=0x[0-9a-f]+$' "$output" &&
        grep -Eq '^==[0-9]+==LeakSanitizer has encountered a fatal error\.$' "$output" &&
        ! grep -q '^\[  FAILED  \]' "$output"
}

if [ "$status" -ne 0 ] && tracer_crashed; then
    echo "LeakSanitizer's tracer crashed at exit; the test runs once more."
    "$@"
    exit
fi
exit "$status"
