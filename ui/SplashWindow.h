// Form4, the splash window that opens every run and hands over to the main window.
#pragma once

#include <functional>

#include <QWidget>

namespace maze {
class Clock;
}

namespace ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // showMain shows the main window, creating it on its first call.
    SplashWindow(maze::Clock& clock, std::function<void()> showMain, QWidget* parent = nullptr);
};

}  // namespace ui
