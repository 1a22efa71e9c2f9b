// The first-person views: one ray-cast brick corridor, so every view and the splash picture
// share the same camera, vanishing point, bricks and lighting.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "Drawings.h"
#include "Noise.h"

namespace {

using namespace artwork;

struct Vec3 {
    double x = 0, y = 0, z = 0;
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double length(Vec3 a)
{
    return std::sqrt(dot(a, a));
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The corridor is one unit wide and one unit high; the eye looks along +z at half height.
// The player's cell ends at the wall ahead; the eye stands 0.8 units in front of it.
constexpr double kWallAhead = 0.8;
constexpr double kCellBack = kWallAhead - 1.0;
constexpr double kFocal = 0.96;        // half the view width at unit depth is 1 / kFocal
constexpr double kCorridorCells = 11;  // how far the open corridor runs before the dark end
constexpr double kSideDepth = 6;       // how far a side passage runs

// Bricks: eight courses to the wall, four bricks to a cell, running bond.
constexpr double kCourse = 1.0 / 8.0;
constexpr double kBrick = 1.0 / 4.0;
constexpr double kMortar = 0.014;

// Doorway of the exit, in the wall ahead.
constexpr double kDoorHalfWidth = 0.21;
constexpr double kDoorHeight = 0.74;
constexpr double kDoorFrame = 0.03;
constexpr double kDoorDepth = 0.09;  // thickness of the wall the doorway goes through

enum class Surface { Brick, Floor, Ceiling, Jamb, Daylight };

// An axis-aligned rectangle: the plane coordinate `at` on `axis`, bounded on the other two axes.
struct Quad {
    int axis;
    double at;
    double lo1, hi1;  // first other axis (y for x-planes, x otherwise)
    double lo2, hi2;  // second other axis (z for x- and y-planes, y for z-planes)
    Surface surface;
    std::uint64_t seed;
    bool door = false;  // the wall ahead with the doorway cut into it
};

bool inDoor(double u, double v)
{
    return std::abs(u) < kDoorHalfWidth && v < kDoorHeight;
}

struct ViewSpec {
    double eyeZ = 0;
    bool wallAhead = false;
    bool door = false;
    bool openLeft = false;
    bool openRight = false;
    double blur = 0;  // how far the eye moves while the shutter is open, in cells
};

struct Hit {
    double t = std::numeric_limits<double>::infinity();
    Vec3 p;
    const Quad* quad = nullptr;
};

void addSidePassage(std::vector<Quad>& quads, double side)
{
    const double nearX = 0.5 * side;
    const double farX = (0.5 + kSideDepth) * side;
    const double x0 = std::min(nearX, farX);
    const double x1 = std::max(nearX, farX);
    const std::uint64_t salt = side > 0 ? 31 : 37;
    quads.push_back({1, 0.0, x0, x1, kCellBack, kWallAhead, Surface::Floor, salt});
    quads.push_back({1, 1.0, x0, x1, kCellBack, kWallAhead, Surface::Ceiling, salt + 1});
    quads.push_back({2, kWallAhead, x0, x1, 0.0, 1.0, Surface::Brick, salt + 2});
    quads.push_back({2, kCellBack, x0, x1, 0.0, 1.0, Surface::Brick, salt + 3});
    quads.push_back({0, farX, 0.0, 1.0, kCellBack, kWallAhead, Surface::Brick, salt + 4});
}

void addSideWall(std::vector<Quad>& quads, double side, bool open, double zBack, double zEnd)
{
    const std::uint64_t salt = side > 0 ? 11 : 13;
    if (open) {
        quads.push_back({0, 0.5 * side, 0.0, 1.0, zBack, kCellBack, Surface::Brick, salt});
        quads.push_back({0, 0.5 * side, 0.0, 1.0, kWallAhead, zEnd, Surface::Brick, salt});
        addSidePassage(quads, side);
    } else {
        quads.push_back({0, 0.5 * side, 0.0, 1.0, zBack, zEnd, Surface::Brick, salt});
    }
}

// The passage through the wall: two jambs, the lintel, the threshold, and daylight beyond.
void addDoorway(std::vector<Quad>& quads)
{
    const double w = kDoorHalfWidth;
    const double z0 = kWallAhead;
    const double z1 = kWallAhead + kDoorDepth;
    quads.push_back({0, -w, 0.0, kDoorHeight, z0, z1, Surface::Jamb, 41});
    quads.push_back({0, w, 0.0, kDoorHeight, z0, z1, Surface::Jamb, 43});
    quads.push_back({1, kDoorHeight, -w, w, z0, z1, Surface::Jamb, 47});
    quads.push_back({1, 0.0, -w, w, z0, z1, Surface::Jamb, 53});
    quads.push_back({2, z1, -w, w, 0.0, kDoorHeight, Surface::Daylight, 59});
}

std::vector<Quad> buildScene(const ViewSpec& view)
{
    const double zBack = kCellBack - 1.0;
    const double zEnd = view.wallAhead ? kWallAhead : kWallAhead + kCorridorCells;
    std::vector<Quad> quads;
    quads.push_back({1, 0.0, -0.5, 0.5, zBack, zEnd, Surface::Floor, 3});
    quads.push_back({1, 1.0, -0.5, 0.5, zBack, zEnd, Surface::Ceiling, 5});
    addSideWall(quads, -1.0, view.openLeft, zBack, zEnd);
    addSideWall(quads, 1.0, view.openRight, zBack, zEnd);
    Quad end{2, zEnd, -0.5, 0.5, 0.0, 1.0, Surface::Brick, view.wallAhead ? 7u : 9u};
    end.door = view.door;
    quads.push_back(end);
    if (view.door) {
        addDoorway(quads);
    }
    return quads;
}

// Coordinates of a point on its quad: u runs along the surface, v across it.
void surfaceCoords(const Quad& q, Vec3 p, double& u, double& v)
{
    // clang-format off
    switch (q.axis) {
    case 0: u = p.z - kCellBack; v = p.y; break;
    case 1: u = p.x; v = p.z - kCellBack; break;
    default: u = p.x; v = p.y; break;
    }
    // clang-format on
}

Hit trace(const std::vector<Quad>& quads, Vec3 eye, Vec3 dir)
{
    Hit best;
    for (const Quad& q : quads) {
        const double d = dir[q.axis];
        if (std::abs(d) < 1e-12) {
            continue;
        }
        const double t = (q.at - eye[q.axis]) / d;
        if (t <= 1e-9 || t >= best.t) {
            continue;
        }
        const Vec3 p{eye.x + t * dir.x, eye.y + t * dir.y, eye.z + t * dir.z};
        const int a1 = q.axis == 0 ? 1 : 0;
        const int a2 = q.axis == 2 ? 1 : 2;
        if (p[a1] < q.lo1 || p[a1] > q.hi1 || p[a2] < q.lo2 || p[a2] > q.hi2) {
            continue;
        }
        if (q.door && inDoor(p.x, p.y)) {
            continue;
        }
        best = {t, p, &q};
    }
    return best;
}

// Grey of a brick face at (u, v); bricks repeat every cell along a side wall.
double brickAlbedo(double u, double v, std::uint64_t salt, bool periodic)
{
    const auto row = static_cast<std::int64_t>(std::floor(v / kCourse));
    const double shifted = u + ((row & 1) != 0 ? kBrick / 2 : 0.0);
    const auto col = static_cast<std::int64_t>(std::floor(shifted / kBrick));
    const double fu = shifted - static_cast<double>(col) * kBrick;
    const double fv = v - static_cast<double>(row) * kCourse;
    const double grain =
        valueNoise(u, v, 90, periodic, salt) * 0.07 + valueNoise(u, v, 24, periodic, salt + 1) * 0.05;

    const double edge = std::min({fu, kBrick - fu, fv, kCourse - fv});
    if (edge < kMortar / 2) {
        return 0.25 + grain * 0.6;
    }

    const std::int64_t key = periodic ? floorMod(col, 4) : col;
    Rng rng(mix(key, row, salt));
    double tone = 0.53 + (rng.uniform() - 0.5) * 0.16;
    if (rng.uniform() < 0.12) {
        tone -= 0.07;  // the odd weathered brick
    }
    // A rounded edge: lit along the top, in shadow along the bottom.
    const double bevel = 0.012;
    if (kCourse - fv < kMortar / 2 + bevel) {
        tone += 0.05 * (1.0 - (kCourse - fv - kMortar / 2) / bevel);
    }
    if (fv < kMortar / 2 + bevel) {
        tone -= 0.08 * (1.0 - (fv - kMortar / 2) / bevel);
    }
    return tone + grain;
}

// Flagstones on the floor, plainer slabs overhead.
double slabAlbedo(double u, double v, double base, double spread, std::uint64_t salt)
{
    constexpr double size = 0.5;
    const auto row = static_cast<std::int64_t>(std::floor(v / size));
    const double shifted = u + ((row & 1) != 0 ? size / 2 : 0.0);
    const auto col = static_cast<std::int64_t>(std::floor(shifted / size));
    const double fu = shifted - static_cast<double>(col) * size;
    const double fv = v - static_cast<double>(row) * size;
    const double grain = valueNoise(v, u, 40, true, salt) * 0.06;
    if (std::min({fu, size - fu, fv, size - fv}) < 0.008) {
        return base * 0.55 + grain * 0.5;
    }
    Rng rng(mix(col, floorMod(row, 2), salt));
    return base + (rng.uniform() - 0.5) * spread + grain;
}

bool inDoorFrame(double u, double v)
{
    return std::abs(u) < kDoorHalfWidth + kDoorFrame && v < kDoorHeight + kDoorFrame && !inDoor(u, v);
}

// Darkening where two surfaces meet along the length of the corridor.
double cornerShade(const Quad& q, Vec3 p)
{
    double gap = 1.0;
    if (q.axis == 0 || q.axis == 2) {
        gap = std::min(p.y, 1.0 - p.y);
    } else if (p.z > kCellBack && p.z < kWallAhead && std::abs(p.x) > 0.5) {
        gap = std::min(p.z - kCellBack, kWallAhead - p.z);
    } else {
        gap = 0.5 - std::abs(p.x);
    }
    return 1.0 - 0.35 * std::exp(-gap / 0.06);
}

// Daylight from the open doorway, spilling onto the floor and the side walls; the doorway is
// taken as a grid of small lamps so that the threshold gets its share.
double doorSpill(Vec3 p, Vec3 normal)
{
    constexpr int columns = 3;
    constexpr int rows = 4;
    double sum = 0;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec3 lamp{kDoorHalfWidth * (2.0 * (i + 0.5) / columns - 1.0),
                            kDoorHeight * (j + 0.5) / rows, kWallAhead};
            const Vec3 toLamp = lamp - p;
            const double dist = length(toLamp);
            const double cosSurface = std::max(0.0, dot(normal, toLamp) / dist);
            const double cosDoor = std::max(0.0, toLamp.z / dist);
            sum += cosSurface * cosDoor / (0.03 + dist * dist);
        }
    }
    return 0.22 * sum / (columns * rows);
}

Vec3 normalOf(const Quad& q, Vec3 dir)
{
    Vec3 n;
    const double s = dir[q.axis] > 0 ? -1.0 : 1.0;
    if (q.axis == 0) {
        n.x = s;
    } else if (q.axis == 1) {
        n.y = s;
    } else {
        n.z = s;
    }
    return n;
}

double albedoOf(const Quad& q, double u, double v)
{
    switch (q.surface) {
    case Surface::Brick:
        if (q.door && inDoorFrame(u, v)) {
            return 0.40 + valueNoise(u, v, 60, false, 99) * 0.05;
        }
        return brickAlbedo(u, v, q.seed, q.axis == 0);
    case Surface::Floor: return slabAlbedo(u, v, 0.36, 0.08, q.seed);
    case Surface::Ceiling: return slabAlbedo(u, v, 0.24, 0.04, q.seed);
    case Surface::Jamb: return 0.46 + valueNoise(u, v, 60, false, q.seed) * 0.06;
    case Surface::Daylight: return 1.0;
    }
    return 0;
}

// The lamp hardly reaches round the corner into a side passage, so it shows as a dark recess.
double sidePassageShade(Vec3 p)
{
    const double beyond = std::abs(p.x) - 0.5;
    return beyond > 1e-9 ? 0.5 * std::exp(-beyond * 4.5) : 1.0;
}

Rgb shade(const std::vector<Quad>& quads, Vec3 eye, Vec3 dir, bool doorLit)
{
    const Hit hit = trace(quads, eye, dir);
    if (hit.quad == nullptr) {
        return {};
    }
    const Quad& q = *hit.quad;
    double u = 0, v = 0;
    surfaceCoords(q, hit.p, u, v);
    const double albedo = albedoOf(q, u, v);
    if (q.surface == Surface::Daylight) {
        return {0.99, 0.99, 0.96};
    }
    if (q.surface == Surface::Jamb) {
        // Lit from outside: brighter toward the daylight.
        const double out = 0.55 + 0.5 * (hit.p.z - kWallAhead) / kDoorDepth;
        return {albedo * out * 1.02, albedo * out * 1.02, albedo * out};
    }

    const Vec3 n = normalOf(q, dir);
    const double dist = length(hit.p - eye);
    const double facing = std::abs(dot(n, dir)) / length(dir);
    const double torch = 1.3 * (0.3 + 0.7 * facing) / (1.0 + 0.5 * dist * dist);
    const double light = torch * cornerShade(q, hit.p) * sidePassageShade(hit.p);
    const double spill = doorLit ? doorSpill(hit.p, n) : 0.0;
    // Lamp light is a touch warm, daylight from the door a touch cool.
    return {albedo * (light * 1.00 + spill * 0.95), albedo * (light * 0.98 + spill * 0.98),
            albedo * (light * 0.94 + spill * 1.05)};
}

int toByte(double value)
{
    const double gamma = std::pow(std::clamp(value, 0.0, 1.0), 1.0 / 1.15);
    return static_cast<int>(std::lround(gamma * 255.0));
}

// Renders a view with `samples` x `samples` rays per pixel; while the shutter is open the eye
// moves `blur` cells forward, which blurs the picture outward from the vanishing point.
QImage render(const ViewSpec& view, int size)
{
    // A moving eye needs more moments per pixel, or the blur shows as separate ghosts.
    const int samples = view.blur > 0 ? 8 : 4;
    const std::vector<Quad> quads = buildScene(view);
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < size; ++px) {
            Rgb sum;
            for (int k = 0; k < samples * samples; ++k) {
                const double sx = (px + (k % samples + 0.5) / samples) / size * 2.0 - 1.0;
                const double sy = 1.0 - (py + (k / samples + 0.5) / samples) / size * 2.0;
                // A fixed shuffle decouples the moment of a ray from its place in the pixel.
                const double moment = ((k * 37) % (samples * samples) + 0.5) / (samples * samples);
                const Vec3 eye{0.0, 0.5, view.eyeZ + (moment - 0.5) * view.blur};
                const Rgb c = shade(quads, eye, {sx, sy, kFocal}, view.door);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
            const double n = samples * samples;
            line[px] = qRgb(toByte(sum.r / n), toByte(sum.g / n), toByte(sum.b / n));
        }
    }
    return image;
}

ViewSpec specFor(int index)
{
    ViewSpec view;
    // clang-format off
    switch (index) {
    case 0: view.wallAhead = true; break;
    case 2: view.wallAhead = true; view.door = true; break;
    case 3: view.eyeZ = 1.0 / 3.0; view.blur = 0.09; break;
    case 4: view.eyeZ = 2.0 / 3.0; view.blur = 0.04; break;
    case 5: view.openRight = true; break;
    case 6: view.openLeft = true; break;
    case 7: view.openLeft = true; view.openRight = true; break;
    default: break;
    }
    // clang-format on
    return view;
}

// Screen rectangle of the doorway, in pixels of a picture `size` wide.
QRectF doorRect(int size)
{
    const double half = size / 2.0;
    const double perUnit = half * kFocal / kWallAhead;
    const double left = half - kDoorHalfWidth * perUnit;
    const double top = half - (kDoorHeight - 0.5) * perUnit;
    return {left, top, 2 * kDoorHalfWidth * perUnit, kDoorHeight * perUnit};
}

void drawExitWord(QImage& image, int scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF door = doorRect(image.width());
    // A soft halo, as bright daylight seen from a dark corridor has.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setPen(Qt::NoPen);
    for (int ring = 1; ring <= 6; ++ring) {
        const double grow = 1.5 * ring * scale;
        painter.setBrush(QColor(255, 255, 240, 9));
        painter.drawRoundedRect(door.adjusted(-grow, -grow, grow, 0), grow, grow);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(13 * scale);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5 * scale);
    painter.setFont(font);
    painter.setPen(QColor(0x12, 0x6a, 0x2c));
    QRectF band(door.left(), door.top() + door.height() * 0.16, door.width(), 16.0 * scale);
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("EXIT"));
}

}  // namespace

QImage drawView(int index, int scale)
{
    QImage image = render(specFor(index), 200 * scale);
    if (index == 2) {
        drawExitWord(image, scale);
    }
    return image;
}

QImage drawCorridor(int size)
{
    return render(ViewSpec{}, size);
}
