"""The locales a test speaks to the program in, such as ko_KR.EUC-KR, compiled once into a
folder of the build's with localedef, leaving the machine's own alone: a program run with
`LOCPATH` naming the folder finds them. The Windows program's runs use the same folder."""

import fcntl
import os
import subprocess

from desktop_driver import Failure


def built_locales(*names):
    """The folder that holds the locales named, compiled where they are not yet."""
    folder = os.path.join(os.environ.get("CLASSDEMO_BUILD_DIR") or "/tmp", "locales")
    os.makedirs(folder, exist_ok=True)
    with open(folder + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for name in names:
            made = os.path.join(folder, name)
            if os.path.isdir(made):
                continue
            language, charset = name.split(".")
            result = subprocess.run(["localedef", "--no-archive", "-i", language, "-f", charset,
                                     made], capture_output=True, text=True, timeout=120)
            # localedef warns, and exits with 1, over details of the source that do not matter.
            if not os.path.isdir(made):
                raise Failure(f"localedef could not make {name}: {result.stderr}")
    return folder


def speaking(language, *names):
    """The environment of a program run in this locale, the others named compiled too."""
    return {"LANG": language, "LOCPATH": built_locales(language, *names)}
