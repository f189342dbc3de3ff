#!/bin/sh
# The first reading of the same 1 000 vCards by our contacts store
# (services_bench) and by Python's vobject parser, in one run, and how many
# times faster ours is. Usage: compare-vcard-reading.sh [build directory]
set -eu
build=${1:-build}
# Debian's python3-vobject belongs to the system's Python, which another
# python3 on PATH may hide.
python=
for candidate in "${PYTHON:-python3}" /usr/bin/python3; do
    if "$candidate" -c 'import vobject' 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "compare-vcard-reading: skipped, the Python module vobject is missing (Debian: python3-vobject)"
    exit 0
fi
cards=$(mktemp --suffix=.vcf)
trap 'rm -f "$cards"' EXIT

ours=$(VELMO_BENCH_CARDS_OUT="$cards" "$build/bench/services_bench" \
    --benchmark_filter=FirstReading --benchmark_repetitions=7 --benchmark_format=json |
    "$python" -c '
import json, sys
runs = json.load(sys.stdin)["benchmarks"]
print(next(r["real_time"] for r in runs if r.get("aggregate_name") == "median"))')

peer=$("$python" -c '
import statistics, sys, time, vobject
text = open(sys.argv[1], encoding="utf-8").read()
times = []
for _ in range(7):
    start = time.perf_counter()
    cards = sum(1 for _ in vobject.readComponents(text))
    times.append((time.perf_counter() - start) * 1000)
assert cards == 1000, cards
print(statistics.median(times))' "$cards")

"$python" -c '
import sys
ours, peer = map(float, sys.argv[1:])
print(f"first reading of 1 000 vCards (medians of 7): ours {ours:.1f} ms, "
      f"vobject {peer:.1f} ms; ours is x{peer / ours:.1f} as fast (goal x10)")' "$ours" "$peer"
