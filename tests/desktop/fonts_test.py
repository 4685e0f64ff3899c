"""On a machine without a Korean font the program still starts; when no font it can use has
Hangul, it says once which package to install, on standard error and through the desktop's
notification service where one runs on the session bus, for a user who started it from a menu.
With no font at all, it says that no text can be drawn."""

import json
import os
import sys

import pytest

from desktop_driver import Child, Desktop, wait
from desktop_driver.wait import poll_until
from desktop_driver.fonts import DEJAVU_SANS, only_these_fonts
from fresh_session import FreshSession, at_most_one_line
from program_facts import MAIN_TITLE

# A font with Hangul that the layout does not name.
MYEONGJO = "/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf"


@pytest.mark.parametrize("files, hangul", [([], False), ([DEJAVU_SANS], False),
                                           ([DEJAVU_SANS, MYEONGJO], True)],
                         ids=["NoFontAtAll", "OnlyDejaVu", "AHangulFontOfAnotherName"])
def test_the_program_starts_and_says_once_if_no_font_has_hangul(program, files, hangul):
    with FreshSession(program) as session:
        session.env["FONTCONFIG_FILE"] = only_these_fonts(os.path.join(session.dir, "fonts"),
                                                          files)
        # Whatever else the program may say on a fresh session is no matter here.
        runtime = os.path.join(session.dir, "fonts-runtime")
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        session.request_close(session.start())
        session.assert_ended_with(session.wait_for_exit(), 0)
        said = session.launched.stderr()
        if hangul:
            assert said == ""
        else:
            assert at_most_one_line(said), said
            assert "fonts-baekmuk" in said, said


# A stand-in for the desktop's notification service: it writes down, a line each, every
# notification it is sent.
NOTIFICATION_SERVICE = r"""
import json
import dbus, dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

class Notifications(dbus.service.Object):
    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i",
                         out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        print(json.dumps({"app": str(app), "summary": str(summary), "body": str(body),
                          "desktop-entry": str(hints.get("desktop-entry", ""))}), flush=True)
        return 1

DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.Notifications", bus)
Notifications(bus, "/org/freedesktop/Notifications")
print("ready", flush=True)
GLib.MainLoop().run()
"""

def notification_service(desktop):
    """The stand-in notification service on the desktop's session bus, serving; it ends with
    the desktop. What it was sent is its output, a JSON line a notification."""
    service = Child([sys.executable, "-c", NOTIFICATION_SERVICE], desktop.env,
                    os.path.join(desktop.dir, "notifications.log"))
    desktop.callback(service.end)
    assert poll_until(wait.DESKTOP_START, lambda: "ready" in service.output()), service.output()
    return service


BAEKMUK_GULIM = "/usr/share/fonts/truetype/baekmuk/gulim.ttf"


@pytest.mark.parametrize("files, notice", [
    ([DEJAVU_SANS], "No installed font has Hangul, so the Korean texts show as empty boxes"),
    ([], "No font is installed, so no text can be drawn"),
    ([DEJAVU_SANS, BAEKMUK_GULIM], None),
], ids=["NoHangul", "NoFontAtAll", "AFontWithHangul"])
def test_the_notice_goes_to_the_desktops_notifications_once(program, files, notice):
    with Desktop() as desktop:
        service = notification_service(desktop)

        fonts = only_these_fonts(os.path.join(desktop.dir, "fonts"), files)
        run = desktop.start_program(program, {"FONTCONFIG_FILE": fonts})
        window = desktop.wait_for_window(MAIN_TITLE, run)
        # The notice goes out before the window shows; the bus may still be carrying it.
        poll_until(wait.STEP if notice else 1, lambda: service.output().count("\n") > 1)
        desktop.request_close(window)
        assert run.wait(wait.EXIT).ended_with(0)
        said = run.stderr()
        sent = [json.loads(line) for line in service.output().splitlines()[1:]]

    if notice is None:
        assert said == "" and sent == [], (said, sent)
        return
    assert at_most_one_line(said) and notice in said and "fonts-baekmuk" in said, said
    assert len(sent) == 1, sent
    assert notice in sent[0]["body"] and "fonts-baekmuk" in sent[0]["body"], sent
    assert sent[0]["app"] == sent[0]["summary"] == os.path.basename(program), sent
    assert sent[0]["desktop-entry"], "the notification names no desktop entry"
