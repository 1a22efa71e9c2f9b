// Fixed-size windows that the window system makes larger keep their designed
// contents, centred, and on Wayland can be made larger without ending the game.
#include "ui/controls/WindowFit.h"

#include <algorithm>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QWidget>

namespace ui {

namespace {

class DesignedSize : public QObject {
public:
    explicit DesignedSize(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::ShowToParent && !designed_.isValid()) {
            takeDesign();
        } else if (event->type() == QEvent::ShowToParent && onWayland()) {
            allowLarger();  // a message box fixes its size each time it is shown
        } else if (event->type() == QEvent::Resize && designed_.isValid()) {
            centre();
        } else if (event->type() == QEvent::WindowStateChange && designed_.isValid() && !onWayland()) {
            followState();
        } else if (event->type() == QEvent::LayoutRequest && isMessageBox() && designed_.isValid()) {
            return sizeMessageBox(event);
        }
        return false;
    }

private:
    // The size the window is first shown with is its designed size; it
    // becomes the least size, with no most.
    void takeDesign()
    {
        designed_ = window_->size();
        margins_ = window_->contentsMargins();
        if (onWayland()) {
            allowLarger();
        }
    }

    // A message box makes its size fixed again whenever its layout changes.
    // It may do so while it has its designed room, and then has only a least
    // size again; in a larger room it keeps what the window system gave it.
    bool sizeMessageBox(QEvent* event)
    {
        if (window_->size() != designed_) {
            return true;
        }
        static_cast<QObject*>(window_)->event(event);
        designed_ = window_->size();
        if (onWayland()) {
            allowLarger();
        }
        return true;
    }

    // A layout that fixes the window's size would take its margins into the
    // least size too; while the window may be larger, its size is left alone.
    void allowLarger()
    {
        QLayout* layout = window_->layout();
        if (layout != nullptr && layout->sizeConstraint() != QLayout::SetNoConstraint) {
            fixedBy_ = layout->sizeConstraint();
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        }
        window_->setMinimumSize(designed_);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    // A window manager's full screen keeps a window of fixed size at its size
    // in a corner of a black screen: for as long as it lasts the window may
    // take the whole screen, and afterwards has its fixed size again.
    void followState()
    {
        if (window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
            allowLarger();
            return;
        }
        place(QPoint());
        window_->setFixedSize(designed_);
        if (fixedBy_) {
            window_->layout()->setSizeConstraint(*fixedBy_);
            fixedBy_.reset();
        }
    }

    void centre()
    {
        const QSize room = window_->size();
        place(QPoint(std::max(0, (room.width() - designed_.width()) / 2),
                     std::max(0, (room.height() - designed_.height()) / 2)));
    }

    // A window laid out by Qt keeps its layout in a centred frame of the
    // designed size; one with placed controls moves them by the margin.
    void place(QPoint offset)
    {
        if (offset == offset_) {
            return;
        }
        const QSize room = window_->size();
        if (window_->layout() != nullptr) {
            // The rest of the room, after rounding, goes to the right and bottom.
            QMargins around;
            if (!offset.isNull()) {
                around = QMargins(offset.x(), offset.y(),
                                  std::max(0, room.width() - designed_.width() - offset.x()),
                                  std::max(0, room.height() - designed_.height() - offset.y()));
            }
            window_->setContentsMargins(margins_ + around);
        } else {
            const QPoint by = offset - offset_;
            for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow()) {
                    child->move(child->pos() + by);
                }
            }
        }
        offset_ = offset;
    }

    bool isMessageBox() const { return qobject_cast<QMessageBox*>(window_) != nullptr; }

    QWidget* window_;
    QSize designed_;
    QPoint offset_;
    QMargins margins_;  // the window's own, around its designed contents
    std::optional<QLayout::SizeConstraint> fixedBy_;
};

}  // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepDesignedSize(QWidget* window)
{
    if (window != nullptr) {
        new DesignedSize(window);
    }
}

}  // namespace ui
