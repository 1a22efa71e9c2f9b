// Form2: the settings dialog with its field checks, and ApplyColor.
#include "ui/dialogs/SettingsDialog.h"

#include <algorithm>
#include <array>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "model/Palette.h"
#include "ui/controls/DesignedControls.h"
#include "ui/controls/Layout.h"
#include "ui/controls/WindowFit.h"
#include "ui/dialogs/SettingsDialogLayout.h"
#include "ui/language/Language.h"
#include "ui/settings/SettingsStore.h"

namespace ui {

using namespace form2;

namespace {

const char* const kSizeRange =
    QT_TRANSLATE_NOOP("ui::SettingsDialog", "迷路の大きさはX,Y共5以上60以内です。");

bool inEnglish()
{
    return languageInForce() == Language::English;
}

TwipsBox colourButtonPlace(int i)
{
    const ColourButton& b = kColourButtons[static_cast<std::size_t>(i)];
    if (!inEnglish()) {
        return {b.left, 336, b.width, 264};
    }
    return {192 + (i % 3) * kEnglishColourWidth, 336 + (i / 3) * kEnglishColourRow, kEnglishColourWidth, 264};
}

TwipsBox grownInEnglish(TwipsBox place)
{
    if (inEnglish()) {
        place.height += kEnglishGrowth;
    }
    return place;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace

struct SettingsDialog::Controls {
    QLabel* Label1[4] = {};
    Shape* Shape1 = nullptr;
    Shape* Shape2 = nullptr;
    Shape* Shape3 = nullptr;
    QRadioButton* Option1[4] = {};
    QButtonGroup* sizeGroup = nullptr;
    QLineEdit* Text1[2] = {};
    QLabel* Image1 = nullptr;
    QPushButton* Command1[2] = {};
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option2[6] = {};
    QButtonGroup* colourGroup = nullptr;
};

SettingsDialog::SettingsDialog(maze::GameState& state, WindowColours& window, maze::MessageBoxes& boxes,
                               QWidget* parent)
    : DesignedDialog(parent, "Form2", grownInEnglish(kDialogPlace)),
      c_(new Controls),
      state_(state),
      window_(window),
      boxes_(boxes)
{
    buildControls();
    initialise();
    keepDesignedSize(this);
}

SettingsDialog::~SettingsDialog()
{
    // The fields may still report losing the focus while they are destroyed.
    for (QLineEdit* field : c_->Text1) {
        field->removeEventFilter(this);
    }
    delete c_;
}

// The controls in the order they lie above one another: the outlines first.
void SettingsDialog::buildControls()
{
    c_->Shape1 = makeShape(this, kShape1);
    c_->Shape2 = makeShape(this, kShape2);
    c_->Shape3 = makeShape(this, kShape3);
    buildSizeFrame();
    buildSizeFields();
    buildIcon();
    buildCommands();
    buildPositionBox();
    buildCheckpointField();
    buildColourFrame();
    connectControls();
    orderFocus();
}

// The size group's title and its option buttons Option1(0..3), 8 X 8 chosen.
void SettingsDialog::buildSizeFrame()
{
    Controls& c = *c_;
    c.Label1[0] = makeLabel(this, kLabel1[0]);
    c.sizeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const SizeChoice& size = kFixedSizes[static_cast<std::size_t>(i)];
        auto* option = new QRadioButton(QString::fromUtf8(size.caption), this);
        option->setGeometry(twipsRect(180, size.top, 1335, 315));
        c.Option1[i] = option;
    }
    c.Option1[3] = new QRadioButton(QStringLiteral("FREE"), this);
    c.Option1[3]->setGeometry(twipsRect(1632, 624, 996, 312));
    for (int i = 0; i < 4; ++i) {
        c.Option1[i]->setObjectName(indexed("Option1", i));
        c.Option1[i]->setFont(designFont(Face::Times, 12));
        c.sizeGroup->addButton(c.Option1[i], i);
    }
    c.Option1[0]->setChecked(true);
}

// FREE's fields Text1(0..1) with their captions X = and Y =, off until FREE is chosen.
void SettingsDialog::buildSizeFields()
{
    Controls& c = *c_;
    c.Label1[1] = makeLabel(this, kLabel1[1]);
    c.Label1[2] = makeLabel(this, kLabel1[2]);
    const double fieldTops[2] = {960, 1380};
    for (int i = 0; i < 2; ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(indexed("Text1", i));
        field->setGeometry(twipsRect(2064, fieldTops[i], 792, 432));
        field->setFont(designFont(Face::Times, 12));
        field->setMaxLength(2);
        // Typed keys are filtered below; this keeps pasted or dropped text to digits too.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
        field->setEnabled(false);
        field->installEventFilter(this);
        c.Text1[i] = field;
    }
    // What a screen reader says for the fields, in the words their captions show.
    c.Text1[0]->setAccessibleName(tr("迷路の大きさ X"));
    c.Text1[1]->setAccessibleName(tr("迷路の大きさ Y"));
    c.Label1[1]->setBuddy(c.Text1[0]);
    c.Label1[2]->setBuddy(c.Text1[1]);
}

// Image1, the game's icon.
void SettingsDialog::buildIcon()
{
    Controls& c = *c_;
    c.Image1 = new QLabel(this);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setGeometry(twipsRect(3480, 240, 384, 384));
    c.Image1->setScaledContents(true);
    c.Image1->setPixmap(iconPicture(c.Image1->size()));
}

// Command1(0..1), OK and CANCEL.
void SettingsDialog::buildCommands()
{
    const char* commands[2] = {"OK", "CANCEL"};
    const double commandTops[2] = {120, 660};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(commands[i]), this);
        button->setObjectName(indexed("Command1", i));
        button->setGeometry(twipsRect(4440, commandTops[i], 1035, 315));
        button->setFont(designFont(Face::Times, 12));
        // Neither button answers Enter: the dialog has no default button.
        button->setAutoDefault(false);
        button->setDefault(false);
        c_->Command1[i] = button;
    }
}

// Check1, whether the main window shows the player's position.
void SettingsDialog::buildPositionBox()
{
    Controls& c = *c_;
    c.Check1 = new QCheckBox(tr("現在位置の表示"), this);
    c.Check1->setObjectName(QStringLiteral("Check1"));
    c.Check1->setGeometry(twipsRect(3300, 1080, 1755, 315));
    c.Check1->setFont(designFont(Face::Mincho, 9));
    c.Check1->setChecked(true);
}

// Text2, the number of checkpoints, with its caption.
void SettingsDialog::buildCheckpointField()
{
    Controls& c = *c_;
    c.Label1[3] = makeLabel(this, kLabel1[3]);
    c.Text2 = new QLineEdit(this);
    c.Text2->setObjectName(QStringLiteral("Text2"));
    c.Text2->setGeometry(twipsRect(5076, 1476, 336, 408));
    c.Text2->setFont(designFont(Face::Times, 12, Weight::Bold));
    c.Text2->setAlignment(Qt::AlignCenter);
    c.Text2->setMaxLength(1);
    c.Text2->setAccessibleName(tr("チェックポイント数"));
    c.Label1[3]->setBuddy(c.Text2);
}

// Frame1 with the colour buttons Option2(0..5), SYSTEM chosen.
void SettingsDialog::buildColourFrame()
{
    Controls& c = *c_;
    c.Frame1 = new QGroupBox(tr("背景色"), this);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    c.Frame1->setGeometry(twipsRect(grownInEnglish(kFrame1Place)));
    c.Frame1->setFont(designFont(Face::Mincho, 12));
    c.colourGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const ColourButton& b = kColourButtons[static_cast<std::size_t>(i)];
        auto* option = new QRadioButton(layoutText(b.caption), c.Frame1);
        option->setObjectName(indexed("Option2", i));
        option->setGeometry(twipsRect(colourButtonPlace(i)));
        option->setFont(designFont(Face::Mincho, 9));
        c.colourGroup->addButton(option, i);
        c.Option2[i] = option;
    }
    c.Option2[0]->setChecked(true);
}

void SettingsDialog::connectControls()
{
    Controls& c = *c_;
    connect(c.sizeGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            sizeButtonSelected(id);
        }
    });
    connect(c.Text2, &QLineEdit::textChanged, this, [this] { checkPointField(); });
    connect(c.Command1[0], &QPushButton::clicked, this, [this] { okPressed(); });
    connect(c.Command1[1], &QPushButton::clicked, this, [this] { reject(); });
}

// Tab follows the dialog's reading order: the size, its fields while FREE is
// chosen, the checkpoints, the colour, the position display, OK and CANCEL.
// Each option group is one stop, on its selected button, as on the desktop.
void SettingsDialog::orderFocus()
{
    Controls& c = *c_;
    QList<QWidget*> order(std::begin(c.Option1), std::end(c.Option1));
    order << c.Text1[0] << c.Text1[1] << c.Text2;
    order.append(QList<QWidget*>(std::begin(c.Option2), std::end(c.Option2)));
    order << c.Check1 << c.Command1[0] << c.Command1[1];
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    for (QButtonGroup* group : {c.sizeGroup, c.colourGroup}) {
        tabStopOnSelected(group);
        connect(group, &QButtonGroup::buttonToggled, this, [this, group] { tabStopOnSelected(group); });
        for (QAbstractButton* button : group->buttons()) {
            button->installEventFilter(this);
        }
    }
}

void SettingsDialog::initialise()
{
    Controls& c = *c_;
    c.Check1->setChecked(state_.LdispFlag == 1);
    if (state_.SepFlag >= 0 && state_.SepFlag <= 3) {
        c.Option1[state_.SepFlag]->setChecked(true);
        if (state_.SepFlag == 3) {
            c.Text1[0]->setText(QString::number(state_.Xn));
            c.Text1[1]->setText(QString::number(state_.Yn));
        }
    }
    if (state_.ColorFlag >= 0 && state_.ColorFlag <= 5) {
        c.Option2[state_.ColorFlag]->setChecked(true);
    }
    // The field takes the whole count as the program sets it, so that the
    // field check sees a count beyond one digit before the limit applies.
    c.Text2->setMaxLength(32767);
    c.Text2->setText(QString::number(state_.PointKazu));
    c.Text2->setMaxLength(1);
}

int SettingsDialog::selectedColour() const
{
    for (int i = 0; i < 6; ++i) {
        if (c_->Option2[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

void SettingsDialog::sizeButtonSelected(int index)
{
    const bool free = index == 3;
    c_->Text1[0]->setEnabled(free);
    c_->Text1[1]->setEnabled(free);
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option != nullptr && event->type() == QEvent::KeyPress) {
        return optionArrow(option, static_cast<QKeyEvent*>(event));
    }
    // A button that took the focus by a press without a click moved Tab's
    // stop to itself; leaving it gives the stop back to the selected one.
    if (option != nullptr && event->type() == QEvent::FocusOut) {
        tabStopOnSelected(option->group());
    }
    for (int field = 0; field < 2; ++field) {
        if (watched != c_->Text1[field]) {
            continue;
        }
        if (event->type() == QEvent::KeyPress) {
            return sizeFieldKey(field, static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a menu does not leave the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                leaveSizeField(field);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is discarded.
bool SettingsDialog::sizeFieldKey(int field, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Backspace) {
        return false;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (field == 0) {
            c_->Text1[1]->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    const QString text = key->text();
    // Keys without a printable character (Tab, arrows) and shortcuts (Ctrl+V)
    // keep their usual meaning; the validator still keeps the field to digits.
    if (text.isEmpty() || !text.front().isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        return false;
    }
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') {
            return true;
        }
    }
    return false;
}

void SettingsDialog::leaveSizeField(int field)
{
    QLineEdit* edit = c_->Text1[field];
    if (edit->text().isEmpty()) {
        return;
    }
    const std::int16_t v = wholeNumber16(numberFromText(edit->text()));
    if (maze::settingOf(field == 0 ? maze::SettingName::Xn : maze::SettingName::Yn).holds(v)) {
        return;
    }
    boxes_.show(maze::BoxKind::Exclamation, tr(kSizeRange).toStdString());
    boxes_.show(maze::BoxKind::Plain, tr("大きさを 5 に設定します。").toStdString());
    edit->setText(QStringLiteral("5"));
    // A button pressed to leave the field got its press while the boxes were
    // up and its release went to them; do not leave it looking pressed.
    QTimer::singleShot(0, this, [this] {
        for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
            button->setDown(false);
        }
    });
}

void SettingsDialog::checkPointField()
{
    const double v = numberFromText(c_->Text2->text());
    const maze::Setting& points = maze::settingOf(maze::SettingName::PointKazu);
    if (v < points.low || v > points.high) {
        boxes_.show(maze::BoxKind::Exclamation, tr("０から５までの範囲です。").toStdString());
        c_->Text2->setText(QStringLiteral("0"));
    }
}

void SettingsDialog::okPressed()
{
    Controls& c = *c_;
    // A size field that still has the focus (OK pressed without moving it,
    // as an accessibility action does) gets the check that leaving it runs.
    for (int field = 0; field < 2; ++field) {
        if (focusWidget() == c.Text1[field]) {
            leaveSizeField(field);
        }
    }
    state_.LdispFlag = c.Check1->isChecked() ? 1 : 0;
    const int size = c.sizeGroup->checkedId();
    if (size >= 0 && size < 3) {
        state_.SepFlag = static_cast<std::int16_t>(size);
        state_.Xn = state_.Yn = kFixedSizes[static_cast<std::size_t>(size)].side;
    } else if (size == 3) {
        state_.SepFlag = 3;
        state_.Xn = wholeNumber16(numberFromText(c.Text1[0]->text()));
        state_.Yn = wholeNumber16(numberFromText(c.Text1[1]->text()));
    }
    ApplyColor(state_, *this, window_);
    if (state_.Xn < maze::kMinSide || state_.Yn < maze::kMinSide) {
        boxes_.show(maze::BoxKind::Exclamation, tr(kSizeRange).toStdString());
        boxes_.show(maze::BoxKind::Plain, tr("Xn=5 Yn=5 に設定します。").toStdString());
        state_.Xn = state_.Yn = maze::kMinSide;
        accept();
        return;
    }
    if (c.Text2->text().isEmpty()) {
        c.Text2->setText(QStringLiteral("0"));
    }
    state_.PointKazu = wholeNumber16(numberFromText(c.Text2->text()));
    accept();
}

void SettingsDialog::closeEvent(QCloseEvent* event)
{
    // The dialog asks for no close button; where one is drawn all the same,
    // its press changes nothing, as CANCEL. A close from the program stays refused.
    if (event->spontaneous()) {
        c_->Command1[1]->click();
    }
    DesignedDialog::closeEvent(event);
}

void ApplyColor(maze::GameState& state, const SettingsDialog& form2, WindowColours& window)
{
    const int k = form2.selectedColour();
    if (k < 0) {
        return;
    }
    const maze::ColourChoice& choice = maze::kColourChoices[static_cast<std::size_t>(k)];
    window.setBackgroundColour(choice.background);
    window.setLabel1TextColour(0, choice.startText);
    state.ColorFlag = static_cast<std::int16_t>(k);
}

}  // namespace ui
