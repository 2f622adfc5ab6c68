#!/usr/bin/env python3
"""Draws the picture of the browse buttons into this folder."""

from pathlib import Path

from draw_host import AMBER, GOLD
from imaging import draw, gradient, write_bmp


def folder(c):
    c.rect(0, 0, 6, 3, AMBER, radius=1)
    c.box(0, 2, 13, 11, gradient(0xFFE794, GOLD, 2, 11), AMBER, radius=1)


if __name__ == "__main__":
    write_bmp(Path(__file__).parent / "browse.bmp", draw(folder, 13, 11))
