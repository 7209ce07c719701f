"""Outlines in twips, y downward, and the recipes that put them together (see data/fonts/shapes.txt)."""

import re

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, replayRecording
from fontTools.ttLib import TTFont

SIDE_BEARING = 14
SOURCE_EM = 480  # 0.8 of the em of a 30-point font

PART = re.compile(r'(?P<source>"[^"]+"|\S+)'
                  r'(?:\s+(?P<x>-|\d+)\s+(?P<y>\d+))?'
                  r'(?:\s+\*(?P<sx>[\d.]+)(?:x(?P<sy>[\d.]+))?)?')


def read_table(path):
    """The rows of a table of cells separated by "|", without its comments and empty lines."""
    lines = (line.strip() for line in path.read_text(encoding="utf-8").splitlines())
    return [[cell.strip() for cell in line.split("|")] for line in lines if line and not line.startswith("#")]


class Figure:
    """Any number of contours, as the calls that draw them with a pen."""

    def __init__(self, strokes=()):
        self.strokes = list(strokes)

    def __add__(self, other):
        return Figure(self.strokes + other.strokes)

    def draw(self, pen):
        replayRecording(self.strokes, pen)

    def mapped(self, sx=1, sy=1, dx=0, dy=0):
        return Figure((call, tuple(point and (point[0] * sx + dx, point[1] * sy + dy) for point in points))
                      for call, points in self.strokes)

    def bounds(self):
        """Left, top, right and bottom of the ink."""
        pen = BoundsPen(None)
        self.draw(pen)
        return pen.bounds or (0, 0, 0, 0)

    def centred(self, x):
        left, _, right, _ = self.bounds()
        return self.mapped(dx=x - (left + right) / 2)

    def from_left(self, x):
        return self.mapped(dx=x - self.bounds()[0])

    def standing(self, y):
        return self.mapped(dy=y - self.bounds()[3])

    def hanging(self, y):
        return self.mapped(dy=y - self.bounds()[1])


class Workshop:
    """Makes figures from recipes, and keeps them by name for the recipes that follow."""

    def __init__(self, source_path):
        font = TTFont(source_path)
        self._glyphs = font.getGlyphSet()
        self._glyph_names = font.getBestCmap()
        self._scale = SOURCE_EM / font["head"].unitsPerEm
        self.figures = {}

    def define(self, name, recipe):
        if name in self.figures:
            raise ValueError(f'"{name}" is defined twice')
        parts = [part.strip() for part in recipe.split(";") if part.strip()]
        self.figures[name] = sum(map(self._part, parts), Figure())
        return self.figures[name]

    def _part(self, text):
        part = PART.fullmatch(text)
        if not part:
            raise ValueError(f'"{text}" is not a part of a recipe')
        source = part["source"]
        is_text = source.startswith('"')
        if is_text:
            figure = self._set(source.strip('"'))
        elif source.startswith("U+"):
            figure = self._set(chr(int(source[2:], 16)))
        else:
            figure = self.figures[source]
        if part["sx"]:
            figure = figure.mapped(float(part["sx"]), float(part["sy"] or part["sx"]))
        if part["x"]:
            figure = figure.from_left(SIDE_BEARING) if part["x"] == "-" else figure.centred(int(part["x"]))
            figure = figure.mapped(dy=int(part["y"])) if is_text else figure.standing(int(part["y"]))
        return figure

    def _set(self, text):
        """The text in the source font, on the baseline y = 0."""
        line, x = Figure(), 0
        for character in text:
            glyph = self._glyphs[self._glyph_names[ord(character)]]
            pen = DecomposingRecordingPen(self._glyphs)
            glyph.draw(pen)
            line += Figure(pen.value).mapped(self._scale, -self._scale, dx=x)
            x += glyph.width * self._scale
        return line
