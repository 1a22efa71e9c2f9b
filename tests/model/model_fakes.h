// Recording stand-ins for the map, the panels, the message boxes and the
// random source, shared by the maze model's test programs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/Canvas.h"
#include "model/GameState.h"
#include "model/MazeGenerator.h"
#include "model/Messages.h"
#include "model/Random.h"

namespace maze::testing {

// Hands out the given numbers in order and counts what was asked of it.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> numbers = {}) : numbers_(std::move(numbers)) {}
    void reseed() override
    {
        ++reseeds;
        if (draws == 0) {
            ++reseedsBeforeFirstDraw;
        }
    }
    double next() override
    {
        if (draws >= numbers_.size()) {
            ADD_FAILURE() << "the script of " << numbers_.size() << " numbers ran out";
            ++draws;
            return 0.0;
        }
        return numbers_[draws++];
    }
    std::size_t left() const { return numbers_.size() - std::min(draws, numbers_.size()); }

    int reseeds = 0;
    int reseedsBeforeFirstDraw = 0;
    std::size_t draws = 0;

private:
    std::vector<double> numbers_;
};

// A seeded source that counts its draws.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    void reseed() override { ++reseeds; }
    double next() override
    {
        ++draws;
        return inner_.next();
    }
    int reseeds = 0;
    long draws = 0;

private:
    SeededRandom inner_;
};

// Every call as one line of text, so that a whole pass compares at once.
class RecordingCanvas : public Canvas {
public:
    void clear() override { calls.push_back("clear"); }
    void setLineStyle(LineStyle style) override
    {
        calls.push_back(style == LineStyle::Solid ? "style solid" : "style dotted");
    }
    void setLineWidth(int width) override { calls.push_back("width " + std::to_string(width)); }
    void drawLine(double x1, double y1, double x2, double y2, Ink ink) override
    {
        char text[96];
        std::snprintf(text, sizeof text, "%s %g %g %g %g", ink == Ink::Pen ? "pen" : "eraser", x1,
                      y1, x2, y2);
        calls.emplace_back(text);
    }
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        char text[96];
        std::snprintf(text, sizeof text, "box %d %d %d %d %06X", x1, y1, x2, y2,
                      static_cast<unsigned>(colour));
        calls.emplace_back(text);
    }

    std::vector<std::string> calls;
};

// A canvas that draws nothing.
class NullCanvas : public Canvas {
public:
    void clear() override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void drawLine(double, double, double, double, Ink) override {}
    void fillBox(int, int, int, int, Rgb) override {}
};

// Keeps the pixels the way the map panel does: a line covers its first point
// but not its last, a box both corners.
class PixelCanvas : public Canvas {
public:
    static constexpr std::uint32_t kBackground = 0xFFFFFFFF;
    static constexpr std::uint32_t kPen = 0xFFFFFFFE;

    PixelCanvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kBackground)
    {
    }
    void clear() override { std::fill(pixels_.begin(), pixels_.end(), kBackground); }
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void drawLine(double x1, double y1, double x2, double y2, Ink ink) override
    {
        const int ax = static_cast<int>(std::lround(x1)), ay = static_cast<int>(std::lround(y1));
        const int bx = static_cast<int>(std::lround(x2)), by = static_cast<int>(std::lround(y2));
        if (ax != bx && ay != by) {
            ADD_FAILURE() << "slanted line " << ax << "," << ay << " " << bx << "," << by;
            return;
        }
        const int dx = (bx > ax) - (bx < ax), dy = (by > ay) - (by < ay);
        for (int x = ax, y = ay; x != bx || y != by; x += dx, y += dy) {
            put(x, y, ink == Ink::Pen ? kPen : kBackground);
        }
    }
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
                put(x, y, colour);
            }
        }
    }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    int offMap = 0;  // pixels drawn outside the panel

private:
    void put(int x, int y, std::uint32_t value)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            ++offMap;
            return;
        }
        pixels_[static_cast<std::size_t>(y * width_ + x)] = value;
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// Every clear and print in order, plus the lines as the panel shows them.
class RecordingPanel : public TextPanel {
public:
    void clear() override
    {
        transcript.push_back("clear");
        lines.clear();
        open_ = false;
    }
    void print(const std::string& text, bool stayOnLine = false) override
    {
        transcript.push_back((stayOnLine ? "print+ " : "print ") + text);
        if (!open_) {
            lines.emplace_back();
        }
        lines.back() += text;
        open_ = stayOnLine;
    }

    std::vector<std::string> transcript;
    std::vector<std::string> lines;

private:
    bool open_ = false;
};

struct ShownBox {
    BoxKind kind;
    std::string text;
    std::int16_t pointState;  // PointState at the moment the box came up
};

class RecordingBoxes : public MessageBoxes {
public:
    explicit RecordingBoxes(const GameState* watched = nullptr) : watched_(watched) {}
    bool show(BoxKind kind, const std::string& text) override
    {
        shown.push_back({kind, text, watched_ ? watched_->PointState : std::int16_t{-99}});
        return true;
    }
    std::vector<ShownBox> shown;

private:
    const GameState* watched_;
};

// Prepares the grids the way the start of a game does and runs the walk.
inline BuildResult buildDepths(GameState& state, Maze& maze, RandomSource& random,
                               const EventStep& events = [] { return true; })
{
    ClearBoard(state, maze);
    ResetCells(state, maze);
    maze.Cell[1][1] = 1;
    return GenerateMaze(state, maze, random, events);
}

}  // namespace maze::testing
