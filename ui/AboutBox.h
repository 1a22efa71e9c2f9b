// Form3, the About box, whose author line hides the map toggle.
#pragma once

#include <QDialog>

namespace maze {
class Game;
}

namespace ui {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(maze::Game& game, QWidget* parent = nullptr);
};

}  // namespace ui
