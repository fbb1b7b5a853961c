#!/usr/bin/env python3
"""Draws one run of the bench as an SVG: the reader against general parsers, a formula against a script and against
C++, and the player's figures as shares of their goals.

usage: scripts/bench_chart.py RESULTS.json OUT.svg
       where RESULTS.json is what qarn-bench wrote with --benchmark_out=RESULTS.json --benchmark_out_format=json

Each bar is the median of the run's repetitions (or its single run), by the wall clock.
"""

import argparse
import json
import sys

PANELS = [  # title, unit, [(benchmark, label, goal in milliseconds or None)], the panel's goal from the times or None
    ("Reading 20,000 item-like records", "ms", [
        ("ReadDataFile/20000", "data format, typed tree", None),
        ("ReadPugixml/20000", "pugixml, untyped tree", None),
        ("ReadExpat/20000", "expat, bare scan", None),
    ], ("faster than pugixml", lambda times: times.get("ReadPugixml/20000"))),
    ("One damage rule of eight steps", "ns", [
        ("Formula", "formula", None),
        ("LuaJitFormula", "LuaJIT function", None),
        ("PlainRule", "the rule in C++", None),
    ], ("at most 1.5 times LuaJIT", lambda times: 1.5 * times["LuaJitFormula"] if "LuaJitFormula" in times else None)),
    ("The player's figures against their goals", "% of goal", [
        ("LoadProject/5000", "load a project of 5,000 items", 60.0),
        ("SaveGame", "save a game", 2.0),
        ("LoadGame", "load that game", 3.0),
        ("CombatantFrame/2000", "frame of 2,000 combatants", 0.5),
        ("Battle", "battle of four against four", 3.3),
    ], ("goal", lambda times: None)),
]
UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}  # to milliseconds
COLOURS = ["#1b6ac9", "#2e9d4a", "#d9822b", "#b03a7a", "#6b5bb5"]
WIDTH, BAR, GAP, LABEL, RIGHT = 760, 18, 6, 230, 90


def medians(results):
    """{benchmark: milliseconds} from the median aggregates, or from single runs where there are none."""
    medians, singles = {}, {}
    for run in results["benchmarks"]:
        name = run.get("run_name", run["name"])
        if run.get("run_type") != "aggregate":
            singles.setdefault(name, run["real_time"] * UNITS[run["time_unit"]])
        elif run.get("aggregate_name") == "median":
            medians[name] = run["real_time"] * UNITS[run["time_unit"]]
    return {**singles, **medians}


def shown(value):
    return f"{value:#.3g}" if value < 100 else f"{value:.0f}"


def svg(times, context):
    plot_w = WIDTH - LABEL - RIGHT
    out = []
    y = 30
    out.append(f'<text x="10" y="{y}" font-size="15">One run of the bench: medians of its repetitions, wall clock</text>')
    y += 18
    out.append(f'<text x="10" y="{y}" fill="#555" font-size="11">{context}</text>')
    y += 14
    for title, unit, rows, (goal_label, panel_goal) in PANELS:
        values = []
        for name, label, goal in rows:
            if name not in times:
                continue
            value = times[name] / goal * 100 if goal else times[name] / UNITS[unit]
            values.append((label, value, goal))
        if not values:
            continue
        y += 26
        out.append(f'<text x="10" y="{y}" font-size="13" font-weight="bold">{title} ({unit})</text>')
        y += 8
        goal_at = 100 if rows[0][2] else panel_goal(times)
        if goal_at is not None and not rows[0][2]:
            goal_at /= UNITS[unit]
        top = max(max(value for _, value, _ in values), goal_at or 0) * 1.05
        scale = plot_w / top
        start = y
        for row, (label, value, goal) in enumerate(values):
            out.append(f'<text x="{LABEL - 8}" y="{y + BAR - 5}" text-anchor="end">{label}</text>')
            out.append(f'<rect x="{LABEL}" y="{y}" width="{value * scale:.1f}" height="{BAR}" '
                       f'fill="{COLOURS[row % len(COLOURS)]}"/>')
            text = f"{shown(value)} %" if goal is not None else f"{shown(value)} {unit}"
            out.append(f'<text x="{LABEL + value * scale + 6:.1f}" y="{y + BAR - 5}">{text}</text>')
            y += BAR + GAP
        if goal_at is not None:
            goal_x = LABEL + goal_at * scale
            out.append(f'<line x1="{goal_x:.1f}" x2="{goal_x:.1f}" y1="{start - 4}" y2="{y}" stroke="#c00" '
                       f'stroke-dasharray="4 3"/>')
            anchor = "end" if goal_x > WIDTH - 160 else "start"
            label_x = goal_x - 4 if anchor == "end" else goal_x + 4
            out.append(f'<text x="{label_x:.1f}" y="{y + 10}" text-anchor="{anchor}" fill="#c00" font-size="11">'
                       f'{goal_label}</text>')
            y += 10
    height = y + 20
    head = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
            f'font-family="DejaVu Sans, sans-serif" font-size="12">',
            f'<rect width="{WIDTH}" height="{height}" fill="white"/>']
    return "\n".join(head + out + ["</svg>"]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("results")
    parser.add_argument("out")
    args = parser.parse_args()
    with open(args.results) as file:
        results = json.load(file)
    context = results.get("context", {})
    line = f"{context.get('date', '')[:16].replace('T', ' ')}, {context.get('num_cpus', '?')} CPUs"
    if context.get("load_avg"):
        line += ", load " + " / ".join(f"{load:.1f}" for load in context["load_avg"])
    with open(args.out, "w") as file:
        file.write(svg(medians(results), line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
