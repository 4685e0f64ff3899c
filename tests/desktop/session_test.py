"""The program and the session around it. Started where no session bus runs and no runtime
folder is set, as on a fresh display, it says nothing, makes no files, starts no bus of its own
and leaves nothing behind. Where a session bus runs, it finds it and talks to it, as
accessibility needs, whether the session names the bus's address or only keeps it in the
runtime folder. It has nothing to save or restore in a session, so whatever SESSION_MANAGER
names, it starts without a word and never asks a session manager anything."""

import os
import pwd
import re
import socket
import subprocess

import pytest

from desktop_driver import poll_until, start_session_bus, wait
from fresh_session import FreshSession
from program_facts import MAIN_TITLE


def close_and_check_nothing_is_left(session, window):
    session.request_close(window)
    session.assert_ended_with(session.wait_for_exit(), 0)
    assert session.launched.stderr() == ""
    assert session.processes_of_this_home() == []
    assert session.temporary_contents() == ""


def test_without_a_session_bus_it_starts_quietly_and_leaves_nothing_behind(program):
    with FreshSession(program) as session:
        close_and_check_nothing_is_left(session, session.start())
        assert not os.path.exists(os.path.join(session.home, ".dbus")), \
            "a bus was launched for it"


# A bus launched for the program would want to write its address under the home, and wait for
# that in vain; none may be launched, so nothing waits.
def test_without_a_session_bus_a_home_it_cannot_write_launches_no_bus(program):
    with FreshSession(program) as session:
        not_a_directory = os.path.join(session.dir, "home-file")
        with open(not_a_directory, "w") as file:
            file.write("a file, so that nothing can be made under it\n")
        session.env["HOME"] = not_a_directory
        run = session.launch()
        bus_launched = False

        def shown():
            nonlocal bus_launched
            bus_launched = bus_launched or any(" dbus-" in process for process in
                                               session.processes_of_this_home())
            return session.server.find_windows(MAIN_TITLE) or not run.running()

        poll_until(wait.PROGRAM_START, shown)
        windows = session.server.find_windows(MAIN_TITLE)
        assert len(windows) == 1, run.stderr()
        assert not bus_launched
        close_and_check_nothing_is_left(session, windows[0])


def test_without_a_session_bus_a_missing_temporary_folder_makes_no_folder_at_the_root(program):
    at_the_root = "/runtime-" + pwd.getpwuid(os.getuid()).pw_name
    if os.path.exists(at_the_root):
        pytest.skip(f"{at_the_root} is there already, so a new one would not be seen")
    with FreshSession(program) as session:
        session.env["TMPDIR"] = os.path.join(session.temporary, "missing")
        close_and_check_nothing_is_left(session, session.start())
        assert not os.path.exists(at_the_root)
    if os.path.isdir(at_the_root):
        os.rmdir(at_the_root)  # so that the next run sees it made again


def bus_call(address, *call):
    return subprocess.run(["dbus-send", "--bus=" + address, "--print-reply",
                           "--dest=org.freedesktop.DBus", "/", *call], capture_output=True,
                          text=True, timeout=wait.STEP).stdout


@pytest.mark.parametrize("address_named", [True, False],
                         ids=["AddressNamed", "BusInTheRuntimeFolder"])
def test_with_a_session_bus_the_program_talks_to_it(program, address_named):
    with FreshSession(program) as session:
        runtime = os.path.join(session.dir, "bus-runtime")
        os.mkdir(runtime, 0o700)
        bus, address = start_session_bus(runtime, session.env)
        session.callback(bus.end)
        session.env["XDG_RUNTIME_DIR"] = runtime
        if address_named:
            session.env["DBUS_SESSION_BUS_ADDRESS"] = address
        window = session.start()
        pid = session.program_pid()

        # The bus's clients, and whether one of them is the program.
        def connected():
            names = bus_call(address, "org.freedesktop.DBus.ListNames")
            return any(f"uint32 {pid}\n" in bus_call(
                address, "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name)
                for name in re.findall(r'"(:[0-9]+\.[0-9]+)"', names))

        assert poll_until(wait.STEP, connected), "the program never connected to the session bus"
        session.request_close(window)
        session.assert_ended_with(session.wait_for_exit(), 0)
        assert session.launched.stderr() == ""


def local_address(socket_path):
    """An address on this machine, as a desktop's session manager publishes it."""
    return f"local/{socket.gethostname()}:{socket_path}"


def start_close_and_expect_silence(session):
    session.request_close(session.start())
    session.assert_ended_with(session.wait_for_exit(), 0)
    assert session.launched.stderr() == ""


# What a crashed desktop leaves behind: an address whose socket is gone.
def test_a_stale_session_manager_is_not_asked_and_nothing_is_said(program):
    with FreshSession(program) as session:
        session.env["SESSION_MANAGER"] = local_address(os.path.join(session.temporary, "gone"))
        start_close_and_expect_silence(session)


def test_a_live_session_manager_is_never_called(program):
    with FreshSession(program) as session, \
            socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as listener:
        path = os.path.join(session.temporary, "ice")
        listener.bind(path)
        listener.listen(4)
        listener.setblocking(False)
        session.env["SESSION_MANAGER"] = local_address(path)
        start_close_and_expect_silence(session)
        with pytest.raises(BlockingIOError):
            listener.accept()  # the program called the session manager
        os.unlink(path)
