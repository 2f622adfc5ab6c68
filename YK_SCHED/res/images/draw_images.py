#!/usr/bin/env python3
"""Draws the scheduler's icon, toolbar, list images and tray images into this folder."""

import math
import sys
from functools import partial
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "resources" / "images"))
sys.dont_write_bytecode = True

from imaging import draw, gradient, strip, write_bmp, write_ico

INK, PAPER, GREY = 0x37424E, 0xFFFFFF, 0x8E9AA8
BLUE, GOLD, AMBER, GREEN, RED = 0x1F6FD6, 0xFFD54A, 0xB9801A, 0x1E9E48, 0xD5352B


# Shared shapes, on a grid of 16 by 16 units

def clock(c, x=8, y=8, radius=7, rim=BLUE):
    c.disc(x, y, radius, rim)
    c.disc(x, y, radius * 0.78, PAPER)
    c.line(x, y, x, y - radius * 0.55, 1.2, INK)
    c.line(x, y, x + radius * 0.4, y + radius * 0.22, 1.2, INK)


def window(c, title=BLUE):
    c.box(1, 2, 15, 14, PAPER, INK)
    c.rect(2, 3, 14, 5, title)


def sun(c, x, y, radius, colour=GOLD, turn=0):
    for ray in range(8):
        dx, dy = math.sin(math.radians(45 * ray + turn)), math.cos(math.radians(45 * ray + turn))
        c.line(x + dx * radius * 1.4, y + dy * radius * 1.4, x + dx * radius * 1.8, y + dy * radius * 1.8, 1, colour)
    c.disc(x, y, radius, colour)


def calendar(c):
    c.box(1, 1, 15, 14, PAPER, INK)
    c.rect(2, 2, 14, 5, RED)


def power(c, colour):
    c.arc(8, 9, 5, 2, colour, 35, 325)
    c.line(8, 2, 8, 8, 2, colour)


# The program's icon

def alarm_clock(c):
    for side in (-1, 1):
        c.disc(8 + side * 4.6, 3.4, 2.7, gradient(GOLD, AMBER, 1, 7))
        c.line(8 + side * 3.5, 13, 8 + side * 5.2, 15, 1.4, INK)
    clock(c, 8, 8.7, 6.5, gradient(0x4C9BF5, 0x1748B0, 2, 15))


# Toolbar

def new(c):
    clock(c, 7, 7, 6.5)
    c.rect(11, 7, 14, 15, GREEN)
    c.rect(9, 10, 16, 13, GREEN)


def properties(c):
    c.box(2, 0, 14, 15, PAPER, INK)
    for y in (3, 7, 11):
        c.rect(4, y - 1, 6, y + 1, BLUE)
        c.rect(7, y - 1, 12, y, GREY)


def delete(c):
    c.line(3, 2.5, 13, 12.5, 2.6, RED)
    c.line(13, 2.5, 3, 12.5, 2.6, RED)


def run(c):
    c.polygon([(4, 1), (14, 7.5), (4, 14)], GREEN)


def suspend(c):
    c.rect(3, 2, 7, 13, AMBER)
    c.rect(9, 2, 13, 13, AMBER)


def resize(c):
    for side in (-1, 1):
        c.rect(7.5 + side * 6.5, 1, 8.5 + side * 6.5, 14, INK)
        c.polygon([(8 + side * 6, 7.5), (8 + side * 2, 4), (8 + side * 2, 11)], BLUE)
    c.rect(5, 7, 11, 8, BLUE)


def overview(c):
    window(c)
    for y in (6, 8, 10, 12):
        c.rect(3, y, 7, y + 1, INK)
        c.rect(8, y, 13, y + 1, GREY)


def day(c):
    calendar(c)
    c.rect(7, 6, 9, 12, INK)
    c.rect(6, 7, 7, 8, INK)


def week(c):
    calendar(c)
    c.rect(5, 6, 11, 7.5, INK)
    c.line(10, 7.2, 7.5, 11.5, 1.7, INK)


def grid(c):
    c.box(1, 1, 15, 14, PAPER, INK)
    c.rect(6, 2, 7, 13, GREY)
    for y in (4, 7, 10):
        c.rect(2, y, 14, y + 1, GREY)


def help_button(c):
    c.disc(8, 7.5, 7, BLUE)
    c.arc(8, 5.5, 2.3, 1.6, PAPER, 270, 540)
    c.rect(7.2, 7.2, 8.8, 9.6, PAPER)
    c.disc(8, 11.7, 1.1, PAPER)


# List images: three kinds of task, then the kinds of row of the Day and Week views, then a program that has gone

def program(c):
    window(c)
    c.polygon([(6, 6), (11, 9), (6, 12)], GREEN)


def message(c):
    c.polygon([(3, 11), (9, 11), (3, 16)], AMBER)
    c.box(1, 2, 15, 12, 0xFFF3B8, AMBER, radius=2)
    c.rect(4, 5, 12, 6, INK)
    c.rect(4, 8, 10, 9, INK)


def last_listed(c):
    clock(c, 8, 6, 6)
    for x in (3, 7, 11):
        c.rect(x, 13, x + 2, 15, INK)


def continual(c):
    c.arc(8, 9, 5, 2, GREEN, 70, 360)
    c.polygon([(7.5, 0.5), (12.5, 4), (7.5, 7.5)], GREEN)


def waiting(c):
    c.polygon([(4, 2), (12, 2), (8.6, 8), (12, 14), (4, 14), (7.4, 8)], AMBER)
    c.rect(3, 1, 13, 3, INK)
    c.rect(3, 13, 13, 15, INK)


def first_startup(c):
    sun(c, 8, 8, 3.7, 0xF5A623)


def missing_program(c):
    window(c, title=GREY)
    c.line(5, 7, 11, 13, 2, RED)
    c.line(11, 7, 5, 13, 2, RED)


def empty_row(c):
    for x in (3, 7, 11):
        c.rect(x, 8, x + 2, 9, GREY)


# Tray images: the sky from noon to night, behind a hill with a clock

SKIES = ((0x3C96F0, 0xBFE3FF), (0x4B86D8, 0xFFE2A0), (0x5360B4, 0xFFAE5C), (0x33337C, 0xE8664A), (0x111A48, 0x34479A))
NOON, NIGHT = 0, len(SKIES) - 1


def landscape(c, dusk, beat=None, suspended=False):
    c.rect(0, 0, 16, 16, gradient(*SKIES[dusk], 0, 12), radius=2)
    if dusk == NIGHT:
        c.fill((1, 1, 10, 10), lambda x, y: math.hypot(x - 5.5, y - 5.5) < 3.8 and math.hypot(x - 7.4, y - 4.2) > 3.2,
               0xFFF3B8)
        for index, star in enumerate(((10, 2.5), (13.5, 2), (13, 5), (8.5, 5))):
            c.disc(*star, 1.1 if index == beat else 0.5, PAPER)
    else:
        sun(c, 5.5, (5.5, 7.5, 9.5, 11.2)[dusk], 2.5, (GOLD, GOLD, 0xFFE066, 0xFFB03A)[dusk], 11.25 * (beat or 0))
    ground = (GREEN, GREEN, 0x1B7C3E, 0x175C36, 0x12402E)[dusk]
    c.rect(0, 12, 16, 16, ground, radius=2)
    c.rect(0, 12, 16, 14, ground)
    if suspended:
        c.disc(11.5, 11.5, 4.5, RED)
        c.rect(9.5, 9.25, 11, 13.75, PAPER)
        c.rect(12, 9.25, 13.5, 13.75, PAPER)
    else:
        clock(c, 11.5, 11.5, 4.5, INK if beat is None or beat % 2 else GOLD)


def tray_images(suspended):
    scenes = [(dusk, None) for dusk in range(len(SKIES))] + [(dusk, beat) for dusk in (NOON, NIGHT) for beat in range(4)]
    return [draw(partial(landscape, dusk=dusk, beat=beat, suspended=suspended), 32, 32, 2) for dusk, beat in scenes]


def write_image_list(name, images):
    """The program takes white as transparent, so what should look white is made a shade darker."""
    image = strip(images)
    image.rows = [[(min(red, 254), *rest) for red, *rest in row] for row in image.rows]
    write_bmp(HERE / name, image, PAPER)


TOOLBAR = (new, properties, delete, run, suspend, resize, overview, day, week, grid, help_button)
LIST = (program, message, partial(window, title=GREY), clock, last_listed, continual, waiting, first_startup,
        partial(power, colour=GREEN), partial(power, colour=RED), empty_row, missing_program)

write_ico(HERE / "yk_sched.ico", [draw(alarm_clock, size, size, size / 16) for size in (16, 32, 48)])
write_bmp(HERE / "toolbar.bmp", strip([draw(painter, 16, 15) for painter in TOOLBAR]))
write_image_list("tasks.bmp", [draw(painter, 16, 16) for painter in LIST])
write_image_list("tray.bmp", tray_images(False) + tray_images(True))
