#!/usr/bin/env python3
"""Draws the time that the data format's reader and its baselines take against the number of records, as an SVG.

usage: scripts/reader_chart.py BENCH OUT.svg [--repetitions N]   runs BENCH (a release qarn-bench) and draws its medians
       scripts/reader_chart.py --from RESULTS.json OUT.svg       draws what an earlier run wrote with --benchmark_out
"""

import argparse
import json
import subprocess
import sys
from collections import defaultdict

READERS = [  # benchmark, label, colour
    ("ReadDataFile", "data format, typed tree", "#1b6ac9"),
    ("ReadPugixml", "pugixml, untyped tree", "#2e9d4a"),
    ("ReadExpat", "expat, bare scan", "#d9822b"),
    ("ReadJsonBaseline", "nlohmann/json, same tree as JSON", "#b03a7a"),
]
WIDTH, HEIGHT = 760, 460
LEFT, RIGHT, TOP, BOTTOM = 70, 250, 40, 60


def run(bench, repetitions):
    filter_ = "^(" + "|".join(name for name, _, _ in READERS) + ")/"
    output = subprocess.run(
        # Every run is reported: with a single repetition, reporting aggregates only leaves the largest size out.
        [bench, f"--benchmark_filter={filter_}", f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def medians(results):
    """{benchmark: {records: milliseconds}} from the median aggregates, or from single runs when there are none."""
    series = defaultdict(dict)
    aggregated = any(run.get("aggregate_name") == "median" for run in results["benchmarks"])
    for run in results["benchmarks"]:
        if aggregated and run.get("aggregate_name") != "median":
            continue
        name, _, size = run["run_name"].partition("/")
        if not size.isdigit():
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[run["time_unit"]]
        series[name][int(size)] = run["real_time"] * scale
    return series


def nice_step(span, marks=6):
    step = 10 ** len(str(int(span / marks))) / 10 or 1
    for factor in (1, 2, 5, 10):
        if span / (step * factor) <= marks:
            return step * factor
    return step * 10


def svg(series, context):
    sizes = sorted({size for points in series.values() for size in points})
    top = max(ms for points in series.values() for ms in points.values())
    step = nice_step(top)
    top = step * (int(top / step) + 1)
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM
    x = lambda size: LEFT + (size - sizes[0]) / (sizes[-1] - sizes[0]) * plot_w
    y = lambda ms: TOP + plot_h - ms / top * plot_h
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'font-family="DejaVu Sans, sans-serif" font-size="12">',
           f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
           f'<text x="{LEFT}" y="22" font-size="14">Reading item-like records: time against records'
           f'</text>']
    tick = 0.0
    while tick <= top + 1e-9:
        out.append(f'<line x1="{LEFT}" x2="{LEFT + plot_w}" y1="{y(tick):.1f}" y2="{y(tick):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{LEFT - 8}" y="{y(tick) + 4:.1f}" text-anchor="end">{tick:g}</text>')
        tick += step
    for size in sizes:
        out.append(f'<text x="{x(size):.1f}" y="{TOP + plot_h + 18}" text-anchor="middle">{size // 1000}k</text>')
    out.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 18}" text-anchor="middle">records</text>')
    out.append(f'<text x="18" y="{TOP + plot_h / 2}" text-anchor="middle" '
               f'transform="rotate(-90 18 {TOP + plot_h / 2})">milliseconds</text>')
    out.append(f'<rect x="{LEFT}" y="{TOP}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#888"/>')
    for row, (name, label, colour) in enumerate(READERS):
        points = sorted(series.get(name, {}).items())
        if not points:
            continue
        path = " ".join(f"{x(size):.1f},{y(ms):.1f}" for size, ms in points)
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"/>')
        out += [f'<circle cx="{x(size):.1f}" cy="{y(ms):.1f}" r="3" fill="{colour}"/>' for size, ms in points]
        legend_y = TOP + 10 + row * 22
        out.append(f'<line x1="{LEFT + plot_w + 16}" x2="{LEFT + plot_w + 36}" y1="{legend_y}" y2="{legend_y}" '
                   f'stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{LEFT + plot_w + 42}" y="{legend_y + 4}">{label}</text>')
    for row, line in enumerate(context):
        out.append(f'<text x="{LEFT + plot_w + 16}" y="{TOP + 120 + row * 18}" fill="#555" font-size="11">'
                   f'{line}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bench", nargs="?")
    parser.add_argument("out")
    parser.add_argument("--from", dest="results")
    parser.add_argument("--repetitions", type=int, default=3)
    args = parser.parse_args()
    if bool(args.bench) == bool(args.results):
        parser.error("give either BENCH or --from RESULTS.json")
    if args.results:
        with open(args.results) as file:
            results = json.load(file)
    else:
        results = run(args.bench, args.repetitions)
    context = results.get("context", {})
    lines = [f"{context.get('num_cpus', '?')} CPUs, load {context.get('load_avg', ['?'])[0]:.1f}"
             if context.get("load_avg") else f"{context.get('num_cpus', '?')} CPUs",
             context.get("date", "")[:16].replace("T", " ")]
    with open(args.out, "w") as file:
        file.write(svg(medians(results), lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
