// Form2, the settings dialog, and ApplyColor which applies its colour choice.
#pragma once

#include "model/GameState.h"
#include "model/Messages.h"
#include "ui/controls/DesignedControls.h"
#include "ui/controls/WindowColours.h"

class QAbstractButton;
class QButtonGroup;
class QKeyEvent;

namespace ui {

class SettingsDialog : public DesignedDialog {
    Q_OBJECT
public:
    // Created hidden; the constructor runs the dialog's initialisation from state.
    SettingsDialog(maze::GameState& state, WindowColours& window, maze::MessageBoxes& boxes,
                   QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Index of the first selected colour button Option2(0..5), or -1.
    int selectedColour() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window manager that draws a close button anyway: it does what CANCEL does.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildSizeFrame();
    void buildSizeFields();
    void buildIcon();
    void buildCommands();
    void buildPositionBox();
    void buildCheckpointField();
    void buildColourFrame();
    void connectControls();
    void orderFocus();
    void tabStopOnSelected(QButtonGroup* group);
    bool optionArrow(QAbstractButton* button, QKeyEvent* key);
    void initialise();
    void sizeButtonSelected(int index);
    bool sizeFieldKey(int field, QKeyEvent* key);
    void leaveSizeField(int field);
    void checkPointField();
    void okPressed();

    struct Controls;
    Controls* c_ = nullptr;  // owned through Qt's parent chain; plain struct of pointers
    maze::GameState& state_;
    WindowColours& window_;
    maze::MessageBoxes& boxes_;
};

// Applies the selected colour button of form2 to the window and sets ColorFlag.
void ApplyColor(maze::GameState& state, const SettingsDialog& form2, WindowColours& window);

}  // namespace ui
