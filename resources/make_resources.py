#!/usr/bin/env python3
"""Draws the pictures, the alarm sound and the icons that ship beside Fendrel,
and the icon file built into the Windows executable.

Only Python's standard library is used, so anyone can run it again:

    python3 resources/make_resources.py [output folder]

The generated files are kept in the repository; the build copies them and does
not run this script.

Shapes are described by signed distance functions (negative inside), which
gives smooth anti-aliased edges without supersampling.
"""

import math
import os
import struct
import sys
import wave
import zlib

# ---------------------------------------------------------------------------
# PNG output


def png_bytes(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, 8 bits per channel, straight alpha."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, pixels):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, pixels))


# ---------------------------------------------------------------------------
# ICO output: the Windows executable's icon


def median_cut_palette(colours, size):
    """At most `size` colours for a {(r, g, b): count} table; deterministic."""
    boxes = [sorted(colours.items())]
    while len(boxes) < size:
        best, best_range, best_channel = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for channel in range(3):
                values = [c[channel] for c, _ in box]
                spread = max(values) - min(values)
                if spread > best_range:
                    best, best_range, best_channel = i, spread, channel
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda item: (item[0][best_channel], item[0]))
        total = sum(n for _, n in box)
        running, cut = 0, 1
        for k, (_, n) in enumerate(box[:-1]):
            running += n
            cut = k + 1
            if running * 2 >= total:
                break
        boxes[best:best] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[ch] * n for c, n in box) / total) for ch in range(3)))
    return palette


def and_mask(size, pixels, transparent):
    """1 bit per pixel, bottom-up rows padded to 32 bits; 1 where the screen shows through."""
    stride = (size + 31) // 32 * 4
    out = bytearray()
    for row in reversed(pixels):
        bits = bytearray(stride)
        for i, px in enumerate(row):
            if transparent(px):
                bits[i // 8] |= 0x80 >> (i % 8)
        out += bits
    return bytes(out)


def dib_header(size, bits, colours_used):
    # The height counts the colour rows and the mask rows together.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, colours_used, 0)


def icon_image_32(size, pixels):
    body = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            body += bytes((b, g, r, a))
    return dib_header(size, 32, 0) + bytes(body) + and_mask(size, pixels, lambda px: px[3] == 0)


def icon_image_8(size, pixels):
    """256 colours without alpha: half-transparent edge pixels become opaque or clear."""
    opaque = lambda px: px[3] >= 128
    counts = {}
    for row in pixels:
        for px in row:
            if opaque(px):
                counts[px[:3]] = counts.get(px[:3], 0) + 1
    palette = median_cut_palette(counts, 256)
    nearest = {}
    for colour in counts:
        nearest[colour] = min(range(len(palette)), key=lambda k: (
            sum((a - b) ** 2 for a, b in zip(colour, palette[k])), k))
    stride = (size + 3) // 4 * 4
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray(stride)
        for i, px in enumerate(row):
            line[i] = nearest[px[:3]] if opaque(px) else 0
        body += line
    table = bytearray(4 * 256)
    for k, (r, g, b) in enumerate(palette):
        table[4 * k:4 * k + 3] = bytes((b, g, r))
    return (dib_header(size, 8, 256) + bytes(table) + bytes(body)
            + and_mask(size, pixels, lambda px: not opaque(px)))


def write_ico(path, images):
    """images: (size, bits per pixel, image data) in directory order."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = bytearray()
    for size, bits, data in images:
        # A byte holds the size: 256 is written 0. 256-colour images also write 0 colours.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(header + bytes(directory) + b"".join(data for _, _, data in images))


# ---------------------------------------------------------------------------
# Shapes as signed distance functions


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def polygon(points):
    """A closed polygon (any shape without self-crossings)."""
    edges = list(zip(points, points[1:] + points[:1]))

    def sdf(x, y):
        d = min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -d if inside else d

    return sdf


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def strokes(polylines, width):
    """Round-capped strokes along polylines, with a bounding box to skip far pixels."""
    segments = [(a, b) for line in polylines for a, b in zip(line, line[1:])]
    xs = [p[0] for line in polylines for p in line]
    ys = [p[1] for line in polylines for p in line]
    margin = width / 2 + 2
    box = (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)

    def sdf(x, y):
        if x < box[0] or x > box[2] or y < box[1] or y > box[3]:
            return margin
        return min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in segments) - width / 2

    return sdf


def arc(cx, cy, r, start_deg, end_deg, steps_per_turn=96):
    """Points along a circle, angles counter-clockwise on screen (y grows downward)."""
    steps = max(2, int(abs(end_deg - start_deg) / 360 * steps_per_turn))
    points = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return points


# ---------------------------------------------------------------------------
# Colours


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def solid(text):
    c = hex_colour(text)
    return lambda x, y: c


def render(width, height, layers):
    """layers: (sdf, colour function) drawn in order, each over the ones before."""
    rows = []
    for j in range(height):
        row = []
        y = j + 0.5
        for i in range(width):
            x = i + 0.5
            r = g = b = 0.0
            a = 0.0
            for sdf, colour in layers:
                coverage = 0.5 - sdf(x, y)
                if coverage <= 0:
                    continue
                coverage = min(1.0, coverage)
                cr, cg, cb = colour(x, y)
                out_a = coverage + a * (1 - coverage)
                r = (cr * coverage + r * a * (1 - coverage)) / out_a
                g = (cg * coverage + g * a * (1 - coverage)) / out_a
                b = (cb * coverage + b * a * (1 - coverage)) / out_a
                a = out_a
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r), round(g), round(b), round(a * 255)))
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# The propeller hub: drawn at 0.51 from (-18, -20), its centre falls on the
# gauge's pivot (75, 43).

HUB_SIZE = (365, 247)
HUB_CENTRE = (182.35, 123.53)


def hub_layers():
    cx, cy = HUB_CENTRE
    outline = hex_colour("474E54")
    light, dark = hex_colour("D9DEE2"), hex_colour("7A838A")

    def shaded(x, y, radius):
        # Lit from the top left.
        d = math.hypot(x - (cx - radius * 0.45), y - (cy - radius * 0.45))
        return mix(light, dark, d / (radius * 1.6))

    roots = []
    for angle in (90, 210, 330):
        a = math.radians(angle)
        ux, uy = math.cos(a), -math.sin(a)  # along the root
        vx, vy = -uy, ux  # across it
        base, tip, half_base, half_tip = 30.0, 60.0, 16.0, 11.0
        quad = polygon([
            (cx + ux * base + vx * half_base, cy + uy * base + vy * half_base),
            (cx + ux * tip + vx * half_tip, cy + uy * tip + vy * half_tip),
            (cx + ux * tip - vx * half_tip, cy + uy * tip - vy * half_tip),
            (cx + ux * base - vx * half_base, cy + uy * base - vy * half_base),
        ])
        roots.append(union(quad, circle(cx + ux * tip, cy + uy * tip, half_tip)))
    blade_roots = union(*roots)

    bolts = union(*[circle(cx + 31 * math.cos(math.radians(k * 60 + 30)),
                           cy - 31 * math.sin(math.radians(k * 60 + 30)), 3.2) for k in range(6)])

    return [
        (grown(blade_roots, 2.0), lambda x, y: outline),
        (blade_roots, lambda x, y: mix(hex_colour("A9B2B9"), hex_colour("838D95"),
                                       (math.hypot(x - cx, y - cy) - 30) / 45)),
        (circle(cx, cy, 42), lambda x, y: outline),
        (circle(cx, cy, 40), lambda x, y: shaded(x, y, 40)),
        (ring(cx, cy, 22, 2.0), solid("5B636A")),
        (bolts, solid("505860")),
        (circle(cx, cy, 12), lambda x, y: shaded(x, y, 12)),
        (ring(cx, cy, 12, 1.5), solid("5B636A")),
    ]


# ---------------------------------------------------------------------------
# The logo: a water drop with a wave, and the word "Fendrel".

LOGO_SIZE = (348, 80)
MARK_BLUE, MARK_DEEP = hex_colour("3FA3DE"), hex_colour("1D5F96")
WORD_COLOUR = "3D6F85"


def drop_layers(scale, ox, oy):
    """The mark in an 80 x 80 box, scaled and moved to (ox, oy)."""
    def p(x, y):
        return ox + x * scale, oy + y * scale

    bx, by = p(40, 48)
    r = 24 * scale
    tx, ty = p(40, 7)
    # Tangent points from the tip to the round body.
    d = math.hypot(bx - tx, by - ty)
    half = math.asin(r / d)
    tangent_len = math.sqrt(d * d - r * r)
    points = [(tx, ty)]
    for sign in (-1, 1):
        a = math.atan2(by - ty, bx - tx) + sign * half
        points.append((tx + tangent_len * math.cos(a), ty + tangent_len * math.sin(a)))
    body = union(circle(bx, by, r), polygon([points[0], points[1], (bx, by), points[2]]))

    wave_points = []
    for k in range(41):
        x = 25 + 30 * k / 40
        wave_points.append(p(x, 52 + 4.5 * math.sin((x - 25) / 30 * 2 * math.pi)))
    wave_line = strokes([wave_points], 4.2 * scale)

    def body_colour(x, y):
        return mix(MARK_BLUE, MARK_DEEP, (y - ty) / (by + r - ty))

    return [(body, body_colour), (wave_line, solid("FFFFFF"))]


def word_layers(ox, baseline, s, width):
    """'Fendrel' in simple strokes; s scales the letter shapes."""
    def shift(points, dx):
        return [(ox + (x + dx) * s, baseline + y * s) for x, y in points]

    letters = []
    x = 0.0
    # F
    letters.append([shift([(0, 0), (0, -40), (22, -40)], x), shift([(0, -21), (18, -21)], x)])
    x += 30
    e_shape = [[(0, -14), (24, -14)] + arc(12, -14, 12, 0, 318)]
    letters.append([shift(line, x) for line in e_shape])
    x += 32
    # n
    letters.append([shift([(0, -28), (0, 0)], x), shift(arc(11, -17, 11, 180, 0) + [(22, 0)], x)])
    x += 32
    # d
    letters.append([shift(arc(12, -14, 12, 0, 360), x), shift([(24, -40), (24, 0)], x)])
    x += 34
    # r
    letters.append([shift([(0, -28), (0, 0)], x), shift(arc(12, -16, 12, 180, 55), x)])
    x += 22
    letters.append([shift(line, x) for line in e_shape])
    x += 32
    # l
    letters.append([shift([(0, -40), (0, 0)], x)])

    colour = solid(WORD_COLOUR)
    return [(strokes(lines, width), colour) for lines in letters]


def logo_layers():
    return drop_layers(1.0, 0, 0) + word_layers(104, 60, 1.2, 8.0)


def icon_layers(size):
    scale = size / 72.0
    return drop_layers(scale, size / 2 - 40 * scale, size / 2 - 40 * scale)


# ---------------------------------------------------------------------------
# The alarm sound: two tones in turn, about one second.


def write_alarm(path, rate=44100):
    samples = []
    tones = (880.0, 660.0, 880.0, 660.0)
    part = int(rate * 0.25)
    fade = int(rate * 0.005)
    for freq in tones:
        for n in range(part):
            t = n / rate
            # A little third harmonic makes the tone carry.
            v = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * 3 * freq * t)
            envelope = min(1.0, n / fade, (part - 1 - n) / fade)
            samples.append(int(round(0.6 * 32767 * v / 1.3 * envelope)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "Moyeu2.png"), *HUB_SIZE, render(*HUB_SIZE, hub_layers()))
    write_png(os.path.join(out, "LogoBrellintransparent.png"), *LOGO_SIZE, render(*LOGO_SIZE, logo_layers()))
    icons = {}
    for size in (16, 32, 48, 256):
        icons[size] = render(size, size, icon_layers(size))
        write_png(os.path.join(out, "AppIcon%d.png" % size), size, size, icons[size])
    # Windows picks the image that fits the place and the screen's colours.
    write_ico(os.path.join(out, "Fendrel.ico"),
              [(size, 8, icon_image_8(size, icons[size])) for size in (48, 32, 16)]
              + [(256, 32, png_bytes(256, 256, icons[256]))]
              + [(size, 32, icon_image_32(size, icons[size])) for size in (48, 32, 16)])
    write_alarm(os.path.join(out, "alarm_hydro.wav"))


if __name__ == "__main__":
    main()
