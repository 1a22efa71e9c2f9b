// Form3: the About box, and the hidden map toggle on its author line.
#include "ui/AboutBox.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "play/Game.h"
#include "ui/KeyMap.h"
#include "ui/Layout.h"

namespace ui {

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kTimes = QStringLiteral("Times New Roman");

// An outline in black, drawn inside its bounds, square or with rounded corners.
class Outline : public QWidget {
public:
    Outline(QWidget* parent, bool rounded) : QWidget(parent), rounded_(rounded)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, rounded_);
        painter.setPen(Qt::black);
        const QRectF inside = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (rounded_) {
            const qreal radius = std::min(width(), height()) / 6.0;
            painter.drawRoundedRect(inside, radius, radius);
        } else {
            painter.drawRect(inside);
        }
    }

private:
    bool rounded_;
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
                  const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

AboutBox::AboutBox(maze::Game& game, QWidget* parent)
    : AboutBox([&game](int button, int shift) { game.ToggleMap(button, shift); }, parent)
{
}

AboutBox::AboutBox(MapToggle toggle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      toggle_(std::move(toggle))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("迷路"));
    setFixedSize(twips(3492), twips(2208));
    // Its designed place on the screen; nothing moves it later.
    move(twips(1404), twips(1236));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    auto* shape1 = new Outline(this, true);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(twipsRect(240, 72, 3180, 732));
    auto* shape2 = new Outline(this, false);
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(twipsRect(720, 864, 2508, 780));

    makeLabel(this, "Label1_0", QStringLiteral("迷路(Ver 1.00)"), twipsRect(288, 144, 2028, 312),
              designFont(kMincho, 12, true), Qt::AlignHCenter);
    makeLabel(this, "Label1_1", QStringLiteral("32Bit Version"), twipsRect(1080, 432, 2244, 312),
              designFont(kMincho, 12, true), Qt::AlignHCenter);
    Label2 = makeLabel(this, "Label2", QStringLiteral("迷路ゲーム Dalvo\n© 2026 Dalvo"),
                       twipsRect(864, 960, 2280, 612), designFont(kTimes, 12), Qt::AlignLeft);
    Label2->installEventFilter(this);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(twipsRect(180, 1152, 384, 384));
    image1->setScaledContents(true);
    // QIcon picks the @2x drawing on high-density screens.
    image1->setPixmap(QIcon(QStringLiteral(":/assets/icon.png"))
                          .pixmap(image1->size(), qApp->devicePixelRatio()));

    auto* command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twipsRect(1692, 1764, 1575, 315));
    command1->setFont(designFont(kTimes, 12));
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only the press itself counts, as a button-down event; the second press
    // of a double click comes as a double click and is not one.
    if (watched == Label2 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = buttonCode(mouse->button());
        if (button != 0 && toggle_)
            toggle_(button, shiftState(mouse->modifiers()));
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Only OK closes the box.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// No close box: only OK ends the box.
void AboutBox::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

}  // namespace ui
