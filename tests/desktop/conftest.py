"""What every desktop test shares: the program under test, the window managers that the tests
of the window manager's own work run under, and a watchdog, so that no test hangs."""

import signal

import pytest

from desktop_driver import WINDOW_MANAGERS, Failure
from using_the_program import program_path

# Longer than any one wait of the driver, which says what it was waiting for.
WATCHDOG_SECONDS = 150


def pytest_addoption(parser):
    parser.addoption("--window-manager", action="append", choices=sorted(WINDOW_MANAGERS),
                     help="the window manager that the tests taking one run under; may be "
                          "given more than once (default: every one the driver knows)")
    parser.addoption("--only-window-manager-tests", action="store_true",
                     help="run only the tests of what the window manager decides")


def pytest_generate_tests(metafunc):
    if "window_manager" in metafunc.fixturenames:
        chosen = metafunc.config.getoption("window_manager") or sorted(WINDOW_MANAGERS)
        metafunc.parametrize("window_manager", chosen)


def pytest_collection_modifyitems(config, items):
    if config.getoption("only_window_manager_tests"):
        kept = [item for item in items if "window_manager" in item.fixturenames]
        config.hook.pytest_deselected(items=[i for i in items if i not in kept])
        items[:] = kept


@pytest.fixture(autouse=True)
def watchdog():
    def expire(_signum, _frame):
        raise Failure(f"watchdog: the test was still running after {WATCHDOG_SECONDS} s")

    previous = signal.signal(signal.SIGALRM, expire)
    signal.alarm(WATCHDOG_SECONDS)
    yield
    signal.alarm(0)
    signal.signal(signal.SIGALRM, previous)


@pytest.fixture(scope="session")
def program():
    return program_path()

