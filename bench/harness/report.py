"""The tables: min and median of each figure per program, then what the last program (the one
measured) takes against each of the others (its floors), as ratios of medians and of minimums;
and each program's medians under each later condition against its own under the first."""

import math
import statistics

LABEL_WIDTH = 28
COLUMN_WIDTH = 20
RATIO_WIDTH = 28
HALF_WIDTH = 8

FIGURES = [
    ("exec -> window mapped (ms)", "mapped"),
    ("exec -> first pixels (ms)", "first_pixels"),
    ("exec -> drawing done (ms)", "drawn"),
    ("press -> box mapped (ms)", "box_mapped"),
    ("press -> box drawn (ms)", "box_drawn"),
    ("again: press -> drawn (ms)", "again"),
    ("resident when drawn (MiB)", "resident"),
]

COUNTS = [
    ("exec -> drawn, idle (M)", "start"),
    ("press -> box, idle (M)", "press"),
    ("again: press -> box (M)", "again"),
]


def padded(text, width):
    return text + " " * max(1, width - len(text))


def median(values):
    return statistics.median(values) if values else 0.0


def ratio(a, b):
    return a / b if b else float("nan")


def against_floors(names, runs, fields):
    """runs: for each program, its list of runs, each a dict of figures."""
    measured = len(names) - 1
    lines = [padded("", LABEL_WIDTH) + "".join(padded(n, COLUMN_WIDTH) for n in names)
             + "".join(padded(f"{names[measured]} / {n}", RATIO_WIDTH) for n in names[:-1]),
             padded("", LABEL_WIDTH) + padded("min     median", COLUMN_WIDTH) * len(names)
             + padded("median  (min)", RATIO_WIDTH) * measured]
    lines = [line.rstrip() for line in lines]
    for label, key in fields:
        values = [[run[key] for run in program] for program in runs]
        line = padded(label, LABEL_WIDTH) + "".join(
            padded(padded(f"{min(v, default=0):.1f}", HALF_WIDTH) + f"{median(v):.1f}",
                   COLUMN_WIDTH) for v in values)
        ours = values[measured]
        for floor in values[:-1]:
            line += padded(padded(f"{ratio(median(ours), median(floor)):.2f}", HALF_WIDTH)
                           + f"({ratio(min(ours, default=0), min(floor, default=0)):.2f})",
                           RATIO_WIDTH)
        lines.append(line.rstrip())
    return "\n".join(lines) + "\n"


def against_first_condition(conditions, fields):
    """conditions: (name, names, runs) for each, the first the one the others are set against."""
    first_name, _, first_runs = conditions[0]
    text = f"Medians against the same program's under {first_name}:\n"
    for name, names, runs in conditions[1:]:
        text += "\n" + padded(name, LABEL_WIDTH) + "".join(padded(n, COLUMN_WIDTH) for n in names)
        text = text.rstrip() + "\n"
        for label, key in fields:
            line = padded(label, LABEL_WIDTH)
            for now, before in zip(runs, first_runs):
                change = ratio(median([r[key] for r in now]), median([r[key] for r in before]))
                line += padded(f"{change:.2f}", COLUMN_WIDTH)
            text += line.rstrip() + "\n"
    return text


def resident_over_time(checkpoints, rows):
    """rows: (name, resident MiB once drawn and at each checkpoint)."""
    width = 14
    head = padded("resident (MiB)", LABEL_WIDTH) + padded("drawn", width) + "".join(
        padded(f"after {count}", width) for count in checkpoints)
    if len(checkpoints) >= 2:
        head += f"growth {checkpoints[-2]} -> {checkpoints[-1]}"
    lines = [head.rstrip()]
    for name, resident in rows:
        line = padded(name, LABEL_WIDTH) + "".join(padded(f"{mib:.2f}", width) for mib in resident)
        if len(checkpoints) >= 2 and len(resident) == len(checkpoints) + 1:
            growth = 100 * (resident[-1] - resident[-2]) / resident[-2]
            line += f"{'' if math.copysign(1, growth) < 0 else '+'}{growth:.2f} %"
        lines.append(line.rstrip())
    return "\n".join(lines) + "\n"
