// The game's behaviour, operation by operation: turning and the view, starting
// and stopping a game with its clock, stepping and keys, the goal with the
// replay of the walk, and the hidden map toggle.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Palette.h"
#include "model/Random.h"
#include "play/GameWindow.h"
#include "play/Services.h"

namespace maze {

// Command indexes of TurnCommand: the turns relative to the heading.
inline constexpr int kForward = 0, kBack = 1, kLeft = 2, kRight = 3;
inline constexpr int kCommandCount = 4;

// Windows virtual-key codes that KeyCommand acts on.
namespace vk {
inline constexpr int Space = 32, Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int B = 66, F = 70, L = 76, R = 82;
inline constexpr int Numpad2 = 98, Numpad4 = 100, Numpad6 = 102, Numpad8 = 104;
}  // namespace vk

// Shift state bits of mouse and key events.
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
// Mouse button codes.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

enum class ReplayEnd { Finished, Stopped, Replaced };

// How a game stays safe while events are processed inside it
//
// Three things let the player's other events run in the middle of an
// operation: the maze build (pump_.processEvents() once per iteration, in
// buildMaze), every message box (boxes_.show runs the box's own event loop:
// the checkpoint boxes, "GAME START !", the goal and closing boxes, the build
// failure) and the replay's one-second pauses (pump_.sleep in pause);
// nothing else does: the walking frames are held with pump_.holdFrame, which
// sleeps without handling events. Inside any of them the player may stop the
// game, start a new one, step out through the exit again or close the
// program. The guards:
//
// - gameId_ names the current game. StartGame and abandon() bump it, so an
//   operation that remembered its game before processing events finds out
//   afterwards with current(game) that another game (or the end of the
//   program) has taken over, and returns without touching anything.
// - stillOn(game) is current(game) and the game still running (START
//   disabled): the maze build and beginPlay stop there when the game was
//   stopped with ゲーム中止 during the build or during a box.
// - readyGame_ is the game whose maze is built and shown. playable() asks for
//   it, so that turns, steps and keys that arrive while the next maze is
//   still being built do nothing: the position and the walls on the screen
//   still belong to the game before.
// - goalGame_ is the game whose goal sequence is running. A step out through
//   the exit during that game's own replay or goal box would start the goal
//   over inside itself; StepForward ignores it. runGoal restores the outer
//   value, so a goal nested in another game's goal box is handled too.
// - abandon() is called by the main window when the program ends (the
//   settings are already written): every nested operation finds its game
//   gone and ends, and the event pump, marked as ending, opens no further
//   box and returns from every wait at once.
class Game {
public:
    Game(GameState& state, Maze& maze, GameWindow& window, MessageBoxes& boxes, Clock& clock, EventPump& pump,
         RandomSource& random);

    // Heading and view.
    static int TurnHeading(char heading, int index);
    void TurnCommand(int index, int shift);

    // Game control and clock.
    void StartGame();
    void StopGame();
    void ClockTick();

    // Stepping, keys and the goal.
    void StepForward();
    void KeyCommand(int keyCode, int shift);
    // The command index of a direction key, or -1; Space is not a direction key.
    static int KeyIndex(int keyCode);
    // Whether KeyCommand acts on this key while a game runs (Space and the
    // direction keys); the window keeps such keys from reaching its controls.
    static bool IsGameKey(int keyCode) { return keyCode == vk::Space || KeyIndex(keyCode) >= 0; }

    // The replay after the goal.
    void ShowMarker(Marker shown);
    ReplayEnd ReplayTrack();

    // The hidden map toggle on the About box's author line.
    void ToggleMap(int button, int shift);

    // A game is running while the START menu entry is disabled.
    bool running() const;
    // The program is ending: every operation that is processing events ends
    // at once and touches nothing more.
    void abandon();

private:
    // Heading and view.
    bool playable() const { return running() && readyGame_ == gameId_; }
    bool wallAhead(int code) const;
    void showExitView();
    void ShowCorridorView();
    void showWallView();
    void resetLabelColours();

    // Game control.
    void sizeCells();
    void prepareBuild();
    std::int16_t buildMaze(std::uint64_t game);
    void drawMaze();
    bool beginPlay(std::uint64_t game);
    bool stillOn(std::uint64_t game) const { return current(game) && running(); }
    // StopGame without a word to the player: the goal has its own.
    void stopPlay();

    // Stepping and the goal.
    void showPosition();
    void walkingAnimation();
    void runGoal();

    // The replay.
    bool pause(std::uint64_t game);
    bool current(std::uint64_t game) const { return game == gameId_; }
    void moveMarkers(int left, int top);
    // The top-left corner of the marker on column x or row y of the map.
    int cellMarkerLeft(int x) const;
    int cellMarkerTop(int y) const;
    // A marker is a cell less an inset on each side; on the smallest cells
    // that leaves nothing to show.
    int markerWidth() const;
    int markerHeight() const;
    void lineBetweenCentres(int from, int to);
    void showMapBesideExit();

    GameState& state_;
    Maze& maze_;
    GameWindow& window_;
    MessageBoxes& boxes_;
    Clock& clock_;
    EventPump& pump_;
    RandomSource& random_;

    std::uint64_t gameId_ = 1;    // bumped by every start and by abandon(); never 0
    std::uint64_t goalGame_ = 0;  // the game whose goal sequence is running, 0 for none
    // The game whose maze is built and shown; while a maze is being built the
    // position and the walls still belong to the game before.
    std::uint64_t readyGame_ = 1;
};

}  // namespace maze
