// The screen-reader announcer: texts queued by the game are spoken together,
// one announcement per pass of the event loop, and only when there is
// something new.
#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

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

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)factoryInstalled;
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
    if (!scheduled_) {
        scheduled_ = true;
        QTimer::singleShot(0, this, &Announcer::flush);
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
    scheduled_ = false;
    if (pending_.isEmpty()) {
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
    if (accessibleName() != text) {
        setAccessibleName(text);
    }
    show();
}

}  // namespace ui
