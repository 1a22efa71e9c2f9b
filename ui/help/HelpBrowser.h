// The help viewer's page browser: the pages of the open help and nothing else.
#pragma once

#include <QPointer>
#include <QTextBrowser>

class QHelpEngine;
class QUrl;

namespace ui {

// Shows the pages of the open help file and the viewer's own instructions,
// and nothing else: a link out of the help is not followed. A web link opens
// in the desktop's browser; a local file or any other kind of address does
// nothing.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void setEngine(QHelpEngine* engine);
    QVariant loadResource(int type, const QUrl& name) override;

    // The page with the viewer's instructions, built into the viewer.
    static QUrl viewerHelpUrl();

signals:
    // Tab or Shift+Tab has moved the page's focus to the link with that text.
    void linkReached(const QString& text);
    // Another page is shown, with the caret at its start or at the place named.
    void newPage();

protected:
    bool focusNextPrevChild(bool next) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void changeEvent(QEvent* event) override;

private:
    void pageShown(const QUrl& url);
    // Where the anchor of that name lies in the page; its start when none has it.
    int placeOf(const QString& anchor) const;
    // The address as a link on the page shown now leads to it.
    QUrl resolved(const QUrl& name) const;
    // Whether the address is a page or a picture of the open help, or the
    // viewer's instructions.
    bool isOwnPage(const QUrl& url) const;

    QPointer<QHelpEngine> engine_;
    QString shownText_;       // the page's text as a screen reader last heard of it
    bool restyling_ = false;  // the page is read again for a new palette
};

}  // namespace ui
