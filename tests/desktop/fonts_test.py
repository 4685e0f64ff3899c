"""On a machine without a Korean font the program still starts; when no font it can use has
Hangul, it says once which package to install."""

import os

import pytest

from fresh_session import FreshSession, at_most_one_line
from only_these_fonts import DEJAVU_SANS, only_these_fonts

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
