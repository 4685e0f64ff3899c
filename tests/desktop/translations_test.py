"""The program's own words in the user's language beyond its start: the notice that no font has
Hangul, on standard error and as the desktop's notification; the manual page, which man finds
under a Korean locale; and the AppStream description, which software centres show. The start's
messages and the broken layout's box are in start_failures_test.py."""

import json
import os
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

import pytest

from built_locales import speaking
from desktop_driver import Desktop, poll_until, wait
from desktop_driver.fonts import DEJAVU_SANS, only_these_fonts
from fonts_test import notification_service
from program_facts import APP_ID, MAIN_TITLE

# (locale, the notice with no font that has Hangul, and with no font at all)
NOTICES = {
    "en_US.UTF-8": ("No installed font has Hangul, so the Korean texts show as empty boxes; "
                    "install the package fonts-baekmuk (or fonts-nanum).",
                    "No font is installed, so no text can be drawn; install the package "
                    "fonts-baekmuk (or fonts-nanum)."),
    "ko_KR.UTF-8": ("설치된 글꼴 가운데 한글이 있는 글꼴이 없어 한국어 텍스트가 빈 상자로 보입니다. "
                    "fonts-baekmuk(또는 fonts-nanum) 패키지를 설치하십시오.",
                    "설치된 글꼴이 없어 어떤 텍스트도 그릴 수 없습니다. fonts-baekmuk(또는 "
                    "fonts-nanum) 패키지를 설치하십시오."),
}


@pytest.mark.parametrize("locale", NOTICES, ids=["English", "Korean"])
@pytest.mark.parametrize("files", [[DEJAVU_SANS], []], ids=["NoHangul", "NoFontAtAll"])
def test_the_notice_that_no_font_has_hangul_speaks_the_users_language(program, locale, files):
    notice = NOTICES[locale][0 if files else 1]
    with Desktop() as desktop:
        service = notification_service(desktop)
        fonts = only_these_fonts(os.path.join(desktop.dir, "fonts"), files)
        run = desktop.start_program(program, {"FONTCONFIG_FILE": fonts,
                                              **speaking(locale, *NOTICES)})
        window = desktop.wait_for_window(MAIN_TITLE, run)
        poll_until(wait.STEP, lambda: service.output().count("\n") > 1)
        desktop.request_close(window)
        assert run.wait(wait.EXIT).ended_with(0)
        said = run.stderr()
        sent = [json.loads(line) for line in service.output().splitlines()[1:]]
    assert said == f"{os.path.basename(program)}: {notice}\n", said
    assert [notification["body"] for notification in sent] == [notice], sent


@pytest.fixture(scope="module")
def installed():
    """The build installed where a test may look, as `cmake --install` puts it."""
    prefix = tempfile.mkdtemp(prefix="classdemo-installed-")
    try:
        result = subprocess.run(["cmake", "--install", os.environ["CLASSDEMO_BUILD_DIR"],
                                 "--prefix", prefix], capture_output=True, text=True, timeout=60)
        assert result.returncode == 0, result.stderr
        yield prefix
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


# (locale, the page's name line and a heading, as man shows them there)
MANUAL = [
    ("en_US.UTF-8", "two buttons that use an object only through its abstract", "EXIT STATUS"),
    ("ko_KR.UTF-8", "객체를 추상 클래스로만 쓰는 두 버튼", "종료 상태"),
]


@pytest.mark.parametrize("locale, name, heading", MANUAL, ids=["English", "Korean"])
def test_man_shows_the_manual_page_in_the_users_language(installed, locale, name, heading):
    env = {**os.environ, "MANPATH": os.path.join(installed, "share", "man"), "MANPAGER": "cat",
           "MANWIDTH": "100", **speaking(locale, *[m[0] for m in MANUAL])}
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    shown = subprocess.run(["man", "classdemo"], env=env, capture_output=True, text=True,
                           timeout=30)
    assert shown.returncode == 0, shown.stderr
    assert name in shown.stdout and heading in shown.stdout, shown.stdout


def test_the_appstream_description_has_each_paragraph_in_korean(installed):
    metainfo = os.path.join(installed, "share", "metainfo", APP_ID + ".metainfo.xml")
    description = ElementTree.parse(metainfo).getroot().find("description")
    def language(paragraph):
        # xml:lang, which ElementTree keys by the XML namespace's own name.
        return next((value for key, value in paragraph.attrib.items() if key.endswith("}lang")),
                    None)

    english = [p for p in description if language(p) is None]
    korean = [p for p in description if language(p) == "ko"]
    # A Korean paragraph for each English one, in Hangul.
    assert len(korean) == len(english) > 0
    assert all(any("가" <= letter <= "힣" for letter in p.text) for p in korean)
