// What a screen reader hears of a game: after each turn and step one short
// status with the heading, what lies ahead and the position, and every line
// printed on the message panel. All of it is read from what the main window
// shows, so it says what a sighted player sees; the game adds a few remarks
// where a sighted player sees that nothing changed (a forward command, a
// step into a wall, a stopped game, the end after the last box).
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "play/GameWindow.h"
#include "ui/controls/MainWindowControls.h"

namespace ui {

class Announcer;

class PlayNarrator : public QObject {
    Q_OBJECT
public:
    PlayNarrator(const MainWindowControls& controls, Announcer& announcer, QObject* parent);

    // Something of the view, the heading or the position changed. The view
    // pictures' descriptions and the status follow once per pass of the event
    // loop, when the window shows the end state of what the game did.
    void shownChanged();
    // A walking frame came up: the status after the step is spoken even when
    // it reads as before (with the position hidden, say).
    void stepShown();
    // A line finished on the message panel.
    void linePrinted(const QString& line);
    // What the game tells a listener beyond what the window shows; it is
    // spoken with the status of the same pass, after it.
    void remark(maze::Remark remark);

private:
    // Brings the descriptions and the status up to date.
    void update();
    // The view picture in front, or none.
    std::optional<maze::View> frontView() const;
    void updateViewDescriptions(std::optional<maze::View> front);
    // The status for what the window shows now; empty while no game is being
    // played (the heading is shown only then).
    QString status(std::optional<maze::View> front) const;

    const MainWindowControls& c_;
    Announcer& announcer_;
    QTimer pass_;  // one update per pass of the event loop
    // The next status is spoken even when it reads as the last one.
    bool statusAgain_ = false;
    QStringList remarks_;  // said after the status of this pass
};

}  // namespace ui
