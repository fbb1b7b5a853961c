#!/usr/bin/env python3
"""Draws one run of the bench as an SVG: the reader against general parsers, a formula against a script and against
C++, a model's read against a general reader, and the player's figures as shares of their goals; with --page, also
writes the same run's table into that page, between its table's markers.

usage: scripts/bench_chart.py RESULTS.json OUT.svg [--page PAGE.md]
       where RESULTS.json is what qarn-bench wrote with --benchmark_out=RESULTS.json --benchmark_out_format=json

Each figure is the median of the run's repetitions (or its single run) in processor time, which a busy machine
disturbs far less than the wall clock; a project's load reads its files on several threads, so it is timed by the wall
clock.
"""

import argparse
import json
import re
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
    ("Reading a 10.5 MB skinned model", "ms", [
        ("ModelLoad", "model reader", None),
        ("tinygltf", "tinygltf", None),
        ("tinygltf unpacked", "tinygltf, vertices unpacked", None),
    ], ("goal", lambda times: None)),
    ("The player's figures against their goals", "% of goal", [
        ("LoadProject/5000", "load a project of 5,000 items", 60.0),
        ("SaveGame", "save a game", 2.0),
        ("LoadGame", "load that game", 3.0),
        ("CombatantFrame/2000", "frame of 2,000 combatants", 0.5),
        ("Battle", "battle of four against four", 3.3),
    ], ("goal", lambda times: None)),
]
# The page's table: what is measured, its benchmark, what one would pick instead (label, benchmark), and its goal as
# text with the time that meets it (milliseconds, or a function of the times) or None.
TABLE = [
    ("Read 20,000 item-like records into a typed tree", "ReadDataFile/20000",
     [("pugixml, untyped tree", "ReadPugixml/20000"), ("expat, bare scan", "ReadExpat/20000")],
     ("faster than pugixml", lambda times: times.get("ReadPugixml/20000"))),
    ("Run a damage rule of eight steps", "Formula",
     [("LuaJIT function", "LuaJitFormula"), ("the rule in C++", "PlainRule")],
     ("at most 1.5 times LuaJIT", lambda times: 1.5 * times["LuaJitFormula"] if "LuaJitFormula" in times else None)),
    ("Read a 10.5 MB skinned model from memory", "ModelLoad",
     [("tinygltf", "tinygltf"), ("tinygltf, vertices unpacked", "tinygltf unpacked")], None),
    ("Load a project of 5,000 items", "LoadProject/5000", [], ("at most 60 ms", lambda times: 60.0)),
    ("Save a game", "SaveGame", [], ("at most 2 ms", lambda times: 2.0)),
    ("Load that game", "LoadGame", [], ("at most 3 ms", lambda times: 3.0)),
    ("Tick 2,000 combatants with effects", "CombatantFrame/2000", [], ("at most 0.5 ms", lambda times: 0.5)),
    ("Tick 20,000 combatants with nothing to do", "CombatantFrame/Idle/20000", [], None),
    ("Fight a battle of four against four to its end", "Battle", [], ("at most 3.3 ms", lambda times: 3.3)),
]
TABLE_START, TABLE_END = "<!-- table: scripts/bench_page -->", "<!-- end of table -->"
UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}  # to milliseconds
COLOURS = ["#1b6ac9", "#2e9d4a", "#d9822b", "#b03a7a", "#6b5bb5"]
WIDTH, BAR, GAP, LABEL, RIGHT = 760, 18, 6, 230, 90


WALL_CLOCK = ("LoadProject/",)  # benchmarks whose work runs on other threads too


def medians(results):
    """{benchmark: milliseconds} from the median aggregates, or from single runs where there are none."""
    medians, singles = {}, {}
    for run in results["benchmarks"]:
        name = run.get("run_name", run["name"])
        clock = "real_time" if name.startswith(WALL_CLOCK) else "cpu_time"
        if run.get("run_type") != "aggregate":
            singles.setdefault(name, run[clock] * UNITS[run["time_unit"]])
        elif run.get("aggregate_name") == "median":
            medians[name] = run[clock] * UNITS[run["time_unit"]]
    return {**singles, **medians}


def resolve(times):
    """The times, with the benchmarks of another reader of models under the names "tinygltf" (its read alone) and
    "tinygltf unpacked" (its read and the unpacking of the vertices), whatever they are called."""
    times = dict(times)
    for name, value in list(times.items()):
        if "tinygltf" in name.lower() and not name.startswith("tinygltf"):
            times["tinygltf unpacked" if "unpack" in name.lower() else "tinygltf"] = value
    return times


def timed(value_ms):
    """A time in the unit that suits it."""
    for unit, factor in (("s", 1e3), ("ms", 1.0), ("µs", 1e-3), ("ns", 1e-6)):
        if value_ms >= factor or unit == "ns":
            return f"{shown(value_ms / factor)} {unit}"
    return ""


def table(times, context):
    lines = [f"One run: {context}; medians of five, in processor time but for the project's load.", "",
             "| what | Qarn | what one would pick instead | goal |", "|---|---|---|---|"]
    for what, name, others, goal in TABLE:
        own = times.get(name)
        mine = f"{timed(own)} (`{name}`)" if own is not None else f"not in this run (`{name}`)"
        instead = []
        for label, other in others:
            if other not in times:
                instead.append(f"{label}: pending" if other == "tinygltf" else f"{label}: not in this run")
            elif own is not None:
                instead.append(f"{label}: {timed(times[other])}, Qarn {own / times[other]:.2f}×")
        met = ""
        if goal:
            text, limit = goal
            bound = limit(times)
            met = text if bound is None or own is None else f"{text}: {'met' if own <= bound else 'missed'}"
        lines.append(f"| {what} | {mine} | {'; '.join(instead)} | {met} |")
    return "\n".join(lines) + "\n"


def write_table(page, text):
    with open(page) as file:
        content = file.read()
    pattern = re.compile(re.escape(TABLE_START) + ".*?" + re.escape(TABLE_END), re.S)
    if not pattern.search(content):
        raise SystemExit(f"{page} has no {TABLE_START} ... {TABLE_END}")
    content = pattern.sub(lambda _: f"{TABLE_START}\n{text}{TABLE_END}", content)
    with open(page, "w") as file:
        file.write(content)


def shown(value):
    return f"{value:#.3g}" if value < 100 else f"{value:.0f}"


def svg(times, context):
    plot_w = WIDTH - LABEL - RIGHT
    out = []
    y = 30
    out.append(f'<text x="10" y="{y}" font-size="15">One run of the bench: medians of its repetitions, '
               f'processor time</text>')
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
    parser.add_argument("--page", help="a page whose table this run replaces")
    args = parser.parse_args()
    with open(args.results) as file:
        results = json.load(file)
    context = results.get("context", {})
    line = f"{context.get('date', '')[:16].replace('T', ' ')}, {context.get('num_cpus', '?')} CPUs"
    if context.get("load_avg"):
        line += ", load " + " / ".join(f"{load:.1f}" for load in context["load_avg"])
    times = resolve(medians(results))
    with open(args.out, "w") as file:
        file.write(svg(times, line))
    if args.page:
        write_table(args.page, table(times, line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
