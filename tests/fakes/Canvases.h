// Stand-ins for the overhead map: one that keeps the segments drawn since the
// last clear, one that writes every call as a line of text, and one that
// draws nothing.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "model/Canvas.h"

namespace maze::testing {

struct Segment {
    double x1, y1, x2, y2;
    Ink ink;
    LineStyle style;
    bool operator==(const Segment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")"
               << (s.style == LineStyle::Dotted ? " dotted" : " solid");
}

// Keeps what was drawn since the last clear.
class FakeCanvas : public Canvas {
public:
    void clear() override
    {
        ++clears;
        segments.clear();
        boxes = 0;
    }
    void setLineStyle(LineStyle s) override { style = s; }
    void setLineWidth(int) override {}
    void drawLine(double x1, double y1, double x2, double y2, Ink ink) override
    {
        segments.push_back({x1, y1, x2, y2, ink, style});
    }
    void fillBox(int, int, int, int, Rgb) override { ++boxes; }

    int clears = 0;
    int boxes = 0;
    LineStyle style = LineStyle::Solid;
    std::vector<Segment> segments;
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
        std::snprintf(text, sizeof text, "%s %g %g %g %g", ink == Ink::Pen ? "pen" : "eraser", x1, y1, x2,
                      y2);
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

// A map that keeps nothing.
class BlankCanvas : public Canvas {
public:
    void clear() override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void drawLine(double, double, double, double, Ink) override {}
    void fillBox(int, int, int, int, Rgb) override {}
};

}  // namespace maze::testing
