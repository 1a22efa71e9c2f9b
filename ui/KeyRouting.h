// Keys and presses on the direction labels, routed to the game before any
// control of the main window sees them.
#pragma once

#include <QObject>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QWidget;

namespace maze {
class Game;
}

namespace ui {

class KeyRouter : public QObject {
public:
    // Watches every event of the application for those meant for window.
    KeyRouter(QWidget& window, maze::Game& game, QLabel* const (&directionLabels)[4]);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeKey(QObject* watched, QKeyEvent* event);
    bool pressDirectionLabel(QObject* watched, QMouseEvent* event);

    QWidget& window_;
    maze::Game& game_;
    QLabel* const (&labels_)[4];
};

}  // namespace ui
