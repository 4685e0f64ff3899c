"""Start-up, press-to-box and memory of the program beside its two floors: a raw Xlib window
that no toolkit beats, and a bare Qt window with the same widgets, which is what the toolkit
costs on its own. Absolute times vary on a shared machine; the ratios within one run are the
figures. Run as `python3 bench/harness`, with the desktop driver (tools/) and the build's
program_facts on PYTHONPATH, as scripts/bench.sh does."""

import argparse
import os
import shutil
import sys
import tempfile
import time

from desktop_driver import Failure
from desktop_driver.fonts import font_files, only_these_fonts

import measure
import report
from measure import MILLISECOND, Condition, Settings, Subject
from wine import PersistentWineServer

# The small font set: DejaVu, Baekmuk and Nanum alone, as a machine with few fonts has them.
SMALL_FONT_SET = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/baekmuk",
                  "/usr/share/fonts/truetype/nanum"]
HERE = os.path.dirname(os.path.abspath(__file__))

DESCRIPTION = """\
Starts each program on a private desktop of the desktop driver's (Xvfb, openbox), N interleaved
rounds after the warm-ups, and prints min and median of each figure with the ratios of the last
program to the others; --rounds 0 measures memory over demonstrations only. --instructions
counts, after the rounds, the instructions each program runs to stand drawn and idle and for a
press to its box, N runs under valgrind's callgrind (1 unless told; 0 counts nothing), the
Windows build aside. --program replaces the executable of the program NAME, or measures one
more beside the floors under a new NAME, such as an earlier build. --session-bus gives each
desktop a D-Bus session bus, as a logged-in user has; without it there is none, as in CI or
over ssh. --wine measures the Windows build too, under Wine in its build's prefix
(PATH/../wine/prefix), one wineserver kept for the whole run; its memory is its own process's,
and it is left out of the demonstrations. --fonts measures under each font set (both unless
told): small is DejaVu, Baekmuk and Nanum alone (through FONTCONFIG_FILE), desktop all the
system's. --window-managers measures under each window manager the desktop driver knows
(tools/desktop_driver/window_managers.py; kwin_x11 gets a session bus). Each --environment
measures once more with these variables set for every program, beside the environment as it
is. Each round measures every combination; the tables come one a combination, then each
combination against the first, and memory under the first."""


def number(least):
    def parse(text):
        value = int(text)
        if value < least:
            raise ValueError(text)
        return value
    return parse


def rising(text):
    if text == "none":
        return []
    values = [int(part) for part in text.split(",")]
    if any(v < 1 for v in values) or any(a >= b for a, b in zip(values, values[1:])):
        raise ValueError(text)
    return values


def names(allowed=None):
    def parse(text):
        parts = text.split(",")
        if (not all(parts) or len(set(parts)) != len(parts)
                or (allowed and any(p not in allowed for p in parts))):
            raise ValueError(text)
        return parts
    return parse


def assignments(text):
    pairs = [part.partition("=") for part in names()(text)]
    if any(not name or not equals for name, equals, _ in pairs):
        raise ValueError(text)
    return {name: value for name, _, value in pairs}


def assignment(text):
    name, equals, value = text.partition("=")
    if not name or not equals or not value:
        raise ValueError(text)
    return name, value


def parse_options(argv):
    parser = argparse.ArgumentParser(prog="bench/harness", description=DESCRIPTION,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=number(0), default=20, metavar="N")
    parser.add_argument("--warm-ups", type=number(0), default=1, metavar="N")
    parser.add_argument("--quiet", type=number(1), default=300, metavar="MS",
                        help="no change on screen for this long means drawing is done")
    parser.add_argument("--demonstrations", type=rising, default=[100, 1000],
                        metavar="N,M,...|none")
    parser.add_argument("--instructions", type=number(0), default=1, metavar="N")
    parser.add_argument("--session-bus", action="store_true")
    parser.add_argument("--program", type=assignment, action="append", default=[],
                        metavar="NAME=PATH")
    parser.add_argument("--wine", metavar="PATH.exe")
    parser.add_argument("--fonts", type=names({"small", "desktop"}),
                        default=["small", "desktop"], metavar="small,desktop")
    parser.add_argument("--window-managers", type=names(), default=["openbox"],
                        metavar="openbox,kwin_x11,fluxbox,...")
    parser.add_argument("--environment", type=assignments, action="append", default=[],
                        metavar="NAME=VALUE[,NAME=VALUE...]")
    parser.add_argument("--bin", default=os.path.join(HERE, "..", "..", "build", "default", "bin"),
                        metavar="DIR", help="where the programs and the floors were built")
    options = parser.parse_args(argv)
    options.subjects = [Subject(name, os.path.join(options.bin, name))
                        for name in ("xlib-floor", "qt-floor", "classdemo")]
    if options.wine:
        exe = os.path.abspath(options.wine)
        if not os.path.isfile(exe):
            parser.error(f"wrong value for --wine: {options.wine}")
        options.subjects.insert(-1, Subject("wine", exe, os.path.join(os.path.dirname(
            os.path.dirname(exe)), "wine", "prefix")))
    for name, path in options.program:
        named = [s for s in options.subjects if s.name == name]
        if named:
            named[0].executable = path
        else:  # another build to compare with goes beside the floors
            options.subjects.insert(-1, Subject(name, path))
    return options


def conditions_of(options, small_set):
    """Every combination of the font sets, window managers and environments asked for, named by
    what sets it apart."""
    environments = options.environment
    conditions = []
    for fonts in options.fonts:
        for manager in options.window_managers:
            for environment in ([{}] + environments) if environments else [{}]:
                name = []
                if len(options.fonts) > 1 or fonts != "desktop":
                    name.append(fonts + " fonts")
                if len(options.window_managers) > 1 or manager != "openbox":
                    name.append(manager)
                name += [f"{variable}={value}" for variable, value in environment.items()]
                if environments and not environment:
                    name.append("the environment as it is")
                conditions.append(Condition(", ".join(name), manager,
                                            small_set if fonts == "small" else None, environment))
    return conditions


def run(options, small_set):
    if options.instructions > 0 and not (shutil.which("valgrind")
                                         and shutil.which("callgrind_control")):
        raise Failure("the instruction counts need valgrind (the package valgrind); "
                      "--instructions 0 leaves them out")
    conditions = conditions_of(options, small_set)
    subjects = options.subjects
    fonts = ", ".join(f"{name} ({font_files(env)} files)" for name, env in (
        (name, {**os.environ, "FONTCONFIG_FILE": small_set} if name == "small" else
         {k: v for k, v in os.environ.items() if k != "FONTCONFIG_FILE"})
        for name in options.fonts))
    print(f"classdemo-bench, {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}, "
          f"{os.cpu_count()} CPUs: {options.rounds} interleaved rounds after {options.warm_ups} "
          f"warm-up, quiet after {options.quiet} ms, {'a' if options.session_bus else 'no'} "
          f"session bus; fonts: {fonts}\n", flush=True)

    def settings(condition):
        return Settings(quiet=options.quiet * MILLISECOND, session_bus=options.session_bus,
                        condition=condition)

    measured = [[[] for _ in subjects] for _ in conditions]
    per_round = len(conditions) * len(subjects)
    total = options.warm_ups + options.rounds if options.rounds > 0 else 0
    for round_index in range(total):
        warm_up = round_index < options.warm_ups
        print(f"round {round_index + 1}/{total}{' (warm-up)' if warm_up else ''}",
              file=sys.stderr)
        # Each round starts with the next program, so that none always runs first.
        for k in range(per_round):
            at = (k + round_index) % per_round
            c, s = divmod(at, len(subjects))
            result = measure.start_and_press(subjects[s], settings(conditions[c]))
            if not warm_up:
                measured[c][s].append(result)
    program_names = [s.name for s in subjects]
    if options.rounds > 0:
        for condition, runs in zip(conditions, measured):
            if condition.name:
                print(f"Under {condition.name}:")
            print(report.against_floors(program_names, runs, report.FIGURES))
        under = [(c.name, program_names, runs) for c, runs in zip(conditions, measured)]
        if len(under) > 1:
            print(report.against_first_condition(under, report.FIGURES))

    if options.instructions > 0:
        counted_names = [s.name for s in subjects if not s.wine_prefix]
        counted = []
        for condition in conditions:
            runs = []
            for subject in subjects:
                if subject.wine_prefix:
                    continue  # what Wine's own processes run is not the program's
                runs.append([])
                for _ in range(options.instructions):
                    print(f"instructions of {subject.name}"
                          + (f" under {condition.name}" if condition.name else ""),
                          file=sys.stderr)
                    runs[-1].append(measure.count_instructions(subject, settings(condition)))
            counted.append((condition.name, counted_names, runs))
            print("Instructions counted under callgrind"
                  + (f", {condition.name}" if condition.name else "") + ":")
            print(report.against_floors(counted_names, runs, report.COUNTS))
        if len(counted) > 1:
            print(report.against_first_condition(counted, report.COUNTS))

    if options.demonstrations:
        checkpoints = options.demonstrations
        print(f"demonstrations, up to {checkpoints[-1]} per program", file=sys.stderr)
        rows = [(subject.name, measure.resident_over_demonstrations(
                    subject, settings(conditions[0]), checkpoints))
                for subject in subjects if not subject.wine_prefix]  # no X focus in Wine's box
        print(report.resident_over_time(checkpoints, rows), end="")


def main(argv):
    options = parse_options(argv)
    wine_prefix = next((s.wine_prefix for s in options.subjects if s.wine_prefix), None)
    try:
        with tempfile.TemporaryDirectory(prefix="classdemo-bench-fonts-") as folder, \
                PersistentWineServer(wine_prefix):
            small_set = only_these_fonts(folder, SMALL_FONT_SET) if "small" in options.fonts \
                else None
            run(options, small_set)
    except (Failure, OSError) as error:
        print(f"classdemo-bench: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
