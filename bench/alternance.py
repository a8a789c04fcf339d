"""Whole commands timed in turn (A B A B ...), the benchmarks' common harness.

    python3 alternance.py RUNS COMMAND...

Each command is split like a shell line but run without a shell, its output
thrown away; one untimed round first warms the cache. Printed per command: its
median time, and the median (min-max) over the rounds of the first command's
time over this one's (under 1: the first command is faster). Taken round by
round, the ratios of a machine whose speed drifts move both sides alike.
"""
import shlex
import statistics
import subprocess
import sys
import time


def duree(commande):
    debut = time.perf_counter()
    subprocess.run(commande, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - debut


def en_alternance(runs, commandes, non_comptes=1):
    """The times of each command (lists of argument lists), round by round."""
    for _ in range(non_comptes):
        for c in commandes:
            duree(c)
    temps = [[] for _ in commandes]
    for _ in range(runs):
        for i, c in enumerate(commandes):
            temps[i].append(duree(c))
    return temps


def rapports(a, b):
    """Round-by-round ratios a / b."""
    return [x / y for x, y in zip(a, b)]


if __name__ == "__main__":
    runs, lignes = int(sys.argv[1]), sys.argv[2:]
    temps = en_alternance(runs, [shlex.split(c) for c in lignes])
    for t, c in zip(temps, lignes):
        r = rapports(temps[0], t)
        print(f"  {statistics.median(t) * 1000:9.1f} ms  {statistics.median(r):6.2f}x"
              f" ({min(r):.2f}-{max(r):.2f})  {c}")
    print("  (second column: median (min-max) over the rounds of the first command's time / this command's)")
