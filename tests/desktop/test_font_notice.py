"""When no installed font has Hangul, the program says so once per start: on standard error, and
through the desktop's notification service where one runs on the session bus, for a user who
started it from a menu. With no font at all the notice says that no text can be drawn. A font
with Hangul means no notice at all. The service here is a stand-in on a private bus that
writes down every notification it is sent."""

import json
import pathlib
import select
import subprocess
import sys

import pytest

from fresh_x_session import FreshSession

NOTIFICATION_SERVICE = r"""
import json, sys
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

DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
BAEKMUK = pathlib.Path("/usr/share/fonts/truetype/baekmuk/gulim.ttf")


def only_these_fonts(folder, files):
    fonts = folder / "fonts"
    fonts.mkdir()
    for file in files:
        (fonts / file.name).symlink_to(file)
    config = folder / "fonts.conf"
    config.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>{fonts}</dir>
  <cachedir>{folder / "cache"}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
""")
    return config


@pytest.mark.parametrize("files, notice", [
    ([DEJAVU], "No installed font has Hangul, so the Korean texts show as empty boxes"),
    ([], "No font is installed, so no text can be drawn"),
    ([DEJAVU, BAEKMUK], None),
], ids=["NoHangul", "NoFontAtAll", "AFontWithHangul"])
def test_the_notice_goes_to_stderr_and_the_desktop_once(tmp_path, files, notice):
    config = only_these_fonts(tmp_path, files)
    with FreshSession(tmp_path) as session:
        session.private_bus()
        service = session.run([sys.executable, "-c", NOTIFICATION_SERVICE],
                              stdout=subprocess.PIPE, text=True)
        assert service.stdout.readline().strip() == "ready"

        program = session.start_program(FONTCONFIG_FILE=str(config))
        assert session.main_window_shown(program), program.stderr.read()
        # The notice goes out before the window shows; the bus may still be carrying it.
        select.select([service.stdout], [], [], 10 if notice else 1)
        program.terminate()
        program.wait(timeout=20)
        said = program.stderr.read()
        service.kill()
        sent = [json.loads(line) for line in service.stdout]

    if notice is None:
        assert said == ""
        assert sent == []
        return
    assert said.count("\n") == 1 and notice in said and "fonts-baekmuk" in said, said
    assert len(sent) == 1, sent
    assert notice in sent[0]["body"] and "fonts-baekmuk" in sent[0]["body"], sent
    assert sent[0]["app"] == sent[0]["summary"] == pathlib.Path(said.split(":")[0]).name
    assert sent[0]["desktop-entry"], "the notification names no desktop entry"
