// The language rule.
#include "ui/Language.h"

#include <QLocale>

namespace ui {

namespace {

// Qt reports a name such as "ja", "ja-JP" or "en-Latn-US".
bool isLanguage(const QString& name, QLatin1String code)
{
    // The separator must follow the code, so "ja-JP" matches "ja" but a longer code such as "jam"
    // does not.
    return name == code || name.startsWith(code + QLatin1Char('-'))
           || name.startsWith(code + QLatin1Char('_'));
}

}  // namespace

Language chosenLanguage(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Japanese;
    // Earlier names win and other languages are passed over: "fr", "en-US", "ja" gives English.
    for (const QString& name : uiLanguages) {
        if (isLanguage(name, QLatin1String("ja")))
            return Language::Japanese;
        if (isLanguage(name, QLatin1String("en")))
            return Language::English;
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return Language::Japanese;
    }
    return Language::English;
}

Language systemLanguage()
{
    return chosenLanguage(QLocale::system().uiLanguages());
}

Language languageInForce()
{
    // Nothing is stored: each call works the choice out again from the system's list.
    return systemLanguage();
}

}  // namespace ui
