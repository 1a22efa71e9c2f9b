// The accessibility events the program sends, as a screen reader receives
// them: accessibility switched on as when a reader runs, and every event of
// the objects listened to recorded with the object's name when it came.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace maze::testing {

struct Heard {
    QAccessible::Event type;
    const QObject* object;
    QString name;  // the object's accessible name when the event came
};

class AccessibilityEvents {
public:
    // For initTestCase: only while a reader runs does Qt send the events.
    // Says whether accessibility is on.
    static bool activate()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(&AccessibilityEvents::record);
        return QAccessible::isActive();
    }
    // For cleanupTestCase.
    static void deactivate() { QAccessible::installUpdateHandler(nullptr); }

    AccessibilityEvents() = default;
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;
    ~AccessibilityEvents() { stop(); }

    // Records from now on the events of the objects for which wanted holds,
    // forgetting any recorded before.
    void listen(std::function<bool(const QObject&)> wanted)
    {
        wanted_ = std::move(wanted);
        events_.clear();
        listening() = this;
    }
    void listenTo(const QObject& object)
    {
        listen([&object](const QObject& sender) { return &sender == &object; });
    }
    // The events of the window's widgets.
    void listenToWindow(const QWidget& window)
    {
        listen([&window](const QObject& sender) {
            return sender.isWidgetType() && static_cast<const QWidget&>(sender).window() == &window;
        });
    }
    void stop()
    {
        if (listening() == this) {
            listening() = nullptr;
        }
        wanted_ = nullptr;
        events_.clear();
    }

    const std::vector<Heard>& events() const { return events_; }
    void clear() { events_.clear(); }
    // The events recorded so far, forgotten here.
    std::vector<Heard> take()
    {
        std::vector<Heard> taken;
        taken.swap(events_);
        return taken;
    }

private:
    static AccessibilityEvents*& listening()
    {
        static AccessibilityEvents* current = nullptr;
        return current;
    }

    static void record(QAccessibleEvent* event)
    {
        AccessibilityEvents* to = listening();
        if (to == nullptr || event->object() == nullptr || !to->wanted_(*event->object())) {
            return;
        }
        QAccessibleInterface* face = event->accessibleInterface();
        to->events_.push_back(
            {event->type(), event->object(), face ? face->text(QAccessible::Name) : QString()});
    }

    std::function<bool(const QObject&)> wanted_;
    std::vector<Heard> events_;
};

}  // namespace maze::testing
