"""Measures in screenshots: where the controls and the text are, and whether a picture was
drawn for its size or blown up from a smaller one."""

from collections import Counter


def background(image):
    return Counter(image.pixel(x, y) for y in range(image.height)
                   for x in range(0, image.width, 7)).most_common(1)[0][0]


def differs(a, b, by):
    return max(abs(p - q) for p, q in zip(a, b)) > by


def bands(image, is_marked, min_span):
    """Runs of rows whose marked pixels lie at least min_span apart, as a control's left and
    right edges do, even where its face matches the window's: (first row, past-the-last)."""
    result, start = [], None
    for y in range(image.height):
        xs = [x for x in range(image.width) if is_marked(image.pixel(x, y))]
        wide = bool(xs) and xs[-1] - xs[0] >= min_span
        if wide and start is None:
            start = y
        elif not wide and start is not None:
            result.append((start, y))
            start = None
    if start is not None:
        result.append((start, image.height))
    return result


def box_of(image, is_marked, rows=None):
    """The smallest rectangle (x, y, width, height) holding every marked pixel of the rows."""
    first, last = rows or (0, image.height)
    xs, ys = [], []
    for y in range(first, last):
        for x in range(image.width):
            if is_marked(image.pixel(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def controls(image):
    """The rectangles of what stands out from the window's face, band by band of rows: on the
    main window, its buttons."""
    face = background(image)
    marked = lambda p: differs(p, face, 6)
    return [box_of(image, marked, band) for band in bands(image, marked, image.width // 3)]


def ink(image, control):
    """The rectangle of dark pixels, text, inside a control, clear of its frame."""
    x, y, width, height = control
    inset = max(2, height // 8)
    inner = image.crop(x + inset, y + inset, width - 2 * inset, height - 2 * inset)
    found = box_of(inner, lambda p: sum(p) < 3 * 110)
    return None if found is None else (x + inset + found[0], y + inset + found[1], found[2],
                                       found[3])


def luminance(p):
    return (299 * p[0] + 587 * p[1] + 114 * p[2]) // 1000


def uniform_block_share(image, area):
    """The share of aligned 2x2 blocks holding one colour, among those that are not plain
    face: a picture blown up to twice its size by repeating pixels is all such blocks."""
    x0, y0, width, height = area
    x0, y0 = x0 - x0 % 2, y0 - y0 % 2
    uniform = total = 0
    for y in range(y0, y0 + height - 1, 2):
        for x in range(x0, x0 + width - 1, 2):
            block = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                     image.pixel(x + 1, y + 1)}
            if len(block) == 1 and sum(next(iter(block))) > 3 * 200:
                continue  # the face between strokes says nothing either way
            total += 1
            uniform += len(block) == 1
    return uniform / total if total else 1.0


def edge_steepness(image, area):
    """How hard the edges are: the 95th percentile of the brightness step between neighbouring
    pixels. A picture smoothed up from a smaller one spreads each step over two pixels."""
    x0, y0, width, height = area
    steps = []
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width - 1):
            steps.append(abs(luminance(image.pixel(x, y)) - luminance(image.pixel(x + 1, y))))
    for y in range(y0, y0 + height - 1):
        for x in range(x0, x0 + width):
            steps.append(abs(luminance(image.pixel(x, y)) - luminance(image.pixel(x, y + 1))))
    steps = sorted(s for s in steps if s > 0)
    return steps[int(len(steps) * 0.95)] if steps else 0


def warning_sign(image):
    """The rectangle of the warning sign's yellow in a box."""
    return box_of(image, lambda p: p[0] > 180 and p[1] > 140 and p[2] < 110)


def grown(image, rect, fraction):
    """The rectangle with a margin of this fraction of its width all round, inside the image:
    a sign's yellow with its outline."""
    x, y, width, height = rect
    margin = max(1, round(width * fraction))
    left, top = max(0, x - margin), max(0, y - margin)
    right = min(image.width, x + width + margin)
    bottom = min(image.height, y + height + margin)
    return (left, top, right - left, bottom - top)
