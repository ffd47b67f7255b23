<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>マスを空にします</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>マスに%1を入れます</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>%1を消します。消してあれば戻します</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>%1を入れる</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1を戻す</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>%1を消す</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>空にする</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>盤面</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>%1行目%2列目：%3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>空き、候補%1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>空き、候補なし</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>、消した候補%1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>。%1はここでは%2行目%3列目によって除外されています</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>。%1はここでは消されていました</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>操作履歴だけ元に戻しました。%2行目%3列目の%1は消したままです。Ctrl+%1で戻せます</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>操作履歴だけ元に戻しました。%2行目%3列目の%1は戻したままです。Ctrl+%1で消せます</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>操作履歴だけやり直しました。%2行目%3列目の%1は消したままです</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>操作履歴だけやり直しました。%2行目%3列目の%1は戻したままです</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>元に戻す操作はありません</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>やり直す操作はありません</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>候補が1つだけのマスはありません</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>行・列・ブロックの中で入る場所が1つだけの数字はありません</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>ヒントを非表示にしました</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>フィルター：候補が2つのマスは%nマス</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>フィルター：候補が2つのマスは1マス</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>フィルター：候補が2つのマスはありません</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>フィルター解除</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>%2行目の%1：%3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1：%2行目に%1があります</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>%1列目：%2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>%1列目に%2があります</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>ブロック%1：%2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>ブロック%1に%2があります</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>%1行目で候補が2つのマス：%2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>%1と%2列目</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>%1列目のみ</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>%1と%2行目</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>%1行目のみ</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>%1のみ</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1行目%2列目</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1。%2。%3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>フィルターはオフです。Alt+1～Alt+9で数字の入る場所を表示します</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>マスが選ばれていません。矢印キーで選びます</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>左に印のついたマスはありません</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>右に印のついたマスはありません</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>上に印のついたマスはありません</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>下に印のついたマスはありません</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>局面を候補ごとコピーしました</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>消した候補%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>消した候補1個</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>消した候補なし</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%2行目%3列目の%1を緑に塗りました。</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%2行目%3列目の%1をピンクに塗りました。</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%2行目%3列目の%1をオレンジに塗りました。</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%2行目%3列目の%1を紫に塗りました。</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>色を外しました。</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>すべての色を消しました。</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1は緑</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1はピンク</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1はオレンジ</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1は紫</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>緑：%1。</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>ピンク：%1。</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>オレンジ：%1。</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>紫：%1。</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>緑の候補はありません。</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>ピンクの候補はありません。</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>オレンジの候補はありません。</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>紫の候補はありません。</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%2行目%3列目の%1</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>色は緑とピンク。Shift＋クリックで緑、Shift＋右クリックでピンク</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>色はオレンジと紫。Shift＋クリックでオレンジ、Shift＋右クリックで紫</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>色が選ばれていません。Aで緑とピンク、Bでオレンジと紫を選びます</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list said by Orca.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences said one after the other.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>Easy puzzle, %n givens</source>
        <extracomment>The puzzles of the New buttons Easy, Medium and Hard, named as the buttons are.</extracomment>
        <translation>
            <numerusform>初級の問題、初期数字%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>中級の問題、初期数字%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>上級の問題、初期数字%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>空の盤面、初期数字なし</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>%1からの問題、初期数字%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>%1からの問題、初期数字1個</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>%1からの問題、初期数字なし</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>フィルター%1：%1が入るマスは%nマス</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>フィルター%1：%1が入るマスは1マス</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>フィルター%1：%1が入るマスはありません</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>%1からの局面、数字%n個、%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>%1からの局面、数字1個、%2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>%1からの局面、数字なし、%2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two hints: &quot;Row 1, column 2: 5; Row 4, column 7: 3&quot;.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes About and Help, 75 x 25 px.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Zarvick</source>
        <extracomment>The message window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Zarvick</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture could not be read from the game.</source>
        <translation>ゲームから受け取った画像を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>画像が%1 MiBを超えています。</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>画像が5000万画素を超えています。</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>データは読み取れる形式の画像ではありません。</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>画像の読み取りに、画像リーダーが使えるより多くのメモリが必要です。</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>盤面が画像の上端で切れています。</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>盤面が画像の右端で切れています。</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>盤面が画像の下端で切れています。</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>盤面が画像の左端で切れています。</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>画像リーダーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>画像を読み取れません。画像リーダーzarvick-read-pictureがありません。</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>画像の読み取りに時間がかかりすぎたため、中止しました。</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>画像を読み取れませんでした。</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>画像に数独の盤面が見つかりませんでした。</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>画像の盤面から数字を1つも読み取れませんでした。</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1行目%2列目</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行目%2列目</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1とほか%nマス</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1は読み取れなかったため、空きのままにします。</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1は読み取れなかったため、空きのままにします。</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1に候補が残っていません。</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1行目%2列目</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>候補文字列の%3の%2が入る位置に「%1」があります。</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行目%2列目</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>ライブラリ行の初期数字に、数字の付いていない「+」があります。</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>ライブラリ行の初期数字に%1があります。数字でも空きマスでもありません。</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>候補文字列が1文字しかありません。候補文字列は729文字です。</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>候補文字列が%n文字あります。候補文字列は729文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>ライブラリ行の初期数字が1マスしかありません。盤面は81マスです。</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>ライブラリ行の初期数字が%nマスあります。盤面は81マスです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>ライブラリ行が消す%1は、数字・行・列の3つ組ではありません。</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>候補付き盤面には1マスしかありません。盤面は81マスです。</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>候補付き盤面に%nマスあります。盤面は81マスです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1の%3行目%4文字目に%2があります。数字でも空きマスでもありません。</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>%1行目の第%2項目に%3があります。数字でも空きマスでもありません。</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>テキストではないバイト</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1にはマスがありませんが、問題は%2マスです。</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1には1マスしかありませんが、問題は%2マスです。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1には%nマスありますが、問題は%2マスです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>%1行目には項目がありませんが、1行は%2項目です。</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>%1行目には1項目しかありませんが、1行は%2項目です。</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>%1行目には%n項目ありますが、1行は%2項目です。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1には行がありませんが、問題は%2行です。</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1には1行しかありませんが、問題は%2行です。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1には%n行ありますが、問題は%2行です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>数字%1が%2行目に%n個あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>数字%1が%2列目に%n個あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>数字%1がブロック%2に%n個あります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>画像：空の盤面</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>数独を解く手助けをします。「初級」で開始。</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick Ver.%1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Zarvick開発者</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>整理</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  元に戻す  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  ヒント  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  新しい問題  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  情報  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>ネイキッドシングル</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>ヒドゥンシングル</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>中級</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>上級</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>ニュースと更新</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>ドロップしたテキスト</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>ドロップしたテキスト</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>ファイル「%1」</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>ファイル「%1」</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>クリップボードの画像は%1 MiBを超えていて、大きすぎて読み取れません。</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>クリップボードの中身はWebアドレスです。まず画像を保存して、保存したファイルをコピーするかドロップしてください。</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>「%1」はフォルダーです。問題ファイルではありません。</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>ファイル「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>ファイル「%1」は%2 MiBを超えていて、画像としては大きすぎます。</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>ファイル「%1」は%2 KiBを超えていて、問題としては大きすぎます。</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>ファイル「%1」はテキストファイルではありません。</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>ドロップした画像は%1 MiBを超えていて、大きすぎて読み取れません。</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>ドロップした画像はWebアドレスです。まず画像を保存して、保存したファイルをドロップしてください。</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – 緑とピンク</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – オレンジと紫</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvickは数独を解くときの面倒な作業を引き受け、論理的な推理に集中できるようにします。問題は作りません（デモ用の内蔵問題3問を除く）ので、問題は手で入力します。使い方を覚えるには、まず使ってみるのが一番です！</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1）まず「初級」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2）小さな数字をクリックすると、その数字がマスに入ります。除外された数字は消え、入る可能性のある数字だけが表示されます。間違えたら、その数字を再びクリックするか「元に戻す」を押します。</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3）小さな数字を右クリックすると、手で消せます。間違えたら、もう一度右クリックします。</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>ヒントが面倒な作業を手伝うので、論理に集中できます：</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>「ネイキッドシングル」は、マスに残った唯一の候補を強調表示します。</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>「ヒドゥンシングル」は、行・列・ブロックで入る場所が1つだけの数字を強調表示します。たとえば、ある行の3が1つを残してすべて除外されると、その3を強調表示します。この機能だけで何時間もの手間が省けます。</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  基本  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  はじめに  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  応用  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>画像：「初級」ボタン</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>画像：数字を5つ入れたブロック。空きマスには候補が表示され、除外された候補は黄色です</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>画像：ヒントのボタン</translation>
    </message>
</context>
</TS>
