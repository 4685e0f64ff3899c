#!/usr/bin/env python3
"""Writes the program's message catalogs as a Windows resource script: a string table for
English, whose strings are the catalogs' English wordings, and one for each language, its
translations under the same numbers, 1 upwards. The Windows program finds a wording by its
English and shows the string of the user's language with that number.

    resource_script.py OUTPUT CATALOG...

where each CATALOG is <language>.po."""

import os
import sys

# Each catalog's language as Windows names it.
LANGUAGES = {
    "en": ("LANG_ENGLISH", "SUBLANG_ENGLISH_US"),
    "ko": ("LANG_KOREAN", "SUBLANG_KOREAN"),
}

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquoted(line, path):
    """The text of one quoted piece of a catalog's string."""
    if len(line) < 2 or not (line.startswith('"') and line.endswith('"')):
        sys.exit(f"{path}: not a quoted string: {line}")
    text, body, i = "", line[1:-1], 0
    while i < len(body):
        if body[i] == "\\":
            text += ESCAPES[body[i + 1]]
            i += 2
        else:
            text += body[i]
            i += 1
    return text


def translations(path):
    """Each entry of the catalog as (English, translation), the header, fuzzy entries and
    untranslated ones left out."""
    entries, fields, fuzzy, last = [], {}, False, None

    def close():
        if "msgid" in fields and fields["msgid"] and fields.get("msgstr") and not fuzzy:
            entries.append((fields["msgid"], fields["msgstr"]))

    with open(path, encoding="utf-8") as catalog:
        for line in map(str.strip, catalog):
            if not line:
                close()
                fields, fuzzy, last = {}, False, None
            elif line.startswith("#,"):
                fuzzy = "fuzzy" in line
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                fields[last] += unquoted(line, path)
            else:
                keyword, _, rest = line.partition(" ")
                if keyword not in ("msgid", "msgstr"):
                    sys.exit(f"{path}: {keyword} is not used in the program's catalogs")
                last = keyword
                fields[keyword] = unquoted(rest, path)
    close()
    return entries


def resource_text(text):
    """A wide string literal of a resource script: quotes doubled, and every character
    outside printable ASCII, and a hex digit right after one, as its \\x code."""
    out, escaped = "", False
    units = text.encode("utf-16-le")
    for code in (units[i] | units[i + 1] << 8 for i in range(0, len(units), 2)):
        char = chr(code)
        if char == '"':
            out, escaped = out + '""', False
        elif char == "\\":
            out, escaped = out + "\\\\", False
        elif 0x20 <= code < 0x7F and not (escaped and char in "0123456789abcdefABCDEF"):
            out, escaped = out + char, False
        else:
            out, escaped = out + f"\\x{code:04X}", True
    return f'L"{out}"'


def table(language, strings):
    primary, sub = LANGUAGES[language]
    lines = [f"LANGUAGE {primary}, {sub}", "STRINGTABLE", "BEGIN"]
    lines += [f"    {number}, {resource_text(text)}" for number, text in strings]
    return "\n".join(lines + ["END", ""])


def main(output, *catalogs):
    languages = {os.path.basename(path)[:-len(".po")]: translations(path) for path in catalogs}
    unknown = sorted(set(languages) - set(LANGUAGES))
    if unknown:
        sys.exit(f"no Windows language is known here for {', '.join(unknown)}: add it to LANGUAGES")
    english = []
    for entries in languages.values():
        english += [wording for wording, _ in entries if wording not in english]
    numbers = {wording: number for number, wording in enumerate(english, start=1)}
    parts = ["// Made from the catalogs of po/ by po/resource_script.py.", "#include <winresrc.h>",
             "", table("en", [(numbers[wording], wording) for wording in english])]
    for language, entries in sorted(languages.items()):
        parts.append(table(language, [(numbers[wording], text) for wording, text in entries]))
    with open(output, "w", encoding="ascii", newline="\n") as script:
        script.write("\n".join(parts))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
