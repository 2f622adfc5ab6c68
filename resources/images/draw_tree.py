#!/usr/bin/env python3
"""Draws the folders and the boxes of the directory tree into this folder."""

from pathlib import Path

from draw_host import AMBER, GOLD
from imaging import draw, gradient, strip, write_bmp

TRANSPARENT = 0xFFFFFF
FRONT = gradient(0xFFE794, GOLD, 2, 12)


def closed_folder(c):
    c.rect(1, 0, 7, 3, AMBER, radius=1)
    c.box(1, 2, 15, 12, FRONT, AMBER, radius=1)


def open_folder(c):
    c.rect(0, 0, 6, 3, AMBER, radius=1)
    c.rect(0, 2, 13, 12, AMBER, radius=1)
    c.polygon([(3, 4), (16, 4), (13, 12), (0, 12)], AMBER)
    c.polygon([(4, 5), (14.7, 5), (12.3, 11), (1.6, 11)], FRONT)


def minus(c):
    c.box(0, 0, 9, 9, 0xF8F8F8, 0x808080)
    c.rect(2, 4, 7, 5, 0x000000)


def plus(c):
    minus(c)
    c.rect(4, 2, 5, 7, 0x000000)


if __name__ == "__main__":
    here = Path(__file__).parent
    write_bmp(here / "tree_folders.bmp", strip([draw(p, 16, 12) for p in (closed_folder, open_folder)]), TRANSPARENT)
    write_bmp(here / "tree_boxes.bmp", strip([draw(p, 9, 9) for p in (plus, minus)]), TRANSPARENT)
