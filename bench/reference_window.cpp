// The yardstick for the game's memory: an empty window of the main window's
// size with one label in each face the game uses (the four designed faces in
// the same stand-in fonts, the bold of the direction labels and the system's
// face of the menus), and nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/controls/Layout.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    // The main window's client area, in the layout's twips.
    window.setFixedSize(ui::twips(8196), ui::twips(5688));
    auto* column = new QVBoxLayout(&window);
    const QString caption = QStringLiteral("迷路 Dalvo 00:00:00");
    for (const char* face : {"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "Times New Roman"}) {
        auto* label = new QLabel(caption, &window);
        label->setFont(ui::designFont(QString::fromUtf8(face), 12));
        column->addWidget(label);
    }
    auto* bold = new QLabel(caption, &window);
    bold->setFont(ui::designFont(QStringLiteral("Times New Roman"), 12, true));
    column->addWidget(bold);
    column->addWidget(new QLabel(caption, &window));
    window.show();
    return app.exec();
}
