// The windows as the player sees them, in the colour scheme in use, under a
// dark palette and at the scale of the screen (the program runs once more at
// 1.5 and once under a dark style): every caption contrasts with its ground
// and every outline shows its four edges.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include "tests/fakes/Contrast.h"
#include "tests/fakes/DevicePixels.h"
#include "tests/ui/MainWindowRig.h"
#include "ui/controls/Shapes.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/services/QtServices.h"

using namespace maze::testing;

namespace {

using ui::testing::contrast;
using ui::testing::darkPalette;
using ui::testing::groundOf;

using ui::testing::deviceInside;

// A picture of the window as it is on the screen, in device pixels.
struct Shot {
    QImage image;
    qreal scale = 1;
    QWidget* window = nullptr;

    explicit Shot(QWidget& top) : window(&top)
    {
        const QPixmap pixmap = top.grab();
        scale = pixmap.devicePixelRatio();
        image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The device pixels of a rectangle of one of the window's widgets.
    QRect area(const QWidget& widget, const QRect& inWidget) const
    {
        const QRect logical(widget.mapTo(window, inWidget.topLeft()), inWidget.size());
        return deviceInside(logical, scale) & image.rect();
    }
};

// The most frequent colour of a band just outside an area: the ground an
// outline along the area's edges is drawn on.
QRgb groundAround(const QImage& image, const QRect& area, int band)
{
    std::map<QRgb, int> counts;
    const QRect outer = area.adjusted(-band, -band, band, band) & image.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!area.contains(x, y)) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    if (counts.empty()) {
        return image.pixel(area.topLeft());
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// How an outline is drawn: the straight runs of its border in exactly this colour.
struct OutlineForm {
    bool rounded = false;
    int border = 1;
    QRgb ink = 0;
};

OutlineForm formOf(const QWidget& outline, const QString& window)
{
    if (const auto* shape = qobject_cast<const ui::Shape*>(&outline)) {
        return {shape->kind() == ui::Shape::Kind::RoundedRectangle, shape->borderWidth(),
                shape->palette().color(QPalette::WindowText).rgb()};
    }
    if (window == QStringLiteral("about")) {
        // The About box's outlines are black on its light grey, the title's rounded.
        return {outline.objectName() == QStringLiteral("Shape1"), 1, qRgb(0, 0, 0)};
    }
    // The splash window's single-line border.
    return {false, 1, outline.palette().color(QPalette::WindowText).rgb()};
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8
           && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

void addSchemes(const std::function<void(const char* scheme)>& rows)
{
    for (const char* scheme : {"scheme in use", "dark palette"}) {
        rows(scheme);
    }
}

}  // namespace

class ReadableWindowsTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private:
    QPalette saved_;

    void useScheme(const QString& scheme)
    {
        if (scheme == QStringLiteral("dark palette")) {
            QApplication::setPalette(darkPalette());
        }
    }

    // The window the row names, shown, with something in every caption.
    QWidget* openTopWindow(const QString& which, std::unique_ptr<QWidget>& owned)
    {
        if (which == QStringLiteral("about")) {
            owned = std::make_unique<ui::AboutBox>(window_->game(), window_.get());
        } else if (which == QStringLiteral("splash")) {
            static maze::testing::FakeClock clock;
            static ui::QtEventPump pump;
            // Painted, not shown: a shown splash would start its wait.
            owned = std::make_unique<ui::SplashWindow>(clock, pump, [] {});
            return owned.get();
        } else if (which == QStringLiteral("settings")) {
            ui::SettingsDialog* dialog = settingsDialog();
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog)) {
                return nullptr;
            }
            return dialog;
        } else {
            return window_.get();
        }
        owned->show();
        if (!QTest::qWaitForWindowExposed(owned.get())) {
            return nullptr;
        }
        return owned.get();
    }

private slots:
    void initTestCase()
    {
        prepareFonts();
        saved_ = QApplication::palette();
        // A style asked for by name must be the one in use, or the run would
        // prove nothing about it.
        const QByteArray style = qgetenv("QT_STYLE_OVERRIDE");
        if (!style.isEmpty()) {
            QVERIFY2(QApplication::style()->name().compare(QString::fromLatin1(style), Qt::CaseInsensitive)
                         == 0,
                     qPrintable(QStringLiteral("the style %1 is not in use; is it installed?")
                                    .arg(QString::fromLatin1(style))));
        }
    }
    void init() { resetRig(); }
    void cleanup()
    {
        closeRig();
        QApplication::setPalette(saved_);
    }

    // What each caption stands on: a designed colour (the designed ink then),
    // or the system's colours (the palette's text then).
    void captionsContrastWithTheirGround_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        const char* const mainCaptions[] = {"Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)",
                                            "Label3(5)", "Label3(7)", "Label6(0)", "Label6(2)", "Label7(0)",
                                            "Label7(1)", "Label7(2)", "Label8(0)", "Label8(1)", "Label1(0)",
                                            "Label1(1)", "Label2(1)", "Label2(3)", "Label4(0)", "Label4(1)",
                                            "Label5",    "Picture5"};
        addSchemes([&](const char* scheme) {
            for (const char* name : mainCaptions) {
                QTest::addRow("%s: main window %s", scheme, name) << scheme << "main" << name;
            }
            for (const char* name : {"Label1_0", "Label1_1", "Label1_3"}) {
                QTest::addRow("%s: settings %s", scheme, name) << scheme << "settings" << name;
            }
            for (const char* name : {"Label1_0", "Label1_1", "Label2"}) {
                QTest::addRow("%s: About box %s", scheme, name) << scheme << "about" << name;
            }
        });
    }

    void captionsContrastWithTheirGround()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, window);
        QFETCH(QString, name);
        useScheme(scheme);
        openWindow();
        showWindow();
        startGame();
        // The position, the clock and a message on their panels.
        window_->game().ClockTick();
        window_->gameWindow().messagePanel().print("出口は開かれました。");
        std::unique_ptr<QWidget> owned;
        QWidget* top = openTopWindow(window, owned);
        QVERIFY(top != nullptr);
        auto* caption = top->findChild<QFrame*>(name);
        QVERIFY2(caption != nullptr && caption->isVisible(), qPrintable(name));

        const Shot shot(*top);
        // Inside its frame, where only the text and its ground are.
        const QRect area = shot.area(*caption, caption->contentsRect());
        QVERIFY(!area.isEmpty());
        const QRgb ground = groundOf(shot.image, area);
        int readable = 0;
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = contrast(shot.image.pixel(x, y), ground);
                best = std::max(best, ratio);
                readable += ratio >= 4.5 ? 1 : 0;
            }
        }
        // Enough of the strokes, not a stray pixel.
        QVERIFY2(readable >= 6,
                 qPrintable(QStringLiteral("%1 pixels of at least 4.5 : 1 on %2, the best %3 : 1")
                                .arg(readable)
                                .arg(QColor(ground).name())
                                .arg(best, 0, 'f', 2)));
    }

    // The outlines of every window, on every ground the window can have.
    void outlinesKeepFourEdges_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("colourFlag");
        QTest::addColumn<QString>("name");
        addSchemes([&](const char* scheme) {
            for (const char* flag : {"0", "1", "2", "4"}) {
                for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6"}) {
                    QTest::addRow("%s: main window %s, colour %s", scheme, name, flag)
                        << scheme << "main" << flag << name;
                }
            }
            // clang-format off
            for (const char* name : {"Shape1", "Shape2", "Shape3"}) {
                QTest::addRow("%s: settings %s", scheme, name) << scheme << "settings" << "0" << name;
            }
            for (const char* name : {"Shape1", "Shape2"}) {
                QTest::addRow("%s: About box %s", scheme, name) << scheme << "about" << "0" << name;
            }
            QTest::addRow("%s: splash border", scheme) << scheme << "splash" << "0" << "";
            // clang-format on
        });
    }

    void outlinesKeepFourEdges()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, window);
        QFETCH(QString, colourFlag);
        QFETCH(QString, name);
        useScheme(scheme);
        openWindow({{QStringLiteral("ColorFlag"), colourFlag}});
        showWindow();
        std::unique_ptr<QWidget> owned;
        QWidget* top = openTopWindow(window, owned);
        QVERIFY(top != nullptr);
        QWidget* outline = name.isEmpty() ? top : top->findChild<QWidget*>(name);
        QVERIFY2(outline != nullptr, qPrintable(name));
        const OutlineForm form = formOf(*outline, window);
        const Shot shot(*top);
        const QRect area = shot.area(*outline, outline->rect());
        QVERIFY(!area.isEmpty());
        const int thick = std::max(1, static_cast<int>(std::lround(form.border * shot.scale)));
        // What the outline is drawn on, as the window shows it around the
        // outline; the splash draws its border over its picture.
        if (outline != top) {
            const QRgb ground = groundAround(shot.image, area, 3 * thick);
            QVERIFY2(contrast(form.ink, ground) >= 3.0,
                     qPrintable(
                         QStringLiteral("%1 on %2").arg(QColor(form.ink).name(), QColor(ground).name())));
        }

        // Along the straight run of each edge, leaving the corners out; the
        // titles that sit on some of the edges hide part of them.
        struct Edge {
            const char* side;
            QPoint from;
            QPoint along;
            QPoint inwards;
            int length;
        };
        const int inset = form.rounded ? std::min(area.width(), area.height()) / 4 : thick;
        const Edge edges[] = {
            {"top", {area.left() + inset, area.top()}, {1, 0}, {0, 1}, area.width() - 2 * inset},
            {"bottom", {area.left() + inset, area.bottom()}, {1, 0}, {0, -1}, area.width() - 2 * inset},
            {"left", {area.left(), area.top() + inset}, {0, 1}, {1, 0}, area.height() - 2 * inset},
            {"right", {area.right(), area.top() + inset}, {0, 1}, {-1, 0}, area.height() - 2 * inset},
        };
        for (const Edge& edge : edges) {
            QVERIFY(edge.length > 0);
            int inked = 0;
            for (int i = 0; i < edge.length; ++i) {
                bool ink = false;
                for (int d = 0; d < thick && !ink; ++d) {
                    const QPoint p = edge.from + i * edge.along + d * edge.inwards;
                    ink = near(shot.image.pixel(p), form.ink);
                }
                inked += ink ? 1 : 0;
            }
            QVERIFY2(inked * 10 >= edge.length, qPrintable(QStringLiteral("%1 edge: %2 of %3 pixels drawn")
                                                               .arg(QLatin1String(edge.side))
                                                               .arg(inked)
                                                               .arg(edge.length)));
        }
    }
};

QTEST_MAIN(ReadableWindowsTest)
#include "test_readable_windows.moc"
