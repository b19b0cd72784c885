"""Drawing for the 2D samples' sprite tools: a canvas of shapes lit from the top left with a dark
outline, and a PNG writer, with the standard library only. The samples' tools under games/*/tools
import it; the same calls give the same bytes on every run."""
import struct
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def clamp(c):
    return max(0, min(255, int(c)))


class Canvas:
    """A picture drawn from shapes, back to front, lit from the top left; outline() rings what is
    drawn so far with a dark line so the silhouette reads at any size."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def _fill(self, box, inside, color, shade, centre, radius):
        x0, y0, x1, y1 = (int(max(0, min(v, lim))) for v, lim in
                          zip((box[0], box[1], box[2] + 1, box[3] + 1),
                              (self.w, self.h, self.w, self.h)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                if not inside(x + 0.5, y + 0.5):
                    continue
                nx = (x + 0.5 - centre[0]) / max(radius[0], 1e-6)
                ny = (y + 0.5 - centre[1]) / max(radius[1], 1e-6)
                k = 1 - shade * (0.55 * nx + 0.8 * ny)
                c = tuple(max(0, min(255, int(v * k))) for v in color[:3])
                a = color[3] if len(color) > 3 else 255
                r, g, b, under = self.px[y][x]
                t = a / 255
                if under == 0:
                    self.px[y][x] = c + (a,)
                else:
                    self.px[y][x] = tuple(int(v * t + w * (1 - t)) for v, w in
                                          zip(c, (r, g, b))) + (int(a + under * (1 - t)),)

    def ellipse(self, cx, cy, rx, ry, color, shade=0.3):
        self._fill((cx - rx, cy - ry, cx + rx, cy + ry),
                   lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, color, shade,
                   (cx, cy), (rx, ry))

    def rect(self, x0, y0, x1, y1, color, shade=0.2):
        self._fill((x0, y0, x1, y1), lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, shade,
                   ((x0 + x1) / 2, (y0 + y1) / 2), ((x1 - x0) / 2 + 1, (y1 - y0) / 2 + 1))

    def poly(self, points, color, shade=0.2):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        def inside(x, y):
            hit, j = False, len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self._fill((min(xs), min(ys), max(xs), max(ys)), inside, color, shade,
                   ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2),
                   ((max(xs) - min(xs)) / 2 + 1, (max(ys) - min(ys)) / 2 + 1))

    def line(self, x0, y0, x1, y1, r, color, shade=0.0):
        """A stroke of half-width r with round ends."""
        dx, dy = x1 - x0, y1 - y0
        n = dx * dx + dy * dy or 1e-6
        def inside(x, y):
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / n))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r
        self._fill((min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), inside,
                   color, shade, ((x0 + x1) / 2, (y0 + y1) / 2), (abs(dx) / 2 + r, abs(dy) / 2 + r))

    def outline(self, color=(34, 26, 30, 255)):
        solid = [[a > 100 for (_, _, _, a) in row] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if solid[y][x]:
                    continue
                if any(0 <= x + i < self.w and 0 <= y + j < self.h and solid[y + j][x + i]
                       for i, j in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.px[y][x] = color

    def pixel(self, x, y):
        return self.px[y][x]


def bigger(pixel, k):
    """`pixel` enlarged k times, pixel for pixel: figures drawn small read on a phone."""
    return lambda x, y: pixel(int(x / k), int(y / k))
