// The help's pages as the player sees them in the viewer, in the style in
// use (the program runs once more under a dark style) and under a dark
// palette given while a page is open: every piece of text, down to a link in
// a sentence, stands at 4.5 : 1 or better against the ground it is drawn on.
// The help is the one of the language the desktop's settings choose, as the
// game opens it; the program runs in Japanese and in English.
#include <algorithm>
#include <cmath>
#include <map>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "tests/fakes/Contrast.h"
#include "tests/fakes/Services.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/QtHelpService.h"
#include "ui/language/Language.h"

namespace {

using ui::testing::contrast;
using ui::testing::darkPalette;
using ui::testing::groundOf;

// One run of text in one format on one line, where it lies in the page's
// document.
struct Piece {
    QString text;
    QRectF place;
};

// Every run of visible text of the document, line by line.
QList<Piece> piecesOf(const QTextDocument& document)
{
    QList<Piece> pieces;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            if (text.trimmed().isEmpty() || text == QString(QChar::ObjectReplacementCharacter)) {
                continue;
            }
            const int from = fragment.position() - block.position();
            const int to = from + fragment.length();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const int start = std::max(from, line.textStart());
                const int end = std::min(to, line.textStart() + line.textLength());
                if (start >= end || block.text().mid(start, end - start).trimmed().isEmpty()) {
                    continue;
                }
                const qreal left = line.cursorToX(start), right = line.cursorToX(end);
                pieces.push_back(
                    {block.text().mid(start, end - start),
                     QRectF(origin + QPointF(left, line.y()), QSizeF(right - left, line.height()))});
            }
        }
    }
    return pieces;
}

// The pieces of the page on show that do not stand out from their ground.
QStringList faintPieces(ui::HelpBrowser& browser)
{
    // Tall enough to show the whole page without scrolling.
    QWidget* window = browser.window();
    for (int tries = 0; tries < 8 && browser.verticalScrollBar()->maximum() > 0; ++tries) {
        window->resize(window->width(), window->height() + browser.verticalScrollBar()->maximum() + 40);
        QCoreApplication::processEvents();
    }
    const QPixmap pixmap = browser.viewport()->grab();
    const qreal scale = pixmap.devicePixelRatio();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faint;
    for (const Piece& piece : piecesOf(*browser.document())) {
        // Its device pixels, a pixel in from the sides, where the next piece's ink may reach.
        const QRectF logical = piece.place.adjusted(1, 0, -1, 0);
        const QRect area =
            QRect(QPoint(int(std::ceil(logical.left() * scale)), int(std::ceil(logical.top() * scale))),
                  QPoint(int(std::floor(logical.right() * scale)) - 1,
                         int(std::floor(logical.bottom() * scale)) - 1))
            & image.rect();
        if (area.width() < 2 || area.height() < 2) {
            continue;
        }
        const QRgb ground = groundOf(image, area);
        int readable = 0;
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = contrast(image.pixel(x, y), ground);
                best = std::max(best, ratio);
                readable += ratio >= 4.5 ? 1 : 0;
            }
        }
        // Enough of the strokes, not a stray pixel; a lone dot has but one or two.
        if (readable < (piece.text.trimmed().size() == 1 ? 1 : 3)) {
            faint << QStringLiteral("%1: 「%2」 on %3, the best %4 : 1")
                         .arg(browser.source().fileName(), piece.text.left(20), QColor(ground).name())
                         .arg(best, 0, 'f', 2);
        }
    }
    return faint;
}

}  // namespace

class HelpColoursTest : public QObject {
    Q_OBJECT

private:
    QPalette saved_;

private slots:
    void initTestCase()
    {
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
        // The game's start puts the desktop's language in place so.
        QVERIFY(ui::installLanguage(*qApp, ui::systemLanguage()));
    }
    void cleanup() { QApplication::setPalette(saved_); }

    void everyPageReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("scheme in use") << false;
        QTest::newRow("dark palette") << true;
    }

    // Every page of the contents and the viewer's own instructions.
    void everyPageReads()
    {
        QFETCH(bool, dark);
        maze::testing::FakeBoxes boxes;
        const ui::Language language = ui::languageInForce();
        ui::QtHelpService help(ui::helpFolders(language), &boxes);
        help.winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help.window();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QVERIFY(window->engine());
        // The language's own help, not the Japanese one standing in for it.
        QVERIFY2((QFileInfo(window->engine()->collectionFile()).dir().dirName() == QLatin1String("en"))
                     == (language == ui::Language::English),
                 qPrintable(window->engine()->collectionFile()));
        QTRY_COMPARE(window->browser()->source().fileName(), QStringLiteral("index.html"));
        // Given while a page is open, as a desktop switching its style does.
        if (dark) {
            QApplication::setPalette(darkPalette());
        }

        QHelpContentModel* model = window->engine()->contentModel();
        QList<QUrl> pages{model->contentItemAt(model->index(0, 0))->url()};
        const QModelIndex top = model->index(0, 0);
        for (int row = 0; row < model->rowCount(top); ++row) {
            pages << model->contentItemAt(model->index(row, 0, top))->url();
        }
        pages << ui::HelpBrowser::viewerHelpUrl();
        QVERIFY(pages.size() >= 10);
        QStringList faint;
        for (const QUrl& page : pages) {
            if (page != window->browser()->source()) {
                window->browser()->setSource(page);
            }
            QCOMPARE(window->browser()->source(), page);
            faint << faintPieces(*window->browser());
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    }
};

QTEST_MAIN(HelpColoursTest)
#include "test_help_colours.moc"
