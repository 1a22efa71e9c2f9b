// Form4, the splash window that opens every run and hands over to the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "ui/language/Language.h"

namespace maze {
class Clock;
}

namespace ui {

class QtEventPump;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // showMain shows the main window, creating it on its first call. The wait
    // sleeps through the pump between its readings of the clock, and ends
    // without a hand-over once the pump's program is ending.
    SplashWindow(maze::Clock& clock, QtEventPump& pump, std::function<void()> showMain,
                 QWidget* parent = nullptr);

    // Work the wait does once, as soon as the splash is on the screen: building
    // the main window behind it, so that the hand-over only has to show it.
    // Not done when the hand-over comes first.
    void setPrepareMain(std::function<void()> prepareMain) { prepareMain_ = std::move(prepareMain); }

    // The picture with its title in the language; Japanese until set.
    void setLanguage(Language language);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startWait();
    void splashWait();
    void handOver();

    maze::Clock& clock_;
    QtEventPump& pump_;
    std::function<void()> showMain_;
    std::function<void()> prepareMain_;
    bool drawn_ = false;       // the splash has been painted
    bool waiting_ = false;     // a wait is queued or running
    bool handedOver_ = false;  // the click action has run, or the splash was closed
    QString pictureFile_;
    QPixmap picture_;
};

// Pixel counts as twips at the layout's twips per pixel, to the nearest twip
// (halves to even), within the 16-bit range.
std::int16_t PixelsToTwips(std::int16_t pixels, double twipsPerPixel);
std::int16_t PixelsToTwipsX(std::int16_t pixels);
std::int16_t PixelsToTwipsY(std::int16_t pixels);

// The splash picture with its title in the language, as a resource; the
// drawing for high-density screens lies beside it.
QString splashPicture(Language language);

// The splash window's place: 200 x 200 pixels, centred on the screen.
QRect splashPlace(const QRect& screen);

}  // namespace ui
