// The help viewer's own page on how to use it, and its translation.
#include "ui/help/HelpUsagePage.h"

#include <QCoreApplication>

namespace ui {

namespace {

// Translated among the viewer window's texts, as the page belongs to it.
const char* const kViewerHelp = QT_TRANSLATE_NOOP(
    "ui::HelpWindow",
    "<html><head><title>ヘルプの使い方</title>"
    "<style>body { font-size: 11pt; line-height: 140%; }"
    " h1 { font-size: 16pt; color: palette(text); } h2 { font-size: 13pt; color: palette(text); }"
    " a { color: palette(text); text-decoration: underline; }</style>"
    "</head><body>"
    "<h1>ヘルプの使い方</h1>"
    "<p>このウィンドウでは「迷路」のヘルプを読むことができます。"
    "左側で読みたい項目を選ぶと、右側にその内容が表示されます。"
    "</p>"
    "<h2>目次</h2>"
    "<p>「目次」タブには、ヘルプの項目が並んでいます。"
    "項目をクリックすると、その内容が表示されます。"
    "▸ の付いた項目はクリックすると開き、中の項目が現れます。"
    "</p>"
    "<h2>キーワード</h2>"
    "<p>「キーワード」タブの入力欄に、調べたい言葉を入力してください。"
    "その言葉を含むキーワードだけが下の一覧に残ります。"
    "<b>Enter</b> キーを押すと一覧で選ばれているキーワードの説明が表示されます。"
    "一覧のキーワードをダブルクリックしても表示されます。"
    "入力欄で <b>↑</b>・<b>↓</b> キーを押すと、一覧の中で選ぶキーワードが変わります。"
    "</p>"
    "<h2>ページの中のリンク</h2>"
    "<p>ページの中の下線の付いた文字をクリックすると、その項目のページへ移ります。"
    "キーボードでは、ページの欄で <b>Tab</b> キーを押すと次のリンクへ移り、"
    "<b>Enter</b> キーでそのページへ移ります。"
    "</p>"
    "<h2>ツールバー</h2>"
    "<ul>"
    "<li><b>戻る</b> (<b>Alt</b>+<b>←</b>): 前に見ていたページへ戻ります。"
    "</li>"
    "<li><b>進む</b> (<b>Alt</b>+<b>→</b>): 戻る前のページへ進みます。"
    "</li>"
    "<li><b>最初のページ</b>: ヘルプの最初のページを表示します。"
    "</li>"
    "<li><b>使い方</b>: このページを表示します。"
    "</li>"
    "</ul>"
    "<h2>ウィンドウを閉じる</h2>"
    "<p>読み終わったら、このウィンドウを閉じてください。"
    "ヘルプを開いたままでもゲームは続けられます。"
    "ゲームのメニュー「HELP」の「目次」「キーワードで検索」「HELPについて」で、いつでも開き直せます。"
    "</p>"
    "</body></html>");

}  // namespace

// Returns the viewer's instructions as one HTML string, translated anew on each call, so a
// translator installed later takes effect the next time the page is asked for.
QString helpUsagePage()
{
    // The context must stay the same as in the marking macro above, or the lookup misses. The
    // whole page is a single source text, so changing even one character of it parts it from its
    // existing translation, and without a match the Japanese source is returned.
    return QCoreApplication::translate("ui::HelpWindow", kViewerHelp);
}

}  // namespace ui
