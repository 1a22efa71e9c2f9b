// Picture5, Picture2 and Picture3: panels that are printed on line by line,
// in their own font and text colour, and keep what was printed.
#pragma once

#include <QFrame>
#include <QStringList>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void printed();

    // Every line so far; the last one is where the print position is.
    QStringList lines_{QString()};
};

}  // namespace ui
