// Picture5, Picture2 and Picture3: panels that are printed on line by line,
// in their own font and text colour, and keep what was printed.
#pragma once

#include <QFrame>
#include <QStringList>
#include <QTimer>

#include "model/Messages.h"

namespace ui {

class PrintPanel : public QFrame, public maze::TextPanel {
    Q_OBJECT
public:
    explicit PrintPanel(QWidget* parent);

    void clear() override;
    void print(const std::string& text, bool stayOnLine = false) override;

    // The lines printed since the last clear; the line the print position
    // stays on is included once something stands on it.
    QStringList lines() const;
    // The printed lines as one text, one line after the other; screen readers
    // read it as the panel's text and its description.
    QString text() const;

    // A panel that lies wholly outside its window's area is never seen:
    // screen readers are told it is neither visible nor on the screen.
    bool outsideWindow() const;

signals:
    // A line has been finished: the print position moved on to the next one.
    void linePrinted(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void printed();
    void publishText();

    // Every line so far; the last one is where the print position is.
    QStringList lines_{QString()};
    QTimer publish_;  // the text is published once per pass of the event loop
};

}  // namespace ui
