// The language rule and the loading of the game's translation.
#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "model/Texts.h"
#include "ui/language/QtTranslation.h"

namespace ui {

namespace {

Language gInForce = Language::Japanese;

// Qt reports a name such as "ja", "ja-JP" or "en-Latn-US".
bool isLanguage(const QString& name, QLatin1String code)
{
    return name == code || name.startsWith(code + QLatin1Char('-'))
           || name.startsWith(code + QLatin1Char('_'));
}

std::string translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

Language chosenLanguage(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty()) {
        return Language::Japanese;
    }
    for (const QString& name : uiLanguages) {
        if (isLanguage(name, QLatin1String("ja"))) {
            return Language::Japanese;
        }
        if (isLanguage(name, QLatin1String("en"))) {
            return Language::English;
        }
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
            return Language::Japanese;
        }
    }
    return Language::English;
}

Language systemLanguage()
{
    return chosenLanguage(QLocale::system().uiLanguages());
}

Language languageInForce()
{
    return gInForce;
}

bool installLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Japanese) {
        gInForce = Language::Japanese;
        installQtTranslation(app);
        return true;
    }
    // The application owns the translator, so it lives as long as the texts are used.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/dalvo_en.qm"))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        gInForce = Language::Japanese;
        installQtTranslation(app);
        return false;
    }
    gInForce = Language::English;
    maze::setTextTranslator(&translated);
    return true;
}

}  // namespace ui
