#!/usr/bin/env python3
"""Draws the cursor of the colour page's sample panel into this folder."""

from pathlib import Path

from imaging import Canvas, write_cur

WHITE, BLACK = 0xFFFFFF, 0x000000


def main():
    c = Canvas(32, 32)
    for left, top in ((6, 1), (9, 6), (12, 7), (15, 8)):  # the fingers
        c.rect(left, top, left + 2, 12, WHITE)
    c.polygon([(6, 10), (17, 10), (17, 16), (15, 21), (7, 21), (1, 12), (1, 10), (3, 10), (6, 14)], WHITE)
    c.outline(BLACK)
    write_cur(Path(__file__).parent / "pointing_hand.cur", c, 6, 0)


if __name__ == "__main__":
    main()
