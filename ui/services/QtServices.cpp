// Message boxes, event processing and the clock on Qt.
#include "ui/services/QtServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QMessageBox>
#include <QTime>
#include <QTimer>

#include "ui/controls/WindowFit.h"

namespace ui {

namespace {

struct BoxForm {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

BoxForm formOf(maze::BoxKind kind)
{
    switch (kind) {
    case maze::BoxKind::Exclamation: return {QMessageBox::Warning, QMessageBox::Ok};
    case maze::BoxKind::Information: return {QMessageBox::Information, QMessageBox::Ok};
    case maze::BoxKind::InformationOkCancel:
        return {QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel};
    case maze::BoxKind::Plain: break;
    }
    return {QMessageBox::NoIcon, QMessageBox::Ok};
}

}  // namespace

bool QtMessageBoxes::show(maze::BoxKind kind, const std::string& text)
{
    // Once the program is ending no box may appear any more.
    if (ending()) {
        return false;
    }
    const BoxForm form = formOf(kind);
    // Over the open dialog when there is one, else over the game's window.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = parent_ ? parent_.data() : QApplication::activeWindow();
    }
    QString message = QString::fromStdString(text);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(form.icon, QCoreApplication::translate("Layout", "迷路"), message, form.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    keepDesignedSize(&box);
    const bool ok = box.exec() == QMessageBox::Ok;
    if (parent != nullptr && !ending()) {
        handKeyboardBack(parent->window());
    }
    return ok;
}

// The keyboard goes back to the window the box was over, also where no window
// manager does it, once the game has gone on from the box: a box the game
// opens straight after this one keeps the keyboard from its first moment, so
// that a reader reads that box in full rather than the window behind it and
// then only the box's button.
void QtMessageBoxes::handKeyboardBack(QWidget* window)
{
    QTimer::singleShot(0, window, [window] {
        QWidget* modal = QApplication::activeModalWidget();
        if (window->isVisible() && !window->isActiveWindow() && (modal == nullptr || modal == window)) {
            window->activateWindow();
        }
    });
}

void QtEventPump::processEvents()
{
    if (ending_) {
        return;
    }
    QCoreApplication::processEvents();
}

void QtEventPump::sleep(double seconds)
{
    if (ending_ || !(seconds > 0)) {
        return;
    }
    const int ms = static_cast<int>(std::ceil(std::min(seconds, 86400.0) * 1000.0));
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    sleepers_.append(&loop);
    const int leftEarly = loop.exec();
    sleepers_.removeOne(&loop);
    // A loop that will not run (the application is quitting) means the
    // program is ending, however it came to end.
    if (leftEarly != 0) {
        setEnding();
    }
}

// A repaint has already handed its pixels to the window system; the thread
// just waits, so no event (no key, no timer, no paint) is taken meanwhile.
void QtEventPump::holdFrame(double seconds)
{
    if (ending_ || !(seconds > 0)) {
        return;
    }
    const auto span = std::chrono::duration<double>(std::min(seconds, 1.0));
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(span));
}

void QtEventPump::setEnding()
{
    ending_ = true;
    for (QEventLoop* loop : sleepers_) {
        loop->quit();
    }
}

double SystemClock::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace ui
