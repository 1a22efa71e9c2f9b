// The printing rule of the text panels: items side by side, a new line after
// each statement unless it stays on the line, CR LF inside a text starts a new
// line, and nothing is wrapped or scrolled.
#include "ui/window/PrintPanel.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/DesignedControls.h"

namespace ui {

namespace {

// What a screen reader finds on a panel: the printed text, readable as text
// and as the description, and whether the panel can be seen at all.
class PrintPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PrintPanelAccessible(PrintPanel* panel) : QAccessibleWidget(panel) {}

    const PrintPanel* panel() const { return static_cast<const PrintPanel*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (panel()->outsideWindow()) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            return panel()->text();
        }
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface: the printed text, read only, without a caret
    // or a selection.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = panel()->text();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
        const qsizetype end =
            endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(panel()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
};

QAccessibleInterface* printPanelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(PrintPanel::staticMetaObject.className()) && object->isWidgetType()) {
        return new PrintPanelAccessible(static_cast<PrintPanel*>(object));
    }
    return nullptr;
}

}  // namespace

PrintPanel::PrintPanel(QWidget* parent) : QFrame(parent)
{
    installAccessibleFactoryOnce(printPanelFactory);
    publish_.setSingleShot(true);
    publish_.setInterval(0);
    connect(&publish_, &QTimer::timeout, this, &PrintPanel::publishText);
    // The classic sunken panel with its two-pixel frame.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void PrintPanel::clear()
{
    lines_ = QStringList{QString()};
    printed();
}

void PrintPanel::print(const std::string& text, bool stayOnLine)
{
    const QStringList parts = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    lines_.last() += parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        emit linePrinted(lines_.last());
        lines_.append(parts[i]);
    }
    if (!stayOnLine) {
        emit linePrinted(lines_.last());
        lines_.append(QString());
    }
    printed();
}

QStringList PrintPanel::lines() const
{
    QStringList result = lines_;
    if (result.last().isEmpty()) {
        result.removeLast();
    }
    return result;
}

QString PrintPanel::text() const
{
    return lines().join(QLatin1Char('\n'));
}

bool PrintPanel::outsideWindow() const
{
    const QWidget* area = parentWidget();
    return area != nullptr && !area->rect().intersects(geometry());
}

void PrintPanel::printed()
{
    update();
    // The description follows once per pass of the event loop, however many
    // statements were printed: a dump prints hundreds of them in one go.
    if (!publish_.isActive()) {
        publish_.start();
    }
}

void PrintPanel::publishText()
{
    setAccessibleDescriptionIfChanged(this, text());
}

void PrintPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int baseline = area.top() + metrics.ascent();
    for (const QString& line : lines_) {
        if (baseline - metrics.ascent() > area.bottom()) {
            break;
        }
        painter.drawText(area.left(), baseline, line);
        baseline += metrics.height();
    }
}

}  // namespace ui
