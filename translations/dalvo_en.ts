<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Checkpoints</name>
    <message>
        <source>第１のチェックポイントは</source>
        <translation>Checkpoint 1 is at</translation>
    </message>
    <message>
        <source>第２のチェックポイントは</source>
        <translation>Checkpoint 2 is at</translation>
    </message>
    <message>
        <source>第３のチェックポイントは</source>
        <translation>Checkpoint 3 is at</translation>
    </message>
    <message>
        <source>第４のチェックポイントは</source>
        <translation>Checkpoint 4 is at</translation>
    </message>
    <message>
        <source>第５のチェックポイントは</source>
        <translation>Checkpoint 5 is at</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2です</source>
        <translation>%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>全てのチェックポイントはクリアしました<byte value="xd"/>
出口は開かれました。</source>
        <translation>All checkpoints are cleared.<byte value="xd"/>
The exit is open.</translation>
    </message>
    <message>
        <source>チェックポイントはありません</source>
        <translation>There are no checkpoints.</translation>
    </message>
    <message>
        <source>出口は開かれています。</source>
        <translation>The exit is open.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2です。</source>
        <translation>%1<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>全てのチェックポイントはクリア<byte value="xd"/>
しました。出口は開かれました。</source>
        <translation>All checkpoints cleared.<byte value="xd"/>
The exit is open now.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>迷路がうまく作成出来ませんでした。<byte value="xd"/>
ゲームを中止するをクリックし,<byte value="xd"/>
再度ゲームを開始するをクリックして下さい。</source>
        <translation>The maze could not be built.<byte value="xd"/>
Choose &quot;Stop Game&quot;, then<byte value="xd"/>
choose &quot;Start Game&quot; again.</translation>
    </message>
    <message>
        <source>迷路作成中です。</source>
        <translation>Building maze...</translation>
    </message>
    <message>
        <source>進行方向は %1 </source>
        <translation>Heading %1 </translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>通路</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>GOAL !<byte value="xd"/>
時間は<byte value="xd"/>
%1</source>
        <translation>GOAL !<byte value="xd"/>
Your time:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>脱出成功です。<byte value="xd"/>
今、軌跡を描いています。</source>
        <translation>You are out!<byte value="xd"/>
Now drawing your track.</translation>
    </message>
    <message>
        <source>もう一度ゲームをするときは<byte value="xd"/>
「ゲーム開始」を押して下さい</source>
        <translation>To play again,<byte value="xd"/>
choose &quot;Start Game&quot;.</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>The help file %1 cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 を開けません。</source>
        <translation>The help file %1 cannot be opened.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>迷路(Ver 1.00)</source>
        <translation>Maze (Ver 1.00)</translation>
    </message>
    <message>
        <source>迷路ゲーム Dalvo
© 2026 Dalvo</source>
        <translation>Maze game Dalvo
© 2026 Dalvo</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>通路内部</source>
        <translation>Inside the Maze</translation>
    </message>
    <message>
        <source>コントロールパネル</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>迷路の大きさ</source>
        <translation>Maze Size</translation>
    </message>
    <message>
        <source>X (東西) =</source>
        <translation>X (E-W) =</translation>
    </message>
    <message>
        <source>Y (南北) =</source>
        <translation>Y (N-S) =</translation>
    </message>
    <message>
        <source>現在の位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>通路内部の枠</source>
        <translation>Frame of the maze view</translation>
    </message>
    <message>
        <source>コントロールパネルの枠</source>
        <translation>Frame of the control panel</translation>
    </message>
    <message>
        <source>地図の枠</source>
        <translation>Frame of the map</translation>
    </message>
    <message>
        <source>時計の枠</source>
        <translation>Frame of the clock</translation>
    </message>
    <message>
        <source>迷路の大きさの枠</source>
        <translation>Frame of the maze size</translation>
    </message>
    <message>
        <source>メッセージの枠</source>
        <translation>Frame of the messages</translation>
    </message>
    <message>
        <source>データの読み込み</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>データの保存</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>ゲーム中止</source>
        <translation>Stop Game</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>キーワードで検索</source>
        <translation>Search by Keyword</translation>
    </message>
    <message>
        <source>HELPについて</source>
        <translation>How to Use Help</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>チェックポイント数</source>
        <translation>Checkpoints</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;ヘルプの使い方&lt;/title&gt;&lt;style&gt;body { font-size: 11pt; line-height: 140%; } h1 { font-size: 16pt; color: palette(text); } h2 { font-size: 13pt; color: palette(text); } a { color: palette(text); text-decoration: underline; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;ヘルプの使い方&lt;/h1&gt;&lt;p&gt;このウィンドウでは「迷路」のヘルプを読むことができます。左側で読みたい項目を選ぶと、右側にその内容が表示されます。&lt;/p&gt;&lt;h2&gt;目次&lt;/h2&gt;&lt;p&gt;「目次」タブには、ヘルプの項目が並んでいます。項目をクリックすると、その内容が表示されます。▸ の付いた項目はクリックすると開き、中の項目が現れます。&lt;/p&gt;&lt;h2&gt;キーワード&lt;/h2&gt;&lt;p&gt;「キーワード」タブの入力欄に、調べたい言葉を入力してください。その言葉を含むキーワードだけが下の一覧に残ります。&lt;b&gt;Enter&lt;/b&gt; キーを押すと一覧で選ばれているキーワードの説明が表示されます。一覧のキーワードをダブルクリックしても表示されます。入力欄で &lt;b&gt;↑&lt;/b&gt;・&lt;b&gt;↓&lt;/b&gt; キーを押すと、一覧の中で選ぶキーワードが変わります。&lt;/p&gt;&lt;h2&gt;ページの中のリンク&lt;/h2&gt;&lt;p&gt;ページの中の下線の付いた文字をクリックすると、その項目のページへ移ります。キーボードでは、ページの欄で &lt;b&gt;Tab&lt;/b&gt; キーを押すと次のリンクへ移り、&lt;b&gt;Enter&lt;/b&gt; キーでそのページへ移ります。&lt;/p&gt;&lt;h2&gt;ツールバー&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;戻る&lt;/b&gt; (&lt;b&gt;Alt&lt;/b&gt;+&lt;b&gt;←&lt;/b&gt;): 前に見ていたページへ戻ります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;進む&lt;/b&gt; (&lt;b&gt;Alt&lt;/b&gt;+&lt;b&gt;→&lt;/b&gt;): 戻る前のページへ進みます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;最初のページ&lt;/b&gt;: ヘルプの最初のページを表示します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;使い方&lt;/b&gt;: このページを表示します。&lt;/li&gt;&lt;/ul&gt;&lt;h2&gt;ウィンドウを閉じる&lt;/h2&gt;&lt;p&gt;読み終わったら、このウィンドウを閉じてください。ヘルプを開いたままでもゲームは続けられます。ゲームのメニュー「HELP」の「目次」「キーワードで検索」「HELPについて」で、いつでも開き直せます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;How to Use Help&lt;/title&gt;&lt;style&gt;body { font-size: 11pt; line-height: 140%; } h1 { font-size: 16pt; color: palette(text); } h2 { font-size: 13pt; color: palette(text); } a { color: palette(text); text-decoration: underline; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;How to Use Help&lt;/h1&gt;&lt;p&gt;This window shows the help of Maze. Choose a topic on the left, and it is shown on the right.&lt;/p&gt;&lt;h2&gt;Contents&lt;/h2&gt;&lt;p&gt;The &quot;Contents&quot; tab lists the topics of the help. Click a topic to show it. A topic marked ▸ opens when you click it, and the topics inside it appear.&lt;/p&gt;&lt;h2&gt;Keywords&lt;/h2&gt;&lt;p&gt;Type the word you are looking for into the field of the &quot;Keywords&quot; tab. Only the keywords that contain it stay in the list below. Press &lt;b&gt;Enter&lt;/b&gt; to show the keyword chosen in the list. Double-clicking a keyword in the list shows it as well. In the field, &lt;b&gt;↑&lt;/b&gt; and &lt;b&gt;↓&lt;/b&gt; choose another keyword of the list.&lt;/p&gt;&lt;h2&gt;Links in a page&lt;/h2&gt;&lt;p&gt;Click an underlined text in a page to go to the page of that topic. With the keyboard, press &lt;b&gt;Tab&lt;/b&gt; in the page to move to the next link, and &lt;b&gt;Enter&lt;/b&gt; to go to its page.&lt;/p&gt;&lt;h2&gt;Toolbar&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Back&lt;/b&gt; (&lt;b&gt;Alt&lt;/b&gt;+&lt;b&gt;←&lt;/b&gt;): goes back to the page you saw before.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Forward&lt;/b&gt; (&lt;b&gt;Alt&lt;/b&gt;+&lt;b&gt;→&lt;/b&gt;): goes forward again to the page you went back from.&lt;/li&gt;&lt;li&gt;&lt;b&gt;First Page&lt;/b&gt;: shows the first page of the help.&lt;/li&gt;&lt;li&gt;&lt;b&gt;How to Use&lt;/b&gt;: shows this page.&lt;/li&gt;&lt;/ul&gt;&lt;h2&gt;Closing the window&lt;/h2&gt;&lt;p&gt;Close this window when you have finished reading. The game goes on while the help is open. You can open it again at any time from the game&apos;s &quot;HELP&quot; menu: &quot;Contents&quot;, &quot;Search by Keyword&quot; or &quot;How to Use Help&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>迷路 ヘルプ</source>
        <translation>Maze Help</translation>
    </message>
    <message>
        <source>ナビゲーション</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>最初のページ</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ヘルプファイルが開かれていません。</source>
        <translation>No help file is open.</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>調べたい言葉を入力してください:</source>
        <translation>Type the word to look for:</translation>
    </message>
    <message>
        <source>調べたい言葉</source>
        <translation>Word to look for</translation>
    </message>
    <message>
        <source>キーワード</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>ヘルプのページ</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>キーワードの一覧</source>
        <translation>List of keywords</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>前方にあるもの</source>
        <translation>What is ahead</translation>
    </message>
    <message>
        <source>前方の眺め</source>
        <translation>View ahead</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>迷路の幅</source>
        <translation>Maze width</translation>
    </message>
    <message>
        <source>迷路の高さ</source>
        <translation>Maze height</translation>
    </message>
    <message>
        <source>進行方向</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>現在の位置</source>
        <translation>Current position</translation>
    </message>
    <message>
        <source>現在の列</source>
        <translation>Current column</translation>
    </message>
    <message>
        <source>現在の行</source>
        <translation>Current row</translation>
    </message>
    <message>
        <source>進む(SPACE)</source>
        <translation>Step (SPACE)</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>深さの一覧</source>
        <translation>List of depths</translation>
    </message>
    <message>
        <source>壁の一覧</source>
        <translation>List of walls</translation>
    </message>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>アザラシ</source>
        <translation>Seal</translation>
    </message>
    <message>
        <source>迷路を終了します。</source>
        <translation>Maze will close now.</translation>
    </message>
</context>
<context>
    <name>ui::PlayNarrator</name>
    <message>
        <source>正面は壁です</source>
        <translation>A wall straight ahead</translation>
    </message>
    <message>
        <source>前は壁</source>
        <translation>Wall ahead</translation>
    </message>
    <message>
        <source>まっすぐ奥へ続く通路です</source>
        <translation>A path leading straight on</translation>
    </message>
    <message>
        <source>前は通路</source>
        <translation>Path ahead</translation>
    </message>
    <message>
        <source>正面に開いた出口（EXIT）があります</source>
        <translation>The open exit (EXIT) straight ahead</translation>
    </message>
    <message>
        <source>前は開いた出口</source>
        <translation>Open exit ahead</translation>
    </message>
    <message>
        <source>通路を前へ歩いています</source>
        <translation>Walking forward along the path</translation>
    </message>
    <message>
        <source>通路です。右に分かれ道があります</source>
        <translation>A path, with a side way to the right</translation>
    </message>
    <message>
        <source>前は通路、右に分かれ道</source>
        <translation>Path ahead, side way to the right</translation>
    </message>
    <message>
        <source>通路です。左に分かれ道があります</source>
        <translation>A path, with a side way to the left</translation>
    </message>
    <message>
        <source>前は通路、左に分かれ道</source>
        <translation>Path ahead, side way to the left</translation>
    </message>
    <message>
        <source>通路です。左右に分かれ道があります</source>
        <translation>A path, with side ways to the left and right</translation>
    </message>
    <message>
        <source>前は通路、左右に分かれ道</source>
        <translation>Path ahead, side ways to the left and right</translation>
    </message>
    <message>
        <source>北向き</source>
        <translation>Facing north</translation>
    </message>
    <message>
        <source>南向き</source>
        <translation>Facing south</translation>
    </message>
    <message>
        <source>西向き</source>
        <translation>Facing west</translation>
    </message>
    <message>
        <source>東向き</source>
        <translation>Facing east</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>%1。%2。X %3、Y %4。</source>
        <translation>%1. %2. X %3, Y %4.</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>迷路の大きさはX,Y共5以上60以内です。</source>
        <translation>The maze size is 5 to 60 for both X and Y.</translation>
    </message>
    <message>
        <source>迷路の大きさ X</source>
        <translation>Maze size X</translation>
    </message>
    <message>
        <source>迷路の大きさ Y</source>
        <translation>Maze size Y</translation>
    </message>
    <message>
        <source>現在位置の表示</source>
        <translation>Show position</translation>
    </message>
    <message>
        <source>チェックポイント数</source>
        <translation>Checkpoints</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>大きさを 5 に設定します。</source>
        <translation>The size is set to 5.</translation>
    </message>
    <message>
        <source>０から５までの範囲です。</source>
        <translation>The number must be 0 to 5.</translation>
    </message>
    <message>
        <source>Xn=5 Yn=5 に設定します。</source>
        <translation>The size is set to Xn=5 Yn=5.</translation>
    </message>
</context>
</TS>
