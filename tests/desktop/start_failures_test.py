"""Where the program cannot start, it says why in a line of its own on standard error, in the
user's language and character set, and exits with 1: with no display, with a window system it
cannot have (a plug-in missing, or one that cannot be loaded, for a broken library or too small
an address space), on a display too shallow to paint on, and, built with a layout that has a
mistake in it, in a box titled with the program's name. What Qt itself said while it tried
comes first, as Qt says it; where Qt started after all, with the plug-in it tried first
missing, nothing is said. And where no private runtime folder can be made, it says so once and
runs on."""

import glob
import os
import shutil
import socket
import subprocess
import tempfile

import pytest

from built_locales import speaking
from desktop_driver import Child, Desktop, poll_until, wait
from program_facts import MAIN_TITLE
from using_the_program import assert_ended_with, dismiss_box, start

# (test id, locale): each message is read in each, as bytes in the locale's character set.
LANGUAGES = [("English", "en_US.UTF-8"), ("Korean", "ko_KR.UTF-8"),
             ("KoreanEucKr", "ko_KR.EUC-KR")]
LOCALES = [locale for _, locale in LANGUAGES]


def in_language(cases):
    """Each case in each language, with the words it must say there."""
    return pytest.mark.parametrize(
        "case, locale, words",
        [(case, locale, case["words"]["en" if locale.startswith("en") else "ko"])
         for case in cases for _, locale in LANGUAGES],
        ids=[f"{case['id']}.{name}" for case in cases for name, _ in LANGUAGES])


def decoded(said, locale):
    return said.decode(locale.split(".")[1])


def run(argv, env, folder, timeout=wait.EXIT):
    """Runs a command to its end, and returns how it ended and what it printed on standard
    error, as bytes."""
    started = Child(argv, env, os.path.join(folder, "out"), stderr=os.path.join(folder, "err"))
    exit = started.wait(timeout)
    with open(os.path.join(folder, "err"), "rb") as err:
        return exit, err.read()


def shown_and_closed(desktop, argv, env, while_open=None):
    """Runs the command on the desktop until the program's main window shows, closes it, and
    returns the command's process once the program has ended with 0, as closing ends it."""
    started = Child(argv, env, os.path.join(desktop.dir, "out"),
                    stderr=os.path.join(desktop.dir, "err"))
    desktop.callback(started.end)
    window = desktop.wait_for_window(MAIN_TITLE, started)
    if while_open:
        while_open(started)
    desktop.request_close(window)
    assert_ended_with(started.wait(wait.EXIT), 0, started)
    return started


def assert_ends_saying(said, program, words, qt_lines_allowed):
    """The program's own line is the last and only one of its own; before it come only what Qt
    said while it tried, where it tried."""
    lines = said.splitlines()
    assert said.endswith("\n") and lines, "not complete lines:\n" + said
    own = [line for line in lines if line.startswith(os.path.basename(program) + ": ")]
    assert own == [lines[-1]], "not one line of the program's own, last:\n" + said
    assert qt_lines_allowed or len(lines) == 1, "more than the program's own line:\n" + said
    for word in words:
        assert word in lines[-1], f'no "{word}" in: {lines[-1]}'


def no_display(extra):
    """Settings where no display is to be had: DISPLAY and Wayland's unset."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(extra)
    return env


def free_display_name():
    """An X display that no server listens on."""
    number = 987
    while os.path.exists(f"/tmp/.X11-unix/X{number}"):
        number += 1
    return f":{number}"


NO_DISPLAY_CASES = [
    {"id": "NoDisplaySaysItIsNotSet", "settings": {}, "words": {
        "en": ["DISPLAY is not set"], "ko": ["DISPLAY가 설정되어 있지 않습니다"]}},
    {"id": "AnEmptyDisplaySaysItIsEmpty", "settings": {"DISPLAY": ""}, "words": {
        "en": ["DISPLAY is empty"], "ko": ["DISPLAY가 비어 있습니다"]}},
    {"id": "ADisplayNobodyListensOnIsNamed", "settings": {"DISPLAY": free_display_name()},
     "words": {"en": ["Cannot connect to the display", free_display_name()],
               "ko": [f'디스플레이 "{free_display_name()}"에 연결할 수 없습니다']}},
    {"id": "WaylandWithoutCompositor",
     "settings": {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-compositor-here"},
     "words": {"en": ["No Wayland compositor", "no-compositor-here"],
               "ko": ['"no-compositor-here"에 창을 보여 줄 Wayland 컴포지터가 없습니다']}},
    # Qt says which it could not find, then the program names it and those there are.
    {"id": "UnknownPlatformNamesTheOneAskedForAndThoseThereAre",
     "settings": {"QT_QPA_PLATFORM": "nosuchplatform"}, "qt_tries": True,
     "words": {"en": ['there is no plug-in "nosuchplatform"', "xcb", "offscreen"],
               "ko": ['플러그인 "nosuchplatform"이(가) 없습니다', "xcb", "offscreen"]}},
]


@in_language(NO_DISPLAY_CASES)
def test_without_a_window_system_it_says_why_and_exits_with_one(program, case, locale, words):
    with tempfile.TemporaryDirectory(prefix="no-display-") as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = no_display({"XDG_RUNTIME_DIR": runtime, **speaking(locale, *LOCALES),
                          **case["settings"]})
        exit, said = run([program], env, folder)
    assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
    assert_ends_saying(decoded(said, locale), program, words, case.get("qt_tries", False))


# -- on a display, with the window system's plug-ins taken away --------------------------

def in_mount_namespace(script, *arguments):
    """A command that runs the shell script in a mount namespace of its own, whose mounts are
    private to it, so that what it mounts (over a library, say) is seen by the program it starts
    and by nothing else on the machine. In a chroot, whose root is no mount of its own, the
    mounts are taken as they are, but only where none of them is shared."""
    with open("/proc/self/mountinfo") as mounts:
        none_shared = not any(" shared:" in line for line in mounts)
    for propagation in ("private", "unchanged") if none_shared else ("private",):
        argv = ["unshare", "--mount", "--propagation", propagation, "sh", "-euc", script, "sh"]
        if subprocess.run(argv[:4] + ["true"], capture_output=True).returncode == 0:
            return argv + list(arguments)
    pytest.skip("no private mount namespace can be had here (it takes root)")


def library_path(name):
    """Where the dynamic loader finds a library, such as libxcb-icccm.so.4."""
    listed = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    for line in listed.splitlines():
        if line.strip().startswith(name + " ") and "x86-64" in line:
            return line.rsplit(" => ", 1)[1].strip()
    pytest.skip(f"{name} is not installed")


def qt_platform_plugins():
    found = glob.glob("/usr/lib/*/qt6/plugins/platforms")
    if not found:
        pytest.skip("Qt's platform plug-ins are not where Debian puts them")
    return found[0]


def sanitized(program):
    linked = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    return "libasan" in linked


# The library broken as a half-written update leaves it; the address space as `ulimit -v`
# limits it.
BROKEN_LIBRARY = ('mount --bind /dev/null "$1"; shift; exec "$@"',
                  lambda: [library_path("libxcb-icccm.so.4")])
LIMITED_SPACE = ('ulimit -v 80000; exec "$@"', lambda: [])

PLUGIN_CASES = [
    {"id": "ALibraryOfThePluginBroken", "how": BROKEN_LIBRARY, "words": {
        "en": ['the plug-in "xcb" could not be loaded', "libxcb-icccm.so.4: file too short",
               "Install the package that has libxcb-icccm.so.4, or reinstall it."],
        "ko": ['플러그인 "xcb"을(를) 불러올 수 없습니다', "libxcb-icccm.so.4",
               "libxcb-icccm.so.4이(가) 든 패키지를 설치하거나 다시 설치하십시오."]}},
    {"id": "TooLittleAddressSpace", "how": LIMITED_SPACE, "words": {
        "en": ['the plug-in "xcb" could not be loaded',
               "may use no more than 80000 KiB of address space (ulimit -v)"],
        "ko": ['플러그인 "xcb"을(를) 불러올 수 없습니다',
               "주소 공간을 80000KiB까지만 쓸 수 있습니다(ulimit -v)"]}},
]


@in_language(PLUGIN_CASES)
def test_a_plugin_that_cannot_be_loaded_is_told_with_the_reason(program, case, locale, words):
    script, arguments = case["how"]
    if case["how"] is LIMITED_SPACE and sanitized(program):
        pytest.skip("the sanitizers reserve more address space than any limit would leave")
    argv = (in_mount_namespace(script, *arguments(), program) if case["how"] is BROKEN_LIBRARY
            else ["sh", "-euc", script, "sh", program])
    with Desktop(window_manager=None, session_bus=False) as desktop:
        env = {**desktop.env, **speaking(locale, *LOCALES)}
        exit, said = run(argv, env, desktop.dir)
    said = decoded(said, locale)
    assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
    assert_ends_saying(said, program, words, qt_lines_allowed=True)
    # Qt's own words, which a user searches for, come first.
    assert 'the Qt platform plugin "xcb"' in said, said


def without_wayland_plugins(plugins, staging):
    """A script that lays a copy of Qt's platform plug-ins without Wayland's, as where
    qt6-wayland is not installed, over the real ones, and runs the rest of its arguments."""
    os.makedirs(staging)
    for name in os.listdir(plugins):
        if not name.startswith("libqwayland"):
            shutil.copy2(os.path.join(plugins, name), staging)
    return f'mount --bind "{staging}" "{plugins}"; exec "$@"'


@pytest.mark.parametrize("locale", LOCALES, ids=[name for name, _ in LANGUAGES])
def test_on_wayland_without_its_plugin_the_package_to_install_is_named(program, locale):
    # A Wayland session with no X server beside it: Qt tries Wayland first, then X.
    with tempfile.TemporaryDirectory(prefix="no-wayland-plugin-") as folder, \
            socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as compositor:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        compositor.bind(os.path.join(runtime, "wayland-0"))
        compositor.listen(1)
        script = without_wayland_plugins(qt_platform_plugins(), os.path.join(folder, "plugins"))
        env = no_display({"XDG_RUNTIME_DIR": runtime, "XDG_SESSION_TYPE": "wayland",
                          "WAYLAND_DISPLAY": "wayland-0", **speaking(locale, *LOCALES)})
        exit, said = run(in_mount_namespace(script, program), env, folder)
    said = decoded(said, locale)
    assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
    words = ({"en": ['the plug-in "wayland" is not installed: install the package qt6-wayland'],
              "ko": ['플러그인 "wayland"이(가) 설치되어 있지 않습니다: qt6-wayland 패키지를 설치하십시오']}
             ["en" if locale.startswith("en") else "ko"])
    assert_ends_saying(said, program, words, qt_lines_allowed=True)


def test_on_wayland_without_its_plugin_but_with_x_it_starts_without_a_word(program):
    with Desktop(window_manager=None, session_bus=False) as desktop:
        script = without_wayland_plugins(qt_platform_plugins(),
                                         os.path.join(desktop.dir, "plugins"))
        started = shown_and_closed(desktop, in_mount_namespace(script, program),
                                   {**desktop.env, "XDG_SESSION_TYPE": "wayland"})
        assert started.stderr() == ""


# -- a display Qt cannot paint on --------------------------------------------------------

@pytest.fixture
def shallow_display():
    """An X server of 8 bits of colour, the depth Qt paints nothing at."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1024x768x8", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().decode().strip()
        assert number, "Xvfb gave no display"
        yield ":" + number
    finally:
        server.terminate()
        server.wait(wait.EXIT)


@pytest.mark.parametrize("locale", LOCALES, ids=[name for name, _ in LANGUAGES])
def test_a_display_of_eight_bits_is_refused_in_one_line(program, shallow_display, locale):
    with tempfile.TemporaryDirectory(prefix="shallow-") as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = no_display({"DISPLAY": shallow_display, "XDG_RUNTIME_DIR": runtime,
                          **speaking(locale, *LOCALES)})
        exit, said = run([program], env, folder)
    said = decoded(said, locale)
    assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
    words = {"en": ["8-bit colour", "needs a display of at least 16-bit depth"],
             "ko": ["색 깊이가 8비트입니다", "색 깊이가 16비트 이상인 디스플레이가 필요합니다"]}
    assert_ends_saying(said, program, words["en" if locale.startswith("en") else "ko"],
                       qt_lines_allowed=False)


# -- no runtime folder to be had -----------------------------------------------------------

# /tmp read-only, whether it is a file system of its own or not.
READ_ONLY_TMP = "mount -o remount,bind,ro /tmp 2>/dev/null || mount --bind -o ro /tmp /tmp"


def unwritable_temporary_folders(full):
    """A script that makes /tmp and /dev/shm read-only and `full` a full file system, then
    runs the rest of its arguments."""
    return (f'mkdir -p "{full}"; {READ_ONLY_TMP}; mount -t tmpfs -o ro tmpfs /dev/shm; '
            f'mount -t tmpfs -o size=4k,nr_inodes=2 tmpfs "{full}"; '
            f': >"{full}/filled"; exec "$@"')


@pytest.mark.parametrize("locale", LOCALES, ids=[name for name, _ in LANGUAGES])
def test_where_no_runtime_folder_can_be_made_it_says_so_once_and_runs_on(program, locale):
    with Desktop(window_manager=None, session_bus=False) as desktop:
        full = os.path.join(desktop.dir, "full")
        script = unwritable_temporary_folders(full)
        env = {name: value for name, value in desktop.env.items() if name != "XDG_RUNTIME_DIR"}
        env.update(TMPDIR=full, **speaking(locale, *LOCALES))
        shown_and_closed(desktop, in_mount_namespace(script, program), env)
        with open(os.path.join(desktop.dir, "err"), "rb") as err:
            said = decoded(err.read(), locale)
    words = {"en": ["No private runtime folder could be made", full, "/tmp", "/dev/shm",
                    "Set XDG_RUNTIME_DIR"],
             "ko": ["개인 런타임 폴더를 만들 수 없습니다", full, "/tmp", "/dev/shm",
                    "XDG_RUNTIME_DIR을 자신만의 폴더로 설정하십시오"]}
    # Said once, by the program alone: none of Qt's own words on the folder it would take.
    assert_ends_saying(said, program, words["en" if locale.startswith("en") else "ko"],
                       qt_lines_allowed=False)


def test_with_tmp_read_only_the_folder_is_made_in_memory_and_removed(program):
    # /dev/shm a file system of the test's own, to see what the program leaves there; the
    # script says where the folder was made and what is left, on standard output.
    script = (f"{READ_ONLY_TMP}; mount -t tmpfs tmpfs /dev/shm; "
              '"$@" & program=$!; '
              "until ls -d /dev/shm/*-runtime-* 2>/dev/null || ! kill -0 $program; do "
              "sleep 0.05; done; "
              'wait $program && status=0 || status=$?; echo "left: $(ls /dev/shm)"; '
              "exit $status")
    with Desktop(window_manager=None, session_bus=False) as desktop:
        env = {name: value for name, value in desktop.env.items()
               if name not in ("XDG_RUNTIME_DIR", "TMPDIR")}
        def made_in_memory(started):
            assert poll_until(wait.STEP, lambda: "/dev/shm/" in started.output()), \
                "no runtime folder in /dev/shm: " + started.output()

        started = shown_and_closed(desktop, in_mount_namespace(script, program), env,
                                   made_in_memory)
        assert started.stderr() == ""
        assert started.output().splitlines()[-1] == "left: ", started.output()


# -- a layout with a mistake in it --------------------------------------------------------

BROKEN_LAYOUT_TEXT = {
    "en": "Error reading TFORM1 at line 5: TForm1 has no property Colour",
    "ko": "TFORM1의 5번째 줄을 읽을 수 없습니다: TForm1에는 속성 Colour이(가) 없습니다",
}


# The failure is shown once, in a box titled with the program's name, in the user's language,
# and once the user has read it the program ends, reporting failure.
@pytest.mark.parametrize("locale", ["en_US.UTF-8", "ko_KR.UTF-8"], ids=["English", "Korean"])
def test_a_broken_layout_is_shown_and_the_program_exits_with_one(locale):
    broken = os.environ["CLASSDEMO_BROKEN_PROGRAM"]
    with Desktop() as desktop:
        run_, box = start(desktop, broken, env=speaking(locale, *LOCALES),
                          title=os.path.basename(broken))
        assert desktop.server.find_windows(MAIN_TITLE) == [], \
            "the main window must not open from a broken layout"
        desktop.wait_for_focus(box)
        desktop.keys("ctrl+c")
        text = BROKEN_LAYOUT_TEXT["en" if locale.startswith("en") else "ko"]

        def copied():
            result = desktop.run(["xclip", "-o", "-selection", "clipboard"], check=False)
            return result.stdout if text in result.stdout else None

        assert poll_until(wait.STEP, copied), "the box does not read: " + text
        dismiss_box(desktop, box, "Return")
        assert_ended_with(run_.wait(wait.EXIT), 1, run_)
