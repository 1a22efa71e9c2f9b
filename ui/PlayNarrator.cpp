// The spoken status of the walk and the spoken message panel, read off the
// main window's captions, the view picture in front and the position labels.
#include "ui/PlayNarrator.h"

#include <QLabel>

#include "ui/Announcer.h"
#include "ui/DesignedControls.h"
#include "ui/MainWindowLayout.h"

namespace ui {

namespace {

// What lies ahead, by the view picture in front. The exit while it is still
// closed shows as a wall, and is heard as one.
constexpr const char* kAhead[8] = {
    "前は壁",
    "前は通路",
    "前は開いた出口",
    "前は通路",  // the walking frames are never in front once a step is over
    "前は通路",
    "前は通路、右に分かれ道",
    "前は通路、左に分かれ道",
    "前は通路、左右に分かれ道",
};

// The heading caption reads "進行方向は N " and its like.
QString headingWords(const QString& caption)
{
    const QString trimmed = caption.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    switch (trimmed.back().unicode()) {
    case 'N': return QStringLiteral("北向き");
    case 'S': return QStringLiteral("南向き");
    case 'W': return QStringLiteral("西向き");
    case 'E': return QStringLiteral("東向き");
    default: return trimmed;
    }
}

// A coordinate shown on the position panel: a number, or "?" when the
// settings hide the position.
bool shownCoordinate(const QLabel* label)
{
    const QString text = label->text().trimmed();
    return !text.isEmpty() && text != QLatin1String("?");
}

}  // namespace

PlayNarrator::PlayNarrator(const MainWindowControls& controls, Announcer& announcer, QObject* parent)
    : QObject(parent), c_(controls), announcer_(announcer)
{
    pass_.setSingleShot(true);
    pass_.setInterval(0);
    connect(&pass_, &QTimer::timeout, this, &PlayNarrator::update);
}

void PlayNarrator::shownChanged()
{
    if (!pass_.isActive()) {
        pass_.start();
    }
}

void PlayNarrator::stepShown()
{
    stepped_ = true;
    shownChanged();
}

void PlayNarrator::linePrinted(const QString& line) { announcer_.say(line); }

void PlayNarrator::update()
{
    pass_.stop();
    updateViewDescriptions(frontView());
    if (stepped_) {
        // Forgotten, so that the status after the step is spoken whatever it is.
        announcer_.setStatus(QString());
        stepped_ = false;
    }
    announcer_.setStatus(status());
}

// The last shown picture among the client's children is the one on top.
int PlayNarrator::frontView() const
{
    int front = -1;
    for (const QObject* child : c_.client->children()) {
        for (int i = 0; i < 8; ++i) {
            if (child == c_.Image1[i] && !c_.Image1[i]->isHidden()) {
                front = i;
            }
        }
    }
    return front;
}

// Only the picture in front describes the view; each description is set only
// when it changes, so that a reader gets no event for what stayed the same.
void PlayNarrator::updateViewDescriptions(int front)
{
    for (int i = 0; i < 8; ++i) {
        setAccessibleDescriptionIfChanged(
            c_.Image1[i], i == front ? QString::fromUtf8(form1::kViewDescriptions[i]) : QString());
    }
}

QString PlayNarrator::status() const
{
    const QLabel* heading = c_.Label3[1];
    const int front = frontView();
    if (heading->isHidden() || front < 0) {
        return {};
    }
    const QString turned = headingWords(heading->text());
    if (turned.isEmpty()) {
        return {};
    }
    QString text = turned + QStringLiteral("。") + QString::fromUtf8(kAhead[front]) + QStringLiteral("。");
    if (shownCoordinate(c_.Label8[0]) && shownCoordinate(c_.Label8[1])) {
        text += QStringLiteral("X %1、Y %2。").arg(c_.Label8[0]->text().trimmed(), c_.Label8[1]->text().trimmed());
    }
    return text;
}

}  // namespace ui
