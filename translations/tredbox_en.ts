<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AccessibleScrollArea</name>
    <message>
        <source>%1 縦スクロールバー</source>
        <translation>%1 vertical scroll bar</translation>
    </message>
    <message>
        <source>%1 横スクロールバー</source>
        <translation>%1 horizontal scroll bar</translation>
    </message>
</context>
<context>
    <name>AdvancedDialogCaption</name>
    <message>
        <source>高度設定</source>
        <translation>Advanced settings</translation>
    </message>
</context>
<context>
    <name>AlreadyRunningMessage</name>
    <message>
        <source>既に起動しています．</source>
        <translation>Tredbox is already running.</translation>
    </message>
</context>
<context>
    <name>ClickTab</name>
    <message>
        <source>左ボタン クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタン クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中央ボタン クリック</source>
        <translation>Centre click</translation>
    </message>
    <message>
        <source>(左ボタン) ダブルクリック</source>
        <translation>(Left) double click</translation>
    </message>
    <message>
        <source>右ボタン ダブルクリック</source>
        <translation>Right double click</translation>
    </message>
    <message>
        <source>中央ボタン ダブルクリック</source>
        <translation>Centre double click</translation>
    </message>
    <message>
        <source>同時クリック 左ボタン</source>
        <translation>Click at once: left button</translation>
    </message>
    <message>
        <source>同時クリック 右ボタン</source>
        <translation>Click at once: right button</translation>
    </message>
    <message>
        <source>同時クリック 中央ボタン</source>
        <translation>Click at once: centre button</translation>
    </message>
    <message>
        <source>複数ボタン同時クリック</source>
        <translation>Click several buttons at once</translation>
    </message>
    <message>
        <source>チェックすると、選んだ二つか三つのボタンを同時にクリックする</source>
        <translation>When checked, clicks the two or three chosen buttons at once</translation>
    </message>
</context>
<context>
    <name>ContinuousClickTab</name>
    <message>
        <source>左ボタン クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタン クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中央ボタン クリック</source>
        <translation>Centre click</translation>
    </message>
</context>
<context>
    <name>ContinuousKeyOutputTab</name>
    <message>
        <source>(左) Ctrl</source>
        <translation>(Left) Ctrl</translation>
    </message>
    <message>
        <source>(左) Shift</source>
        <translation>(Left) Shift</translation>
    </message>
    <message>
        <source>(左) Alt</source>
        <translation>(Left) Alt</translation>
    </message>
    <message>
        <source>(左) Windows Key (GUI)</source>
        <translation>(Left) Windows key (GUI)</translation>
    </message>
    <message>
        <source>右 Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>右 Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右 Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右 Windows Key (GUI)</source>
        <translation>Right Windows key (GUI)</translation>
    </message>
    <message>
        <source>モディファイア</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) なし</source>
        <translation>No Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) あり</source>
        <translation>With Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) だけ</source>
        <translation>Only Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>キーを選択</source>
        <translation>Select a key</translation>
    </message>
    <message>
        <source>ペダルを踏んでいる間、繰り返し出力するキー</source>
        <translation>The key sent again and again while the pedal is held down</translation>
    </message>
    <message>
        <source>キーの説明</source>
        <translation>Key explanation</translation>
    </message>
    <message>
        <source>選んだキーだけを出力する</source>
        <translation>Sends only the chosen key</translation>
    </message>
    <message>
        <source>選んだキーを、チェックした修飾キーと一緒に出力する</source>
        <translation>Sends the chosen key together with the checked modifier keys</translation>
    </message>
    <message>
        <source>チェックした修飾キーだけを出力する</source>
        <translation>Sends only the checked modifier keys</translation>
    </message>
</context>
<context>
    <name>IndexControlGroup</name>
    <message>
        <source>%1 指数</source>
        <translation>%1 index</translation>
    </message>
    <message>
        <source>%1、%2 から %3</source>
        <translation>%1, %2 to %3</translation>
    </message>
    <message>
        <source>%1 対数目盛</source>
        <translation>%1 logarithmic scale</translation>
    </message>
    <message>
        <source>%1の指数を対数目盛で選ぶ (目盛 %2)</source>
        <translation>%1 index on a logarithmic scale (marks %2)</translation>
    </message>
    <message>
        <source>%1 目盛位置</source>
        <translation>%1 scale position</translation>
    </message>
    <message>
        <source>対数目盛の位置 (指数の常用対数の 1000 倍)</source>
        <translation>Position on the logarithmic scale (1000 times the common logarithm of the index)</translation>
    </message>
</context>
<context>
    <name>KeyCatalogue</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>何も出力しない</source>
        <translation>Outputs nothing</translation>
    </message>
    <message>
        <source>Error Roll Over</source>
        <translation>Error Roll Over</translation>
    </message>
    <message>
        <source>POST Fail</source>
        <translation>POST Fail</translation>
    </message>
    <message>
        <source>Error Undefined</source>
        <translation>Error Undefined</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 A</source>
        <translation>Shift plus this key gives capital A</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 B</source>
        <translation>Shift plus this key gives capital B</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 C</source>
        <translation>Shift plus this key gives capital C</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 D</source>
        <translation>Shift plus this key gives capital D</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 E</source>
        <translation>Shift plus this key gives capital E</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 F</source>
        <translation>Shift plus this key gives capital F</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 G</source>
        <translation>Shift plus this key gives capital G</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 H</source>
        <translation>Shift plus this key gives capital H</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 I</source>
        <translation>Shift plus this key gives capital I</translation>
    </message>
    <message>
        <source>j</source>
        <translation>j</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 J</source>
        <translation>Shift plus this key gives capital J</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 K</source>
        <translation>Shift plus this key gives capital K</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 L</source>
        <translation>Shift plus this key gives capital L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 M</source>
        <translation>Shift plus this key gives capital M</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 N</source>
        <translation>Shift plus this key gives capital N</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 O</source>
        <translation>Shift plus this key gives capital O</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 P</source>
        <translation>Shift plus this key gives capital P</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 Q</source>
        <translation>Shift plus this key gives capital Q</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 R</source>
        <translation>Shift plus this key gives capital R</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 S</source>
        <translation>Shift plus this key gives capital S</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 T</source>
        <translation>Shift plus this key gives capital T</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 U</source>
        <translation>Shift plus this key gives capital U</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 V</source>
        <translation>Shift plus this key gives capital V</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 W</source>
        <translation>Shift plus this key gives capital W</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 X</source>
        <translation>Shift plus this key gives capital X</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 Y</source>
        <translation>Shift plus this key gives capital Y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで大文字 Z</source>
        <translation>Shift plus this key gives capital Z</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで !</source>
        <translation>Shift plus this key gives !</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで &quot;</source>
        <translation>Shift plus this key gives @</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで #</source>
        <translation>Shift plus this key gives #</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで $</source>
        <translation>Shift plus this key gives $</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで %</source>
        <translation>Shift plus this key gives %</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで &amp;</source>
        <translation>Shift plus this key gives ^</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで &apos;</source>
        <translation>Shift plus this key gives &amp;</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで (</source>
        <translation>Shift plus this key gives *</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで )</source>
        <translation>Shift plus this key gives (</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Enter (Return)</source>
        <translation>Enter (Return)</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Back Space</source>
        <translation>Back Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで =</source>
        <translation>Shift plus this key gives _</translation>
    </message>
    <message>
        <source>^</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで ~</source>
        <translation>Shift plus this key gives + (the ^ key on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>@</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで `</source>
        <translation>Shift plus this key gives { (the @ key on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>[</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで {</source>
        <translation>Shift plus this key gives } (the [ key on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>]</source>
        <comment>usage 49</comment>
        <translation>\</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで }</source>
        <comment>usage 49</comment>
        <translation>Shift plus this key gives |</translation>
    </message>
    <message>
        <source>]</source>
        <comment>usage 50</comment>
        <translation># (non-US)</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで }</source>
        <comment>usage 50</comment>
        <translation>The ] key on a Japanese keyboard, # on a UK keyboard</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで +</source>
        <translation>Shift plus this key gives :</translation>
    </message>
    <message>
        <source>:</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで *</source>
        <translation>Shift plus this key gives &quot; (the : key on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>半角/全角</source>
        <translation>` (Hankaku/Zenkaku)</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで &lt;</source>
        <translation>Shift plus this key gives &lt;</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで &gt;</source>
        <translation>Shift plus this key gives &gt;</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで ?</source>
        <translation>Shift plus this key gives ?</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Shiftとともに使う</source>
        <translation>Used with Shift on a Japanese keyboard</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>→</source>
        <translation>Right Arrow</translation>
    </message>
    <message>
        <source>右矢印</source>
        <translation>Right arrow key</translation>
    </message>
    <message>
        <source>←</source>
        <translation>Left Arrow</translation>
    </message>
    <message>
        <source>左矢印</source>
        <translation>Left arrow key</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>Down Arrow</translation>
    </message>
    <message>
        <source>下矢印</source>
        <translation>Down arrow key</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>Up Arrow</translation>
    </message>
    <message>
        <source>上矢印</source>
        <translation>Up arrow key</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>キーパッド /</source>
        <translation>Keypad /</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー</source>
        <translation>Key on the numeric keypad</translation>
    </message>
    <message>
        <source>キーパッド *</source>
        <translation>Keypad *</translation>
    </message>
    <message>
        <source>キーパッド -</source>
        <translation>Keypad -</translation>
    </message>
    <message>
        <source>キーパッド +</source>
        <translation>Keypad +</translation>
    </message>
    <message>
        <source>キーパッド Enter (Return)</source>
        <translation>Keypad Enter</translation>
    </message>
    <message>
        <source>キーパッド End</source>
        <translation>Keypad End</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 1</source>
        <translation>Key on the numeric keypad; 1 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド ↓(下矢印)</source>
        <translation>Keypad Down Arrow</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 2</source>
        <translation>Key on the numeric keypad; 2 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド PageDown</source>
        <translation>Keypad Page Down</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 3</source>
        <translation>Key on the numeric keypad; 3 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド ←(左矢印)</source>
        <translation>Keypad Left Arrow</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 4</source>
        <translation>Key on the numeric keypad; 4 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド 5</source>
        <translation>Keypad 5</translation>
    </message>
    <message>
        <source>NumLockオンで使う オフでは出力なし</source>
        <translation>Works with Num Lock on; outputs nothing with Num Lock off</translation>
    </message>
    <message>
        <source>キーパッド →(右矢印)</source>
        <translation>Keypad Right Arrow</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 6</source>
        <translation>Key on the numeric keypad; 6 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド Home</source>
        <translation>Keypad Home</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 7</source>
        <translation>Key on the numeric keypad; 7 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド ↑(上矢印)</source>
        <translation>Keypad Up Arrow</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 8</source>
        <translation>Key on the numeric keypad; 8 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド Page Up</source>
        <translation>Keypad Page Up</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 9</source>
        <translation>Key on the numeric keypad; 9 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド Insert</source>
        <translation>Keypad Insert</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで 0</source>
        <translation>Key on the numeric keypad; 0 with Num Lock on</translation>
    </message>
    <message>
        <source>キーパッド Delete</source>
        <translation>Keypad Delete</translation>
    </message>
    <message>
        <source>キーパッド(テンキー)にあるキー NumLockオンで .</source>
        <translation>Key on the numeric keypad; . with Num Lock on</translation>
    </message>
    <message>
        <source>Non-US...</source>
        <translation>Non-US...</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>マウス右クリックと同じ</source>
        <translation>The same as a right mouse click</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>キーパッド =</source>
        <translation>Keypad =</translation>
    </message>
    <message>
        <source>F13</source>
        <translation>F13</translation>
    </message>
    <message>
        <source>F14</source>
        <translation>F14</translation>
    </message>
    <message>
        <source>F15</source>
        <translation>F15</translation>
    </message>
    <message>
        <source>F16</source>
        <translation>F16</translation>
    </message>
    <message>
        <source>F17</source>
        <translation>F17</translation>
    </message>
    <message>
        <source>F18</source>
        <translation>F18</translation>
    </message>
    <message>
        <source>F19</source>
        <translation>F19</translation>
    </message>
    <message>
        <source>F20</source>
        <translation>F20</translation>
    </message>
    <message>
        <source>F21</source>
        <translation>F21</translation>
    </message>
    <message>
        <source>F22</source>
        <translation>F22</translation>
    </message>
    <message>
        <source>F23</source>
        <translation>F23</translation>
    </message>
    <message>
        <source>F24</source>
        <translation>F24</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Locking Caps Lock</source>
        <translation>Locking Caps Lock</translation>
    </message>
    <message>
        <source>Locking Num Lock</source>
        <translation>Locking Num Lock</translation>
    </message>
    <message>
        <source>Locking Scroll Lock</source>
        <translation>Locking Scroll Lock</translation>
    </message>
    <message>
        <source>キーパッド Comma</source>
        <translation>Keypad Comma</translation>
    </message>
    <message>
        <source>キーパッド Equal Sign</source>
        <translation>Keypad Equal Sign</translation>
    </message>
    <message>
        <source>\</source>
        <comment>usage 135</comment>
        <translation>Ro (\ _)</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで _ ([ろ]が印字されたキー)</source>
        <comment>usage 135</comment>
        <translation>Shift plus this key gives _ (the key printed \ and ro on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>カタカナ ひらがな ローマ字</source>
        <translation>Katakana/Hiragana/Romaji</translation>
    </message>
    <message>
        <source>\</source>
        <comment>usage 137</comment>
        <translation>Yen (\ |)</translation>
    </message>
    <message>
        <source>Shiftプラスこのキーで | ([\]と[|]が印字されたキー)</source>
        <comment>usage 137</comment>
        <translation>Shift plus this key gives | (the key printed \ and | on a Japanese keyboard)</translation>
    </message>
    <message>
        <source>前候補 変換</source>
        <translation>Henkan (Convert)</translation>
    </message>
    <message>
        <source>無変換</source>
        <translation>Muhenkan (No Convert)</translation>
    </message>
    <message>
        <source>Keyboard International 6</source>
        <translation>Keyboard International 6</translation>
    </message>
    <message>
        <source>Keyboard International 7</source>
        <translation>Keyboard International 7</translation>
    </message>
    <message>
        <source>Keyboard International 8</source>
        <translation>Keyboard International 8</translation>
    </message>
    <message>
        <source>Keyboard International 9</source>
        <translation>Keyboard International 9</translation>
    </message>
    <message>
        <source>Keyboard LANG 1</source>
        <translation>Keyboard LANG 1</translation>
    </message>
    <message>
        <source>Keyboard LANG 2</source>
        <translation>Keyboard LANG 2</translation>
    </message>
    <message>
        <source>Keyboard LANG 3</source>
        <translation>Keyboard LANG 3</translation>
    </message>
    <message>
        <source>Keyboard LANG 4</source>
        <translation>Keyboard LANG 4</translation>
    </message>
    <message>
        <source>Keyboard LANG 5</source>
        <translation>Keyboard LANG 5</translation>
    </message>
    <message>
        <source>Keyboard LANG 6</source>
        <translation>Keyboard LANG 6</translation>
    </message>
    <message>
        <source>Keyboard LANG 7</source>
        <translation>Keyboard LANG 7</translation>
    </message>
    <message>
        <source>Keyboard LANG 8</source>
        <translation>Keyboard LANG 8</translation>
    </message>
    <message>
        <source>Keyboard LANG 9</source>
        <translation>Keyboard LANG 9</translation>
    </message>
    <message>
        <source>Alternate Erase</source>
        <translation>Alternate Erase</translation>
    </message>
    <message>
        <source>SysReq/Attention</source>
        <translation>SysReq/Attention</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Prior</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Oper</source>
        <translation>Oper</translation>
    </message>
    <message>
        <source>Clear/Again</source>
        <translation>Clear/Again</translation>
    </message>
    <message>
        <source>CrSel/Props</source>
        <translation>CrSel/Props</translation>
    </message>
    <message>
        <source>ExSel</source>
        <translation>ExSel</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>キーパッド 00</source>
        <translation>Keypad 00</translation>
    </message>
    <message>
        <source>キーパッド 000</source>
        <translation>Keypad 000</translation>
    </message>
    <message>
        <source>Thousands Separator</source>
        <translation>Thousands Separator</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Decimal Separator</translation>
    </message>
    <message>
        <source>Currency Unit</source>
        <translation>Currency Unit</translation>
    </message>
    <message>
        <source>Currency Sub-unit</source>
        <translation>Currency Sub-unit</translation>
    </message>
    <message>
        <source>キーパッド (</source>
        <translation>Keypad (</translation>
    </message>
    <message>
        <source>キーパッド )</source>
        <translation>Keypad )</translation>
    </message>
    <message>
        <source>キーパッド {</source>
        <translation>Keypad {</translation>
    </message>
    <message>
        <source>キーパッド }</source>
        <translation>Keypad }</translation>
    </message>
    <message>
        <source>キーパッド Tab</source>
        <translation>Keypad Tab</translation>
    </message>
    <message>
        <source>キーパッド Back Space</source>
        <translation>Keypad Back Space</translation>
    </message>
    <message>
        <source>キーパッド A</source>
        <translation>Keypad A</translation>
    </message>
    <message>
        <source>キーパッド B</source>
        <translation>Keypad B</translation>
    </message>
    <message>
        <source>キーパッド C</source>
        <translation>Keypad C</translation>
    </message>
    <message>
        <source>キーパッド D</source>
        <translation>Keypad D</translation>
    </message>
    <message>
        <source>キーパッド E</source>
        <translation>Keypad E</translation>
    </message>
    <message>
        <source>キーパッド F</source>
        <translation>Keypad F</translation>
    </message>
    <message>
        <source>キーパッド XOR</source>
        <translation>Keypad XOR</translation>
    </message>
    <message>
        <source>キーパッド ^</source>
        <translation>Keypad ^</translation>
    </message>
    <message>
        <source>キーパッド %</source>
        <translation>Keypad %</translation>
    </message>
    <message>
        <source>キーパッド &lt;</source>
        <translation>Keypad &lt;</translation>
    </message>
    <message>
        <source>キーパッド &gt;</source>
        <translation>Keypad &gt;</translation>
    </message>
    <message>
        <source>キーパッド &amp;</source>
        <translation>Keypad &amp;</translation>
    </message>
    <message>
        <source>キーパッド &amp;&amp;</source>
        <translation>Keypad &amp;&amp;</translation>
    </message>
    <message>
        <source>キーパッド |</source>
        <translation>Keypad |</translation>
    </message>
    <message>
        <source>キーパッド ||</source>
        <translation>Keypad ||</translation>
    </message>
    <message>
        <source>キーパッド :</source>
        <translation>Keypad :</translation>
    </message>
    <message>
        <source>キーパッド #</source>
        <translation>Keypad #</translation>
    </message>
    <message>
        <source>キーパッド Space</source>
        <translation>Keypad Space</translation>
    </message>
    <message>
        <source>キーパッド @</source>
        <translation>Keypad @</translation>
    </message>
    <message>
        <source>キーパッド !</source>
        <translation>Keypad !</translation>
    </message>
    <message>
        <source>キーパッド Memory Store</source>
        <translation>Keypad Memory Store</translation>
    </message>
    <message>
        <source>キーパッド Memory Recall</source>
        <translation>Keypad Memory Recall</translation>
    </message>
    <message>
        <source>キーパッド Memory Clear</source>
        <translation>Keypad Memory Clear</translation>
    </message>
    <message>
        <source>キーパッド Memory Add</source>
        <translation>Keypad Memory Add</translation>
    </message>
    <message>
        <source>キーパッド Memory Subtract</source>
        <translation>Keypad Memory Subtract</translation>
    </message>
    <message>
        <source>キーパッド Memory Multiply</source>
        <translation>Keypad Memory Multiply</translation>
    </message>
    <message>
        <source>キーパッド Memory Divide</source>
        <translation>Keypad Memory Divide</translation>
    </message>
    <message>
        <source>キーパッド +/-</source>
        <translation>Keypad +/-</translation>
    </message>
    <message>
        <source>キーパッド Clear</source>
        <translation>Keypad Clear</translation>
    </message>
    <message>
        <source>キーパッド Clear Entry</source>
        <translation>Keypad Clear Entry</translation>
    </message>
    <message>
        <source>キーパッド Binary</source>
        <translation>Keypad Binary</translation>
    </message>
    <message>
        <source>キーパッド Octal</source>
        <translation>Keypad Octal</translation>
    </message>
    <message>
        <source>キーパッド Decimal</source>
        <translation>Keypad Decimal</translation>
    </message>
    <message>
        <source>キーパッド Hexadecimal</source>
        <translation>Keypad Hexadecimal</translation>
    </message>
    <message>
        <source>(左)Control</source>
        <translation>Left Control</translation>
    </message>
    <message>
        <source>(左)Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>(左)Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>(左)Windowsキー(GUI)</source>
        <translation>Left Windows key (GUI)</translation>
    </message>
    <message>
        <source>右Control</source>
        <translation>Right Control</translation>
    </message>
    <message>
        <source>右Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右Windowsキー(GUI)</source>
        <translation>Right Windows key (GUI)</translation>
    </message>
</context>
<context>
    <name>KeyOutputTab</name>
    <message>
        <source>キーを選択</source>
        <translation>Select a key</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) なし</source>
        <translation>No Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) あり</source>
        <translation>With Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) だけ</source>
        <translation>Only Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>ペダルを踏んだときに出力するキー</source>
        <translation>The key sent when the pedal is pressed</translation>
    </message>
    <message>
        <source>キーの説明</source>
        <translation>Key explanation</translation>
    </message>
    <message>
        <source>選んだキーだけを出力する</source>
        <translation>Sends only the chosen key</translation>
    </message>
    <message>
        <source>選んだキーを、チェックした修飾キーと一緒に出力する</source>
        <translation>Sends the chosen key together with the checked modifier keys</translation>
    </message>
    <message>
        <source>チェックした修飾キーだけを出力する</source>
        <translation>Sends only the checked modifier keys</translation>
    </message>
</context>
<context>
    <name>LanguageChoiceTexts</name>
    <message>
        <source>ユーザーの設定を保存するフォルダーが分かりません（環境変数 HOME がありません）．</source>
        <translation>There is no folder for the user&apos;s settings (the environment has no HOME).</translation>
    </message>
    <message>
        <source>ユーザーの設定を保存するフォルダーが分かりません（環境変数 APPDATA がありません）．</source>
        <translation>There is no folder for the user&apos;s settings (the environment has no APPDATA).</translation>
    </message>
    <message>
        <source>%1：フォルダーを作成できません（%2）．</source>
        <translation>%1: the folder cannot be created (%2).</translation>
    </message>
    <message>
        <source>%1：リンクです．リンク先には何も書き込みません．</source>
        <translation>%1: is a link; nothing is written where it leads.</translation>
    </message>
    <message>
        <source>%1：フォルダーではありません．</source>
        <translation>%1: is not a folder.</translation>
    </message>
    <message>
        <source>%1：リンクです．読み込みも置き換えもせず，そのままにしています．</source>
        <translation>%1: is a link; it is neither read nor replaced, but left as it is.</translation>
    </message>
    <message>
        <source>%1：通常のファイルではありません．そのままにしています．</source>
        <translation>%1: is not a regular file; it is left as it is.</translation>
    </message>
    <message>
        <source>%1：大きすぎます（%2 バイトまで）．</source>
        <translation>%1: is too large (at most %2 bytes).</translation>
    </message>
    <message>
        <source>%1：読み込めません（%2）．</source>
        <translation>%1: cannot be read (%2).</translation>
    </message>
    <message>
        <source>%1：ja または en の1行ではありません．</source>
        <translation>%1: does not hold one line of ja or en.</translation>
    </message>
    <message>
        <source>%1：書き込めません（%2）．</source>
        <translation>%1: cannot be written (%2).</translation>
    </message>
    <message>
        <source>表示言語を日本語にしました．次回の起動から日本語で表示されます．</source>
        <translation>The display language is now Japanese. Tredbox shows Japanese from its next start.</translation>
    </message>
    <message>
        <source>表示言語を英語にしました．次回の起動から英語で表示されます．</source>
        <translation>The display language is now English. Tredbox shows English from its next start.</translation>
    </message>
    <message>
        <source>表示言語を記憶できませんでした．</source>
        <translation>The display language could not be remembered.</translation>
    </message>
    <message>
        <source>起動時に --lang=ja または --lang=en を付けると，その回の表示言語を選べます．</source>
        <translation>Starting Tredbox with --lang=en or --lang=ja chooses the language of one run.</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibleTexts</name>
    <message>
        <source>選択されたフットスイッチのペダル数を %1 にします</source>
        <translation>Sets the selected foot switch&apos;s pedal count to %1</translation>
    </message>
    <message>
        <source>中央の列</source>
        <translation>Centre column</translation>
    </message>
    <message>
        <source>左の列</source>
        <translation>Left column</translation>
    </message>
    <message>
        <source>右の列</source>
        <translation>Right column</translation>
    </message>
    <message>
        <source>ペダルなし（%1）</source>
        <translation>No pedal (%1)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1：押されています</source>
        <translation>%1: pressed</translation>
    </message>
    <message>
        <source>%1の設定内容</source>
        <translation>%1: current settings</translation>
    </message>
    <message>
        <source>%1のスクロールバー</source>
        <translation>%1, scroll bar</translation>
    </message>
    <message>
        <source>%1の設定（標準）</source>
        <translation>%1: standard setup</translation>
    </message>
    <message>
        <source>%1の設定（高度）</source>
        <translation>%1: advanced setup</translation>
    </message>
    <message>
        <source>押されています．%1</source>
        <translation>Pressed. %1</translation>
    </message>
    <message>
        <source>標準の設定画面を開きます</source>
        <translation>Opens the standard settings window</translation>
    </message>
    <message>
        <source>高度な設定画面を開きます</source>
        <translation>Opens the advanced settings window</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>検索や設定の結果と，次に行う操作の案内</source>
        <translation>The results of searches and settings, and what to do next</translation>
    </message>
    <message>
        <source>フットスイッチの一覧</source>
        <translation>List of foot switches</translation>
    </message>
    <message>
        <source>見つかったフットスイッチ．選んだフットスイッチのペダルの設定が下に表示されます</source>
        <translation>The foot switches found. The chosen foot switch&apos;s pedal settings are shown below</translation>
    </message>
    <message>
        <source>ペダル数の設定(&amp;P)</source>
        <translation>&amp;Pedal count</translation>
    </message>
</context>
<context>
    <name>MainWindowTexts</name>
    <message>
        <source>%1の設定（標準）</source>
        <translation>%1: standard setup</translation>
    </message>
    <message>
        <source>%1の設定（高度）</source>
        <translation>%1: advanced setup</translation>
    </message>
    <message>
        <source>フットスイッチの設定を行わない場合，このプログラムを終了して下さい．</source>
        <translation>If you do not want to set up a foot switch, close this program.</translation>
    </message>
    <message>
        <source>フットスイッチを接続し，[%1]ボタンをクリックして下さい．</source>
        <translation>Connect the foot switch and click the [%1] button.</translation>
    </message>
    <message>
        <source>2台以上を接続することもできます．</source>
        <translation>You can also connect two or more.</translation>
    </message>
    <message>
        <source>接続されたフットスイッチの数 : %1</source>
        <translation>Foot switches connected: %1</translation>
    </message>
    <message>
        <source>右のリストから中から一つ選択して下さい．</source>
        <translation>Choose one from the list on the right.</translation>
    </message>
    <message>
        <source>フットスイッチ No.%1 （ペダル数 %2）</source>
        <translation>Foot switch No.%1 (%2 pedals)</translation>
    </message>
    <message>
        <source>設定を変更する場合，[ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．</source>
        <translation>To change a setting, click the [Pedal: standard setup] button and set what the foot switch outputs.</translation>
    </message>
    <message>
        <source>設定を変更する場合，[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．</source>
        <translation>To change a setting, click the [Left pedal: standard setup] or [Right pedal: standard setup] button and set what the foot switch outputs.</translation>
    </message>
    <message>
        <source>設定を変更する場合，[左ペダルの設定(標準)]ボタン，[中央ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．</source>
        <translation>To change a setting, click the [Left pedal: standard setup], [Centre pedal: standard setup] or [Right pedal: standard setup] button and set what the foot switch outputs.</translation>
    </message>
    <message>
        <source>フットスイッチの現在の設定が下に表示されています．</source>
        <translation>The foot switch&apos;s current settings are shown below.</translation>
    </message>
    <message>
        <source>選択されたフットスイッチの現在の設定が下に表示されています．</source>
        <translation>The selected foot switch&apos;s current settings are shown below.</translation>
    </message>
    <message>
        <source>ご希望の設定ができない場合，高度な設定をお試し下さい．</source>
        <translation>If the setting you want is not there, try the advanced settings.</translation>
    </message>
    <message>
        <source>フットスイッチの設定を完了した場合または行わない場合，このプログラムを終了して下さい．</source>
        <translation>When you have finished setting up the foot switch, or do not want to, close this program.</translation>
    </message>
    <message>
        <source>別のフットスイッチを選んで下さい．</source>
        <translation>Choose another foot switch.</translation>
    </message>
    <message>
        <source>フットスイッチはペダル数 %1 を報告しています．</source>
        <translation>The foot switch reports %1 pedals.</translation>
    </message>
    <message>
        <source>選択されたフットスイッチはペダル数 %1 を報告しています．</source>
        <translation>The selected foot switch reports %1 pedals.</translation>
    </message>
    <message>
        <source>このプログラムで設定できるのはペダル数 1～3 のフットスイッチです．</source>
        <translation>This program sets up foot switches with 1 to 3 pedals.</translation>
    </message>
    <message>
        <source>%1，PID %2</source>
        <translation>%1, PID %2</translation>
    </message>
    <message>
        <source>PID %1</source>
        <translation>PID %1</translation>
    </message>
    <message>
        <source>他のプログラム</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>他のユーザーのプログラム</source>
        <translation>another user&apos;s program</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1は%2が使用中です．</source>
        <translation>%1 is in use by %2.</translation>
    </message>
    <message>
        <source>このフットスイッチ</source>
        <translation>This foot switch</translation>
    </message>
    <message>
        <source>フットスイッチ</source>
        <translation>The foot switch</translation>
    </message>
    <message>
        <source>選択されたフットスイッチ</source>
        <translation>The selected foot switch</translation>
    </message>
    <message>
        <source>そのプログラムを終了してから，[%1] ボタンをクリックして下さい．</source>
        <translation>Close that program, then click the [%1] button.</translation>
    </message>
    <message>
        <source>そのユーザーがプログラムを終了してから，[%1] ボタンをクリックして下さい．</source>
        <translation>When that user has closed the program, click the [%1] button.</translation>
    </message>
    <message>
        <source>フットスイッチ No.%1 （使用中：%2）</source>
        <translation>Foot switch No.%1 (in use: %2)</translation>
    </message>
    <message>
        <source>USB通信エラーが発生しました．</source>
        <translation>A USB communication error occurred.</translation>
    </message>
    <message>
        <source>フットスイッチの接続を確認し，[%1] ボタンをクリックして下さい．</source>
        <translation>Check the foot switch&apos;s connection and click the [%1] button.</translation>
    </message>
    <message>
        <source>フットスイッチが見つかりません．</source>
        <translation>No foot switch was found.</translation>
    </message>
    <message>
        <source>1つ以上のヴェルキン製フットスイッチを接続して下さい．</source>
        <translation>Connect one or more VELKIN foot switches.</translation>
    </message>
    <message>
        <source>このフットスイッチには対応しておりません。</source>
        <translation>This foot switch is not supported.</translation>
    </message>
    <message>
        <source>バージョンが異なるようです。</source>
        <translation>Its version seems to be different.</translation>
    </message>
    <message>
        <source>このフットスイッチ用のアプリケーションを使って下さい。</source>
        <translation>Use the application made for this foot switch.</translation>
    </message>
    <message>
        <source>このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？</source>
        <translation>This returns the foot switch to its factory settings. Go ahead?</translation>
    </message>
    <message>
        <source>工場出荷状態に戻す場合は [OK]，何も行わない場合は [キャンセル] をクリックして下さい．</source>
        <translation>Click [OK] to return it to its factory settings, or [Cancel] to do nothing.</translation>
    </message>
    <message>
        <source>フットスイッチの%1の設定が正常に終わりました。</source>
        <translation>%1 of the foot switch is set up.</translation>
    </message>
    <message>
        <source>フットスイッチを見つける</source>
        <translation>Find foot switches</translation>
    </message>
    <message>
        <source>ペダル名称</source>
        <translation>Pedal name</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>ウィンドウの表示言語．選んだ言語は記憶され，次回の起動から表示されます</source>
        <translation>The language of the windows. The language chosen is remembered and shows from the next start</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>フットスイッチ(&amp;S)</source>
        <translation>Foot &amp;Switch</translation>
    </message>
    <message>
        <source>工場出荷状態に戻す(&amp;I)</source>
        <translation>Return to &amp;Factory Settings</translation>
    </message>
</context>
<context>
    <name>ModifierCheckBoxes</name>
    <message>
        <source>(左) Ctrl</source>
        <translation>(Left) Ctrl</translation>
    </message>
    <message>
        <source>(左) Shift</source>
        <translation>(Left) Shift</translation>
    </message>
    <message>
        <source>(左) Alt</source>
        <translation>(Left) Alt</translation>
    </message>
    <message>
        <source>(左) Windows Key (GUI)</source>
        <translation>(Left) Windows key (GUI)</translation>
    </message>
    <message>
        <source>右 Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>右 Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右 Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右 Windows Key (GUI)</source>
        <translation>Right Windows key (GUI)</translation>
    </message>
</context>
<context>
    <name>ModifierNames</name>
    <message>
        <source>(左)Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>(左)Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>(左)Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>(左)WindowsKey(GUI)</source>
        <translation>Left Windows key</translation>
    </message>
    <message>
        <source>右Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>右Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右WindowsKey(GUI)</source>
        <translation>Right Windows key</translation>
    </message>
</context>
<context>
    <name>ModifierPlusClickTab</name>
    <message>
        <source>モディファイア + 左ボタン クリック</source>
        <translation>Modifiers + left click</translation>
    </message>
    <message>
        <source>モディファイア + 右ボタン クリック</source>
        <translation>Modifiers + right click</translation>
    </message>
    <message>
        <source>モディファイア + 中央ボタン クリック</source>
        <translation>Modifiers + centre click</translation>
    </message>
    <message>
        <source>モディファイア + (左ボタン) ダブルクリック</source>
        <translation>Modifiers + (left) double click</translation>
    </message>
    <message>
        <source>モディファイア + 右ボタン ダブルクリック</source>
        <translation>Modifiers + right double click</translation>
    </message>
    <message>
        <source>モディファイア + 中央ボタン ダブルクリック</source>
        <translation>Modifiers + centre double click</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PedalNames</name>
    <message>
        <source>ペダル</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>右ペダル</source>
        <translation>Right pedal</translation>
    </message>
    <message>
        <source>左ペダル</source>
        <translation>Left pedal</translation>
    </message>
    <message>
        <source>中央ペダル</source>
        <translation>Centre pedal</translation>
    </message>
</context>
<context>
    <name>PluralKeyWarnings</name>
    <message>
        <source>(UsageID:0)[なし]の場合，この出力のキーの数は2以上に変更できません．</source>
        <translation>With (UsageID:0)[None], this output&apos;s number of keys cannot be 2 or more.</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選ぶことができるのは，1番目のキーだけです．</source>
        <translation>Only the first key can be (UsageID:0)[None].</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選んだ場合，この出力のキーの数は1に変更されます．</source>
        <translation>With (UsageID:0)[None] chosen, this output&apos;s number of keys becomes 1.</translation>
    </message>
    <message>
        <source>[なし]は何も出力しないのと同じです．</source>
        <translation>[None] is the same as outputting nothing.</translation>
    </message>
</context>
<context>
    <name>PluralSimultaneousKeyOutputTab</name>
    <message>
        <source>左 Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>左 Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>左 Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>左 Windows Key</source>
        <translation>Left Windows key</translation>
    </message>
    <message>
        <source>右 Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>右 Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右 Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右 Windows Key</source>
        <translation>Right Windows key</translation>
    </message>
    <message>
        <source>出力を追加</source>
        <translation>Add an output</translation>
    </message>
    <message>
        <source>この出力の前に挿入</source>
        <translation>Insert before this output</translation>
    </message>
    <message>
        <source>この出力を削除</source>
        <translation>Delete this output</translation>
    </message>
    <message>
        <source>オンの時間</source>
        <translation>On time</translation>
    </message>
    <message>
        <source>間の時間</source>
        <translation>Time between</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>ペダルを離すまで</source>
        <translation>Until the pedal is released</translation>
    </message>
    <message>
        <source>繰り返し数を設定</source>
        <translation>Set number of repeats</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>N番目の出力の内容 / 6個までのキー(とモディファイア)</source>
        <translation>Output N: up to 6 keys (and modifiers)</translation>
    </message>
    <message>
        <source>この出力に含まれるキーの数</source>
        <translation>Number of keys in this output</translation>
    </message>
    <message>
        <source>この出力のモディファイア</source>
        <translation>Modifiers of this output</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>キーを選択</source>
        <translation>Select a key</translation>
    </message>
    <message>
        <source>選択されたキーの内容</source>
        <translation>Selected key</translation>
    </message>
    <message>
        <source>出力の一覧</source>
        <translation>Output list</translation>
    </message>
    <message>
        <source>ペダルを踏むと順に出力する、最大 10 個の出力。選んだ出力の内容を下で設定する</source>
        <translation>Up to 10 outputs, sent in turn when the pedal is pressed. The chosen output is set below</translation>
    </message>
    <message>
        <source>キーを押している時間、ミリ秒</source>
        <translation>How long the keys are held down, in milliseconds</translation>
    </message>
    <message>
        <source>出力と出力の間の時間、ミリ秒</source>
        <translation>Time between one output and the next, in milliseconds</translation>
    </message>
    <message>
        <source>繰り返し数</source>
        <translation>Number of repeats</translation>
    </message>
    <message>
        <source>「繰り返し数を設定」を選んだときに繰り返す回数</source>
        <translation>How many times to repeat when “Set number of repeats” is chosen</translation>
    </message>
    <message>
        <source>繰り返し数を一つ一つの出力で数える</source>
        <translation>Counts the repeats output by output</translation>
    </message>
    <message>
        <source>繰り返し数を出力の一覧全体で数える</source>
        <translation>Counts the repeats over the whole output list</translation>
    </message>
    <message>
        <source>この出力で同時に押すキーの数、1 から 6</source>
        <translation>How many keys this output presses at once, 1 to 6</translation>
    </message>
    <message>
        <source>同時キー%1</source>
        <translation>Simultaneous key %1</translation>
    </message>
    <message>
        <source>この出力の %1 番目のキーを下の一覧で選ぶ</source>
        <translation>Chooses key %1 of this output in the list below</translation>
    </message>
    <message>
        <source>選んだ同時キーに出力するキー</source>
        <translation>The key sent as the chosen simultaneous key</translation>
    </message>
    <message>
        <source>キーの説明</source>
        <translation>Key explanation</translation>
    </message>
    <message>
        <source>%1番目の出力の内容 / 6個までのキー(とモディファイア)</source>
        <translation>Output %1: up to 6 keys (and modifiers)</translation>
    </message>
</context>
<context>
    <name>PointerMoveTab</name>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Up right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Up left</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Down left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Down right</translation>
    </message>
    <message>
        <source>マウスポインタの移動方向</source>
        <translation>Direction the mouse pointer moves</translation>
    </message>
    <message>
        <source>マウスポインタ</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>移動方向</source>
        <translation>direction</translation>
    </message>
</context>
<context>
    <name>QtUserMessages</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RateControls</name>
    <message>
        <source>速度 (ドット / 秒)</source>
        <translation>Speed (dots / s)</translation>
    </message>
    <message>
        <source>速度 (出力回数 / 秒)</source>
        <translation>Speed (outputs / s)</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>加速あり</source>
        <translation>Accelerate</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>ペダルを踏み続けたときの加速度</source>
        <translation>Acceleration while the pedal is held down</translation>
    </message>
    <message>
        <source>チェックすると、ペダルを踏み続ける間に速度が上がる</source>
        <translation>When checked, the speed rises while the pedal is held down</translation>
    </message>
</context>
<context>
    <name>RepeatGroup</name>
    <message>
        <source>出力の繰り返し</source>
        <translation>Repeat output</translation>
    </message>
    <message>
        <source>移動の繰り返し</source>
        <translation>Repeat move</translation>
    </message>
    <message>
        <source>ペダルを離すまで繰り返し</source>
        <translation>Repeat until the pedal is released</translation>
    </message>
    <message>
        <source>繰り返し数を設定</source>
        <translation>Set number of repeats</translation>
    </message>
    <message>
        <source>繰り返し数</source>
        <translation>Number of repeats</translation>
    </message>
    <message>
        <source>「繰り返し数を設定」を選んだときに繰り返す回数</source>
        <translation>How many times to repeat when “Set number of repeats” is chosen</translation>
    </message>
</context>
<context>
    <name>SettingDescription</name>
    <message>
        <source>キー出力</source>
        <translation>Key output</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>ダブルクリック</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>モディファイア プラス クリック</source>
        <translation>Modifiers plus click</translation>
    </message>
    <message>
        <source>モディファイア プラス ダブルクリック</source>
        <translation>Modifiers plus double click</translation>
    </message>
    <message>
        <source>連続キー出力</source>
        <translation>Repeated key output</translation>
    </message>
    <message>
        <source>マウスポインタ移動</source>
        <translation>Pointer movement</translation>
    </message>
    <message>
        <source>ホイール回転</source>
        <translation>Wheel rotation</translation>
    </message>
    <message>
        <source>連続クリック</source>
        <translation>Repeated click</translation>
    </message>
    <message>
        <source>複数同時キー出力</source>
        <translation>Key series</translation>
    </message>
    <message>
        <source>設定されている機能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>キー説明</source>
        <translation>About the key</translation>
    </message>
    <message>
        <source>モディファイア</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>ボタン</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>移動方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>回転方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Increment Interval</source>
        <translation>Increment Interval</translation>
    </message>
    <message>
        <source>Addition Increment</source>
        <translation>Addition Increment</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>加速指標</source>
        <translation>Acceleration index</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>繰り返し数</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>オンの時間</source>
        <translation>On time</translation>
    </message>
    <message>
        <source>間の時間</source>
        <translation>Time between</translation>
    </message>
    <message>
        <source>出力の数</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>繰り返しの単位</source>
        <translation>Repeat unit</translation>
    </message>
    <message>
        <source>%1番目の出力</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>なし</source>
        <comment>acceleration</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>あり</source>
        <comment>acceleration</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>ペダルを離すまで</source>
        <translation>Until the pedal is released</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>回/秒</source>
        <translation>per second</translation>
    </message>
    <message>
        <source>ドット/秒</source>
        <translation>dots per second</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Down right</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Up right</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Up left</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Down left</translation>
    </message>
    <message>
        <source>前方</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>後方</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>左, 右ボタン 同時クリック</source>
        <translation>Left and right buttons together</translation>
    </message>
    <message>
        <source>左, 中央ボタン 同時クリック</source>
        <translation>Left and centre buttons together</translation>
    </message>
    <message>
        <source>右, 中央ボタン 同時クリック</source>
        <translation>Right and centre buttons together</translation>
    </message>
    <message>
        <source>左, 右, 中央ボタン 同時クリック</source>
        <translation>Left, right and centre buttons together</translation>
    </message>
    <message>
        <source>左ボタン クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタン クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中央ボタン クリック</source>
        <translation>Centre click</translation>
    </message>
    <message>
        <source>(左ボタン) ダブルクリック</source>
        <translation>Left double click</translation>
    </message>
    <message>
        <source>右ボタン ダブルクリック</source>
        <translation>Right double click</translation>
    </message>
    <message>
        <source>中央ボタン ダブルクリック</source>
        <translation>Centre double click</translation>
    </message>
</context>
<context>
    <name>SpokenKeyNames</name>
    <message>
        <source>数字の1</source>
        <translation>digit 1</translation>
    </message>
    <message>
        <source>数字の2</source>
        <translation>digit 2</translation>
    </message>
    <message>
        <source>数字の3</source>
        <translation>digit 3</translation>
    </message>
    <message>
        <source>数字の4</source>
        <translation>digit 4</translation>
    </message>
    <message>
        <source>数字の5</source>
        <translation>digit 5</translation>
    </message>
    <message>
        <source>数字の6</source>
        <translation>digit 6</translation>
    </message>
    <message>
        <source>数字の7</source>
        <translation>digit 7</translation>
    </message>
    <message>
        <source>数字の8</source>
        <translation>digit 8</translation>
    </message>
    <message>
        <source>数字の9</source>
        <translation>digit 9</translation>
    </message>
    <message>
        <source>数字の0</source>
        <translation>digit 0</translation>
    </message>
    <message>
        <source>ハイフン</source>
        <translation>hyphen</translation>
    </message>
    <message>
        <source>キャレット</source>
        <translation>caret</translation>
    </message>
    <message>
        <source>アットマーク</source>
        <translation>at sign</translation>
    </message>
    <message>
        <source>左角かっこ</source>
        <translation>left square bracket</translation>
    </message>
    <message>
        <source>右角かっこ (US 配列の位置のキー)</source>
        <translation>right square bracket (the key at the US layout&apos;s backslash place)</translation>
    </message>
    <message>
        <source>右角かっこ</source>
        <translation>right square bracket</translation>
    </message>
    <message>
        <source>セミコロン</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>コロン</source>
        <translation>colon</translation>
    </message>
    <message>
        <source>カンマ</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>ピリオド</source>
        <translation>period</translation>
    </message>
    <message>
        <source>スラッシュ</source>
        <translation>slash</translation>
    </message>
    <message>
        <source>右矢印</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>左矢印</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>下矢印</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>上矢印</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>ろ キー (バックスラッシュとアンダースコア)</source>
        <translation>ro key (backslash and underscore)</translation>
    </message>
    <message>
        <source>円記号キー (バックスラッシュと縦棒)</source>
        <translation>yen key (backslash and vertical bar)</translation>
    </message>
    <message>
        <source>予約済み</source>
        <translation>reserved</translation>
    </message>
</context>
<context>
    <name>StandardSettingTitle</name>
    <message>
        <source>標準設定</source>
        <translation>Standard settings</translation>
    </message>
</context>
<context>
    <name>StandardSettingView</name>
    <message>
        <source>このペダルに設定されている内容は，標準設定の範囲を超えています．<byte value="xd"/>
標準の範囲で設定を行う場合は [OK]，何も行わずにメインウィンドウに戻る場合は [キャンセル] をクリックして下さい．</source>
        <translation>This pedal&apos;s setting goes beyond the standard settings.</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) なし</source>
        <translation>No Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) あり</source>
        <translation>With Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey(GUI) だけ</source>
        <translation>Only Ctrl, Shift, Alt, Windows key (GUI)</translation>
    </message>
    <message>
        <source>左ボタンクリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタンクリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中央ボタンクリック</source>
        <translation>Centre click</translation>
    </message>
    <message>
        <source>ダブルクリック</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>フットスイッチに書き込む</source>
        <translation>Write to foot switch</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キーを選択</source>
        <translation>Select a key</translation>
    </message>
    <message>
        <source>ペダルを踏んだときに出力するキー</source>
        <translation>The key sent when the pedal is pressed</translation>
    </message>
    <message>
        <source>キーの説明</source>
        <translation>Key explanation</translation>
    </message>
    <message>
        <source>選んだキーだけを出力する</source>
        <translation>Sends only the chosen key</translation>
    </message>
    <message>
        <source>選んだキーを、チェックした修飾キーと一緒に出力する</source>
        <translation>Sends the chosen key together with the checked modifier keys</translation>
    </message>
    <message>
        <source>チェックした修飾キーだけを出力する</source>
        <translation>Sends only the checked modifier keys</translation>
    </message>
    <message>
        <source>左の Ctrl キー</source>
        <translation>The left Ctrl key</translation>
    </message>
    <message>
        <source>左の Shift キー</source>
        <translation>The left Shift key</translation>
    </message>
    <message>
        <source>左の Alt キー</source>
        <translation>The left Alt key</translation>
    </message>
    <message>
        <source>左の Windows キー</source>
        <translation>The left Windows key</translation>
    </message>
    <message>
        <source>この設定をペダルに書き込んで閉じる</source>
        <translation>Writes this setting to the pedal and closes</translation>
    </message>
    <message>
        <source>何も書き込まずに閉じる</source>
        <translation>Closes without writing anything</translation>
    </message>
</context>
<context>
    <name>WheelRotationTab</name>
    <message>
        <source>前方</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>後方</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>ホイールの回転方向</source>
        <translation>Direction the wheel turns</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>回転方向</source>
        <translation>direction</translation>
    </message>
</context>
<context>
    <name>formAdvancedSettingC</name>
    <message>
        <source>キー出力</source>
        <translation>Key output</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>マウスポインタ移動</source>
        <translation>Pointer move</translation>
    </message>
    <message>
        <source>ホイール回転</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>モディファイアとクリック</source>
        <translation>Modifiers + click</translation>
    </message>
    <message>
        <source>連続キー出力</source>
        <translation>Repeated key</translation>
    </message>
    <message>
        <source>連続クリック</source>
        <translation>Repeated click</translation>
    </message>
    <message>
        <source>複数（同時）キー出力</source>
        <translation>Key series</translation>
    </message>
    <message>
        <source>フットスイッチに書き込む</source>
        <translation>Write to foot switch</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>表示しているタブの設定をペダルに書き込んで閉じる</source>
        <translation>Writes the shown tab&apos;s setting to the pedal and closes</translation>
    </message>
    <message>
        <source>何も書き込まずに閉じる</source>
        <translation>Closes without writing anything</translation>
    </message>
</context>
</TS>
