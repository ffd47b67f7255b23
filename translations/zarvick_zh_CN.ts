<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>清空该格</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>在该格填入%1</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>划掉%1，已划掉时则恢复</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>填入%1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>恢复%1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>划掉%1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>盘面</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>第%1行第%2列：%3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>空，候选数%1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>空，没有候选数</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>，已划掉%1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>；%1在此格已被第%2行第%3列排除</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>；%1在此格曾被划掉</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>仅在操作记录中撤销：第%2行第%3列的%1仍是划掉的；按Ctrl+%1可恢复</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>仅在操作记录中撤销：第%2行第%3列的%1仍是恢复的；按Ctrl+%1可划掉</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>仅在操作记录中重做：第%2行第%3列的%1仍是划掉的</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>仅在操作记录中重做：第%2行第%3列的%1仍是恢复的</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>没有只剩一个候选数的格</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>没有数字在某行、某列或某宫中只剩一个位置</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>提示已隐藏</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>筛选：%n格有两个候选数</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>筛选：1格有两个候选数</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>筛选：没有含两个候选数的格</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>筛选已关闭</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>%1在第%2行：%3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1：第%2行已有%1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>在第%1列：%2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>第%1列已有%2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>在第%1宫：%2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>第%1宫已有%2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>第%1行有两个候选数的格：%2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>第%1和%2列</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>仅第%1列</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>第%1和%2行</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>仅第%1行</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>仅%1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1；%2；%3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>筛选未开启；按Alt+1至Alt+9可显示某个数字能填在哪里</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>未选中格；用方向键选择</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>左边没有标记的格</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>右边没有标记的格</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>上方没有标记的格</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>下方没有标记的格</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>已复制局面及其候选数</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>划掉了%n个候选数</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>划掉了1个候选数</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>没有划掉候选数</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>第%2行第%3列的%1已涂成绿色。</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>第%2行第%3列的%1已涂成粉色。</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>第%2行第%3列的%1已涂成橙色。</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>第%2行第%3列的%1已涂成紫色。</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>已去掉颜色。</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>已清除所有颜色。</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1绿色</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1粉色</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1橙色</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1紫色</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>绿色：%1。</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>粉色：%1。</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>橙色：%1。</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>紫色：%1。</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>没有绿色的候选数。</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>没有粉色的候选数。</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>没有橙色的候选数。</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>没有紫色的候选数。</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>第%2行第%3列的%1</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>颜色为绿色和粉色；Shift加单击涂绿色，Shift加右击涂粉色</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>颜色为橙色和紫色；Shift加单击涂橙色，Shift加右击涂紫色</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>未选择颜色；按A选绿色和粉色，按B选橙色和紫色</translation>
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
            <numerusform>简单题目，%n个已知数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>中等题目，%n个已知数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>困难题目，%n个已知数</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>空白盘面，没有已知数</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>来自%1的题目，%n个已知数</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>来自%1的题目，1个已知数</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>来自%1的题目，没有已知数</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>筛选%1：有%n格可填%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>筛选%1：有1格可填%1</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>筛选%1：没有格可填%1</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>来自%1的局面，%n个数字，%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>来自%1的局面，1个数字，%2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>来自%1的局面，没有数字，%2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two hints: &quot;Row 1, column 2: 5; Row 4, column 7: 3&quot;.</extracomment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes About and Help, 75 x 25 px.</extracomment>
        <translation>确定</translation>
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
        <translation>从游戏收到的图片无法读取。</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>图片大于%1 MiB。</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>图片超过5000万像素。</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>该数据不是可读取格式的图片。</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>读取该图片所需的内存超出了读图程序的上限。</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>盘面在图片顶部被截断了。</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>盘面在图片右侧被截断了。</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>盘面在图片底部被截断了。</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>盘面在图片左侧被截断了。</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>无法启动读图程序。</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>无法读取图片：缺少读图程序zarvick-read-picture。</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>读取图片耗时过长，已放弃。</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>无法读取图片。</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>图片中没有找到数独盘面。</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>图片盘面中没有能识别的数字。</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1及另外%n格</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1无法识别，保留为空。</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1无法识别，均保留为空。</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1已没有候选数。</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>候选数字符串中，%3的%2所在的位置上是“%1”。</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>题库行的已知数中有一个“+”，后面没有数字。</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>题库行的已知数中有%1，既不是数字也不是空白格。</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>候选数字符串只有1个字符；应有729个字符。</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>候选数字符串有%n个字符；应有729个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>题库行的已知数只有1格；盘面应有81格。</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>题库行的已知数有%n格；盘面应有81格。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>题库行删除的%1不是“数字、行、列”三元组。</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>候选数盘面只有1格；盘面应有81格。</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>候选数盘面有%n格；盘面应有81格。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1中第%3行第%4个字符是%2，既不是数字也不是空白格。</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>第%1行第%2项是%3，既不是数字也不是空白格。</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>控制字符</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>非文本字节</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1中没有格，题目应有%2格。</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1中只有1格，题目应有%2格。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1中有%n格，题目应有%2格。</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>第%1行没有任何项，每行应有%2项。</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>第%1行只有1项，每行应有%2项。</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>第%1行有%n项，每行应有%2项。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1中没有任何行，题目应有%2行。</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1中只有1行，题目应有%2行。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1中有%n行，题目应有%2行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>数字%1在第%2行出现了%n次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>数字%1在第%2列出现了%n次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>数字%1在第%2宫出现了%n次。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>图片：空白的数独盘面</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>帮你解数独。点击“简单”开始。</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick 版本%1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Zarvick开发者</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>清理</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  撤销  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  提示  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  新题目  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  关于  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>显性唯一</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>隐性唯一</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>困难</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>新闻与升级</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>拖放的文本</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>拖放的文本</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>文件“%1”</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>文件“%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>剪贴板中的图片大于%1 MiB，太大，无法读取。</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>剪贴板中是一个网址。请先保存图片，再复制或拖放保存的文件。</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>“%1”是文件夹，不是题目文件。</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>文件“%1”大于%2 MiB，作为图片太大。</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>文件“%1”大于%2 KiB，作为题目太大。</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>文件“%1”不是文本文件。</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>拖放的图片大于%1 MiB，太大，无法读取。</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>拖放的图片是一个网址。请先保存图片，再拖放保存的文件。</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – 绿色和粉色</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – 橙色和紫色</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick替你完成解数独时繁琐的记录工作，让你专心于逻辑推理。它不会出题（只有3道用于演示的内置题目），题目需要你自己输入。学会使用它的最好方法，就是直接上手试一试！</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1）首先，点击“简单”按钮。</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2）点击一个小数字，就会把它填入该格。请留意有些数字随之被排除，只显示仍然可能的数字。如果填错了，再点击一次该数字，或点击“撤销”。</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3）右键点击一个小数字，就会手动划掉它。如果划错了，再右键点击一次即可。</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>提示替你完成繁琐的工作，让你专心于逻辑：</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>“显性唯一”会突出显示格中仅剩的唯一候选数。</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>“隐性唯一”会突出显示在某行、某列或某宫中只剩一个位置的数字。例如，某一行中的3除一个以外都已被排除，就会突出显示剩下的这个3。仅这一项功能就能省下几个小时的繁琐工作。</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  基础  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  入门  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  进阶  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>图片：“简单”按钮</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>图片：已填入五个数字的一个宫；空白格显示其候选数，已排除的候选数显示为黄色</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>图片：提示按钮</translation>
    </message>
</context>
</TS>
