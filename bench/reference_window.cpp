// The yardstick for the game's memory: an empty window with one label in each
// face the game uses, in the same stand-in fonts, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/Layout.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    auto* column = new QVBoxLayout(&window);
    for (const char* face : {"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "Times New Roman"}) {
        auto* label = new QLabel(QStringLiteral("迷路 Dalvo 00:00:00"), &window);
        label->setFont(ui::designFont(QString::fromUtf8(face), 12));
        column->addWidget(label);
    }
    window.show();
    return app.exec();
}
