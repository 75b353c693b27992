#!/usr/bin/env python3
"""whole_process.py INPUT COMMAND [ARGUMENT...] -- one timed run of a whole process.

Runs COMMAND with standard input from INPUT and standard output into a pipe that `cat` reads and
drops, as the peers were measured, and prints "WALL_SECONDS PEAK_KIB CPU_SECONDS": the wall time
from start to the command's exit, to the microsecond (GNU time's report stops at hundredths, too
coarse for a run of a tenth of a second), the peak resident set that wait4 reports for it, as GNU
time does, and the processor time (user and system) of the command and the children it waited
for, which a busy machine moves less than the wall time. Exits with the command's status when it
fails.
"""
import os
import subprocess
import sys
import time


def main(input_path, command):
    with open(input_path, "rb") as source:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdin=source, stdout=subprocess.PIPE)
        reader = subprocess.Popen(["cat"], stdin=process.stdout, stdout=subprocess.DEVNULL)
        process.stdout.close()  # the reader holds the pipe now
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        reader.wait()
    if process.returncode != 0:
        print(f"whole_process: {' '.join(command)} exited with {process.returncode}", file=sys.stderr)
        return process.returncode if process.returncode > 0 else 1
    print(f"{wall:.4f} {usage.ru_maxrss} {usage.ru_utime + usage.ru_stime:.4f}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[0])
    sys.exit(main(sys.argv[1], sys.argv[2:]))
