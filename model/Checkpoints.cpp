// Checkpoints along the route: placing, shuffling, marking and clearing them.
#include "model/Checkpoints.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/Assert.h"
#include "model/Texts.h"

namespace maze {

namespace {

// The checkpoint tables hold five entries in play.
int pointCount(const GameState& state)
{
    // The count bounds loops and indexes the point tables, so it has to lie in the setting's
    // range. With the checks compiled out, the value is passed on unexamined.
    DALVO_ASSERT(settingOf(SettingName::PointKazu).holds(state.PointKazu));
    return state.PointKazu;
}

// The number is the 1-based place in the visiting order; one outside 1 to 5 gives an empty
// heading.
std::string heading(int n)
{
    switch (n) {
    case 1: return gameText("Checkpoints", "第１のチェックポイントは");
    case 2: return gameText("Checkpoints", "第２のチェックポイントは");
    case 3: return gameText("Checkpoints", "第３のチェックポイントは");
    case 4: return gameText("Checkpoints", "第４のチェックポイントは");
    case 5: return gameText("Checkpoints", "第５のチェックポイントは");
    default: return {};
    }
}

// Numbers in the announcements carry one blank in front of them.
std::string place(std::int16_t x, std::int16_t y)
{
    // Cell (3, 12) reads "X=  3: Y=  12".
    std::string text = "X= ";
    text.append(" ").append(std::to_string(x));
    text.append(": Y= ");
    text.append(" ").append(std::to_string(y));
    return text;
}

// A text of several lines goes to the panel one line a print, as the panel shows it.
void printLines(TextPanel& panel, const std::string& text)
{
    // "A\r\nB" prints "A", then "B"; skipping two characters drops the whole break. A text without
    // a break is printed once, as it is.
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        panel.print(text.substr(from, at - from));
        from = at + 2;
    }
    panel.print(text.substr(from));
}

// The panel is rewritten only after the box call returns, so until then it keeps its former text.
void announcePoint(int n, const GameState& state, MessageBoxes& boxes, TextPanel& panel)
{
    const std::string where = place(state.PointX[n], state.PointY[n]);
    boxes.show(BoxKind::Plain, fillText(gameText("Checkpoints", "%1\r\n%2です"), {heading(n), where}));
    panel.clear();
    printLines(panel, fillText(gameText("Checkpoints", "%1\r\n%2です。"), {heading(n), where}));
}

void announceAllCleared(MessageBoxes& boxes, TextPanel& panel)
{
    boxes.show(BoxKind::Plain,
               gameText("Checkpoints", "全てのチェックポイントはクリアしました\r\n出口は開かれました。"));
    panel.clear();
    printLines(panel,
               gameText("Checkpoints", "全てのチェックポイントはクリア\r\nしました。出口は開かれました。"));
}

void announceNoPoints(TextPanel& panel)
{
    panel.clear();
    panel.print(gameText("Checkpoints", "チェックポイントはありません"));
    panel.print(gameText("Checkpoints", "出口は開かれています。"));
}

// A cell outside the grid holds no depth any checkpoint could have.
bool depthAt(const Maze& maze, std::int16_t x, std::int16_t y, std::int16_t& depth)
{
    // On false the caller's depth is left as it was. The grid is indexed row first.
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) {
        return false;
    }
    depth = maze.Cell[y][x];
    return true;
}

// A corner pair that meets or crosses on a tiny cell becomes one pixel in the cell's middle.
void shrinkToCell(int& low, int& high, int cellStart, int cellSize)
{
    // With a margin of 2, a cell 3 pixels wide at 0 gives low 2 and high 1, so both become 1. A
    // cell of 4 gives 2 and 2 and is left alone.
    if (high < low) {
        low = high = cellStart + cellSize / 2;
    }
}

}  // namespace

void PlacePoints(std::int16_t exitDepth, GameState& state, const Maze& maze)
{
    // Counts the points cleared so far, so point PointState + 1 is the next one due.
    state.PointState = 0;
    const int count = pointCount(state);
    // Whole division spaces the points evenly short of the exit: depth 43 with 3 points gives 10,
    // hence depths 10, 20 and 30. No points means dividing by 1.
    const int spacing = exitDepth / (count + 1);
    for (int j = 1; j <= count; ++j) {
        state.PointDepth[j] = static_cast<std::int16_t>(j * spacing);
    }
    DALVO_ASSERT(fitsTheGrids(state));
    const int w = state.Xn;
    const int h = state.Yn;
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            const std::int16_t depth = maze.Cell[y][x];
            // The lowest-numbered point takes a shared depth. If several cells hold the same
            // depth, the last in row order keeps the point.
            for (int t = 1; t <= kMaxPoints; ++t) {
                if (state.PointDepth[t] == depth) {
                    state.PointX[t] = static_cast<std::int16_t>(x);
                    state.PointY[t] = static_cast<std::int16_t>(y);
                    break;
                }
            }
        }
    }
}

// Depth and coordinates move together, because CheckPoint compares the depth while the
// announcement and the map use the coordinates.
void ShufflePoints(GameState& state, RandomSource& random)
{
    const int count = pointCount(state);
    if (count <= 1) {
        return;
    }
    random.reseed();
    for (int i = 1; i <= count; ++i) {
        // Every position swaps with one drawn from the whole range, as the game always has.
        const double drawn = std::floor(count * random.next());
        // With 5 points, a draw of 0.5 gives 2 and so position 3. The clamp keeps the index within
        // 1 to count even for a draw of 1.0.
        const int a = std::clamp(static_cast<int>(drawn >= 0.0 ? drawn : 0.0), 0, count - 1) + 1;
        std::swap(state.PointDepth[i], state.PointDepth[a]);
        std::swap(state.PointX[i], state.PointX[a]);
        std::swap(state.PointY[i], state.PointY[a]);
    }
}

void DrawPoints(const GameState& state, Canvas& canvas)
{
    const int cw = state.CellW;
    const int ch = state.CellH;
    if (cw <= 0 || ch <= 0) {
        return;
    }
    const int count = pointCount(state);
    for (int i = 1; i <= count; ++i) {
        // Cells count from 1: column 3 at 20 pixels starts at 40, and its box runs from 42 to 58.
        const int left = (state.PointX[i] - 1) * cw;
        const int top = (state.PointY[i] - 1) * ch;
        int x1 = left + 2;
        int y1 = top + 2;
        int x2 = state.PointX[i] * cw - 2;
        int y2 = state.PointY[i] * ch - 2;
        shrinkToCell(x1, x2, left, cw);
        shrinkToCell(y1, y2, top, ch);
        // The colour follows the position after the shuffle, so it shows the visiting order.
        canvas.fillBox(x1, y1, x2, y2, kPointColours[i]);
    }
}

void CheckPoint(std::int16_t x, std::int16_t y, int startFlag, GameState& state, const Maze& maze,
                MessageBoxes& boxes, TextPanel& messagePanel)
{
    const int count = pointCount(state);
    if (startFlag != 0) {
        if (count == 0) {
            announceNoPoints(messagePanel);
        } else {
            announcePoint(1, state, boxes, messagePanel);
        }
        return;
    }
    const int cleared = state.PointState;
    std::int16_t depth = 0;
    // The range test comes first because it guards the table index; it also ends the matter when
    // there are no points or all are cleared. A point reached out of turn fails the depth
    // comparison and changes nothing.
    if (cleared < 0 || cleared >= count || !depthAt(maze, x, y, depth)
        || depth != state.PointDepth[cleared + 1]) {
        return;
    }
    // Point cleared + 1 has just been reached, so the next is cleared + 2. With 3 points, clearing
    // the first announces number 2, and clearing the third announces the open exit.
    if (cleared < count - 1) {
        announcePoint(cleared + 2, state, boxes, messagePanel);
    } else {
        announceAllCleared(boxes, messagePanel);
    }
    // Stored only once the player has closed the box.
    state.PointState = static_cast<std::int16_t>(cleared + 1);
}

}  // namespace maze
