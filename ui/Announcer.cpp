// The screen-reader announcer: texts queued by the game are spoken together,
// one announcement per pass of the event loop, and only when there is
// something new.
#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

#include "ui/DesignedControls.h"

namespace ui {

namespace {

// Readers speak an object of this role whenever it appears.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface* announcerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType()) {
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Texts spoken in one announcement are read one after the other.
const QString kBetweenTexts = QStringLiteral("\n");

// When a box closes, the reader first speaks the window that gets the focus
// back; what waited for the box comes a moment later, so that it is neither
// cut off by that nor split from what the game shows right after the box.
constexpr int kAfterBoxMilliseconds = 250;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactoryOnce(announcerFactory);
    nextAnnouncement_.setSingleShot(true);
    connect(&nextAnnouncement_, &QTimer::timeout, this, &Announcer::flush);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden until the first announcement shows it.
    hide();
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    pending_.append(text);
    schedule();
}

void Announcer::schedule(int milliseconds)
{
    if (!nextAnnouncement_.isActive() && !waitingFor_) {
        nextAnnouncement_.start(milliseconds);
    }
}

void Announcer::setStatus(const QString& text)
{
    // A newer status replaces one that has not been spoken yet.
    if (pendingStatus_ >= 0) {
        pending_.removeAt(pendingStatus_);
        pendingStatus_ = -1;
    }
    if (text.isEmpty()) {
        status_.clear();
        return;
    }
    if (text == status_) {
        return;
    }
    pendingStatus_ = static_cast<int>(pending_.size());
    say(text);
}

void Announcer::flush()
{
    nextAnnouncement_.stop();
    if (pending_.isEmpty()) {
        return;
    }
    QWidget* box = QApplication::activeModalWidget();
    if (box != nullptr && box->window() != window()) {
        waitFor(box);
        return;
    }
    if (pendingStatus_ >= 0) {
        status_ = pending_.at(pendingStatus_);
    }
    const QString text = pending_.join(kBetweenTexts);
    pending_.clear();
    pendingStatus_ = -1;
    // Hidden, renamed while hidden, then shown: the appearance is what is spoken.
    hide();
    setAccessibleNameIfChanged(this, text);
    show();
}

void Announcer::waitFor(QWidget* box)
{
    if (waitingFor_ == box) {
        return;
    }
    if (waitingFor_) {
        waitingFor_->removeEventFilter(this);
    }
    waitingFor_ = box;
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, &Announcer::boxGone, Qt::UniqueConnection);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == waitingFor_ && event->type() == QEvent::Hide) {
        boxGone();
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::boxGone()
{
    if (waitingFor_) {
        waitingFor_->removeEventFilter(this);
        disconnect(waitingFor_, &QObject::destroyed, this, &Announcer::boxGone);
    }
    waitingFor_ = nullptr;
    if (!pending_.isEmpty()) {
        schedule(kAfterBoxMilliseconds);
    }
}

}  // namespace ui
