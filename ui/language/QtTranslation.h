// Qt's own texts (standard buttons, context menus) in Japanese, to match the
// rest of the game.
#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// Loads Qt's Japanese translation from the folder (Qt's translations folder
// when none is given) into the application. Returns false when it is not
// there or cannot be read; Qt's English texts then stay.
bool installQtTranslation(QCoreApplication& app, const QString& folder = QString());

}  // namespace ui
