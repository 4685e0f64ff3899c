"""The pages of the Windows installer, which make_installer.py adds to the package that wixl
made: wixl writes no dialogs (Debian 12's writes none at all), so they are written here, into
Windows Installer's own tables, for every wixl alike.

A double-click shows them; msiexec /qn shows none. A new install shows the welcome page, with
the licence, then the progress page and the finish page; a removal (from "Apps and features",
or msiexec /x) the progress page and the finish page. An error ends on the error page, a stop by
the user on its own page. Error messages and questions (as whether to close the running program)
come in the error dialog, as Windows Installer asks of a package with pages.

Sizes are in Windows Installer's units (a twelfth of the dialog font's height across, an eighth
down), in its usual 370 by 270 page."""

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402  (only once the version is chosen)

# Each table as Windows Installer defines it.
TABLES = {
    "Dialog": "CREATE TABLE `Dialog` (`Dialog` CHAR(72) NOT NULL, `HCentering` INT NOT NULL, "
              "`VCentering` INT NOT NULL, `Width` INT NOT NULL, `Height` INT NOT NULL, "
              "`Attributes` LONG, `Title` CHAR(128) LOCALIZABLE, "
              "`Control_First` CHAR(50) NOT NULL, `Control_Default` CHAR(50), "
              "`Control_Cancel` CHAR(50) PRIMARY KEY `Dialog`)",
    "Control": "CREATE TABLE `Control` (`Dialog_` CHAR(72) NOT NULL, `Control` CHAR(50) NOT NULL, "
               "`Type` CHAR(20) NOT NULL, `X` INT NOT NULL, `Y` INT NOT NULL, "
               "`Width` INT NOT NULL, `Height` INT NOT NULL, `Attributes` LONG, "
               "`Property` CHAR(72), `Text` CHAR(0) LOCALIZABLE, `Control_Next` CHAR(50), "
               "`Help` CHAR(50) LOCALIZABLE PRIMARY KEY `Dialog_`, `Control`)",
    "ControlEvent": "CREATE TABLE `ControlEvent` (`Dialog_` CHAR(72) NOT NULL, "
                    "`Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL, "
                    "`Argument` CHAR(255) NOT NULL, `Condition` CHAR(255), `Ordering` INT "
                    "PRIMARY KEY `Dialog_`, `Control_`, `Event`, `Argument`, `Condition`)",
    "ControlCondition": "CREATE TABLE `ControlCondition` (`Dialog_` CHAR(72) NOT NULL, "
                        "`Control_` CHAR(50) NOT NULL, `Action` CHAR(50) NOT NULL, "
                        "`Condition` CHAR(255) NOT NULL "
                        "PRIMARY KEY `Dialog_`, `Control_`, `Action`, `Condition`)",
    "EventMapping": "CREATE TABLE `EventMapping` (`Dialog_` CHAR(72) NOT NULL, "
                    "`Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL, "
                    "`Attribute` CHAR(50) NOT NULL PRIMARY KEY `Dialog_`, `Control_`, `Event`)",
    "TextStyle": "CREATE TABLE `TextStyle` (`TextStyle` CHAR(72) NOT NULL, "
                 "`FaceName` CHAR(32) NOT NULL, `Size` INT NOT NULL, `Color` LONG, "
                 "`StyleBits` INT PRIMARY KEY `TextStyle`)",
}

# Dialog attributes.
VISIBLE, MODAL, ERROR = 1, 2, 0x10000
# Control attributes.
SHOWN, ENABLED, SUNKEN, PROGRESS_95 = 1, 2, 4, 0x10000

WIDTH, HEIGHT = 370, 270
TITLE = "[ProductName] Setup"
# The buttons' row, under a line across the page, and where each of its buttons stands.
LINE_Y, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT = 234, 243, 56, 17
NEXT_X, CANCEL_X = 236, 304
MARGIN = 15
TEXT_WIDTH = WIDTH - 2 * MARGIN

STYLES = [("Text", "Tahoma", 8, None, 0), ("Heading", "Tahoma", 12, None, 1)]
PROPERTIES = [("DefaultUIFont", "Text"), ("ErrorDialog", "ErrorDlg")]

INSTALLING = "NOT REMOVE"
REMOVING = "REMOVE"


def heading(text, name="Heading", shown=True):
    return words(name, "{\\Heading}" + text, MARGIN, shown=shown)


def words(name, text, y=40, height=20, shown=True):
    """A text across the page; one not shown is shown only under a condition of its page's."""
    return (name, "Text", MARGIN, y, TEXT_WIDTH, height, (SHOWN if shown else 0) | ENABLED, text)


def button(name, x, text):
    return (name, "PushButton", x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, text)


LINE = ("Line", "Line", 0, LINE_Y, WIDTH, 0, SHOWN, "")


def pages(licence):
    """Each page: its name, size, attributes, its controls (name, type, x, y, width, height,
    attributes, text) in their tab order from the first, the one that Enter presses, the one
    that Escape presses, each control's events (control, event, argument, condition), and the
    controls shown only under a condition."""
    return [
        ("WelcomeDlg", WIDTH, HEIGHT, VISIBLE | MODAL, [
            button("Install", NEXT_X, "&Install"),
            button("Cancel", CANCEL_X, "Cancel"),
            ("Licence", "ScrollableText", MARGIN, 85, TEXT_WIDTH, 140,
             SHOWN | ENABLED | SUNKEN, licence),
            heading("Class Demo [ProductVersion]"),
            words("Description",
                  "Setup installs Class Demo for you, in [INSTALLDIR], with an entry in the Start "
                  "menu. It needs no administrator rights. Class Demo is yours to use, copy and "
                  "change under the MIT licence:", 40, 40),
            LINE,
        ], "Install", "Cancel", [
            ("Install", "EndDialog", "Return", "1"),
            ("Cancel", "SpawnDialog", "CancelDlg", "1"),
        ], []),
        ("ProgressDlg", WIDTH, HEIGHT, VISIBLE, [
            button("Cancel", CANCEL_X, "Cancel"),
            heading("Installing Class Demo [ProductVersion]", "Installing", shown=False),
            heading("Removing Class Demo [ProductVersion]", "Removing", shown=False),
            words("Wait", "Please wait: this takes a few seconds."),
            ("ActionText", "Text", MARGIN, 90, TEXT_WIDTH, 10, SHOWN | ENABLED, ""),
            ("ProgressBar", "ProgressBar", MARGIN, 105, TEXT_WIDTH, 10, SHOWN | PROGRESS_95,
             "Progress done"),
            LINE,
        ], "Cancel", "Cancel", [
            ("Cancel", "SpawnDialog", "CancelDlg", "1"),
        ], [
            ("Installing", INSTALLING), ("Removing", REMOVING),
        ]),
        ("ExitDialog", WIDTH, HEIGHT, VISIBLE | MODAL, [
            button("Finish", NEXT_X, "&Finish"),
            heading("Class Demo [ProductVersion] is installed", "Installed", shown=False),
            words("StartIt", "Start it from the Start menu: Class Demo.", shown=False),
            heading("Class Demo is removed", "Removed", shown=False),
            words("NothingLeft", "Nothing of it is left on this computer.", shown=False),
            LINE,
        ], "Finish", "Finish", [
            ("Finish", "EndDialog", "Return", "1"),
        ], [
            ("Installed", INSTALLING), ("StartIt", INSTALLING),
            ("Removed", REMOVING), ("NothingLeft", REMOVING),
        ]),
        ("FatalError", WIDTH, HEIGHT, VISIBLE | MODAL, [
            button("Finish", NEXT_X, "&Finish"),
            heading("Setup ended with an error"),
            words("Description",
                  "An error stopped Setup, and Class Demo is as it was before. To see what "
                  "happened, run Setup again with a log:\n\n"
                  "msiexec /i classdemo-[ProductVersion]-win64.msi /l*v setup.log", 40, 60),
            LINE,
        ], "Finish", "Finish", [
            ("Finish", "EndDialog", "Exit", "1"),
        ], []),
        ("UserExit", WIDTH, HEIGHT, VISIBLE | MODAL, [
            button("Finish", NEXT_X, "&Finish"),
            heading("Setup was stopped"),
            words("Description",
                  "Setup stopped before it was done, and Class Demo is as it was before.", 40, 40),
            LINE,
        ], "Finish", "Finish", [
            ("Finish", "EndDialog", "Exit", "1"),
        ], []),
        ("CancelDlg", 260, 85, VISIBLE | MODAL, [
            ("No", "PushButton", 132, 57, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&No"),
            ("Yes", "PushButton", 72, 57, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&Yes"),
            ("Text", "Text", 48, 15, 194, 30, SHOWN | ENABLED,
             "Do you want to stop Setup? Class Demo will be left as it was before."),
        ], "No", "No", [
            ("No", "EndDialog", "Return", "1"),
            ("Yes", "EndDialog", "Exit", "1"),
        ], []),
        # Windows Installer shows only the buttons that the message asks for, and lays them out.
        ("ErrorDlg", 270, 105, VISIBLE | MODAL | ERROR, [
            ("O", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "OK"),
            ("C", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "Cancel"),
            ("R", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&Retry"),
            ("I", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&Ignore"),
            ("A", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&Abort"),
            ("Y", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&Yes"),
            ("N", "PushButton", 100, 80, BUTTON_WIDTH, BUTTON_HEIGHT, SHOWN | ENABLED, "&No"),
            ("ErrorText", "Text", 48, 15, 205, 60, SHOWN | ENABLED, ""),
        ], "O", "C", [
            (name, "EndDialog", "Error" + answer, "1") for name, answer in
            [("O", "Ok"), ("C", "Cancel"), ("R", "Retry"), ("I", "Ignore"), ("A", "Abort"),
             ("Y", "Yes"), ("N", "No")]
        ], []),
    ]


# Where each page comes in the user interface's sequence: the last three end it, after success,
# after the user stopped it, after an error.
SEQUENCE = [
    ("ExitDialog", None, -1),
    ("UserExit", None, -2),
    ("FatalError", None, -3),
    ("WelcomeDlg", "NOT Installed", 1230),
    ("ProgressDlg", None, 1280),
]
# What the progress page shows as the installer goes.
EVENTS = [
    ("ProgressDlg", "ActionText", "ActionText", "Text"),
    ("ProgressDlg", "ProgressBar", "SetProgress", "Progress"),
]


def rich_text(text):
    """Plain text as the rich text that a scrolling text control shows: its paragraphs, in the
    pages' font."""
    def escaped(paragraph):
        out = []
        for character in " ".join(paragraph.split()):
            if character in "\\{}":
                out.append("\\" + character)
            elif ord(character) < 128:
                out.append(character)
            else:
                out.append(f"\\u{ord(character)}?")
        return "".join(out)
    paragraphs = [escaped(p) for p in text.replace("\r\n", "\n").split("\n\n") if p.strip()]
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\fs16 " + "\\par\\par ".join(
        paragraphs) + "}"


def record(values):
    """The values (integers, texts, or None for none) as a record for a query's markers."""
    made = Libmsi.Record.new(len(values))
    for field, value in enumerate(values, start=1):
        if isinstance(value, int):
            made.set_int(field, value)
        elif value is not None:
            made.set_string(field, value)
    return made


def insert(database, table, columns, *rows):
    marks = ", ".join("?" * len(columns))
    names = ", ".join(f"`{c}`" for c in columns)
    query = Libmsi.Query.new(database, f"INSERT INTO `{table}` ({names}) VALUES ({marks})")
    for row in rows:
        query.execute(record(row))
    query.close()


def add_pages(database, licence):
    """Writes the pages, with LICENCE (plain text) on the welcome page, into DATABASE."""
    for create in TABLES.values():
        Libmsi.Query.new(database, create).execute(None)
    insert(database, "TextStyle", ["TextStyle", "FaceName", "Size", "Color", "StyleBits"],
           *STYLES)
    insert(database, "Property", ["Property", "Value"], *PROPERTIES)
    for name, width, height, attributes, controls, default, cancel, events, shown_if in pages(
            rich_text(licence)):
        insert(database, "Dialog", ["Dialog", "HCentering", "VCentering", "Width", "Height",
                                    "Attributes", "Title", "Control_First", "Control_Default",
                                    "Control_Cancel"],
               (name, 50, 50, width, height, attributes, TITLE, controls[0][0], default, cancel))
        # The tab order goes round the controls that take the focus.
        focusable = [c[0] for c in controls if c[1] in ("PushButton", "ScrollableText")]
        following = dict(zip(focusable, focusable[1:] + focusable[:1]))
        insert(database, "Control", ["Dialog_", "Control", "Type", "X", "Y", "Width", "Height",
                                     "Attributes", "Text", "Control_Next"],
               *[(name, *control, following.get(control[0])) for control in controls])
        insert(database, "ControlEvent",
               ["Dialog_", "Control_", "Event", "Argument", "Condition", "Ordering"],
               *[(name, *event, order) for order, event in enumerate(events, start=1)])
        insert(database, "ControlCondition", ["Dialog_", "Control_", "Action", "Condition"],
               *[(name, control, "Show", condition) for control, condition in shown_if])
    insert(database, "InstallUISequence", ["Action", "Condition", "Sequence"], *SEQUENCE)
    insert(database, "EventMapping", ["Dialog_", "Control_", "Event", "Attribute"], *EVENTS)
