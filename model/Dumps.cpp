// Prints the depth grid and the wall grid, one printed line per maze row.
#include "model/Dumps.h"

#include <cstdio>
#include <string>

#include "model/Assert.h"

namespace maze {

namespace {

// A closed cell shows as " -02", a depth as " 007"; long numbers keep every digit.
void appendDepth(std::string& line, std::int16_t value)
{
    char group[16];
    if (value < 0) {
        std::snprintf(group, sizeof group, " -%02d", -static_cast<int>(value));
    } else {
        std::snprintf(group, sizeof group, " %03d", static_cast<int>(value));
    }
    line += group;
}

void appendWall(std::string& line, std::uint8_t value)
{
    char group[8];
    std::snprintf(group, sizeof group, " %02d", static_cast<int>(value));
    line += group;
}

template <typename Append, typename Grid>
void dumpGrid(const GameState& state, const Grid& grid, TextPanel& panel, Append append)
{
    DALVO_ASSERT(fitsTheGrids(state));
    const int w = state.Xn;
    const int h = state.Yn;
    panel.clear();
    std::string line;
    for (int y = 1; y <= h; ++y) {
        line.clear();
        for (int x = 1; x <= w; ++x) {
            append(line, grid[y][x]);
        }
        panel.print(line);
    }
}

}  // namespace

void DumpDepths(const GameState& state, const Maze& maze, TextPanel& panel)
{
    dumpGrid(state, maze.Cell, panel, appendDepth);
}

void DumpWalls(const GameState& state, const Maze& maze, TextPanel& panel)
{
    dumpGrid(state, maze.Wall, panel, appendWall);
}

}  // namespace maze
