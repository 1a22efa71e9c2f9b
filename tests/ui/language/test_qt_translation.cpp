// Qt's standard texts read in Japanese once Qt's translation is loaded.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/language/QtTranslation.h"

class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: Qt's own English while nothing is loaded, and a folder
    // without the translation changes nothing.
    void missingTranslationKeepsEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(!ui::installQtTranslation(*qApp, empty.path()));
        QMessageBox box(QMessageBox::Information, QStringLiteral("迷路"), QStringLiteral("終了しますか"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    void standardButtonsOfABoxMadeAfterLoadingAreJapanese()
    {
        QVERIFY(ui::installQtTranslation(*qApp));
        QMessageBox box(QMessageBox::Information, QStringLiteral("迷路"), QStringLiteral("終了しますか"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "test_qt_translation.moc"
