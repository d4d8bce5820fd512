#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Makes the program's own face, Velbrask Sans, from Debian's Liberation Sans 2
(fonts-liberation2), and its licence text. Both windows carry the face so that
the layout, drawn for the Windows sans metrics, looks the same on a system that
lacks that face.

The face keeps Liberation's outlines, metrics and hinting, and only the
characters the program shows: Basic Latin, Cyrillic and common punctuation.
It has no layout tables (GDEF, GPOS, GSUB, kern): the designed face had no
kerning, and Wine 8's text shaping reads past the end of Liberation's mark
positioning while laying out Cyrillic. The Open Font License reserves the name
Liberation for the original, so the modified version is renamed.

Needs python3-fonttools. Writes VelbraskSans-Regular.ttf and OFL.txt."""
import re
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = Path("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")
SOURCE_COPYRIGHT = Path("/usr/share/doc/fonts-liberation2/copyright")
FAMILY = "Velbrask Sans"
POSTSCRIPT = "VelbraskSans-Regular"

CHARACTERS = [
    *range(0x20, 0x7F),                    # Basic Latin
    0xA0, 0xAB, 0xBB,                      # no-break space, guillemets
    *range(0x400, 0x460),                  # Cyrillic
    0x2013, 0x2014, 0x2026,                # dashes, ellipsis
    0x2018, 0x2019, 0x201C, 0x201D, 0x201E,  # quotes
    0x2116,                                # numero sign
]
LAYOUT_TABLES = ["GDEF", "GPOS", "GSUB", "kern", "FFTM"]


def make_face(target):
    options = subset.Options()
    options.drop_tables += LAYOUT_TABLES
    options.layout_features = []
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.recalc_timestamp = False       # the same bytes from every run
    face = TTFont(SOURCE)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(face)

    version = face["name"].getDebugName(5)
    names = {
        0: face["name"].getDebugName(0) + "\nModified by the Velbrask developers.",
        1: FAMILY,
        2: "Regular",
        3: f"{FAMILY} Regular; {version}",
        4: FAMILY,
        5: version,
        6: POSTSCRIPT,
        10: f"{FAMILY} is a subset of Liberation Sans {version.split()[-1]} "
            "made for the Velbrask program, without layout tables.",
        13: face["name"].getDebugName(13),
        14: face["name"].getDebugName(14),
    }
    face["name"].names = []
    for name_id, text in names.items():
        face["name"].setName(text, name_id, 3, 1, 0x409)
    face["OS/2"].fsType = 0                # installable embedding, as the original
    # Windows picks a face for a character set by these bits: Western and Cyrillic.
    face["OS/2"].ulCodePageRange1 = 1 << 0 | 1 << 2
    face["OS/2"].ulCodePageRange2 = 0
    face.save(target)


def write_licence(target):
    """The Open Font License as Debian ships it with the original face."""
    text = SOURCE_COPYRIGHT.read_text(encoding="utf-8")
    stanza = re.search(r"^Files: \*\nCopyright:\n((?: .*\n)+)License: SIL-OFL-1.1\n((?: .*\n)+)", text, re.M)
    copyrights = "".join(line.strip() + "\n" for line in stanza.group(1).splitlines())
    licence = "\n".join("" if line == " ." else line[1:] for line in stanza.group(2).splitlines()).strip()
    # Debian's copy lost the dashes of the definition of a Modified Version.
    licence = licence.replace("substituting ? in part or in whole ?", "substituting \u2014 in part or in whole \u2014")
    target.write_text(f"{FAMILY}, a modified version of Liberation Sans 2.\n\n{copyrights}"
                      "Copyright (c) The Velbrask developers, for the modifications.\n\n" + licence + "\n",
                      encoding="utf-8")


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    make_face(here / f"{POSTSCRIPT}.ttf")
    write_licence(here / "OFL.txt")
