// draw-artwork: draws the game's pictures (views, seal markers, splash, icon) into a folder,
// each at its own size and again at twice the size as <name>@2x.png, and the icon in every size
// of the icon theme under icons/hicolor/, named by the application id.
#include <cstdio>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include "Drawings.h"

namespace {

// Draws the pictures in memory, saves them as PNG files and then fills the icon theme's folders.
// The table from allPictures pairs a file name with a drawing function, and main passes each entry
// to writePicture at scales 1 and 2 before it calls writeThemeIcons. Written paths go to stdout,
// warnings and errors to stderr. A file that fails does not stop the run, but it turns the exit
// code to 1.
struct Picture {
    QString name;
    std::function<QImage(int scale)> draw;
};

QList<Picture> allPictures()
{
    QList<Picture> pictures;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the function is called only after this loop has
        // ended.
        pictures.append({QStringLiteral("view%1").arg(i), [i](int scale) { return drawView(i, scale); }});
    }
    for (int i = 0; i < 4; ++i) {
        pictures.append({QStringLiteral("seal%1").arg(i), [i](int scale) { return drawSeal(i, scale); }});
    }
    pictures.append({QStringLiteral("splash"), drawSplash});
    pictures.append({QStringLiteral("splash-en"), drawEnglishSplash});
    pictures.append({QStringLiteral("icon"), drawIcon});
    return pictures;
}

// The title and the captions need these faces; without them the text comes out as boxes.
void warnAboutMissingFonts()
{
    // The font list needs the application object, so main calls this after creating it. A missing
    // font only brings a warning; the pictures are still drawn.
    const QStringList families = QFontDatabase::families();
    const bool japanese = families.contains(QStringLiteral("IPAexMincho"))
                          || families.contains(QStringLiteral("IPAMincho"))
                          || families.contains(QStringLiteral("IPAGothic"));
    if (!japanese) {
        std::fprintf(stderr, "warning: no IPA font installed (fonts-ipafont, fonts-ipaexfont); "
                             "the splash title will not show\n");
    }
    if (!families.contains(QStringLiteral("Liberation Serif"))) {
        std::fprintf(stderr, "warning: Liberation Serif is not installed (fonts-liberation)\n");
    }
}

bool writePicture(const QDir& folder, const Picture& picture, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString path = folder.filePath(picture.name + suffix + QStringLiteral(".png"));
    // A null image fails to save too, so a drawing function that returns none is reported here.
    // drawIcon does so for a scale without a matching size: 3 would need 96 pixels.
    if (!picture.draw(scale).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The icon theme's folders: <size>x<size>/apps/<id>.png for each size, scalable/apps/<id>.svg.
bool writeThemeIcons(const QDir& folder)
{
    const QString id = QStringLiteral(DALVO_APP_ID);
    bool ok = true;
    // Returns the path even if the folder could not be made. The failure is kept in ok, and the
    // save that follows then reports its own error.
    auto place = [&](const QString& sub) {
        const QString dir = folder.filePath(QStringLiteral("icons/hicolor/") + sub + QStringLiteral("/apps"));
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "cannot create the folder %s\n", qPrintable(dir));
            ok = false;
        }
        return dir;
    };
    for (const IconGeometry& g : iconGeometries()) {
        const QString path =
            place(QStringLiteral("%1x%1").arg(g.size)) + QLatin1Char('/') + id + QStringLiteral(".png");
        if (!drawIconAt(g).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    const QString path = place(QStringLiteral("scalable")) + QLatin1Char('/') + id + QStringLiteral(".svg");
    QFile svg(path);
    // Writing to a QFile is buffered, so an error such as a full disk may show only at the flush.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconSvg().toUtf8()) < 0
        || !svg.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must come before the application object, which reads the variable when it is created. The
    // offscreen platform lets the tool run without a display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Qt has already taken out the options it knows, such as -platform, so the program name and
    // one folder should remain.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw-artwork OUTPUT-FOLDER\n");
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the folder %s\n", qPrintable(args.at(1)));
        return 1;
    }
    warnAboutMissingFonts();
    bool ok = true;
    for (const Picture& picture : allPictures()) {
        for (int scale : {1, 2}) {
            // The write stands to the left of &&, so it still runs after an earlier failure. The
            // other way round, the first failure would skip all later pictures.
            ok = writePicture(folder, picture, scale) && ok;
        }
    }
    ok = writeThemeIcons(folder) && ok;
    return ok ? 0 : 1;
}
