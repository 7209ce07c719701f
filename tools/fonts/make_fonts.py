"""Builds the three notation fonts from their recipes.

Usage: make_fonts.py SYMBOLA RECIPE_FOLDER LIB_FOLDER INK_TABLE

INK_TABLE receives the outline of every neume-font glyph in columns, by which signs are set on their neumes.
"""

import shutil
import sys
from collections import namedtuple
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.basePen import BasePen
from fontTools.pens.ttGlyphPen import TTGlyphPen

from figures import SIDE_BEARING, Figure, Workshop, read_table

Glyph = namedtuple("Glyph", "figure advance")
Face = namedtuple("Face", "family em ascent descent")  # in twips, at the size that the recipes are written for

NEUMES = Face("Kelvora", em=600, ascent=510, descent=150)
MARTYRIAE = Face("Ostrani", em=600, ascent=510, descent=150)
STAFF = Face("NOTES", em=280, ascent=700, descent=300)

UNITS_PER_TWIP = 4
CODES = range(32, 256)
PRIVATE_USE = 0xF000
FIXED_DATE = 3_800_000_000  # seconds since 1904: every build gives the same bytes

MARTYRIA_WIDTH = 400
UPPER_FOOT = 372  # the upper half of a martyria stands here ...
LOWER_HEAD = 404  # ... and the lower half hangs from here
LONE_LETTER_FOOT = 505
LOW_ZO = 7
INK_COLUMN = 12


def recipe_glyphs(workshop, table):
    glyphs = {}
    for code, name, recipe, *advance in read_table(table):
        figure = workshop.define(name, recipe)
        if code == "-":
            continue
        if int(code) in glyphs:
            raise ValueError(f"{table.name}: code {code} is used twice")
        glyphs[int(code)] = Glyph(figure, int(advance[0]) if advance else round(figure.bounds()[2]) + SIDE_BEARING)
    return glyphs


def with_primes(letter, prime, count):
    _, top, right, _ = letter.bounds()
    return sum((prime.from_left(right + 10 + 36 * n).hanging(top - 30) for n in range(count)), letter)


def martyria_glyphs(shapes, table):
    figures = {}
    for degree, letter, primes, *signs in read_table(table):
        degree = int(degree)
        letter = with_primes(shapes[letter].centred(MARTYRIA_WIDTH / 2), shapes["prime"], int(primes))
        figures[38 + degree] = letter.hanging(LOWER_HEAD) if degree < LOW_ZO else letter.standing(UPPER_FOOT)
        figures[215 + degree] = letter.standing(LONE_LETTER_FOOT)
        for scale, name in enumerate(signs, start=2):
            sign = shapes[name].centred(MARTYRIA_WIDTH / 2)
            code = 22 * scale + 16 + degree + (scale > 4)
            figures[code] = sign.standing(UPPER_FOOT) if degree < LOW_ZO else sign.hanging(LOWER_HEAD)
    return {code: Glyph(figure, MARTYRIA_WIDTH) for code, figure in figures.items()}


def write_font(face, glyphs, blank_advance, folder):
    """Every code gets a glyph, if only a blank one, so that no other font is asked to stand in."""
    blank = Glyph(Figure(), blank_advance)
    named = {".notdef": blank} | {f"uni{PRIVATE_USE + code:X}": glyphs.get(code, blank) for code in CODES}
    outlines = {}
    for name, glyph in named.items():
        pen = TTGlyphPen(None)
        glyph.figure.mapped(UNITS_PER_TWIP, -UNITS_PER_TWIP, dy=face.ascent * UNITS_PER_TWIP).draw(pen)
        outlines[name] = pen.glyph()

    ascent, descent = face.ascent * UNITS_PER_TWIP, face.descent * UNITS_PER_TWIP
    builder = FontBuilder(face.em * UNITS_PER_TWIP)
    builder.updateHead(created=FIXED_DATE, modified=FIXED_DATE)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(named))
    builder.setupCharacterMap({PRIVATE_USE + code: f"uni{PRIVATE_USE + code:X}" for code in CODES})
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics({name: (glyph.advance * UNITS_PER_TWIP, getattr(outlines[name], "xMin", 0))
                                    for name, glyph in named.items()})
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    builder.setupNameTable({"familyName": face.family, "styleName": "Regular", "fullName": face.family,
                            "psName": face.family, "uniqueFontIdentifier": f"Zentrova {face.family}",
                            "version": "Version 1.0",
                            "copyright": "Outlines from Symbola, copyright George Douros. Free for any use."})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0, usWinAscent=ascent,
                     usWinDescent=descent, fsType=0, fsSelection=0x40, ulCodePageRange1=1)
    builder.setupPost()
    builder.save(folder / f"{face.family}.ttf")


class ColumnPen(BasePen):
    """Finds the top and the bottom of the ink in every column."""

    SAMPLES = 64

    def __init__(self):
        super().__init__(None)
        self.columns = {}
        self._start = None

    def _moveTo(self, point):
        self._start = point

    def _lineTo(self, end):
        self._curveToOne(self._getCurrentPoint(), end, end)

    def _closePath(self):
        self._lineTo(self._start)

    def _curveToOne(self, first, second, end):
        points = (self._getCurrentPoint(), first, second, end)
        for step in range(self.SAMPLES + 1):
            t = step / self.SAMPLES
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            x, y = (round(sum(w * point[axis] for w, point in zip(weights, points))) for axis in (0, 1))
            column = x - x % INK_COLUMN
            top, bottom = self.columns.get(column, (y, y))
            self.columns[column] = (min(top, y), max(bottom, y))


def write_ink(glyphs, path):
    lines = ["# code | advance | for each column: its left, and the top and the bottom of its ink"]
    for code, glyph in sorted(glyphs.items()):
        pen = ColumnPen()
        glyph.figure.draw(pen)
        columns = "  ".join(f"{x} {top} {bottom}" for x, (top, bottom) in sorted(pen.columns.items()))
        lines.append(f"{code} | {glyph.advance} | {columns}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main(symbola, recipes, lib, ink_table):
    workshop = Workshop(symbola)
    for name, recipe in read_table(recipes / "shapes.txt"):
        workshop.define(name, recipe)
    folder = lib / "Fonts"
    folder.mkdir(parents=True, exist_ok=True)

    neumes = recipe_glyphs(workshop, recipes / "Kelvora.txt")
    write_font(NEUMES, neumes, neumes[ord(" ")].advance, folder)
    write_ink(neumes, ink_table)
    write_font(MARTYRIAE, martyria_glyphs(workshop.figures, recipes / "Ostrani.txt"), MARTYRIA_WIDTH, folder)
    write_font(STAFF, recipe_glyphs(workshop, recipes / "NOTES.txt"), STAFF.em // 2, folder)
    shutil.copyfile(recipes / "Credits.txt", lib / "Credits.txt")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
