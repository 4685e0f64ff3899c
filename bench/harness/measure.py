"""One program measured on a private desktop of its own, as a user meets it: its start, a press
on its first button, and its memory over many demonstrations; or counted under callgrind."""

from dataclasses import dataclass, field

from desktop_driver import Desktop, Failure
from desktop_driver.window_managers import WINDOW_MANAGERS
from program_facts import BUTTONS, MAIN_TITLE

import callgrind
import wine
from screen import ScreenWatch, ms, now

# The button a user presses first, which has the focus when the window opens: the one the
# press is timed on and the demonstrations press with the keyboard.
PRESSED = BUTTONS[0]
MILLISECOND = 1_000_000


@dataclass
class Subject:
    name: str
    executable: str
    # A Windows program runs under Wine in this prefix, inside Wine's virtual desktop.
    wine_prefix: str = None


@dataclass
class Condition:
    """What a desktop differs in from the harness's own (openbox, the system's fonts, the
    environment as the desktop gives it), the same for every program in a round."""

    name: str = ""  # empty for the harness's own desktop
    window_manager: str = "openbox"
    fontconfig_file: str = None  # None: the system's own configuration
    environment: dict = field(default_factory=dict)  # set for each program


@dataclass
class Settings:
    quiet: int = 300 * MILLISECOND  # no change on screen for this long means drawing is done
    # Bound on every wait, so that a program that never gets there fails the run instead of
    # hanging it.
    timeout: int = 20_000 * MILLISECOND
    session_bus: bool = False  # each desktop gets a D-Bus session bus, as a logged-in user's has
    condition: Condition = field(default_factory=Condition)


def resident_mib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024  # "VmRSS:    33404 kB"
    raise Failure("cannot read the resident memory of the program")


class Stage:
    """A desktop of its own under the settings' condition, the program just started on it, and
    the watch on its screen. A program may be run under another (`runner`: its command line,
    before the program's own file), as a profiler runs what it counts."""

    def __init__(self, subject, settings, runner=()):
        condition = settings.condition
        manager = WINDOW_MANAGERS[condition.window_manager]
        self.subject = subject
        self.desktop = Desktop(condition.window_manager,
                               session_bus=settings.session_bus or manager.needs_session_bus)
        try:
            self.watch = ScreenWatch(self.desktop.display)
            self.desktop.callback(self.watch.close)
            if condition.window_manager != "openbox":
                self.watch.settle(settings.quiet, settings.timeout)  # what it draws as it starts
            env = dict(condition.environment)
            if condition.fontconfig_file:
                env["FONTCONFIG_FILE"] = condition.fontconfig_file
            command = [*runner, subject.executable]
            if subject.wine_prefix:
                env.update(WINEPREFIX=subject.wine_prefix, WINEDEBUG="-all")
                command = ["wine", *command]
            self.watch.start_afresh()
            # The exec has happened once the start returns: the child's pipe to it closes then.
            self.program = self.desktop.start_program(command[0], env, command[1:])
            self.exec = now()
        except BaseException:
            self.desktop.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        self.desktop.close()

    def fail(self, what):
        """A failure that names the program and ends with what it said on stderr, which usually
        says why."""
        message = f"{self.subject.name}: {what}"
        if not self.program.running():
            message += f"; the program {self.program.exit()}"
        said = self.program.stderr()
        if said:
            message += "; its stderr:\n" + said[:2000]
        return Failure(message)

    def close_main_window(self, client, timeout):
        """Closed as a user closes it, so that a program run under a profiler writes its
        findings on the way out."""
        self.watch.request_close(client)
        ended = self.program.wait(ms(timeout) / 1000)
        if not ended.ended_with(0):
            raise Failure(f"closing the main window: the program {ended}")


def _await_drawn_window(watch, exec_at, settings):
    window = watch.wait_shown(MAIN_TITLE, exec_at, settings.timeout)
    drawn = watch.wait_quiet(window.outer_area, window.mapped_at, settings.quiet,
                             settings.timeout)
    if drawn is None:
        raise Failure("the main window was shown but never drawn")
    return window, drawn


def _centre_on_screen(client_area):
    x, y, width, height = PRESSED.area
    return client_area[0] + x + width // 2, client_area[1] + y + height // 2


def _click_and_await_box(watch, settings):
    """A click on the first button, where the pointer already is, and its box: the box, then
    nanoseconds from the click to its map and to its drawing done."""
    pressed = now()
    watch.click()
    box = watch.wait_shown(PRESSED.box_title, pressed, settings.timeout)
    drawn = watch.wait_quiet(box.outer_area, box.mapped_at, settings.quiet, settings.timeout)
    if drawn is None:
        raise Failure("the box was shown but never drawn")
    return box, box.mapped_at - pressed, drawn - pressed


def start_and_press(subject, settings):
    """Milliseconds from exec to the window mapped, its first pixels and its drawing done; from
    the press on the first button to its box mapped and drawn, and the same press once more
    after that box was closed; and the resident memory once the window is drawn."""
    with Stage(subject, settings) as stage:
        watch = stage.watch
        try:
            window, drawn = _await_drawn_window(watch, stage.exec, settings)
            client_area = wine.client_area(window) if subject.wine_prefix else window.client_area
            first_pixels = watch.first_damage(client_area, window.mapped_at) or drawn
            result = {"mapped": ms(window.mapped_at - stage.exec),
                      "first_pixels": ms(first_pixels - stage.exec),
                      "drawn": ms(drawn - stage.exec),
                      "resident": resident_mib(stage.program.pid)}

            # The pointer arrives first and whatever it lights up settles, so that the press is
            # timed alone, as a user's click follows the pointer's arrival.
            watch.move_pointer(*_centre_on_screen(client_area))
            watch.settle(settings.quiet, settings.timeout)
            box, mapped, box_drawn = _click_and_await_box(watch, settings)
            result.update(box_mapped=ms(mapped), box_drawn=ms(box_drawn))

            # What a press costs once whatever the first box set up has been set up. Wine's
            # desktop keeps the X focus for the windows inside it, so under Wine the screen
            # standing still stands in for the focus arriving.
            if subject.wine_prefix:
                watch.settle(settings.quiet, settings.timeout)
            else:
                watch.wait_focus(box.client, settings.timeout)
            watch.press_key("Return")
            watch.wait_gone(box, settings.timeout)
            watch.settle(settings.quiet, settings.timeout)
            result["again"] = ms(_click_and_await_box(watch, settings)[2])
            return result
        except Failure as failure:
            raise stage.fail(failure) from None


def count_instructions(subject, settings):
    """Millions of instructions from exec until the window stands drawn and idle, from the press
    on the first button until its box stands drawn and idle, and the same once more after that
    box was closed with Return, under callgrind, for a program not under Wine."""
    timeout = settings.timeout * 15  # everything runs tens of times slower under callgrind
    with callgrind.Callgrind() as counter, Stage(subject, settings, counter.runner()) as stage:
        watch, pid = stage.watch, stage.program.pid
        try:
            window = watch.wait_shown(MAIN_TITLE, stage.exec, timeout)
            callgrind.wait_idle(pid, timeout)
            counted = {"start": counter.count(pid)}

            # The pointer first, as for the times; the count starts with the click.
            watch.move_pointer(*_centre_on_screen(window.client_area))
            callgrind.wait_idle(pid, timeout)

            def count_press():
                counter.zero(pid)
                pressed = now()
                watch.click()
                box = watch.wait_shown(PRESSED.box_title, pressed, timeout)
                callgrind.wait_idle(pid, timeout)
                count = counter.count(pid)
                watch.wait_focus(box.client, timeout)
                watch.press_key("Return")
                watch.wait_gone(box, timeout)
                callgrind.wait_idle(pid, timeout)
                return count

            counted["press"] = count_press()
            counted["again"] = count_press()
            stage.close_main_window(window.client, timeout)
            return counted
        except Failure as failure:
            raise stage.fail(failure) from None


def resident_over_demonstrations(subject, settings, checkpoints):
    """Resident memory in MiB once drawn, then after each count of demonstrations (the first
    button pressed with the keyboard, its box closed with Return) in `checkpoints`, which
    rise."""
    with Stage(subject, settings) as stage:
        watch = stage.watch
        try:
            window, _ = _await_drawn_window(watch, stage.exec, settings)
            resident = [resident_mib(stage.program.pid)]
            for done in range(1, (checkpoints or [0])[-1] + 1):
                watch.wait_focus(window.client, settings.timeout)
                pressed = now()
                watch.press_key("space")
                box = watch.wait_shown(PRESSED.box_title, pressed, settings.timeout)
                watch.wait_focus(box.client, settings.timeout)
                watch.press_key("Return")
                watch.wait_gone(box, settings.timeout)
                watch.forget()
                if done in checkpoints:
                    watch.wait_focus(window.client, settings.timeout)
                    resident.append(resident_mib(stage.program.pid))
            stage.close_main_window(window.client, settings.timeout)
            return resident
        except Failure as failure:
            raise stage.fail(failure) from None
