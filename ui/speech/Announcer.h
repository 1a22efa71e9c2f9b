// Speaking to a screen reader without showing anything: a zero-size object
// with the notification role whose name is the text to be spoken, inside a
// zero-size status bar. Each announcement hides it and shows it again, which
// readers speak every time; inside a status bar they speak only the text,
// without calling it a notification first.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    // Placed on the window whose texts it speaks; it takes no room, no focus
    // and no mouse clicks, and draws nothing.
    explicit Announcer(QWidget* parent);

    // A new message, such as a line printed on the message panel: spoken
    // even when it is the same as the one before.
    void say(const QString& text);
    // The state of things, such as where the player stands and what lies
    // ahead: spoken only when it differs from the status spoken last. An
    // empty status speaks nothing and forgets the last one, so that the next
    // status is spoken whatever it is (as at the start of a game).
    void setStatus(const QString& text);

    // Everything asked for since the last announcement is spoken together,
    // once control returns to the event loop; this speaks it at once. While
    // a modal box of another window is up, the reader is busy with the box:
    // the announcement waits until a moment after the box has gone.
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    // How long the reader may still be busy with the window a box handed
    // the keyboard back to, in milliseconds.
    int busyAfterBox() const;

    // The status spoken last (empty before the first) is the speech's own;
    // only a probe of the tests reads it back.
    friend struct AnnouncerProbe;

    QStringList pending_;
    int pendingStatus_ = -1;  // index of the status in pending_, or -1
    QString status_;
    QTimer nextAnnouncement_;  // the next announcement
    QElapsedTimer sinceBoxGone_;
};

}  // namespace ui
