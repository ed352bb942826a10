#!/usr/bin/env python3
"""Writes the maskable form of the game's icon: the art scaled into the circle that every mask
keeps (radius 40 % of the side), on a background that fills the whole square, since a phone's
home screen cuts the icon to a shape of its own.

usage: maskable-icon.py ICON.svg BACKGROUND OUT.svg
"""
import re
import sys

SIDE = 512
# The art's rounded square (464 wide, corner radius 96, centred near 256, 258) reaches
# 136 * sqrt(2) + 96 = 288 units from its centre; 0.7 of that stays inside 0.4 * 512.
SCALE = 0.7
ART_CENTRE = (256, 258)


def main():
    if len(sys.argv) != 4 or not re.fullmatch(r"#[0-9a-fA-F]{6}", sys.argv[2]):
        sys.exit("usage: maskable-icon.py ICON.svg '#rrggbb' OUT.svg")
    source, background, target = sys.argv[1:]
    with open(source, encoding="utf-8") as file:
        art = file.read()
    opening = re.search(r"<svg\b[^>]*>", art)
    closing = art.rfind("</svg>")
    if not opening or closing < opening.end():
        sys.exit("maskable-icon.py: no <svg> element in " + source)
    inner = art[opening.end():closing]
    with open(target, "w", encoding="utf-8") as file:
        file.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % ((SIDE,) * 4))
        file.write('<rect width="%d" height="%d" fill="%s"/>\n' % (SIDE, SIDE, background))
        file.write('<g transform="translate(%g %g) scale(%g) translate(%g %g)">' %
                   (SIDE / 2, SIDE / 2, SCALE, -ART_CENTRE[0], -ART_CENTRE[1]))
        file.write(inner)
        file.write("</g>\n</svg>\n")


if __name__ == "__main__":
    main()
