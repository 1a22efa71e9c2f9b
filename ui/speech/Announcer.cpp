// The screen-reader announcer: texts queued by the game are spoken together,
// one announcement per pass of the event loop, and only when there is
// something new.
#include "ui/speech/Announcer.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

#include "ui/controls/DesignedControls.h"

namespace ui {

namespace {

// The status bar the announcer sits in; it has no class of its own for Qt,
// so the factory knows it by its type.
class AnnouncerBar : public QWidget {
public:
    explicit AnnouncerBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("announcerBar"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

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
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(widget);
    }
    if (className == QLatin1String("QWidget") && dynamic_cast<AnnouncerBar*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    return nullptr;
}

// Texts spoken in one announcement are read one after the other.
const QString kBetweenTexts = QStringLiteral("\n");

// When a box closes, the reader first speaks the window that gets the focus
// back; what comes in that moment waits until it is over, so that it is
// neither cut off by that nor split from what the game shows right after.
constexpr int kAfterBoxMilliseconds = 250;

// A modal window that is not the announcer's own: a message box or a dialog.
bool isBoxOf(QObject* object, const QWidget* own)
{
    if (!object->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && widget->isModal() && widget != own;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(new AnnouncerBar(parent))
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
    // Every box that goes is seen, whichever window it belongs to; a filter
    // that is destroyed is dropped by the application itself.
    qApp->installEventFilter(this);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    pending_.append(text);
    schedule();
}

void Announcer::schedule()
{
    if (!nextAnnouncement_.isActive()) {
        nextAnnouncement_.start(busyAfterBox());
    }
}

int Announcer::busyAfterBox() const
{
    if (!sinceBoxGone_.isValid()) {
        return 0;
    }
    return static_cast<int>(std::max<qint64>(0, kAfterBoxMilliseconds - sinceBoxGone_.elapsed()));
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
    // The box's going starts the timer again.
    QWidget* box = QApplication::activeModalWidget();
    if (box != nullptr && box->window() != window()) {
        connect(box, &QObject::destroyed, this, &Announcer::schedule, Qt::UniqueConnection);
        return;
    }
    if (const int busy = busyAfterBox(); busy > 0) {
        nextAnnouncement_.start(busy);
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
    parentWidget()->show();
    show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && isBoxOf(watched, window())) {
        sinceBoxGone_.start();
        if (!pending_.isEmpty()) {
            nextAnnouncement_.stop();
            schedule();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
