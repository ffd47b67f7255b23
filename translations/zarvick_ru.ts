<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Очищает клетку</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Вписывает %1 в клетку</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Вычёркивает цифру %1 или возвращает её, если она вычеркнута</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Вписать %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Вернуть %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Вычеркнуть %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>пусто, кандидаты %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>пусто, кандидатов нет</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, вычеркнуты %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; цифра %1 здесь исключена цифрой в строке %2, столбце %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; цифра %1 здесь была вычеркнута</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Отменено только в журнале: цифра %1 в строке %2, столбце %3 остаётся вычеркнутой; Ctrl+%1 вернёт её</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Отменено только в журнале: цифра %1 в строке %2, столбце %3 остаётся возвращённой; Ctrl+%1 вычеркнет её</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Повторено только в журнале: цифра %1 в строке %2, столбце %3 остаётся вычеркнутой</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Повторено только в журнале: цифра %1 в строке %2, столбце %3 остаётся возвращённой</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Нет клетки с единственным кандидатом</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Нет цифры с единственным местом в строке, столбце или блоке</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Подсказки скрыты</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Фильтр: %n клетка с двумя кандидатами</numerusform>
            <numerusform>Фильтр: %n клетки с двумя кандидатами</numerusform>
            <numerusform>Фильтр: %n клеток с двумя кандидатами</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Фильтр: 1 клетка с двумя кандидатами</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Фильтр: нет клеток с двумя кандидатами</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Фильтр выключен</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Цифра %1 в строке %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: в строке %2 уже есть %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>в столбце %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>в столбце %1 уже есть %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>в блоке %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>в блоке %1 уже есть %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Клетки с двумя кандидатами в строке %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>столбцы %1 и %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>только столбец %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>строки %1 и %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>только строка %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>только %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>строка %1 столбец %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>нигде</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Фильтр не включён; клавиши от Alt+1 до Alt+9 показывают, куда можно поставить цифру</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Клетка не выбрана; выберите её клавишами со стрелками</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Слева нет отмеченной клетки</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Справа нет отмеченной клетки</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Выше нет отмеченной клетки</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Ниже нет отмеченной клетки</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Позиция скопирована вместе с кандидатами</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>вычеркнут %n кандидат</numerusform>
            <numerusform>вычеркнуто %n кандидата</numerusform>
            <numerusform>вычеркнуто %n кандидатов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>вычеркнут 1 кандидат</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>вычеркнутых кандидатов нет</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>Кандидат %1 окрашен в зелёный цвет в строке %2, столбце %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>Кандидат %1 окрашен в розовый цвет в строке %2, столбце %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>Кандидат %1 окрашен в оранжевый цвет в строке %2, столбце %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>Кандидат %1 окрашен в фиолетовый цвет в строке %2, столбце %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Цвет снят.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Цвета сброшены.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 зелёный</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 розовый</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 оранжевый</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 фиолетовый</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Зелёный: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Розовый: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Оранжевый: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Фиолетовый: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Зелёных кандидатов нет.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Розовых кандидатов нет.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Оранжевых кандидатов нет.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Фиолетовых кандидатов нет.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 в строке %2 столбце %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Цвета зелёный и розовый; Shift и щелчок ставят зелёный, Shift и правый щелчок — розовый</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Цвета оранжевый и фиолетовый; Shift и щелчок ставят оранжевый, Shift и правый щелчок — фиолетовый</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Цвета не выбраны; A выбирает зелёный и розовый, B — оранжевый и фиолетовый</translation>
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
            <numerusform>Лёгкая головоломка, %n исходная цифра</numerusform>
            <numerusform>Лёгкая головоломка, %n исходные цифры</numerusform>
            <numerusform>Лёгкая головоломка, %n исходных цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Средняя головоломка, %n исходная цифра</numerusform>
            <numerusform>Средняя головоломка, %n исходные цифры</numerusform>
            <numerusform>Средняя головоломка, %n исходных цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Сложная головоломка, %n исходная цифра</numerusform>
            <numerusform>Сложная головоломка, %n исходные цифры</numerusform>
            <numerusform>Сложная головоломка, %n исходных цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Пустое поле, нет исходных цифр</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Головоломка из %1, %n исходная цифра</numerusform>
            <numerusform>Головоломка из %1, %n исходные цифры</numerusform>
            <numerusform>Головоломка из %1, %n исходных цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Головоломка из %1, 1 исходная цифра</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Головоломка из %1, нет исходных цифр</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Фильтр %1: цифре %1 подходит %n клетка</numerusform>
            <numerusform>Фильтр %1: цифре %1 подходят %n клетки</numerusform>
            <numerusform>Фильтр %1: цифре %1 подходят %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Фильтр %1: цифре %1 подходит 1 клетка</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Фильтр %1: цифре %1 не подходит ни одна клетка</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Позиция из %1, %n цифра, %2</numerusform>
            <numerusform>Позиция из %1, %n цифры, %2</numerusform>
            <numerusform>Позиция из %1, %n цифр, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Позиция из %1, 1 цифра, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Позиция из %1, нет цифр, %2</translation>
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
        <translation>Изображение из игры не удалось прочитать.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>Изображение больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>Изображение больше 50 мегапикселей.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Данные не являются изображением в читаемом формате.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>Изображению нужно больше памяти, чем разрешено модулю чтения изображений.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Сетка обрезана у верхнего края изображения.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Сетка обрезана у правого края изображения.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Сетка обрезана у нижнего края изображения.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Сетка обрезана у левого края изображения.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Не удалось запустить модуль чтения изображений.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Изображение нельзя прочитать: нет модуля чтения zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Чтение изображения заняло слишком много времени и было прервано.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>На изображении не найдена сетка судоку.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>В сетке на изображении не удалось прочитать ни одной цифры.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 и ещё %n клетка</numerusform>
            <numerusform>%1 и ещё %n клетки</numerusform>
            <numerusform>%1 и ещё %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: клетка не прочитана и оставлена пустой.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: клетки не прочитаны и оставлены пустыми.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1: кандидатов не осталось.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>В строке кандидатов на месте кандидата %2 (%3) стоит «%1».</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Часть строки библиотеки с исходными цифрами содержит «+», за которым нет цифры.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Часть строки библиотеки с исходными цифрами содержит %1 — это не цифра и не пустая клетка.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>Строка кандидатов содержит 1 символ, а должна содержать 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>Строка кандидатов содержит %n символ, а должна содержать 729.</numerusform>
            <numerusform>Строка кандидатов содержит %n символа, а должна содержать 729.</numerusform>
            <numerusform>Строка кандидатов содержит %n символов, а должна содержать 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Часть строки библиотеки с исходными цифрами содержит 1 клетку, а нужно 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Часть строки библиотеки с исходными цифрами содержит %n клетку, а нужно 81.</numerusform>
            <numerusform>Часть строки библиотеки с исходными цифрами содержит %n клетки, а нужно 81.</numerusform>
            <numerusform>Часть строки библиотеки с исходными цифрами содержит %n клеток, а нужно 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>Строка библиотеки вычёркивает %1, но это не тройка «цифра, строка, столбец».</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Сетка кандидатов содержит 1 клетку, а нужно 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Сетка кандидатов содержит %n клетку, а нужно 81.</numerusform>
            <numerusform>Сетка кандидатов содержит %n клетки, а нужно 81.</numerusform>
            <numerusform>Сетка кандидатов содержит %n клеток, а нужно 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1: в строке текста %3, позиции %4 стоит %2 — это не цифра и не пустая клетка.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Строка %1, ячейка %2: %3 — это не цифра и не пустая клетка.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>байт, который не является текстом</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 не содержит ни одной клетки, а нужно %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 содержит 1 клетку, а нужно %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 содержит %n клетку, а нужно %2.</numerusform>
            <numerusform>%1 содержит %n клетки, а нужно %2.</numerusform>
            <numerusform>%1 содержит %n клеток, а нужно %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Строка %1 не содержит ни одной ячейки, а нужно %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Строка %1 содержит 1 ячейку, а нужно %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Строка %1 содержит %n ячейку, а нужно %2.</numerusform>
            <numerusform>Строка %1 содержит %n ячейки, а нужно %2.</numerusform>
            <numerusform>Строка %1 содержит %n ячеек, а нужно %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 не содержит ни одной строки, а нужно %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 содержит 1 строку, а нужно %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 содержит %n строку, а нужно %2.</numerusform>
            <numerusform>%1 содержит %n строки, а нужно %2.</numerusform>
            <numerusform>%1 содержит %n строк, а нужно %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Цифра %1 стоит %n раз в строке %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раза в строке %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раз в строке %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Цифра %1 стоит %n раз в столбце %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раза в столбце %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раз в столбце %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Цифра %1 стоит %n раз в блоке %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раза в блоке %2.</numerusform>
            <numerusform>Цифра %1 стоит %n раз в блоке %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Изображение: пустая сетка головоломки</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Помогает решать судоку. Для начала нажмите «Лёгкая».</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, версия %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Разработчики Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Отмена  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Подсказки  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Новая  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  О Zarvick  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Одиночки</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Скрытые одиночки</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Пустая</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Сложная</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Новости и обновления</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>буфера обмена</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Перетащенный текст</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>перетащенного текста</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Файл «%1»</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>файла «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>Изображение в буфере обмена больше %1 МиБ — слишком большое для чтения.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>В буфере обмена веб-адрес. Сначала сохраните изображение, затем скопируйте или перетащите сохранённый файл.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>изображения</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>«%1» — это папка, а не файл головоломки.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Файл «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Файл «%1» больше %2 МиБ — слишком большой для изображения.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Файл «%1» больше %2 КиБ — слишком большой для головоломки.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Файл «%1» не является текстовым.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>Перетащенное изображение больше %1 МиБ — слишком большое для чтения.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>Перетащенное изображение — это веб-адрес. Сначала сохраните изображение, затем перетащите сохранённый файл.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – зелёный и розовый</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – оранжевый и фиолетовый</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick экономит время при решении судоку: он берёт на себя утомительную рутину, чтобы вы могли сосредоточиться на логике.  Он не создаёт головоломки (кроме 3 встроенных для демонстрации), поэтому головоломки вводятся вручную.  Лучше всего просто взять и попробовать!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Для начала нажмите кнопку «Лёгкая».</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Щелчок по маленькой цифре вписывает её в клетку.  Часть цифр исключается, видны только возможные.  Ошиблись — щёлкните по цифре ещё раз или нажмите «Отменить».</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Щелчок правой кнопкой по маленькой цифре вычёркивает её вручную.  Если ошиблись, щёлкните правой кнопкой ещё раз.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Подсказки берут на себя утомительную работу, а вам остаётся логика:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>«Одиночки» выделяет цифры, которые остались единственным кандидатом в своей клетке.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>«Скрытые одиночки» выделяет цифру, у которой осталось одно место в строке, столбце или блоке.  Например, если в строке исключены все 3, кроме одной, она будет выделена.  Это экономит часы работы.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Основы  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Первые шаги  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Для опытных  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Изображение: кнопка «Лёгкая»</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Изображение: блок с пятью вписанными цифрами; в пустых клетках показаны кандидаты, исключённые — жёлтым</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Изображение: кнопки подсказок</translation>
    </message>
</context>
</TS>
