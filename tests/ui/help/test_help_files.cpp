// A good collection file beside a page file that is a named pipe, truncated,
// empty, garbage or missing: F1 in the game gives the game's message at once
// (never a blank viewer, never a game held for good in the pipe's opening),
// and the game still ends and saves its settings. Each run is a child process
// (this program, started again with --press-f1) with its own help folder and
// XDG_CONFIG_HOME, watched from here so that a hang fails instead of holding
// the tests.
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "tests/fakes/Files.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr const char* kChildArgument = "--press-f1";

// Once the main window is active: F1, then what came of it on standard
// output, then a close of the window, which saves the settings and ends.
class PressF1WhenShown : public QObject {
public:
    PressF1WhenShown(ui::GameProgram& program, maze::testing::FakeBoxes& boxes)
        : program_(program), boxes_(boxes)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ui::MainWindow* window = program_.mainWindow();
        if (!pressed_ && event->type() == QEvent::Show && window != nullptr && watched == window) {
            pressed_ = true;
            QTimer::singleShot(0, window, [this, window] { pressF1(*window); });
        }
        return false;
    }

private:
    void pressF1(ui::MainWindow& window)
    {
        if (!QTest::qWaitForWindowActive(&window)) {
            std::printf("not active\n");
        }
        QTest::keyClick(&window, Qt::Key_F1);
        for (const std::string& text : boxes_.texts()) {
            std::printf("box %s\n", text.c_str());
        }
        // A viewer that came up shows its first page once its contents are in.
        ui::HelpWindow* viewer = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* help = qobject_cast<ui::HelpWindow*>(top); help != nullptr && help->isVisible()) {
                viewer = help;
            }
        }
        if (viewer != nullptr) {
            if (!QTest::qWaitFor([viewer] { return viewer->browser()->source().isValid(); }, 5000)) {
                std::printf("no first page\n");
            }
            const bool blank = viewer->browser()->toPlainText().trimmed().isEmpty();
            std::printf("viewer shown%s\n", blank ? ", a blank page" : "");
        }
        std::fflush(stdout);
        window.close();
    }

    ui::GameProgram& program_;
    maze::testing::FakeBoxes& boxes_;
    bool pressed_ = false;
};

int pressF1InChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    maze::testing::FakeBoxes boxes;
    maze::testing::SteppingClock splashClock(36000, 1);
    // The game's own help viewer, on the folder DALVO_HELP_DIR names.
    ui::GameProgram program({.splashClock = &splashClock, .boxes = &boxes});
    PressF1WhenShown press(program, boxes);
    app.installEventFilter(&press);
    program.start();
    return app.exec();
}

QByteArray builtHelp(const QString& name)
{
    return maze::testing::fileContents(qEnvironmentVariable("DALVO_HELP_DIR") + u'/' + name);
}

}  // namespace

class HelpFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    int row_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        QVERIFY2(!builtHelp("Dalvo.qch").isEmpty(), "DALVO_HELP_DIR names the build's help");
    }

    void aBrokenPageFileIsReportedOnF1_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString broken = QStringLiteral("ヘルプファイル Dalvo.hlp を開けません。");
        QTest::newRow("a named pipe") << "fifo" << broken;
        QTest::newRow("truncated") << "truncated" << broken;
        QTest::newRow("empty") << "empty" << broken;
        QTest::newRow("garbage") << "garbage" << broken;
        QTest::newRow("missing") << "missing" << broken;
        QTest::newRow("a folder") << "folder" << broken;
        // For comparison: the whole help opens the viewer without a word,
        // also through a link.
        QTest::newRow("whole") << "whole" << QString();
        QTest::newRow("a link to the whole file") << "link" << QString();
    }

    void aBrokenPageFileIsReportedOnF1()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QDir run(scratch_.filePath(QString::number(++row_)));
        QVERIFY(run.mkpath(QStringLiteral("help")) && run.mkpath(QStringLiteral("config")));
        const QString help = run.filePath(QStringLiteral("help"));
        maze::testing::writeFile(help + "/Dalvo.qhc", builtHelp("Dalvo.qhc"));
        const QString pages = help + "/Dalvo.qch";
        const QByteArray whole = builtHelp("Dalvo.qch");
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(pages).constData(), 0644), 0);
        } else if (kind == QLatin1String("truncated")) {
            maze::testing::writeFile(pages, whole.left(whole.size() / 3));
        } else if (kind == QLatin1String("empty")) {
            maze::testing::writeFile(pages);
        } else if (kind == QLatin1String("garbage")) {
            maze::testing::writeFile(pages, QByteArray(whole.size(), '\x5a'));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(pages));
        } else if (kind == QLatin1String("whole")) {
            maze::testing::writeFile(pages, whole);
        } else if (kind == QLatin1String("link")) {
            maze::testing::writeFile(run.filePath(QStringLiteral("pages.qch")), whole);
            QVERIFY(QFile::link(run.filePath(QStringLiteral("pages.qch")), pages));
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DALVO_HELP_DIR"), help);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), run.filePath(QStringLiteral("config")));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument)});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        // A watchdog, not a measure: a game held in the pipe's opening never ends.
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
            QFAIL("F1 held the game: it did not show its message and end");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QStringList said =
            QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(said, message.isEmpty() ? QStringList{"viewer shown"} : QStringList{"box " + message});
        const QByteArray saved = maze::testing::fileContents(run.filePath(QStringLiteral("config/TNV.ini")));
        QVERIFY2(saved.contains("[DALVO]") && saved.contains("Xn=8"), saved.constData());
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kChildArgument) == 0) {
        return pressF1InChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    HelpFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_help_files.moc"
