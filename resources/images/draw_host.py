#!/usr/bin/env python3
"""Draws the program's icons, its toolbar and the splitter cursors into this folder."""

from pathlib import Path

from imaging import Canvas, draw, gradient, strip, write_bmp, write_cur, write_ico

HERE = Path(__file__).parent

INK, PAPER, GREY, STEEL = 0x37424E, 0xFFFFFF, 0x8E9AA8, 0xDDE3EA
NAVY, BLUE, SKY, CYAN = 0x0B2A78, 0x1F6FD6, 0xCFE8FF, 0x4FE0F0
GOLD, AMBER, GREEN, RED = 0xFFD54A, 0xB9801A, 0x1E9E48, 0xD5352B


# Icons, on a grid of 16 by 16 units

def program_icon(c):
    c.rect(0, 1, 16, 15, gradient(0x4C9BF5, 0x1748B0, 1, 15), radius=2)
    small = c.scale < 2
    for left, colours in ((1, (CYAN, PAPER, CYAN, CYAN)), (8.5, (CYAN, GOLD, GOLD, CYAN))):
        left, right = (round(left + 0.1), round(left + 0.1) + 6) if small else (left, left + 6.5)
        c.rect(left, 3, right, 14, gradient(0x081F5E, NAVY, 3, 14), radius=0 if small else 1)
        for row, (colour, length) in enumerate(zip(colours, (3, 4, 4, 2) if small else (3.5, 4, 4.5, 2.5))):
            top = 5 + 2 * row if small else 4.5 + 2.5 * row
            if colour == PAPER and not small:
                c.rect(left + 0.5, top - 0.5, right - 0.5, top + 1.5, CYAN, radius=0.5)
                colour = NAVY
            c.rect(left + 1, top, left + 1 + length, top + 1, colour, radius=0 if small else 0.5)


def folder_icon(c):
    c.rect(1, 2, 8, 6, AMBER, radius=1)
    c.box(1, 4, 15, 14, gradient(0xFFE794, GOLD, 4, 14), AMBER, radius=1)


def page(c, left, top, right, bottom, lines=GREY):
    c.box(left, top, right, bottom, PAPER, INK)
    for y in range(top + 2, bottom - 2, 2):
        c.rect(left + 2, y, right - 2, y + 1, lines)


def magnifier(c, x, y, radius):
    c.line(x + radius * 0.8, y + radius * 0.8, 14.3, 13.5, 2.4, AMBER)
    c.disc(x, y, radius, INK)
    c.disc(x, y, radius - 1.2, SKY)


def view(c):
    page(c, 1, 0, 11, 13)
    magnifier(c, 9, 8, 4)


def edit(c):
    page(c, 1, 1, 11, 14)
    c.line(8.5, 9.5, 14, 4, 3.8, AMBER)
    c.line(8.5, 9.5, 14, 4, 2, GOLD)
    c.polygon([(5.5, 12.5), (6.5, 8.8), (9.2, 11.5)], INK)


# Toolbar images, 16 by 15 pixels

def cross(c, x, y, reach, width):
    c.line(x - reach, y - reach, x + reach, y + reach, width, RED)
    c.line(x - reach, y + reach, x + reach, y - reach, width, RED)


def network_drive(c):
    c.box(0, 3, 14, 9, STEEL, INK, radius=1)
    c.rect(10, 6, 12, 7, GREEN)
    c.rect(6, 9, 8, 12, INK)
    c.rect(0, 12, 14, 14, GREEN)


def map_drive(c):
    network_drive(c)
    c.rect(12, 0, 14, 6, BLUE)
    c.rect(10, 2, 16, 4, BLUE)


def disconnect_drive(c):
    network_drive(c)
    cross(c, 12, 11, 2.6, 2)


def copy(c):
    page(c, 1, 0, 10, 11)
    page(c, 6, 4, 15, 15, BLUE)


def move(c):
    page(c, 0, 1, 10, 14)
    c.polygon([(5, 6), (11, 6), (11, 2.5), (16, 8), (11, 13.5), (11, 10), (5, 10)], GREEN)


def delete(c):
    cross(c, 8, 7.5, 4.8, 3)


def find(c):
    c.rect(0, 0, 6, 4, AMBER, radius=1)
    c.box(0, 2, 13, 11, GOLD, AMBER, radius=1)
    magnifier(c, 9, 8, 4)


def printer(c):
    c.box(4, 0, 12, 6, PAPER, INK)
    c.box(1, 5, 15, 12, STEEL, INK, radius=1)
    c.rect(12, 7, 13, 8, GREEN)
    page(c, 4, 9, 12, 15)


def about(c):
    c.disc(8, 7.5, 7, BLUE)
    c.rect(7, 3, 9, 5, PAPER)
    c.rect(7, 6, 9, 12, PAPER)


def window(c, paint):
    c.box(0, 1, 16, 14, paint, INK)
    c.rect(1, 2, 15, 4, BLUE)


def two_panels(c):
    window(c, SKY)
    c.rect(7, 4, 9, 13, INK)


def split_panel(c):
    window(c, SKY)
    c.rect(1, 8, 15, 9, INK)


def dos_prompt(c):
    window(c, 0x101418)
    for x, y in ((3, 6), (4, 7), (5, 8), (4, 9), (3, 10)):
        c.rect(x, y, x + 2, y + 1, PAPER)
    c.rect(8, 10, 12, 11, PAPER)


def compare_files(c):
    for left, colour in ((0, RED), (9, GREEN)):
        page(c, left, 1, left + 7, 14)
        c.rect(left + 1, 6, left + 6, 9, colour)


def reread(c):
    c.arc(8, 7.5, 5, 2.2, GREEN, 110, 400)
    c.polygon([(14.5, 0.5), (14.5, 7), (8, 7)], GREEN)


TOOLBAR = (map_drive, disconnect_drive, copy, move, delete, find, view, edit, printer, about, two_panels,
           split_panel, dos_prompt, compare_files, reread)


# Splitter cursors

CURSOR_SIZE, HOT_SPOT = 32, 15


def splitter_cursor(bars, arrows):
    """Double bars running from the hot spot and arrows pointing from it; each is a string of n, e, s and w."""
    c = Canvas(CURSOR_SIZE, CURSOR_SIZE)

    def plot(direction, along, across):
        dx, dy = {"n": (across, -along), "e": (along, across), "s": (across, along), "w": (-along, across)}[direction]
        c.rect(HOT_SPOT + dx, HOT_SPOT + dy, HOT_SPOT + dx + 1, HOT_SPOT + dy + 1, 0x000000)

    for direction in bars:
        for along in range(8):
            plot(direction, along, -1)
            plot(direction, along, 1)
    for direction in arrows:
        tip = 13 if direction in bars else 10
        for along in range(tip - 3 if direction in bars else 2, tip + 1):
            spread = tip - along if tip - along < 4 else 0
            for across in range(-spread, spread + 1):
                plot(direction, along, across)
    c.outline(PAPER)
    return c


CURSORS = {
    "split_vertical": ("ns", "ew"),
    "split_horizontal": ("ew", "ns"),
    "split_vertical_left": ("nsw", "nesw"),
    "split_vertical_right": ("nse", "nesw"),
    "split_all": ("nesw", "nesw"),
}


def main():
    for name, painter, sizes in (("yk", program_icon, (16, 32, 48, 256)), ("panel", folder_icon, (16, 32)),
                                 ("editor", edit, (16, 32)), ("quick_view", view, (16, 32))):
        write_ico(HERE / f"{name}.ico", [draw(painter, size, size, size / 16) for size in sizes])
    write_bmp(HERE / "toolbar.bmp", strip([draw(painter, 16, 15) for painter in TOOLBAR]))
    for name, (bars, arrows) in CURSORS.items():
        write_cur(HERE / f"{name}.cur", splitter_cursor(bars, arrows), HOT_SPOT, HOT_SPOT)


if __name__ == "__main__":
    main()
