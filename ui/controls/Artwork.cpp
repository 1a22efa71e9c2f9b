// Pictures decoded on first sight: a small watcher on each picture's label.
#include "ui/controls/Artwork.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>

namespace ui {

namespace {

QString resourceBase(const QString& name)
{
    return QStringLiteral(":/assets/") + name;
}

// Watches one label until it is first shown or painted, gives it its picture
// at that moment, and goes.
class ArtworkOnFirstSight : public QObject {
public:
    ArtworkOnFirstSight(QLabel* label, const QString& name) : QObject(label), name_(name)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint without a show is a grab or a render of a window not yet on
        // the screen; it must show the picture as well.
        if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            label->removeEventFilter(this);
            label->setPixmap(artwork(name_, label->devicePixelRatioF()));
            deleteLater();
        }
        return false;
    }

private:
    QString name_;
};

}  // namespace

QPixmap artwork(const QString& name, qreal devicePixelRatio)
{
    const QString base = resourceBase(name);
    if (devicePixelRatio > 1.0) {
        QPixmap fine(base + QStringLiteral("@2x.png"));
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2.0);
            return fine;
        }
    }
    return QPixmap(base + QStringLiteral(".png"));
}

QSize artworkSize(const QString& name)
{
    const QSize size = QImageReader(resourceBase(name) + QStringLiteral(".png")).size();
    return size.isValid() ? size : QSize(0, 0);
}

void setArtworkWhenShown(QLabel* label, const QString& name)
{
    new ArtworkOnFirstSight(label, name);
}

}  // namespace ui
