// A map that keeps its pixels the way the map panel does, for the model's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Canvas.h"

namespace maze::testing {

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

}  // namespace maze::testing
