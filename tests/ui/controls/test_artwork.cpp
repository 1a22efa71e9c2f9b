// The game's pictures: their sizes read without decoding, the finer drawing
// for high-density screens, and a picture given to its control only when the
// control is first shown or painted.
#include <QLabel>
#include <QTest>

#include "ui/controls/Artwork.h"

namespace {

QImage pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resource(const QString& file)
{
    return QImage(QStringLiteral(":/assets/") + file).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void sizesComeFromThePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (int i = 0; i < 8; ++i) {
            QTest::addRow("view%d", i) << QStringLiteral("view%1").arg(i) << QSize(200, 200);
        }
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("seal%d", i) << QStringLiteral("seal%1").arg(i) << QSize(32, 32);
        }
        QTest::newRow("no such picture") << QStringLiteral("view8") << QSize(0, 0);
    }

    void sizesComeFromThePictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(ui::artworkSize(name), size);
        QCOMPARE(ui::artwork(name, 1.0).size(), size);
    }

    void highDensityScreensGetTheFinerDrawingAtTheSameSize_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("standard") << qreal(1.0) << QStringLiteral("view5.png") << qreal(1.0);
        QTest::newRow("one and a half") << qreal(1.5) << QStringLiteral("view5@2x.png") << qreal(2.0);
        QTest::newRow("double") << qreal(2.0) << QStringLiteral("view5@2x.png") << qreal(2.0);
    }

    void highDensityScreensGetTheFinerDrawingAtTheSameSize()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, file);
        QFETCH(qreal, pictureRatio);
        const QPixmap picture = ui::artwork(QStringLiteral("view5"), ratio);
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(200, 200));
        QCOMPARE(pixels(picture), resource(file));
    }

    void aPictureIsDecodedWhenItsControlIsFirstShown()
    {
        QWidget window;
        window.resize(300, 300);
        auto* wall = new QLabel(&window);
        auto* exit = new QLabel(&window);
        ui::setArtworkWhenShown(wall, QStringLiteral("view0"));
        ui::setArtworkWhenShown(exit, QStringLiteral("view2"));
        wall->hide();
        exit->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(wall->pixmap().isNull());
        QVERIFY(exit->pixmap().isNull());

        wall->show();
        QCOMPARE(pixels(wall->pixmap()), resource(QStringLiteral("view0.png")));
        // Only the picture shown was decoded.
        QVERIFY(exit->pixmap().isNull());
        // Hidden and shown again, it keeps the picture it has.
        wall->hide();
        wall->show();
        QCOMPARE(pixels(wall->pixmap()), resource(QStringLiteral("view0.png")));
    }

    // A grab of a window that has never been on the screen paints without
    // showing anything; the pictures must be in it all the same.
    void aGrabOfAWindowNeverShownHasThePictures()
    {
        QWidget window;
        auto* seal = new QLabel(&window);
        seal->setScaledContents(true);
        seal->setGeometry(0, 0, 32, 32);
        ui::setArtworkWhenShown(seal, QStringLiteral("seal1"));
        QVERIFY(seal->pixmap().isNull());
        const QImage grabbed =
            window.grab(QRect(0, 0, 32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = resource(QStringLiteral("seal1.png"));
        QCOMPARE(pixels(seal->pixmap()), picture);
        // Points inside the seal, where the picture is opaque and the grab
        // shows it unblended.
        for (QPoint p : {QPoint(16, 16), QPoint(8, 20), QPoint(24, 10)}) {
            QCOMPARE(qAlpha(picture.pixel(p)), 255);
            QCOMPARE(grabbed.pixel(p), picture.pixel(p));
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "test_artwork.moc"
