// The spoken status of the walk and the spoken message panel, read off the
// main window's captions, the view picture in front and the position labels.
#include "ui/speech/PlayNarrator.h"

#include <array>

#include <QLabel>

#include "ui/controls/DesignedControls.h"
#include "ui/speech/Announcer.h"

namespace ui {

namespace {

// What each view picture shows, for screen readers: its description, and
// what lies ahead in the status while it is in front. The exit while it is
// still closed shows as a wall, and is heard as one.
struct ViewWords {
    maze::View view;
    const char* description;
    const char* ahead;
};
constexpr std::array<ViewWords, maze::kViews.size()> kViewWords{{
    {maze::View::Wall, QT_TRANSLATE_NOOP("ui::PlayNarrator", "正面は壁です"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は壁")},
    {maze::View::Corridor, QT_TRANSLATE_NOOP("ui::PlayNarrator", "まっすぐ奥へ続く通路です"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路")},
    {maze::View::Exit, QT_TRANSLATE_NOOP("ui::PlayNarrator", "正面に開いた出口（EXIT）があります"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は開いた出口")},
    // The walking frames are never in front once a step is over.
    {maze::View::WalkingFirst, QT_TRANSLATE_NOOP("ui::PlayNarrator", "通路を前へ歩いています"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路")},
    {maze::View::WalkingSecond, QT_TRANSLATE_NOOP("ui::PlayNarrator", "通路を前へ歩いています"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路")},
    {maze::View::OpeningRight, QT_TRANSLATE_NOOP("ui::PlayNarrator", "通路です。右に分かれ道があります"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路、右に分かれ道")},
    {maze::View::OpeningLeft, QT_TRANSLATE_NOOP("ui::PlayNarrator", "通路です。左に分かれ道があります"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路、左に分かれ道")},
    {maze::View::OpeningsBoth, QT_TRANSLATE_NOOP("ui::PlayNarrator", "通路です。左右に分かれ道があります"),
     QT_TRANSLATE_NOOP("ui::PlayNarrator", "前は通路、左右に分かれ道")},
}};

constexpr bool inViewOrder()
{
    for (std::size_t i = 0; i < maze::kViews.size(); ++i) {
        if (kViewWords[i].view != maze::kViews[i]) {
            return false;
        }
    }
    return true;
}
static_assert(inViewOrder(), "kViewWords lists the views in their order");

const ViewWords& wordsOf(maze::View view)
{
    return kViewWords[static_cast<std::size_t>(view)];
}

// The words of each remark; a status heard again is the status itself.
QString remarkWords(maze::Remark remark)
{
    switch (remark) {
    case maze::Remark::Wall: return PlayNarrator::tr("壁です。");
    case maze::Remark::Stopped: return PlayNarrator::tr("ゲーム中止。");
    case maze::Remark::Finished: return PlayNarrator::tr("ゲーム終了。迷路の外に出ました。");
    case maze::Remark::Status: break;
    }
    return {};
}

// The heading caption reads "進行方向は N " and its like.
QString headingWords(const QString& caption)
{
    const QString trimmed = caption.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    switch (trimmed.back().unicode()) {
    case 'N': return PlayNarrator::tr("北向き");
    case 'S': return PlayNarrator::tr("南向き");
    case 'W': return PlayNarrator::tr("西向き");
    case 'E': return PlayNarrator::tr("東向き");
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
    statusAgain_ = true;
    shownChanged();
}

void PlayNarrator::linePrinted(const QString& line)
{
    announcer_.say(line);
}

void PlayNarrator::remark(maze::Remark remark)
{
    if (remark == maze::Remark::Status) {
        statusAgain_ = true;
    } else if (const QString words = remarkWords(remark); remarks_.isEmpty() || remarks_.back() != words) {
        // Keys repeated faster than a pass say it once.
        remarks_.append(words);
    }
    shownChanged();
}

void PlayNarrator::update()
{
    pass_.stop();
    const std::optional<maze::View> front = frontView();
    updateViewDescriptions(front);
    if (statusAgain_) {
        // Forgotten, so that the status is spoken whatever it is.
        announcer_.setStatus(QString());
        statusAgain_ = false;
    }
    announcer_.setStatus(status(front));
    for (const QString& words : remarks_) {
        announcer_.say(words);
    }
    remarks_.clear();
}

// The last shown picture among the client's children is the one on top.
std::optional<maze::View> PlayNarrator::frontView() const
{
    std::optional<maze::View> front;
    for (const QObject* child : c_.client->children()) {
        for (maze::View view : maze::kViews) {
            const QLabel* picture = c_.Image1[static_cast<int>(view)];
            if (child == picture && !picture->isHidden()) {
                front = view;
            }
        }
    }
    return front;
}

// Only the picture in front describes the view; each description is set only
// when it changes, so that a reader gets no event for what stayed the same.
void PlayNarrator::updateViewDescriptions(std::optional<maze::View> front)
{
    for (maze::View view : maze::kViews) {
        setAccessibleDescriptionIfChanged(c_.Image1[static_cast<int>(view)],
                                          view == front ? tr(wordsOf(view).description) : QString());
    }
}

QString PlayNarrator::status(std::optional<maze::View> front) const
{
    const QLabel* heading = c_.Label3[1];
    if (heading->isHidden() || !front) {
        return {};
    }
    const QString turned = headingWords(heading->text());
    if (turned.isEmpty()) {
        return {};
    }
    const QString ahead = tr(wordsOf(*front).ahead);
    if (shownCoordinate(c_.Label8[0]) && shownCoordinate(c_.Label8[1])) {
        return tr("%1。%2。X %3、Y %4。")
            .arg(turned, ahead, c_.Label8[0]->text().trimmed(), c_.Label8[1]->text().trimmed());
    }
    return tr("%1。%2。").arg(turned, ahead);
}

}  // namespace ui
