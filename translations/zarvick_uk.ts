<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Очищує клітинку</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Вписує %1 у клітинку</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Викреслює цифру %1 або повертає її, якщо вона викреслена</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Вписати %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Повернути %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Викреслити %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Поле</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>порожня, кандидати %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>порожня, кандидатів немає</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, викреслено %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; цифру %1 тут виключено цифрою в рядку %2, стовпці %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; цифру %1 тут було викреслено</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Скасовано лише в журналі: цифра %1 у рядку %2, стовпці %3 лишається викресленою; Ctrl+%1 поверне її</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Скасовано лише в журналі: цифра %1 у рядку %2, стовпці %3 лишається поверненою; Ctrl+%1 викреслить її</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Повторено лише в журналі: цифра %1 у рядку %2, стовпці %3 лишається викресленою</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Повторено лише в журналі: цифра %1 у рядку %2, стовпці %3 лишається поверненою</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нічого скасовувати</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нічого повторювати</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Немає клітинки з єдиним кандидатом</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Немає цифри з єдиним місцем у рядку, стовпці чи блоці</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Підказки сховано</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Фільтр: %n клітинка з двома кандидатами</numerusform>
            <numerusform>Фільтр: %n клітинки з двома кандидатами</numerusform>
            <numerusform>Фільтр: %n клітинок з двома кандидатами</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Фільтр: 1 клітинка з двома кандидатами</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Фільтр: немає клітинок з двома кандидатами</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Фільтр вимкнено</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Цифра %1 у рядку %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: у рядку %2 уже є %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>у стовпці %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>у стовпці %1 уже є %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>у блоці %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>у блоці %1 уже є %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Клітинки з двома кандидатами в рядку %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>стовпці %1 і %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>лише стовпець %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>рядки %1 і %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>лише рядок %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>лише %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>рядок %1 стовпець %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>ніде</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Фільтр не ввімкнено; клавіші від Alt+1 до Alt+9 показують, куди можна поставити цифру</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Клітинку не вибрано; виберіть її клавішами зі стрілками</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Ліворуч немає позначеної клітинки</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Праворуч немає позначеної клітинки</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Вище немає позначеної клітинки</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Нижче немає позначеної клітинки</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Позицію скопійовано разом із кандидатами</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>викреслено %n кандидат</numerusform>
            <numerusform>викреслено %n кандидати</numerusform>
            <numerusform>викреслено %n кандидатів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>викреслено 1 кандидат</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>немає викреслених кандидатів</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>Кандидата %1 пофарбовано в зелений колір у рядку %2, стовпці %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>Кандидата %1 пофарбовано в рожевий колір у рядку %2, стовпці %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>Кандидата %1 пофарбовано в помаранчевий колір у рядку %2, стовпці %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>Кандидата %1 пофарбовано в фіолетовий колір у рядку %2, стовпці %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Колір знято.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Кольори скинуто.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 зелений</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 рожевий</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 помаранчевий</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 фіолетовий</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Зелений: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Рожевий: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Помаранчевий: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Фіолетовий: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Зелених кандидатів немає.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Рожевих кандидатів немає.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Помаранчевих кандидатів немає.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Фіолетових кандидатів немає.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 у рядку %2 стовпці %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Кольори зелений і рожевий; Shift і клацання ставлять зелений, Shift і праве клацання — рожевий</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Кольори помаранчевий і фіолетовий; Shift і клацання ставлять помаранчевий, Shift і праве клацання — фіолетовий</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Кольори не вибрано; A вибирає зелений і рожевий, B — помаранчевий і фіолетовий</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list said by Orca.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences said one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Easy puzzle, %n givens</source>
        <extracomment>The puzzles of the New buttons Easy, Medium and Hard, named as the buttons are.</extracomment>
        <translation>
            <numerusform>Легка головоломка, %n задана цифра</numerusform>
            <numerusform>Легка головоломка, %n задані цифри</numerusform>
            <numerusform>Легка головоломка, %n заданих цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Середня головоломка, %n задана цифра</numerusform>
            <numerusform>Середня головоломка, %n задані цифри</numerusform>
            <numerusform>Середня головоломка, %n заданих цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Складна головоломка, %n задана цифра</numerusform>
            <numerusform>Складна головоломка, %n задані цифри</numerusform>
            <numerusform>Складна головоломка, %n заданих цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Порожнє поле, немає заданих цифр</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Головоломка %1, %n задана цифра</numerusform>
            <numerusform>Головоломка %1, %n задані цифри</numerusform>
            <numerusform>Головоломка %1, %n заданих цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Головоломка %1, 1 задана цифра</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Головоломка %1, немає заданих цифр</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Фільтр %1: цифрі %1 підходить %n клітинка</numerusform>
            <numerusform>Фільтр %1: цифрі %1 підходять %n клітинки</numerusform>
            <numerusform>Фільтр %1: цифрі %1 підходять %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Фільтр %1: цифрі %1 підходить 1 клітинка</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Фільтр %1: цифрі %1 не підходить жодна клітинка</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Позиція %1, %n цифра, %2</numerusform>
            <numerusform>Позиція %1, %n цифри, %2</numerusform>
            <numerusform>Позиція %1, %n цифр, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Позиція %1, 1 цифра, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Позиція %1, немає цифр, %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two hints: &quot;Row 1, column 2: 5; Row 4, column 7: 3&quot;.</extracomment>
        <translation>; </translation>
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
        <translation>Зображення з гри не вдалося прочитати.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>Зображення більше за %1 МіБ.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>Зображення більше за 50 мегапікселів.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Дані не є зображенням у придатному для читання форматі.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>Зображенню потрібно більше пам’яті, ніж дозволено зчитувачу зображень.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Сітку обрізано біля верхнього краю зображення.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Сітку обрізано біля правого краю зображення.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Сітку обрізано біля нижнього краю зображення.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Сітку обрізано біля лівого краю зображення.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Не вдалося запустити зчитувач зображень.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Зображення не можна прочитати: немає зчитувача zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Зчитування зображення тривало надто довго, тому його перервано.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Не вдалося прочитати зображення.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>На зображенні не знайдено сітки судоку.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>У сітці на зображенні не вдалося прочитати жодної цифри.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 і ще %n клітинка</numerusform>
            <numerusform>%1 і ще %n клітинки</numerusform>
            <numerusform>%1 і ще %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: клітинку не вдалося прочитати, її залишено порожньою.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: клітинки не вдалося прочитати, їх залишено порожніми.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1: не лишилося жодного кандидата.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>У рядку кандидатів на місці кандидата %2 (%3) стоїть «%1».</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Частина бібліотечного рядка із заданими цифрами містить «+», після якого немає цифри.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Частина бібліотечного рядка із заданими цифрами містить %1 — це не цифра й не порожня клітинка.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>Рядок кандидатів містить 1 символ, а має містити 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>Рядок кандидатів містить %n символ, а має містити 729.</numerusform>
            <numerusform>Рядок кандидатів містить %n символи, а має містити 729.</numerusform>
            <numerusform>Рядок кандидатів містить %n символів, а має містити 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Частина бібліотечного рядка із заданими цифрами містить 1 клітинку, а потрібно 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Частина бібліотечного рядка із заданими цифрами містить %n клітинку, а потрібно 81.</numerusform>
            <numerusform>Частина бібліотечного рядка із заданими цифрами містить %n клітинки, а потрібно 81.</numerusform>
            <numerusform>Частина бібліотечного рядка із заданими цифрами містить %n клітинок, а потрібно 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>Бібліотечний рядок викреслює %1, але це не трійка «цифра, рядок, стовпець».</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Сітка кандидатів містить 1 клітинку, а потрібно 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Сітка кандидатів містить %n клітинку, а потрібно 81.</numerusform>
            <numerusform>Сітка кандидатів містить %n клітинки, а потрібно 81.</numerusform>
            <numerusform>Сітка кандидатів містить %n клітинок, а потрібно 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1: у рядку тексту %3, позиції %4 стоїть %2 — це не цифра й не порожня клітинка.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Рядок %1, комірка %2: %3 — це не цифра й не порожня клітинка.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>керівний символ</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>байт, який не є текстом</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 не містить жодної клітинки, а потрібно %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 містить 1 клітинку, а потрібно %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 містить %n клітинку, а потрібно %2.</numerusform>
            <numerusform>%1 містить %n клітинки, а потрібно %2.</numerusform>
            <numerusform>%1 містить %n клітинок, а потрібно %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Рядок %1 не містить жодної комірки, а потрібно %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Рядок %1 містить 1 комірку, а потрібно %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Рядок %1 містить %n комірку, а потрібно %2.</numerusform>
            <numerusform>Рядок %1 містить %n комірки, а потрібно %2.</numerusform>
            <numerusform>Рядок %1 містить %n комірок, а потрібно %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 не містить жодного рядка, а потрібно %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 містить 1 рядок, а потрібно %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 містить %n рядок, а потрібно %2.</numerusform>
            <numerusform>%1 містить %n рядки, а потрібно %2.</numerusform>
            <numerusform>%1 містить %n рядків, а потрібно %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Цифра %1 стоїть %n раз у рядку %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n рази у рядку %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n разів у рядку %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Цифра %1 стоїть %n раз у стовпці %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n рази у стовпці %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n разів у стовпці %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Цифра %1 стоїть %n раз у блоці %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n рази у блоці %2.</numerusform>
            <numerusform>Цифра %1 стоїть %n разів у блоці %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Про Zarvick</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Зображення: порожня сітка головоломки</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Допомагає розв’язувати судоку. Почніть із «Легка».</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, версія %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Розробники Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Скасувати  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Підказки  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Нова  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Про Zarvick  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Одинаки</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Приховані одинаки</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Порожня</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Легка</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Складна</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Про Zarvick</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Новини та оновлення</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>з буфера обміну</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Перетягнутий текст</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>з перетягнутого тексту</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Файл «%1»</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>з файлу «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>Зображення в буфері обміну більше за %1 МіБ — завелике для читання.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Буфер обміну містить вебадресу. Спершу збережіть зображення, потім скопіюйте або перетягніть збережений файл.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>із зображення</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>«%1» — це тека, а не файл головоломки.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Файл «%1» не вдається прочитати.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Файл «%1» більший за %2 МіБ — завеликий для зображення.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Файл «%1» більший за %2 КіБ — завеликий для головоломки.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Файл «%1» не є текстовим файлом.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>Перетягнуте зображення більше за %1 МіБ — завелике для читання.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>Перетягнуте зображення — це вебадреса. Спершу збережіть зображення, потім перетягніть збережений файл.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – зелений і рожевий</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – помаранчевий і фіолетовий</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick заощаджує час під час розв’язування судоку: він бере на себе нудну рутину, щоб ви могли зосередитися на логіці.  Він не створює головоломок (крім 3 вбудованих для демонстрації), тож головоломки вводяться вручну.  Найкраще просто взяти й спробувати!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Для початку натисніть кнопку «Легка».</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Клацання по маленькій цифрі вписує її в клітинку.  Частину цифр виключено, видно лише можливі.  Помилилися — клацніть по цифрі ще раз або натисніть «Скасувати».</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Клацання правою кнопкою по маленькій цифрі викреслює її вручну.  Якщо помилилися, клацніть правою кнопкою ще раз.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Підказки виконують нудну роботу, а вам лишається логіка:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>«Одинаки» виділяє цифри, що лишилися єдиним кандидатом у своїй клітинці.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>«Приховані одинаки» виділяє цифру, якій лишилося одне місце в рядку, стовпці чи блоці.  Наприклад, якщо в рядку виключено всі 3, крім однієї, її буде виділено.  Це заощаджує години роботи.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Основи  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Перші кроки  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Для досвідчених  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Зображення: кнопка «Легка»</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Зображення: блок із п’ятьма вписаними цифрами; у порожніх клітинках показано кандидатів, а виключених — жовтим</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Зображення: кнопки підказок</translation>
    </message>
</context>
</TS>
