// Every caption of the main window, the settings dialog and the About box has
// room for its whole glyphs: drawn without the control's clip, no ink of it
// falls outside the control's inner area, at the scales of high-density
// screens and in the faces that stand in for the designed ones.
#include <cmath>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/MainWindowRig.h"
#include "ui/controls/Layout.h"
#include "ui/controls/WindowColours.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/language/Language.h"

using namespace maze::testing;

namespace {

class NoColours : public ui::WindowColours {
public:
    void setBackgroundColour(std::optional<maze::Rgb>) override {}
    void setLabel1TextColour(int, maze::Rgb) override {}
};

// How far a control is grown on the sides its caption does not hang from, so
// that what its own edges cut off comes into view.
constexpr int kGrowth = 12;

// The sides a caption keeps its place from, as the control aligns it.
Qt::Alignment anchorOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->alignment();
    }
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return Qt::AlignCenter;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->alignment() | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;  // option buttons and check boxes
}

QString captionOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title();
    }
    return {};
}

// The control drawn without its caption's glyphs and otherwise as it is. A
// group box without a title would draw its frame higher up: its title is
// written in the white of the ground instead.
void hideCaption(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(QString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(QString());
    } else {
        QPalette colours = control.palette();
        colours.setColor(QPalette::WindowText, Qt::white);
        control.setPalette(colours);
    }
}

void restoreCaption(QWidget& control, const QString& caption, const QPalette& colours)
{
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(caption);
    } else {
        control.setPalette(colours);
    }
}

// The control alone at a scale, grown by the margins, on a white ground; its
// children are left out.
QImage renderGrown(QWidget& control, const QMargins& grown, qreal scale)
{
    const QRect designed = control.geometry();
    control.setGeometry(designed.marginsAdded(grown));
    QImage image(static_cast<int>(std::ceil(control.width() * scale)),
                 static_cast<int>(std::ceil(control.height() * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    control.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    control.setGeometry(designed);
    image.setDevicePixelRatio(1);
    return image;
}

bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 16 || std::abs(qGreen(a) - qGreen(b)) > 16
           || std::abs(qBlue(a) - qBlue(b)) > 16;
}

// Where the caption's glyphs lie outside the control's inner area, drawn
// unclipped: the control grown, with and without its caption, compared.
// Empty when they all lie inside.
QString glyphsOutside(QWidget& control, qreal scale)
{
    const QString caption = captionOf(control);
    const Qt::Alignment anchor = anchorOf(control);
    const int g = kGrowth;
    const QMargins grown(anchor & (Qt::AlignRight | Qt::AlignHCenter) ? g : 0,
                         anchor & (Qt::AlignBottom | Qt::AlignVCenter) ? g : 0,
                         anchor & (Qt::AlignLeft | Qt::AlignHCenter) ? g : 0,
                         anchor & (Qt::AlignTop | Qt::AlignVCenter) ? g : 0);
    const QPalette colours = control.palette();
    const QImage with = renderGrown(control, grown, scale);
    hideCaption(control);
    const QImage without = renderGrown(control, grown, scale);
    restoreCaption(control, caption, colours);

    const auto* label = qobject_cast<const QLabel*>(&control);
    const QRect inner =
        (label != nullptr ? label->contentsRect() : control.rect()).translated(grown.left(), grown.top());
    const QRect allowed(QPoint(static_cast<int>(std::floor(inner.left() * scale)),
                               static_cast<int>(std::floor(inner.top() * scale))),
                        QPoint(static_cast<int>(std::ceil((inner.right() + 1) * scale)) - 1,
                               static_cast<int>(std::ceil((inner.bottom() + 1) * scale)) - 1));
    QRect ink;
    QRect outside;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (differs(with.pixel(x, y), without.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
                if (!allowed.contains(x, y)) {
                    outside |= QRect(x, y, 1, 1);
                }
            }
        }
    }
    if (ink.isEmpty()) {
        return QStringLiteral("%1 \"%2\": no ink at all").arg(control.objectName(), caption);
    }
    if (outside.isEmpty()) {
        return {};
    }
    return QStringLiteral("%1 \"%2\": ink %3,%4-%5,%6 outside %7,%8-%9,%10")
        .arg(control.objectName(), caption)
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.right())
        .arg(ink.bottom())
        .arg(allowed.left())
        .arg(allowed.top())
        .arg(allowed.right())
        .arg(allowed.bottom());
}

// The second faces of the game's substitutions, for a machine without the first.
QString secondStandIn(const QString& family)
{
    if (family == ui::faceName(ui::Face::Mincho) || family == ui::faceName(ui::Face::PMincho)) {
        return QStringLiteral("IPAexMincho");
    }
    if (family == ui::faceName(ui::Face::Gothic)) {
        return QStringLiteral("IPAexGothic");
    }
    if (family == ui::faceName(ui::Face::Times)) {
        return QStringLiteral("IPAPMincho");
    }
    return family;
}

void useSecondStandIns(QWidget& top)
{
    QList<QWidget*> controls = top.findChildren<QWidget*>();
    controls.prepend(&top);
    for (QWidget* control : controls) {
        QFont font = control->font();
        const QString family = secondStandIn(font.family());
        if (family == font.family()) {
            continue;
        }
        font.setFamily(family);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            ui::setCaptionFont(label, font);
        } else {
            control->setFont(font);
        }
    }
}

QList<QWidget*> captionedControls(QWidget& top)
{
    QList<QWidget*> found;
    for (QWidget* control : top.findChildren<QWidget*>()) {
        if (control->window() == &top && !captionOf(*control).isEmpty()) {
            found.append(control);
        }
    }
    return found;
}

}  // namespace

class CaptionRoomTest : public QObject, public MainWindowRig {
    Q_OBJECT

private slots:
    // The game in the language the run's desktop asks for.
    void initTestCase()
    {
        prepareFonts();
        QVERIFY(ui::installLanguage(*qApp, ui::systemLanguage()));
    }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("secondFaces");
        QTest::addColumn<qreal>("scale");
        for (const char* window : {"main", "settings", "about"}) {
            for (bool second : {false, true}) {
                for (qreal scale : {1.0, 1.5, 2.0}) {
                    QTest::addRow("%s, %s, at %g", window, second ? "second stand-ins" : "stand-ins", scale)
                        << QString::fromLatin1(window) << second << scale;
                }
            }
        }
    }

    void everyCaptionFitsItsControl()
    {
        QFETCH(QString, window);
        QFETCH(bool, secondFaces);
        QFETCH(qreal, scale);
        openWindow();
        showWindow();
        // A game gives the heading, the clock and the position their captions.
        startGame();
        NoColours colours;
        std::unique_ptr<QWidget> owned;
        QWidget* top = window_.get();
        if (window == QStringLiteral("settings")) {
            owned = std::make_unique<ui::SettingsDialog>(window_->state(), colours, boxes_, window_.get());
            top = owned.get();
        } else if (window == QStringLiteral("about")) {
            owned = std::make_unique<ui::AboutBox>(window_->game(), window_.get());
            top = owned.get();
        }
        if (secondFaces) {
            useSecondStandIns(*top);
        }
        const QList<QWidget*> controls = captionedControls(*top);
        QVERIFY(controls.size() >= 3);
        QStringList faults;
        for (QWidget* control : controls) {
            const QString fault = glyphsOutside(*control, scale);
            if (!fault.isEmpty()) {
                faults.append(fault);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(CaptionRoomTest)
#include "test_caption_room.moc"
