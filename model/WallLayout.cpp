// Derives the wall grid from the route numbers and draws the plan on the map.
#include "model/WallLayout.h"

#include <algorithm>
#include <cstdlib>

namespace maze {

namespace {

// The passes work inside the 60 x 60 grid whatever size they are handed.
bool usable(int w, int h)
{
    return w >= 1 && w <= kMaxSide && h >= 1 && h <= kMaxSide;
}

// Neighbours whose numbers differ by exactly one are joined; all others are walled off.
bool walledOff(std::int16_t a, std::int16_t b)
{
    return std::abs(a - b) != 1;
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2, Ink ink)
{
    canvas.drawLine(x1, y1, x2, y2, ink);
}

}  // namespace

void DrawSouthWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas)
{
    if (!usable(w, h)) {
        return;
    }
    const int cw = state.CellW;
    const int ch = state.CellH;
    canvas.setLineWidth(1);
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h - 1; ++y) {
            if (walledOff(maze.Cell[y][x], maze.Cell[y + 1][x])) {
                line(canvas, (x - 1) * cw, y * ch, x * cw, y * ch, Ink::Pen);
                maze.Wall[y][x] |= kSouthWall;
            }
        }
    }
    line(canvas, 0, 0, w * cw, 0, Ink::Pen);
    // The bottom edge sits on the map's last pixel row.
    line(canvas, 0, h * ch - 1, w * cw, h * ch - 1, Ink::Pen);
}

void DrawEastWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas)
{
    if (!usable(w, h)) {
        return;
    }
    const int cw = state.CellW;
    const int ch = state.CellH;
    canvas.setLineWidth(1);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w - 1; ++x) {
            if (walledOff(maze.Cell[y][x], maze.Cell[y][x + 1])) {
                line(canvas, x * cw, (y - 1) * ch, x * cw, y * ch, Ink::Pen);
                maze.Wall[y][x] |= kEastWall;
            }
        }
    }
    // The left edge starts one cell down and the right edge stops one cell
    // short: the gaps are the entrance and the exit.
    line(canvas, 0, ch, 0, h * ch, Ink::Pen);
    line(canvas, w * cw - 1, 0, w * cw - 1, (h - 1) * ch, Ink::Pen);
}

void OpenRandomWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas, RandomSource& random)
{
    if (!usable(w, h)) {
        return;
    }
    const int cw = state.CellW;
    const int ch = state.CellH;
    random.reseed();
    canvas.setLineWidth(1);
    auto& wall = maze.Wall;
    // A boxed-in corner loses one of its two walls; each erasure starts one
    // pixel past the wall's end so that the corner post stays.
    for (int x = 1; x <= w - 1; ++x) {
        for (int y = 1; y <= h - 1; ++y) {
            if (wall[y][x] != (kEastWall | kSouthWall)) {
                continue;
            }
            if (random.next() < 0.5) {
                line(canvas, (x - 1) * cw + 1, y * ch, x * cw, y * ch, Ink::Eraser);
                wall[y][x] = kEastWall;
            } else {
                line(canvas, x * cw, (y - 1) * ch + 1, x * cw, y * ch, Ink::Eraser);
                wall[y][x] = kSouthWall;
            }
        }
    }
    for (int y = 1; y <= h - 1; ++y) {
        if (wall[y][w] == kSouthWall && random.next() < 0.5) {
            line(canvas, (w - 1) * cw + 1, y * ch, w * cw - 1, y * ch, Ink::Eraser);
            wall[y][w] = 0;
        }
    }
    for (int x = 1; x <= w - 1; ++x) {
        if (wall[h][x] == kEastWall && random.next() < 0.5) {
            line(canvas, x * cw, (h - 1) * ch + 1, x * cw, h * ch - 1, Ink::Eraser);
            wall[h][x] = 0;
        }
    }
}

void CloseCentreWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas)
{
    if (!usable(w, h) || w < 2 || h < 2) {
        return;
    }
    const int cw = state.CellW;
    const int ch = state.CellH;
    auto& wall = maze.Wall;
    const int a = w / 2;
    for (int y = std::max(1, h / 4); y <= 3 * h / 4; ++y) {
        if (walledOff(maze.Cell[y][a], maze.Cell[y][a + 1]) && (wall[y][a] & kEastWall) == 0) {
            line(canvas, a * cw, (y - 1) * ch, a * cw, y * ch, Ink::Pen);
            wall[y][a] |= kEastWall;
        }
    }
    const int b = h / 2;
    for (int x = std::max(1, w / 4); x <= 3 * w / 4; ++x) {
        if (walledOff(maze.Cell[b][x], maze.Cell[b + 1][x]) && (wall[b][x] & kSouthWall) == 0) {
            line(canvas, (x - 1) * cw, b * ch, x * cw, b * ch, Ink::Pen);
            wall[b][x] |= kSouthWall;
        }
    }
}

}  // namespace maze
