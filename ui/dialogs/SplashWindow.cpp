// Form4: the splash picture, its wait of three to four seconds and the hand-over.
#include "ui/dialogs/SplashWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "model/ElapsedTime.h"
#include "model/Rounding.h"
#include "play/Services.h"
#include "ui/controls/Layout.h"
#include "ui/controls/Shapes.h"
#include "ui/services/QtServices.h"

namespace ui {

namespace {

constexpr std::int16_t kSplashPixels = 200;
// How often the wait reads the clock; the reading is in whole seconds.
constexpr double kPollSeconds = 0.05;
// A clock that stands still must not keep the game from starting: after this
// many polls (ten seconds of sleep) the wait gives up.
constexpr int kLongestWaitPolls = 200;

std::int32_t wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds)) {
        return 0;
    }
    const double rounded = maze::roundHalfEven(seconds);
    return static_cast<std::int32_t>(std::clamp(rounded, -1e9, 1e9));
}

}  // namespace

std::int16_t PixelsToTwips(std::int16_t pixels, double twipsPerPixel)
{
    const double twipsValue = maze::roundHalfEven(pixels * twipsPerPixel);
    return static_cast<std::int16_t>(std::clamp(twipsValue, -32768.0, 32767.0));
}

std::int16_t PixelsToTwipsX(std::int16_t pixels)
{
    return PixelsToTwips(pixels, kTwipsPerPixel);
}

std::int16_t PixelsToTwipsY(std::int16_t pixels)
{
    return PixelsToTwips(pixels, kTwipsPerPixel);
}

QString splashPicture(Language language)
{
    return language == Language::English ? QStringLiteral(":/assets/splash-en.png")
                                         : QStringLiteral(":/assets/splash.png");
}

QRect splashPlace(const QRect& screen)
{
    const double width = PixelsToTwipsX(kSplashPixels);
    const double height = PixelsToTwipsY(kSplashPixels);
    const double left = screen.width() * kTwipsPerPixel / 2 - width / 2;
    const double top = screen.height() * kTwipsPerPixel / 2 - height / 2;
    QRect place = twipsRect(left, top, width, height);
    place.translate(screen.topLeft());
    return place;
}

SplashWindow::SplashWindow(maze::Clock& clock, QtEventPump& pump, std::function<void()> showMain,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      clock_(clock),
      pump_(pump),
      showMain_(std::move(showMain)),
      pictureFile_(splashPicture(Language::Japanese))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QString());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect place = splashPlace(screen ? screen->geometry() : QRect());
    setFixedSize(place.size());
    if (screen) {
        move(place.topLeft());
    }
}

bool SplashWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        startWait();
    }
    return QWidget::event(event);
}

void SplashWindow::showEvent(QShowEvent* event)
{
    // Being shown is what makes the splash active; where the window system
    // activates no new window (no window manager, focus-stealing rules) the
    // wait must start all the same.
    QWidget::showEvent(event);
    startWait();
    activateWindow();
}

void SplashWindow::setLanguage(Language language)
{
    pictureFile_ = splashPicture(language);
    picture_ = QPixmap();
    update();
}

void SplashWindow::startWait()
{
    if (waiting_ || handedOver_) {
        return;
    }
    waiting_ = true;
    // From the event loop rather than inside the event, so that the showing
    // or the activation finishes first.
    QTimer::singleShot(0, this, &SplashWindow::splashWait);
}

void SplashWindow::splashWait()
{
    if (handedOver_) {
        return;
    }
    const QPointer<SplashWindow> self(this);
    const std::int32_t start = wholeSeconds(clock_.secondsSinceMidnight());
    std::int32_t now = 0;
    for (int polls = 1; now - start <= 3; ++polls) {
        // Events are handled while the wait sleeps; the splash may be gone after it.
        pump_.sleep(kPollSeconds);
        if (!self || pump_.ending() || handedOver_) {
            return;
        }
        if (prepareMain_ && drawn_) {
            std::exchange(prepareMain_, nullptr)();
            if (!self || pump_.ending() || handedOver_) {
                return;
            }
        }
        if (polls >= kLongestWaitPolls) {
            break;
        }
        now = wholeSeconds(clock_.secondsSinceMidnight());
        if (now - start < 0) {
            now += maze::kSecondsPerDay;
        }
    }
    waiting_ = false;
    handOver();
}

void SplashWindow::handOver()
{
    if (handedOver_) {
        return;
    }
    handedOver_ = true;
    if (showMain_) {
        showMain_();
    }
    close();
}

void SplashWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        handOver();
    }
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the window system before the hand-over: the player leaves
    // before the game has started, and the wait must not bring it up.
    handedOver_ = true;
    QWidget::closeEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    drawn_ = true;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        // QIcon picks the @2x drawing on high-density screens.
        picture_ = QIcon(pictureFile_).pixmap(QSize(kSplashPixels, kSplashPixels), ratio);
    }
    painter.drawPixmap(0, 0, picture_);
    // The window's single-line border, drawn over the picture's edge.
    drawSharpOutline(painter, rect(), 1, palette().color(QPalette::WindowText));
}

}  // namespace ui
