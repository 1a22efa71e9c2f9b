// Form3, the About box, whose author line hides the map toggle.
#pragma once

#include <functional>

#include "ui/controls/DesignedControls.h"

class QPushButton;

namespace maze {
class Game;
}

namespace ui {

class AboutBox : public DesignedDialog {
    Q_OBJECT
public:
    explicit AboutBox(maze::Game& game, QWidget* parent = nullptr);
    // What a mouse press on the author line does, given the game's button code
    // (left 1, right 2, middle 4) and shift state (Shift 1 + Ctrl 2 + Alt 4).
    using MapToggle = std::function<void(int button, int shift)>;
    explicit AboutBox(MapToggle toggle, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window manager that draws a close button anyway: it does what OK does.
    void closeEvent(QCloseEvent* event) override;

private:
    MapToggle toggle_;
    QPushButton* Command1 = nullptr;
    QWidget* Label2 = nullptr;
};

}  // namespace ui
