// The printing rule of the text panels: items side by side, a new line after
// each statement unless it stays on the line, CR LF inside a text starts a new
// line, and nothing is wrapped or scrolled.
#include "ui/PrintPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

PrintPanel::PrintPanel(QWidget* parent) : QFrame(parent)
{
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
        lines_.append(parts[i]);
    }
    if (!stayOnLine) {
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

void PrintPanel::printed()
{
    setAccessibleDescription(lines().join(QLatin1Char('\n')));
    update();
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
