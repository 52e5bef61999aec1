"""The test runner's one retry: a sanitized test runs again only when LeakSanitizer's tracer crashed at exit."""

import subprocess
import tempfile
import unittest
from pathlib import Path

RERUN = Path(__file__).resolve().parents[1] / "support/rerun_after_tracer_crash.sh"

TRACER_CRASH = """\
Tracer caught signal 11: addr=0x7f2a3c000010 pc=0x55d1e1a0b2c4 sp=0x7f2a39bfed10
==4711==LeakSanitizer has encountered a fatal error.
==4711==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4711==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
"""


class RerunAfterTracerCrash(unittest.TestCase):
    def run_test(self, first_output, first_status):
        """Runs a test that prints `first_output` and exits with `first_status` the first time, and passes
        after that; returns the wrapper's exit status and how often the test ran."""
        with tempfile.TemporaryDirectory() as folder:
            runs, output = Path(folder, "runs"), Path(folder, "output")
            output.write_text(first_output)
            script = f'echo run >>{runs}; [ $(wc -l <{runs}) -gt 1 ] && exit 0; cat {output} >&2; exit {first_status}'
            done = subprocess.run([RERUN, "bash", "-c", script], capture_output=True, text=True)
            return done.returncode, len(runs.read_text().splitlines())

    def test_only_the_tracers_crash_is_forgiven_and_only_once(self):
        cases = {
            "the tracer's crash": (TRACER_CRASH, 1, 0, 2),
            "a failed expectation": ("[  FAILED  ] Some.Test\n", 1, 1, 1),
            "a failed test whose tracer crashed too": ("[  FAILED  ] Some.Test\n" + TRACER_CRASH, 1, 1, 1),
            "a leak": ("==4711==ERROR: LeakSanitizer: detected memory leaks\n", 23, 23, 1),
            "a fatal error without the tracer": (TRACER_CRASH.split("\n", 1)[1], 1, 1, 1),
            "the tracer's words in a test's own line": ("  " + TRACER_CRASH, 1, 1, 1),
            "a pass": (TRACER_CRASH, 0, 0, 1),
        }
        for name, (output, status, expected_status, expected_runs) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.run_test(output, status), (expected_status, expected_runs))

    def test_a_second_failure_counts(self):
        with tempfile.TemporaryDirectory() as folder:
            runs = Path(folder, "runs")
            crash = TRACER_CRASH.replace("\n", "\\n")
            script = f'echo run >>{runs}; printf "{crash}" >&2; exit 1'
            done = subprocess.run([RERUN, "bash", "-c", script], capture_output=True, text=True)
            self.assertEqual((done.returncode, len(runs.read_text().splitlines())), (1, 2))


if __name__ == "__main__":
    unittest.main()
