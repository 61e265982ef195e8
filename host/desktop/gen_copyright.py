#!/usr/bin/env python3
"""Writes the Debian package's copyright file (machine-readable format) from the licence
files committed beside what they cover: gen_copyright.py <source folder> <output file>."""

import sys
from pathlib import Path

HEADER = """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Zelmor Tarvo
Upstream-Contact: Zelmor <support@zelmortarvo.com>
Source: https://zelmortarvo.com

Files: *
Copyright: 2026 Zelmor
License: LicenseRef-proprietary
 Zelmor Tarvo is the software of Zelmor, used under its End User License Agreement,
 which the application shows under Settings, Legal documents.
 .
 The components below keep their own licences, which the application lists under
 Settings, About, Open-source licenses too.
"""

# What each licence file covers, its holders as the file names them, and the licence's
# short name; the file's whole text follows.
COVERED = [
    ("app/assets/sounds/*", "2026 the Zelmor Tarvo authors", "CC0-1.0",
     "app/assets/sounds/LICENSE.txt"),
    ("zmkit/assets/fonts/AtkinsonHyperlegible-*", "2020 Braille Institute of America, Inc.",
     "OFL-1.1", "zmkit/assets/fonts/AtkinsonHyperlegible-OFL.txt"),
    ("zmkit/assets/fonts/JetBrainsMono-*", "2020 JetBrains s.r.o.", "Apache-2.0",
     "zmkit/assets/fonts/JetBrainsMono-LICENSE.txt"),
    ("zmkit/assets/fonts/Lucide*", "2026 Lucide Icons and Contributors", "ISC",
     "zmkit/assets/fonts/Lucide-LICENSE.txt"),
    ("zmkit/assets/fonts/SpaceGrotesk-*", "2020 The Space Grotesk Project Authors", "OFL-1.1",
     "zmkit/assets/fonts/SpaceGrotesk-OFL.txt"),
]


def indented(text):
    """The text as a field's continuation lines: one space in front, "." for a blank line."""
    lines = [line.rstrip() for line in text.strip("\n").splitlines()]
    return "\n".join(" " + line if line else " ." for line in lines)


# Licences whose whole text Debian keeps in /usr/share/common-licenses: the file's notice
# (its first paragraph) and a pointer there take the place of the text.
COMMON_LICENCES = {"Apache-2.0"}


def licence_text(licence, text):
    if licence not in COMMON_LICENCES:
        return text
    notice = text.strip("\n").split("\n\n")[0].replace(" (full text below)", "")
    return (f"{notice}\n\nOn Debian systems, the complete text of the licence can be found in\n"
            f"/usr/share/common-licenses/{licence}.")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, output = Path(argv[1]), Path(argv[2])
    paragraphs = [HEADER]
    for files, holders, licence, path in COVERED:
        text = (source / path).read_text(encoding="utf-8")
        paragraphs.append(f"Files: {files}\nCopyright: {holders}\nLicense: {licence}\n"
                          f"{indented(licence_text(licence, text))}\n")
    output.write_text("\n".join(paragraphs), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
