// Keys and presses on the direction labels, routed to the game before any
// control of the main window sees them; the keyboard handed back to the main
// window when another window of the game closes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <QObject>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QWidget;

namespace maze {
class Clock;
class Game;
}  // namespace maze

namespace ui {

class KeyRouter : public QObject {
public:
    // Watches every event of the application for those meant for window.
    // takeKeyboardBack gives window the keyboard again; it is called after a
    // window of the game that belongs to it (a box, a dialog, the help, the
    // splash) has gone. The clock times the commands the keys give.
    KeyRouter(QWidget& window, maze::Game& game, maze::Clock& clock, QLabel* const (&directionLabels)[4],
              std::function<void()> takeKeyboardBack);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeKey(QObject* watched, QKeyEvent* event);
    void carryOut(const QKeyEvent& event);
    bool cameWhileBusy(const QKeyEvent& event) const;
    bool pressDirectionLabel(QObject* watched, QMouseEvent* event);
    void windowHidden(QObject* watched);

    QWidget& window_;
    maze::Game& game_;
    maze::Clock& clock_;
    QLabel* const (&labels_)[4];
    // The last command given by a key, in the keys' own time stamps (0 for
    // none): from its press until it had been carried out.
    std::uint64_t busyFrom_ = 0;
    std::uint64_t busyUntil_ = 0;
    // The game's clock less the stamp, in milliseconds, for the last presses
    // carried out.
    std::array<std::int64_t, 16> lags_{};
    std::size_t nextLag_ = 0;
    std::size_t lagsSeen_ = 0;
    std::function<void()> takeKeyboardBack_;
};

}  // namespace ui
