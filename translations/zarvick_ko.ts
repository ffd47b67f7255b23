<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>칸을 비웁니다</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>칸에 %1 입력</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>후보 %1 지우기, 지운 뒤에는 되살리기</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>%1 입력</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 되살리기</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>%1 지우기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>비우기</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>판</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>빈칸, 후보 %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>빈칸, 후보 없음</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, 지운 후보 %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; %2행 %3열의 숫자 때문에 이 칸에서 후보 %1 제외됨</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; 이 칸의 후보 %1: 지운 후보</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>기록에서만 실행 취소됨: %2행 %3열에 지운 후보 %1 그대로 남음. Ctrl+%1 키로 되살립니다</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>기록에서만 실행 취소됨: %2행 %3열에 되살린 후보 %1 그대로 남음. Ctrl+%1 키로 지웁니다</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>기록에서만 다시 실행됨: %2행 %3열에 지운 후보 %1 그대로 남음</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>기록에서만 다시 실행됨: %2행 %3열에 되살린 후보 %1 그대로 남음</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>실행 취소할 것이 없습니다</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>다시 실행할 것이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Easy puzzle, %n givens</source>
        <extracomment>The puzzles of the New buttons Easy, Medium and Hard, named as the buttons are.</extracomment>
        <translation>
            <numerusform>쉬움 문제, 주어진 숫자 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>보통 문제, 주어진 숫자 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>어려움 문제, 주어진 숫자 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>빈 판, 주어진 숫자 없음</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>%1에서 가져온 문제, 주어진 숫자 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>%1에서 가져온 문제, 주어진 숫자 1개</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>%1에서 가져온 문제, 주어진 숫자 없음</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>후보가 하나만 남은 칸이 없습니다</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>행, 열, 블록에서 들어갈 자리가 하나만 남은 숫자가 없습니다</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>힌트를 숨겼습니다</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>필터 %1: 이 숫자가 들어갈 수 있는 칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>필터 %1: 이 숫자가 들어갈 수 있는 칸 1개</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>필터 %1: 이 숫자가 들어갈 수 있는 칸 없음</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>필터: 후보가 둘인 칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>필터: 후보가 둘인 칸 1개</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>필터: 후보가 둘인 칸 없음</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>필터 끔</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>%2행의 %1: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: %2행에 이미 %1 있음</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>%1열: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>%1열에 이미 %2 있음</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>%1번 블록: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>%1번 블록에 이미 %2 있음</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>%1행에서 후보가 둘인 칸: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>%1열과 %2열</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>%1열뿐</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>%1행과 %2행</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>%1행뿐</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>%1뿐</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>켜진 필터가 없습니다. Alt+1부터 Alt+9까지 누르면 숫자가 들어갈 자리를 보여 줍니다</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>선택한 칸이 없습니다. 화살표 키로 칸을 고르세요</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>왼쪽에 표시된 칸이 없습니다</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>오른쪽에 표시된 칸이 없습니다</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>위쪽에 표시된 칸이 없습니다</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>아래쪽에 표시된 칸이 없습니다</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>국면을 후보와 함께 복사했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>%1에서 가져온 국면, 숫자 %n개, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>%1에서 가져온 국면, 숫자 1개, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>%1에서 가져온 국면, 숫자 없음, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>지운 후보 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>지운 후보 1개</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>지운 후보 없음</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%2행 %3열의 후보 %1에 초록색을 칠했습니다.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%2행 %3열의 후보 %1에 분홍색을 칠했습니다.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%2행 %3열의 후보 %1에 주황색을 칠했습니다.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%2행 %3열의 후보 %1에 보라색을 칠했습니다.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>색을 지웠습니다.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>모든 색을 지웠습니다.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 초록색</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 분홍색</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 주황색</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 보라색</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>초록색: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>분홍색: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>주황색: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>보라색: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>초록색 후보가 없습니다.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>분홍색 후보가 없습니다.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>주황색 후보가 없습니다.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>보라색 후보가 없습니다.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%2행 %3열의 %1</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>초록색과 분홍색: Shift+클릭은 초록색, Shift+오른쪽 클릭은 분홍색을 칠합니다</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>주황색과 보라색: Shift+클릭은 주황색, Shift+오른쪽 클릭은 보라색을 칠합니다</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>고른 색이 없습니다. A는 초록색과 분홍색, B는 주황색과 보라색을 고릅니다</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list said by Orca.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two hints: &quot;Row 1, column 2: 5; Row 4, column 7: 3&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences said one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes About and Help, 75 x 25 px.</extracomment>
        <translation>확인</translation>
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
        <translation>게임에서 그림을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>그림이 %1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>그림이 5000만 화소보다 큽니다.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>이 데이터는 읽을 수 있는 형식의 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>그림을 읽는 데 판독기가 쓸 수 있는 것보다 많은 메모리가 필요합니다.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>격자가 그림의 위쪽 가장자리에서 잘렸습니다.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>격자가 그림의 오른쪽 가장자리에서 잘렸습니다.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>격자가 그림의 아래쪽 가장자리에서 잘렸습니다.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>격자가 그림의 왼쪽 가장자리에서 잘렸습니다.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>그림 판독기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>그림을 읽을 수 없습니다. 그림 판독기 zarvick-read-picture가 없습니다.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>그림을 읽는 데 너무 오래 걸려 중단했습니다.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>그림을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>그림에서 스도쿠 격자를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>그림의 격자에서 숫자를 하나도 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 외 %n칸</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: 읽지 못해 비워 두었습니다.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: 읽지 못해 비워 두었습니다.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1에 남은 후보가 없습니다.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>후보 문자열에 문자가 1개뿐입니다. 후보 문자열은 729자입니다.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>후보 문자열에 문자가 %n개 있습니다. 후보 문자열은 729자입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>후보 문자열에서 %3의 후보 %2 자리에 %1 문자가 있습니다.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>라이브러리 줄의 주어진 숫자에 숫자를 표시하지 않는 “+”가 있습니다.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>라이브러리 줄의 주어진 숫자에 %1 문자가 있습니다. 숫자도 빈칸도 아닙니다.</translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>라이브러리 줄의 주어진 숫자가 1칸뿐입니다. 격자는 81칸입니다.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>라이브러리 줄의 주어진 숫자가 %n칸입니다. 격자는 81칸입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>라이브러리 줄이 지우는 %1 항목은 숫자, 행, 열의 세 자리가 아닙니다.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>후보 표시 격자가 1칸뿐입니다. 격자는 81칸입니다.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>후보 표시 격자가 %n칸입니다. 격자는 81칸입니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1의 %3번째 줄 %4번째 문자가 %2입니다. 숫자도 빈칸도 아닙니다.</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1에 칸이 없습니다. 문제는 %2칸입니다.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1에 1칸뿐입니다. 문제는 %2칸입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1에 %n칸이 있습니다. 문제는 %2칸입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>%1행에 항목이 없습니다. 한 행은 %2개 항목입니다.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>%1행에 항목이 1개뿐입니다. 한 행은 %2개 항목입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>%1행에 항목이 %n개 있습니다. 한 행은 %2개 항목입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>%1행 %2번째 항목이 %3입니다. 숫자도 빈칸도 아닙니다.</translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1에 행이 없습니다. 문제는 %2행입니다.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1에 1행뿐입니다. 문제는 %2행입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1에 %n행이 있습니다. 문제는 %2행입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>제어 문자</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>텍스트가 아닌 바이트</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>숫자 %1: %2행에 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>숫자 %1: %2열에 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>숫자 %1: %2번 블록에 %n개 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>그림: 빈 문제 격자</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>스도쿠 풀이를 돕습니다. &apos;쉬움&apos;을 눌러 시작하세요.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, 버전 %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Zarvick 개발자</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>정리</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – 초록색과 분홍색</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – 주황색과 보라색</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  실행 취소  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  힌트  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  새 문제  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  정보  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>네이키드 싱글</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>히든 싱글</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>빈 판</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>어려움</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>끌어다 놓은 텍스트</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>파일 “%1”</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>끌어다 놓은 텍스트</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>파일 “%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>클립보드의 그림이 %1 MiB보다 커서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>클립보드에 웹 주소가 들어 있습니다. 먼저 그림을 저장한 다음, 저장한 파일을 복사하거나 끌어다 놓으세요.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>“%1”: 문제 파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>파일 “%1”의 내용을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>파일 “%1”의 크기가 %2 MiB보다 커서 그림으로 읽기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>파일 “%1”의 크기가 %2 KiB보다 커서 문제로 읽기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>파일 “%1”의 내용은 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>끌어다 놓은 그림이 %1 MiB보다 커서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>끌어다 놓은 그림은 웹 주소입니다. 먼저 그림을 저장한 다음, 저장한 파일을 끌어다 놓으세요.</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick은 스도쿠 같은 퍼즐을 풀 때 번거로운 기록 작업을 대신해, 논리와 추리에 집중할 수 있게 해 줍니다. 문제를 만들지는 않으므로(시연용 내장 문제 3개 제외) 문제는 직접 입력해야 합니다. 사용법을 익히는 가장 좋은 방법은 바로 써 보는 것입니다!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) &apos;쉬움&apos; 버튼을 눌러 시작하세요.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) 작은 숫자를 클릭하면 그 숫자가 칸에 들어갑니다. 일부 숫자가 제외되는 것을 보세요. 들어갈 수 있는 숫자만 표시됩니다. 잘못 넣었다면 그 숫자를 다시 클릭하거나 &apos;실행 취소&apos;를 누르세요.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) 작은 숫자를 오른쪽 클릭하면 직접 지울 수 있습니다. 잘못 지웠다면 다시 오른쪽 클릭하세요.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>힌트가 번거로운 작업을 도와주므로 논리에 집중할 수 있습니다.</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>&apos;네이키드 싱글&apos;은 칸에 하나만 남은 후보를 강조해 보여 줍니다.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>&apos;히든 싱글&apos;은 행, 열, 블록에서 들어갈 자리가 하나만 남은 숫자를 강조해 보여 줍니다. 예를 들어 어떤 행에서 3이 한 곳만 빼고 모두 제외되면 그 3을 강조합니다. 이 기능 하나만으로도 번거로운 작업을 몇 시간이나 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  기본  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  시작하기  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  고급  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>그림: &apos;쉬움&apos; 버튼</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>그림: 숫자 5개를 넣은 블록. 빈칸에는 후보가 표시되고, 제외된 후보는 노란색입니다</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>그림: 힌트 버튼</translation>
    </message>
</context>
</TS>
