#!/usr/bin/env python3
"""Draws every picture that the program embeds into resources/images.

Needs Pillow and the font WenQuanYi Micro Hei (Debian: python3-pil, fonts-wqy-microhei). The results are committed,
so the build needs neither. Coordinates are in pixels and name edges: box(0, 0, 1, 1) is the top-left pixel.
"""

import io
import math
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

OUTPUT = Path(__file__).resolve().parent / "images"
FONT = "wqy-microhei.ttc"
SUPERSAMPLING = 16
PNG_SIGNATURE_LENGTH = 8

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# The dark windows.
WINDOW = (96, 96, 96)
PANEL = (82, 82, 82)
BAR = (70, 70, 70)
TEXT = (236, 236, 236)
MUTED = (170, 170, 170)
# The light controls.
SLATE = (62, 80, 104)
STEEL = (108, 120, 132)
MIST = (150, 165, 182)
# Accents, each with its darker shade.
BLUE, DEEP_BLUE = (38, 148, 240), (20, 108, 190)
SKY, DEEP_SKY = (112, 192, 250), (58, 156, 234)
RED, DEEP_RED = (232, 76, 66), (184, 46, 40)
ORANGE, DEEP_ORANGE = (252, 174, 56), (238, 134, 22)
GREEN, DEEP_GREEN = (84, 198, 112), (40, 158, 84)


class Shape:
    """An area, as a function that draws its mask at a scale. Shapes join with + and are cut with -."""

    def __init__(self, render):
        self.render = render

    def __add__(self, other):
        return Shape(lambda *grid: ImageChops.lighter(self.render(*grid), other.render(*grid)))

    def __sub__(self, other):
        return Shape(lambda *grid: ImageChops.subtract(self.render(*grid), other.render(*grid)))


def drawn(draw):
    def render(size, scale):
        mask = Image.new("L", size)
        draw(ImageDraw.Draw(mask), scale)
        return mask

    return Shape(render)


def box(left, top, right, bottom, radius=0):
    def draw(pen, scale):
        corners = [round(left * scale), round(top * scale), round(right * scale) - 1, round(bottom * scale) - 1]
        pen.rounded_rectangle(corners, round(radius * scale), fill=255)

    return drawn(draw)


def frame(left, top, right, bottom, width=1, radius=0):
    inside = box(left + width, top + width, right - width, bottom - width, max(radius - width, 0))
    return box(left, top, right, bottom, radius) - inside


def disc(x, y, radius):
    def draw(pen, scale):
        left, top = (x - radius) * scale, (y - radius) * scale
        pen.ellipse([left, top, left + 2 * radius * scale - 1, top + 2 * radius * scale - 1], fill=255)

    return drawn(draw)


def polygon(*points):
    return drawn(lambda pen, scale: pen.polygon([(x * scale - 0.5, y * scale - 0.5) for x, y in points], fill=255))


def stroke(width, *points):
    """A line through the points, with round ends and joins."""
    shape = disc(*points[0], width / 2)
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        reach = width / 2 / math.hypot(x2 - x1, y2 - y1)
        dx, dy = (y1 - y2) * reach, (x2 - x1) * reach
        shape += polygon((x1 + dx, y1 + dy), (x2 + dx, y2 + dy), (x2 - dx, y2 - dy), (x1 - dx, y1 - dy))
        shape += disc(x2, y2, width / 2)
    return shape


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


class Picture:
    def __init__(self, width, height, background=None, zoom=1):
        """`zoom` is the number of pixels to one unit of the shapes."""
        self.image = Image.new("RGBA", (width, height), background or (0, 0, 0, 0))
        self.zoom = zoom

    def mask(self, shape):
        size = tuple(side * SUPERSAMPLING for side in self.image.size)
        return shape.render(size, SUPERSAMPLING * self.zoom).reduce(SUPERSAMPLING)

    def fill(self, shape, color, bottom_color=None, alpha=255):
        """Fills the shape with one colour, or with a gradient from its top to its bottom."""
        return self.paint(self.mask(shape), color, bottom_color, alpha)

    def halo(self, shape, color, alpha, blur):
        spread = self.mask(shape).filter(ImageFilter.MaxFilter(3))
        return self.paint(spread.filter(ImageFilter.GaussianBlur(blur)), color, None, alpha)

    def text(self, x, y, words, size=12, color=TEXT, anchor="lm"):
        """Small type is only legible when it is hinted at its real size, so it is not supersampled."""
        mask = Image.new("L", self.image.size)
        ImageDraw.Draw(mask).text((x, y), words, 255, ImageFont.truetype(FONT, size), anchor)
        return self.paint(mask, color, None, 255)

    def paint(self, mask, color, bottom_color, alpha):
        layer = Image.new("RGBA", self.image.size, color)
        if bottom_color:
            _, top, _, bottom = mask.getbbox()
            for y in range(top, bottom):
                share = (y - top) / (bottom - top - 1)
                mixed = tuple(round(a + (b - a) * share) for a, b in zip(color, bottom_color))
                layer.paste(mixed, (0, y, layer.width, y + 1))
        layer.putalpha(mask.point(lambda coverage: coverage * alpha // 255))
        self.image.alpha_composite(layer)
        return self

    def place(self, picture, x, y):
        self.image.alpha_composite(picture.image, (x, y))
        return self


def strip(cells, gap=0):
    widths = [cell.image.width for cell in cells]
    sheet = Picture(sum(widths) + gap * (len(cells) - 1), cells[0].image.height)
    for index, cell in enumerate(cells):
        sheet.place(cell, sum(widths[:index]) + gap * index, 0)
    return sheet


def tick(x, y, size, width):
    return stroke(width, (x - size / 2, y), (x - size / 7, y + size * 0.36), (x + size / 2, y - size * 0.38))


def cross(x, y, reach, width):
    falling = stroke(width, (x - reach, y - reach), (x + reach, y + reach))
    return falling + stroke(width, (x + reach, y - reach), (x - reach, y + reach))


# Caption buttons


def gear(x, y):
    shape = disc(x, y, 4)
    for angle in range(0, 360, 45):
        tooth = ((3.5, -21), (5.6, -11), (5.6, 11), (3.5, 21))
        shape += polygon(*(polar(x, y, radius, angle + turn) for radius, turn in tooth))
    return shape - disc(x, y, 1.9)


def caption_cell(width, glyph, face):
    cell = Picture(width, 18)
    if face:
        # The buttons hang from the window's top edge.
        cell.fill(box(0, -4, width, 18, 3), face)
    else:
        # The shade keeps a white glyph visible on the light message box.
        cell.halo(glyph, BLACK, 120, 0.45)
    return cell.fill(glyph, WHITE)


def caption_skin():
    maximise = box(9, 4, 19, 14) - box(10, 6, 18, 13)
    restore = (frame(11, 4, 20, 12) - box(8, 7, 17, 15)) + (box(8, 7, 17, 15) - box(9, 9, 16, 14))
    minimise = box(9, 11, 19, 13)
    menu = frame(8, 4, 20, 14, radius=1) + polygon((10.5, 7), (17.5, 7), (14, 11.5))
    shirt = polygon(
        (11, 4), (17, 4), (20.5, 6.8), (19, 9.2), (18, 8.5), (18, 14), (10, 14), (10, 8.5), (9, 9.2), (7.5, 6.8)
    ) - disc(14, 3.4, 2.1)
    bubble = box(8, 4, 20, 12, 2) + polygon((10, 11), (15, 11), (10, 15)) - box(11, 6, 17, 7) - box(11, 9, 15, 10)

    cells = [caption_cell(39, cross(19.5, 9, 3.6, 1.9), face) for face in (None, RED, DEEP_RED)]
    for glyph in (maximise, restore, minimise, menu, shirt, bubble, gear(14, 9)):
        cells += [caption_cell(28, glyph, face) for face in (None, BLUE, DEEP_BLUE)]
    return Picture(729, 20).place(strip(cells, gap=1), 0, 2)


# Controls


def check_cell(checked, highlighted):
    cell = Picture(17, 17)
    if highlighted:
        cell.fill(box(0, 0, 17, 17, 3.5), SKY, alpha=90).fill(box(1, 1, 16, 16, 2.5), SKY, alpha=220)
    cell.fill(box(2, 2, 15, 15, 1.5), SLATE).fill(box(3, 3, 14, 14, 0.5), WHITE)
    cell.fill(box(4, 4, 13, 13), (226, 230, 235), (244, 246, 248))
    return cell.fill(tick(8.5, 8.5, 6.6, 2), (22, 72, 140)) if checked else cell


def glow_button_cell(edge, upper, lower):
    cell = Picture(13, 28)
    for drop, alpha in ((3, 12), (2, 20), (1, 34)):
        cell.fill(box(1, drop, 12, 24 + drop, 3.5), BLACK, alpha=alpha)
    face = box(2, 1, 11, 23, 2)
    return cell.fill(box(1, 0, 12, 24, 3), edge).fill(face, upper, lower)


def glow_button():
    looks = (
        ((156, 160, 166), (253, 253, 253), (232, 234, 237)),
        (BLUE, WHITE, (226, 231, 237)),
        (STEEL, (182, 198, 216), (206, 217, 229)),
        ((200, 203, 207), (248, 248, 248), (242, 242, 242)),
    )
    return strip([glow_button_cell(*look) for look in looks], gap=1)


def combo_cell(outline, glow):
    cell = Picture(20, 26).fill(box(1.5, 1.5, 18.5, 24.5, 2.5), WHITE, alpha=230)
    if glow:
        cell.fill(frame(0, 0, 20, 26, 1.5, 4), glow, alpha=170)
    return cell.fill(frame(1, 1, 19, 25, 1, 3), outline)


def combo_arrow_cell(base, tip):
    triangle = polygon((3, base), (12, base), (7.5, tip))
    return Picture(15, 12).halo(triangle, WHITE, 150, 0.7).fill(triangle, SLATE)


# Message box and dialogs


def exclamation_mark():
    return stroke(4, (20, 11), (20, 22)) + disc(20, 29, 2.4)


def information_mark():
    return disc(20, 11, 2.4) + stroke(4, (20, 18), (20, 29))


def question_mark():
    hook = [polar(20, 15.4, 5, angle) for angle in range(185, 411, 15)]
    return stroke(3.4, *hook, (21.2, 20.6), (20.3, 21.8), (20, 23.3)) + disc(20, 29.3, 2.2)


def badge(mark, color, shade, mark_color=WHITE):
    picture = Picture(40, 40).fill(disc(20, 20.8, 19), BLACK, alpha=36)
    return picture.fill(disc(20, 20, 18.5), color, shade).fill(mark, mark_color)


def message_box_icons():
    return strip(
        [
            badge(cross(20, 20, 6.5, 4), RED, DEEP_RED),
            badge(exclamation_mark(), ORANGE, DEEP_ORANGE),
            badge(question_mark(), SKY, DEEP_SKY),
            badge(information_mark(), SKY, DEEP_SKY),
            badge(tick(20, 20.5, 17, 4), GREEN, DEEP_GREEN),
        ]
    )


def message_box_skin():
    # The rise levels off, because the rows above 97 are also mirrored into the middle of the box.
    alphas = [round(234 - (234 - 58) * (1 - row / 96) ** 2) for row in range(97)]
    alphas += [round(234 + 6 * row / 31) for row in range(32)] + [250, 165] + [204] * 29
    skin = Picture(2, len(alphas))
    for row, alpha in enumerate(alphas):
        skin.image.paste(WHITE + (alpha,), (0, row, 2, row + 1))
    return skin


def exit_confirm():
    picture = Picture(350, 167, WINDOW).fill(box(0, 0, 350, 30), PANEL).fill(box(0, 30, 350, 31), BAR)
    picture.text(14, 16, "提示信息：", 13)
    picture.place(badge(question_mark(), (200, 200, 200), MUTED, BAR), 66, 54)
    return picture.text(120, 74, "您确定要退出程序吗？", 16)


def formula_background():
    return Picture(700, 300, WINDOW).fill(box(7, 30, 683, 284, 3), BAR)


def title_bar(width, *titles):
    bar = Picture(width, 25, BAR)
    for center, words in titles:
        bar.text(center, 12, words, anchor="mm")
    return bar


def item_list_header():
    header = title_bar(258, (51, "项目名称"), (121, "数据号"), (207, "分类|下载状态"))
    return header.fill(box(90, 6, 91, 19) + box(160, 6, 161, 19), WINDOW)


def field_box_captions():
    # Each square lies exactly under the glyph of the real check box.
    picture = Picture(180, 64, PANEL)
    for x, y, words in ((3, 10, "编号"), (49, 10, "股票代码"), (120, 10, "数据号"), (3, 37, "日期"), (49, 37, "主题")):
        picture.place(check_cell(False, False), x, y).text(x + 18, y + 8, words)
    return picture


# The program's own mark


def emblem(size):
    """Rising bars on a blue tile, laid out on a grid of 16 so that the smallest size is sharp."""
    tile = Picture(size, size, zoom=size / 16).fill(box(0, 0, 16, 16, 3.2), (64, 168, 248), DEEP_BLUE)
    tile.fill(box(3, 9, 5, 13, 0.4) + box(6, 7, 8, 13, 0.4) + box(9, 3, 11, 13, 0.4), WHITE)
    return tile.fill(polygon((11, 3), (14.4, 5), (11, 7)), (255, 208, 84))


def save_icon(path):
    images = [emblem(size).image for size in (48, 32, 24, 16)]
    images[0].save(path, sizes=[image.size for image in images], append_images=images[1:], bitmap_format="bmp")


def save(picture, path):
    if path.suffix == ".jpg":
        picture.image.convert("RGB").save(path, quality=96, subsampling=0, optimize=True)
    elif path.suffix == ".bmp":
        picture.image.convert("RGB").save(path)
    else:
        png = io.BytesIO()
        picture.image.save(png, "PNG", optimize=True)
        # A .pngbody is a PNG without its signature, which the loader puts back.
        path.write_bytes(png.getvalue()[PNG_SIGNATURE_LENGTH if path.suffix == ".pngbody" else 0 :])


def pictures():
    yield "caption_skin.pngbody", caption_skin()
    yield "check_glyph.pngbody", strip([check_cell(checked, lit) for checked in (False, True) for lit in (False, True)])
    yield "glow_button.png", glow_button()
    yield "combo_skin.png", strip([combo_cell(MIST, None), combo_cell(BLUE, SKY)])
    yield "combo_arrow.png", strip([combo_arrow_cell(4, 9), combo_arrow_cell(8, 3)])
    yield "menu_check.png", Picture(20, 20).fill(tick(10, 10.2, 10, 2.2), STEEL)
    yield "message_box_skin.png", message_box_skin()
    yield "message_box_icons.png", message_box_icons()

    yield "prompt_background.jpg", Picture(433, 209, (214, 214, 214)).fill(box(0, 139, 433, 209), (188, 188, 188))
    yield "exit_confirm.jpg", exit_confirm()
    yield "notice.jpg", Picture(353, 72, BAR).place(badge(information_mark(), BLUE, DEEP_BLUE), 16, 17)
    yield "formula_background.png", formula_background()
    yield "item_list_header.jpg", item_list_header()
    yield "field_list_caption.jpg", title_bar(180, (90, "选择［主题列］所需数据"))
    yield "field_column_caption.jpg", title_bar(180, (90, "选择［全列表］所需数据"))
    yield "field_box_captions.png", field_box_captions()
    for width, height in ((218, 2), (2, 415), (237, 2), (1006, 1), (1, 19)):
        yield f"line_{width}x{height}.jpg", Picture(width, height, BAR)
    yield "row_tick.bmp", Picture(57, 22, WHITE).fill(tick(28.5, 11, 14, 2.6), DEEP_BLUE)
    yield "tray.png", emblem(16)


def main():
    OUTPUT.mkdir(exist_ok=True)
    for name, picture in pictures():
        save(picture, OUTPUT / name)
    save_icon(OUTPUT / "quellvane.ico")


if __name__ == "__main__":
    main()
