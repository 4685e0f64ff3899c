"""The window's title reads right in both of the properties that carry it, whatever the
locale the program was started in."""

import re

import pytest

from fresh_session import FreshSession
from program_facts import MAIN_TITLE


def wm_name_as_utf8(session, window):
    """WM_NAME as a UTF-8 text, converted from whatever encoding its type names, as a tool that
    lists windows by title reads it; None if the window has none."""
    found = session.server.window(window).get_full_property(session.server.atom("WM_NAME"), 0)
    if found is None:
        return None
    kind = session.server.atom_name(found.property_type)
    if kind == "UTF8_STRING":
        return bytes(found.value).decode("utf-8", errors="replace")
    # Other encodings, compound text above all, as xprop converts them to a UTF-8 locale's.
    out = session.run(["xprop", "-id", str(window), "WM_NAME"], env={"LC_ALL": "C.UTF-8"})
    return re.match(r'WM_NAME\([A-Z_]+\) = "(.*)"$', out.stdout.strip()).group(1)


@pytest.mark.parametrize("locale", ["C", "POSIX", "C.UTF-8"], ids=["Plain", "Posix", "Utf8"])
def test_the_title_is_the_caption_in_both_name_properties(program, locale):
    with FreshSession(program) as session:
        for name in ("LC_ALL", "LC_CTYPE", "LANGUAGE"):
            session.env.pop(name, None)
        session.env.update(LANG=locale, LC_ALL=locale)
        window = session.start()
        assert session.server.text(window, "_NET_WM_NAME") == MAIN_TITLE, "_NET_WM_NAME"
        assert wm_name_as_utf8(session, window) == MAIN_TITLE, "WM_NAME"
