// The rule that picks the game's language from the desktop's settings: the
// settings of the locale, each given to a program of its own, and the rule
// itself over lists of languages.
#include <cstdio>

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include "ui/language/Language.h"

class LanguageRuleTest : public QObject {
    Q_OBJECT

private slots:

    // Each row runs the program once more with only these settings of the locale.
    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("no locale") << QStringList() << "Japanese";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "Japanese";
        QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"} << "Japanese";
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "Japanese";
        QTest::newRow("LANGUAGE=ja") << QStringList{"LANGUAGE=ja"} << "Japanese";
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << "English";
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "English";
        QTest::newRow("LANGUAGE=de:en") << QStringList{"LANGUAGE=de:en"} << "English";
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "English";
        QTest::newRow("LANGUAGE=de:ja:en")
            << QStringList{"LANGUAGE=de:ja:en", "LANG=de_DE.UTF-8"} << "Japanese";
        QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=ja", "LANG=en_US.UTF-8"} << "Japanese";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=ja_JP.UTF-8"} << "English";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QProcess child;
        QProcessEnvironment env;
        for (const QString& setting : environment) {
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), language);
    }

    // The pure rule over lists no environment gives.
    void ruleOverLists_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("isEnglish");
        QTest::newRow("empty") << QStringList() << false;
        QTest::newRow("other languages only") << QStringList{"fr-FR", "fr", "de"} << true;
        QTest::newRow("ja after others") << QStringList{"fr", "ja-JP"} << false;
        QTest::newRow("en before ja") << QStringList{"en-GB", "ja"} << true;
        QTest::newRow("a name that only starts with en") << QStringList{"enx", "ja"} << false;
    }
    void ruleOverLists()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, isEnglish);
        QCOMPARE(ui::chosenLanguage(languages) == ui::Language::English, isEnglish);
    }
};

// "--print-language" prints the language the desktop's settings choose, for the rule's table.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--print-language") == 0) {
        std::puts(ui::systemLanguage() == ui::Language::English ? "English" : "Japanese");
        return 0;
    }
    LanguageRuleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_language_rule.moc"
