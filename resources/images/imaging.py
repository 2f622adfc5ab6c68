"""A small drawing surface and writers for the image files that Windows resources use.

Needs nothing but the standard library. Colours are 0xRRGGBB. Coordinates lie between pixels, so shapes with
whole-number edges come out crisp and all others are anti-aliased.
"""

import math
import struct
import zlib
from pathlib import Path

MASK_COLOUR = 0xC0C0C0  # what toolbars and picture buttons treat as transparent
_SAMPLES = [((i + 0.5) / 4, (j + 0.5) / 4) for i in range(4) for j in range(4)]
_CLEAR = (0, 0, 0, 0)


def _channels(colour):
    return colour >> 16, colour >> 8 & 255, colour & 255


def gradient(top_colour, bottom_colour, top, bottom):
    """A paint, usable in place of a colour, that fades between two heights."""

    def paint(y):
        share = min(1, max(0, (y - top) / (bottom - top)))
        return tuple(a + (b - a) * share for a, b in zip(_channels(top_colour), _channels(bottom_colour)))

    return paint


class Canvas:
    """A transparent image of width by height pixels; one drawing unit is `scale` pixels."""

    def __init__(self, width, height, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.rows = [[_CLEAR] * width for _ in range(height)]

    def fill(self, bounds, inside, paint):
        """Paints the points within bounds (left, top, right, bottom) for which inside(x, y) holds."""
        left, top, right, bottom = (edge * self.scale for edge in bounds)
        for y in range(max(0, math.floor(top)), min(self.height, math.ceil(bottom))):
            colour = paint((y + 0.5) / self.scale) if callable(paint) else _channels(paint)
            for x in range(max(0, math.floor(left)), min(self.width, math.ceil(right))):
                hits = sum(inside((x + dx) / self.scale, (y + dy) / self.scale) for dx, dy in _SAMPLES)
                self._blend(x, y, colour, hits / len(_SAMPLES))

    def rect(self, left, top, right, bottom, paint, radius=0):
        def inside(x, y):
            dx = max(left + radius - x, x - right + radius, 0)
            dy = max(top + radius - y, y - bottom + radius, 0)
            return math.hypot(dx, dy) <= radius

        self.fill((left, top, right, bottom), inside, paint)

    def box(self, left, top, right, bottom, paint, border, radius=0):
        """A rectangle with a border one unit wide."""
        self.rect(left, top, right, bottom, border, radius)
        self.rect(left + 1, top + 1, right - 1, bottom - 1, paint, max(0, radius - 1))

    def disc(self, x, y, radius, paint):
        self.rect(x - radius, y - radius, x + radius, y + radius, paint, radius)

    def arc(self, x, y, radius, width, paint, start=0, end=360):
        """Part of a ring, in degrees clockwise from the top."""

        def inside(px, py):
            angle = math.degrees(math.atan2(px - x, y - py))
            return abs(math.hypot(px - x, py - y) - radius) <= width / 2 and (angle - start) % 360 <= end - start

        reach = radius + width
        self.fill((x - reach, y - reach, x + reach, y + reach), inside, paint)

    def line(self, x1, y1, x2, y2, width, paint):
        """A stroke with round ends."""

        def inside(x, y):
            along = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / ((x2 - x1) ** 2 + (y2 - y1) ** 2)
            along = min(1, max(0, along))
            return math.hypot(x - x1 - along * (x2 - x1), y - y1 - along * (y2 - y1)) <= width / 2

        self.fill((min(x1, x2) - width, min(y1, y2) - width, max(x1, x2) + width, max(y1, y2) + width), inside, paint)

    def polygon(self, points, paint):
        edges = list(zip(points, points[1:] + points[:1]))

        def inside(x, y):
            crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                            for (ax, ay), (bx, by) in edges)
            return crossings % 2 == 1

        xs, ys = zip(*points)
        self.fill((min(xs), min(ys), max(xs), max(ys)), inside, paint)

    def outline(self, colour):
        """Surrounds everything drawn so far with one pixel of the colour."""
        drawn = {(x, y) for y, row in enumerate(self.rows) for x, pixel in enumerate(row) if _is_solid(pixel)}
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) not in drawn and any((x + i, y + j) in drawn for i in (-1, 0, 1) for j in (-1, 0, 1)):
                    self.rows[y][x] = (*_channels(colour), 255)

    def _blend(self, x, y, colour, cover):
        if cover == 0:
            return
        *old, old_alpha = self.rows[y][x]
        below = old_alpha / 255 * (1 - cover)
        alpha = cover + below
        mixed = (round((new * cover + was * below) / alpha) for new, was in zip(colour, old))
        self.rows[y][x] = (*mixed, round(alpha * 255))


def draw(painter, width, height, scale=1):
    """A new canvas on which painter(canvas) has drawn."""
    canvas = Canvas(width, height, scale)
    painter(canvas)
    return canvas


def strip(images):
    """Images of one height side by side, as a toolbar or an image list wants them."""
    result = Canvas(sum(image.width for image in images), images[0].height)
    result.rows = [sum(rows, []) for rows in zip(*(image.rows for image in images))]
    return result


def write_bmp(path, image, background=MASK_COLOUR):
    """A 24-bit bitmap in which the pixels that are less than half covered have the background colour."""
    bits = _bitmap_rows(image, lambda row: b"".join(
        bytes(reversed(pixel[:3] if _is_solid(pixel) else _channels(background))) for pixel in row))
    info = _info_header(image.width, image.height, 24)
    offset = 14 + len(info)
    Path(path).write_bytes(struct.pack("<2sI4xI", b"BM", offset + len(bits), offset) + info + bits)


def write_ico(path, images):
    """An icon with one true-colour entry for each image."""
    _write_directory(path, 1, [(image, 1, 32, _png(image) if image.width >= 256 else _icon_bitmap(image))
                               for image in images])


def write_cur(path, image, hot_x, hot_y):
    """A black-and-white cursor."""
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    white = _bit_plane(image, lambda pixel: _is_solid(pixel) and pixel[1] >= 128)
    data = _info_header(image.width, image.height * 2, 1) + palette + white + _transparency(image)
    _write_directory(path, 2, [(image, hot_x, hot_y, data)])


def _is_solid(pixel):
    return pixel[3] >= 128


def _info_header(width, height, depth):
    return struct.pack("<IiiHH24x", 40, width, height, 1, depth)


def _bitmap_rows(image, encode):
    """Rows as a bitmap stores them: bottom first, each padded to four bytes."""
    return b"".join(data + bytes(-len(data) % 4) for data in map(encode, reversed(image.rows)))


def _bit_plane(image, is_set):
    return _bitmap_rows(image, lambda row: bytes(
        sum(is_set(pixel) << 7 - bit for bit, pixel in enumerate(row[x:x + 8])) for x in range(0, len(row), 8)))


def _transparency(image):
    return _bit_plane(image, lambda pixel: not _is_solid(pixel))


def _icon_bitmap(image):
    bits = _bitmap_rows(image, lambda row: b"".join(bytes((b, g, r, a)) for r, g, b, a in row))
    return _info_header(image.width, image.height * 2, 32) + bits + _transparency(image)


def _png(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + b"".join(map(bytes, row)) for row in image.rows)
    header = struct.pack(">IIBB3x", image.width, image.height, 8, 6)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def _write_directory(path, kind, entries):
    """Icons and cursors share a container; its two free fields are planes and depth, or the hot spot."""
    directory = struct.pack("<HHH", 0, kind, len(entries))
    offset = len(directory) + 16 * len(entries)
    for image, first, second, data in entries:
        directory += struct.pack("<BB2xHHII", image.width % 256, image.height % 256, first, second, len(data), offset)
        offset += len(data)
    Path(path).write_bytes(directory + b"".join(data for *_, data in entries))
