#!/usr/bin/env python3
"""Runs hvr_bench and hvr_jvm_bench once each, with repetitions, and writes the README's
performance table from that one run: per benchmark run its figure, anchor, ratio, target and
whether the target is met.

Each benchmark's anchor and targets are declared beside it (HVR_BENCH_ROW, bench/Goals.h); the
programs print them with --hvr_goals.

    scripts/bench-table.py                      # build/release, 3 repetitions, table on stdout
    scripts/bench-table.py --write README.md    # the table replaces the one between the markers
    scripts/bench-table.py --filter 'City|Fog' --programs hvr_bench

Build first: cmake --build build/release --target hvr_bench hvr_jvm_bench
"""

import argparse
import datetime
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

BEGIN = "<!-- bench-table begin -->"
END = "<!-- bench-table end -->"
PROGRAMS = ("hvr_bench", "hvr_jvm_bench")
# Name parts the library adds to a run's name.
OPTION_PART = re.compile(r"^(manual_time|real_time|process_time|iterations:\d+|repeats:\d+|min_time:[\d.e+-]+|threads:\d+)$")
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
TARGET = re.compile(r"^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(<=|>=|<|>)\s*([-+0-9.][-+0-9.eE]*|[A-Za-z_][A-Za-z0-9_]*)\s*$")


def load_average():
    try:
        with open("/proc/loadavg") as f:
            return " ".join(f.read().split()[:3])
    except OSError:
        return "?"


def base_name(name):
    return "/".join(part for part in name.split("/") if not OPTION_PART.match(part))


def declared_rows(program):
    out = subprocess.run([program, "--hvr_goals"], check=True, capture_output=True, text=True).stdout
    return {row["run"]: row for row in json.loads(out)}


def row_of(rows, name):
    """The declared row of a run; "BM_Name/*" declares every run of the family."""
    if name in rows:
        return rows[name]
    family = name.split("/")[0] + "/*"
    return rows.get(family)


def run_program(program, repetitions, extra):
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        path = out.name
    log = os.path.join(tempfile.gettempdir(), os.path.basename(program) + "-bench-table.log")
    args = [program, f"--benchmark_repetitions={repetitions}", f"--benchmark_out={path}",
            "--benchmark_out_format=json"] + extra
    before = load_average()
    print(f"running {' '.join(args)} (load average {before}; its output in {log})", file=sys.stderr)
    with open(log, "w") as output:
        done = subprocess.run(args, stdout=output, stderr=subprocess.STDOUT)
    after = load_average()
    try:
        with open(path) as f:
            report = json.load(f)
    finally:
        os.unlink(path)
    return report, done.returncode, before, after


class Run:
    """The repetitions of one benchmark run: times in ms and counters, per repetition."""

    def __init__(self, name):
        self.name = name
        self.times = []
        self.counters = []
        self.error = None
        self.aggregated = False


def collect(report):
    runs = {}
    order = []
    for entry in report.get("benchmarks", []):
        name = base_name(entry.get("run_name", entry["name"]))
        run = runs.get(name)
        if run is None:
            run = runs[name] = Run(name)
            order.append(name)
        if entry.get("error_occurred"):
            run.error = entry.get("error_message", "error")
            continue
        aggregate = entry.get("run_type") == "aggregate"
        if aggregate and entry.get("aggregate_name") != "median":
            continue
        if aggregate and run.times and not run.aggregated:
            continue  # the repetitions themselves are there
        if aggregate:
            run.aggregated = True
        counters = {k: v for k, v in entry.items() if isinstance(v, (int, float)) and k not in (
            "family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
            "iterations", "real_time", "cpu_time")}
        run.times.append(entry["real_time"] * TO_MS.get(entry.get("time_unit", "ns"), 1e-6))
        run.counters.append(counters)
    return [runs[name] for name in order]


def anchor_ms(run, row, i):
    counter = row.get("anchor_counter", "") if row else ""
    return run.counters[i].get(counter) if counter else None


def ratio(run, row, i):
    if "ratio" in run.counters[i]:
        return run.counters[i]["ratio"]
    anchor = anchor_ms(run, row, i)
    return run.times[i] / anchor if anchor else None


def metric(run, row, i, name):
    if name == "time_ms":
        return run.times[i]
    if name == "time_us":
        return run.times[i] * 1e3
    if name == "ratio":
        return ratio(run, row, i)
    return run.counters[i].get(name)


def holds(value, op, bound):
    if value is None or bound is None:
        return False
    return {"<": value < bound, "<=": value <= bound, ">": value > bound, ">=": value >= bound}[op]


def conditions_of(target):
    conditions = []
    for part in target.split(";"):
        match = TARGET.match(part)
        if not match:
            return None
        bound = match.group(3)
        try:
            bound = float(bound)
        except ValueError:
            pass  # a metric of the same run
        conditions.append((match.group(1), match.group(2), bound))
    return conditions


def judge(run, row):
    """'met', 'not met', 'met in k of n', or '' without a target; with the values of the
    targets' metrics that are not a column of their own."""
    target = row.get("target", "") if row else ""
    if not target:
        return ""
    if run.error or not run.times:
        return "not met (no figure)"
    conditions = conditions_of(target)
    if conditions is None:
        return f"unreadable target \"{target}\""
    def bound_of(bound, i):
        return metric(run, row, i, bound) if isinstance(bound, str) else bound

    met = sum(1 for i in range(len(run.times))
              if all(holds(metric(run, row, i, name), op, bound_of(bound, i)) for name, op, bound in conditions))
    verdict = "met" if met == len(run.times) else "not met" if met == 0 else f"met in {met} of {len(run.times)}"
    shown = []
    names = [name for name, _, _ in conditions] + [bound for _, _, bound in conditions if isinstance(bound, str)]
    for name in names:
        if name in ("time_ms", "time_us", "ratio") or any(name == n for n, _ in shown):
            continue
        shown.append((name, spread([metric(run, row, i, name) for i in range(len(run.times))], number)))
    return verdict + "".join(f"; {name} {value}" for name, value in shown)


def number(value):
    if value is None:
        return "?"
    magnitude = abs(value)
    if magnitude >= 100:
        return f"{value:,.0f}"
    if magnitude >= 10:
        return f"{value:.1f}"
    if magnitude >= 1:
        return f"{value:.2f}"
    return f"{value:.3g}"


def duration(ms):
    if ms is None:
        return "?"
    if ms >= 1000:
        return f"{number(ms / 1000)} s"
    if ms >= 1:
        return f"{number(ms)} ms"
    if ms >= 0.001:
        return f"{number(ms * 1e3)} µs"
    return f"{number(ms * 1e6)} ns"


def spread(values, show):
    values = [v for v in values if v is not None]
    if not values:
        return "?"
    middle = statistics.median(values)
    if len(values) == 1 or show(min(values)) == show(max(values)):
        return show(middle)
    return f"{show(middle)} ({show(min(values))} to {show(max(values))})"


def table_row(run, row):
    n = range(len(run.times))
    what = (row["what"] + " " if row else "") + f"(`{run.name}`)"
    if run.error:
        return f"| {what} | error: {run.error} | | | {row.get('target', '') if row else ''} | not met |"
    figure = spread(run.times, duration)
    anchor_text = row.get("anchor", "") if row else ""
    anchors = [anchor_ms(run, row, i) for i in n]
    if any(a is not None for a in anchors):
        anchor_text = (anchor_text + ": " if anchor_text else "") + spread(anchors, duration)
    ratios = [ratio(run, row, i) for i in n]
    ratio_text = spread(ratios, lambda v: number(v) + "×") if any(r is not None for r in ratios) else ""
    target = row.get("target", "") if row else ""
    return f"| {what} | {figure} | {anchor_text} | {ratio_text} | {target} | {judge(run, row)} |"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", help="the Release tree (default build/release)")
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--filter", help="--benchmark_filter for both programs")
    parser.add_argument("--programs", nargs="+", default=list(PROGRAMS), choices=PROGRAMS)
    parser.add_argument("--write", metavar="README", help="replace the table between the markers in this file")
    args = parser.parse_args()

    lines = []
    notes = []
    failed = False
    for name in args.programs:
        program = os.path.join(args.build, "bench", name)
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is not built (cmake --build {args.build} --target {name})")
        rows = declared_rows(program)
        extra = [f"--benchmark_filter={args.filter}"] if args.filter else []
        report, code, before, after = run_program(program, args.repetitions, extra)
        failed = failed or code != 0
        notes.append(f"`{name}`: load average {before} before, {after} after")
        runs = collect(report)
        seen = {run.name for run in runs}
        for run in runs:
            lines.append(table_row(run, row_of(rows, run.name)))
        if not args.filter:
            families = {name.split("/")[0] + "/*" for name in seen}
            for missing in sorted(set(rows) - seen - families):
                notes.append(f"declared but not run: `{missing}`")

    commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True).stdout.strip()
    header = [
        f"One run of {', '.join('`' + p + '`' for p in args.programs)}, {args.repetitions} repetitions, "
        f"{datetime.date.today().isoformat()}, commit {commit or '?'}, {os.cpu_count()} cores; "
        + "; ".join(notes) + ". Figures are medians with the repetitions' range; a ratio is the figure over "
        "its anchor in the same iterations.",
        "",
        "| benchmark | figure | anchor | ratio | target | met |",
        "|---|---|---|---|---|---|",
    ]
    table = "\n".join(header + lines) + "\n"
    if args.write:
        with open(args.write) as f:
            text = f.read()
        start, end = text.find(BEGIN), text.find(END)
        if start < 0 or end < start:
            sys.exit(f"{args.write} has no {BEGIN} ... {END} markers")
        text = text[:start + len(BEGIN)] + "\n" + table + text[end:]
        with open(args.write, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(table)
    if failed:
        sys.exit("a benchmark program failed (a run ended in an error or the program crashed)")


if __name__ == "__main__":
    main()
