<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Czyści pole</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Wpisuje cyfrę %1 w pole</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Skreśla cyfrę %1 albo ją przywraca, jeśli jest skreślona</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Wpisz %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Przywróć %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Skreśl %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>puste, kandydaci %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>puste, brak kandydatów</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, skreślone %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; cyfra %1 była tu wykluczona przez wiersz %2, kolumnę %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; cyfra %1 była tu skreślona</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Cofnięte tylko w historii: cyfra %1 pozostaje skreślona w wierszu %2, kolumnie %3; Ctrl+%1 ją przywraca</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Cofnięte tylko w historii: cyfra %1 pozostaje przywrócona w wierszu %2, kolumnie %3; Ctrl+%1 ją skreśla</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Ponowione tylko w historii: cyfra %1 pozostaje skreślona w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Ponowione tylko w historii: cyfra %1 pozostaje przywrócona w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Żadne pole nie ma tylko jednego kandydata</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Żadna cyfra nie ma tylko jednego miejsca w wierszu, kolumnie ani bloku</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Podpowiedzi ukryte</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtr: %n pole ma dwóch kandydatów</numerusform>
            <numerusform>Filtr: %n pola mają dwóch kandydatów</numerusform>
            <numerusform>Filtr: %n pól ma dwóch kandydatów</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtr: 1 pole ma dwóch kandydatów</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtr: żadne pole nie ma dwóch kandydatów</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtr wyłączony</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Cyfra %1 w wierszu %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: wiersz %2 zawiera cyfrę %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>w kolumnie %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>kolumna %1 zawiera cyfrę %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>w bloku %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>blok %1 zawiera cyfrę %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Pola z dwoma kandydatami w wierszu %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>kolumny %1 i %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>tylko kolumna %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>wiersze %1 i %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>tylko wiersz %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>tylko %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>wiersz %1 kolumna %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nigdzie</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Żaden filtr nie jest włączony; klawisze od Alt+1 do Alt+9 pokazują, gdzie pasuje cyfra</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Nie wybrano pola; strzałki wybierają pole</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Brak zaznaczonego pola po lewej</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Brak zaznaczonego pola po prawej</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Brak zaznaczonego pola powyżej</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Brak zaznaczonego pola poniżej</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Skopiowano pozycję z kandydatami</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>skreślono %n kandydata</numerusform>
            <numerusform>skreślono %n kandydatów</numerusform>
            <numerusform>skreślono %n kandydatów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>skreślono 1 kandydata</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>bez skreślonych kandydatów</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>Kandydata %1 pokolorowano na zielono w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>Kandydata %1 pokolorowano na różowo w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>Kandydata %1 pokolorowano na pomarańczowo w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>Kandydata %1 pokolorowano na fioletowo w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Usunięto kolor.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Wyczyszczono kolory.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 zielony</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 różowy</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 pomarańczowy</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 fioletowy</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Zielony: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Różowy: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Pomarańczowy: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Fioletowy: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Żaden kandydat nie jest zielony.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Żaden kandydat nie jest różowy.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Żaden kandydat nie jest pomarańczowy.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Żaden kandydat nie jest fioletowy.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 w wierszu %2 kolumnie %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Kolory zielony i różowy; Shift i kliknięcie nadają kolor zielony, Shift i prawy klik różowy</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Kolory pomarańczowy i fioletowy; Shift i kliknięcie nadają kolor pomarańczowy, Shift i prawy klik fioletowy</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Nie wybrano kolorów; A wybiera zielony i różowy, B pomarańczowy i fioletowy</translation>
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
            <numerusform>Łatwe sudoku, %n cyfra początkowa</numerusform>
            <numerusform>Łatwe sudoku, %n cyfry początkowe</numerusform>
            <numerusform>Łatwe sudoku, %n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Średnie sudoku, %n cyfra początkowa</numerusform>
            <numerusform>Średnie sudoku, %n cyfry początkowe</numerusform>
            <numerusform>Średnie sudoku, %n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Trudne sudoku, %n cyfra początkowa</numerusform>
            <numerusform>Trudne sudoku, %n cyfry początkowe</numerusform>
            <numerusform>Trudne sudoku, %n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Pusta plansza, brak cyfr początkowych</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Sudoku %1, %n cyfra początkowa</numerusform>
            <numerusform>Sudoku %1, %n cyfry początkowe</numerusform>
            <numerusform>Sudoku %1, %n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Sudoku %1, 1 cyfra początkowa</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Sudoku %1, brak cyfr początkowych</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtr %1: cyfra %1 pasuje do %n pola</numerusform>
            <numerusform>Filtr %1: cyfra %1 pasuje do %n pól</numerusform>
            <numerusform>Filtr %1: cyfra %1 pasuje do %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtr %1: cyfra %1 pasuje do 1 pola</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtr %1: cyfra %1 nie pasuje do żadnego pola</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Pozycja %1, %n cyfra, %2</numerusform>
            <numerusform>Pozycja %1, %n cyfry, %2</numerusform>
            <numerusform>Pozycja %1, %n cyfr, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Pozycja %1, 1 cyfra, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Pozycja %1, brak cyfr, %2</translation>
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
        <translation>Obraz z gry nie dotarł w czytelnej postaci.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>Obraz jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>Obraz jest większy niż 50 megapikseli.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Dane nie są obrazem w czytelnym formacie.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>Obraz wymaga więcej pamięci, niż może użyć czytnik obrazów.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Diagram jest ucięty u góry obrazu.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Diagram jest ucięty z prawej strony obrazu.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Diagram jest ucięty u dołu obrazu.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Diagram jest ucięty z lewej strony obrazu.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Nie udało się uruchomić czytnika obrazów.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Nie można odczytać obrazu: brak czytnika obrazów zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Odczyt obrazu trwał zbyt długo i został przerwany.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Nie udało się odczytać obrazu.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Na obrazie nie znaleziono diagramu sudoku.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>W diagramie na obrazie nie udało się odczytać żadnej cyfry.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 i %n inne pole</numerusform>
            <numerusform>%1 i %n inne pola</numerusform>
            <numerusform>%1 i %n innych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: nie udało się odczytać, pole zostaje puste.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: nie udało się odczytać, pola zostają puste.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1: w polu nie został żaden kandydat.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>Linia kandydatów zawiera „%1” tam, gdzie w %3 należy kandydat %2.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wierszu %1, kolumnie %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Cyfry początkowe linii bibliotecznej zawierają „+”, który nie oznacza żadnej cyfry.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Cyfry początkowe linii bibliotecznej zawierają %1, a to nie jest ani cyfra, ani puste pole.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>Linia kandydatów zawiera 1 znak; linia kandydatów ma 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>Linia kandydatów zawiera %n znak; linia kandydatów ma 729.</numerusform>
            <numerusform>Linia kandydatów zawiera %n znaki; linia kandydatów ma 729.</numerusform>
            <numerusform>Linia kandydatów zawiera %n znaków; linia kandydatów ma 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Cyfry początkowe linii bibliotecznej zajmują 1 pole; diagram ma 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Cyfry początkowe linii bibliotecznej zajmują %n pole; diagram ma 81.</numerusform>
            <numerusform>Cyfry początkowe linii bibliotecznej zajmują %n pola; diagram ma 81.</numerusform>
            <numerusform>Cyfry początkowe linii bibliotecznej zajmują %n pól; diagram ma 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>Linia biblioteczna usuwa %1, a to nie jest trójka: cyfra, wiersz, kolumna.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Siatka kandydatów zawiera 1 pole; diagram ma 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Siatka kandydatów zawiera %n pole; diagram ma 81.</numerusform>
            <numerusform>Siatka kandydatów zawiera %n pola; diagram ma 81.</numerusform>
            <numerusform>Siatka kandydatów zawiera %n pól; diagram ma 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 zawiera w linii %3, kolumnie %4 %2, a to nie jest ani cyfra, ani puste pole.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Wiersz %1, wpis %2 zawiera %3, a to nie jest ani cyfra, ani puste pole.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>znak sterujący</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>bajt, który nie jest tekstem</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 nie zawiera żadnego pola, a sudoku ma %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 zawiera 1 pole, a sudoku ma %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 zawiera %n pole, a sudoku ma %2.</numerusform>
            <numerusform>%1 zawiera %n pola, a sudoku ma %2.</numerusform>
            <numerusform>%1 zawiera %n pól, a sudoku ma %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Wiersz %1 nie zawiera żadnego wpisu, a wiersz ma %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Wiersz %1 zawiera 1 wpis, a wiersz ma %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Wiersz %1 zawiera %n wpis, a wiersz ma %2.</numerusform>
            <numerusform>Wiersz %1 zawiera %n wpisy, a wiersz ma %2.</numerusform>
            <numerusform>Wiersz %1 zawiera %n wpisów, a wiersz ma %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 nie zawiera żadnego wiersza, a sudoku ma %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 zawiera 1 wiersz, a sudoku ma %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 zawiera %n wiersz, a sudoku ma %2.</numerusform>
            <numerusform>%1 zawiera %n wiersze, a sudoku ma %2.</numerusform>
            <numerusform>%1 zawiera %n wierszy, a sudoku ma %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Cyfra %1 występuje %n raz w wierszu %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w wierszu %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w wierszu %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Cyfra %1 występuje %n raz w kolumnie %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w kolumnie %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w kolumnie %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Cyfra %1 występuje %n raz w bloku %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w bloku %2.</numerusform>
            <numerusform>Cyfra %1 występuje %n razy w bloku %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Obraz: pusty diagram sudoku</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Pomaga rozwiązywać sudoku. Zacznij od „Łatwe”.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, wersja %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Twórcy Zarvicka</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Cofnij  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Podpowiedzi  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nowe  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Info  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Nagie single</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Ukryte single</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Łatwe</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Nowości i aktualizacje</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>ze schowka</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Przeciągnięty tekst</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>z przeciągniętego tekstu</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Plik „%1”</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>z pliku „%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>Obraz w schowku jest większy niż %1 MiB, za duży do odczytu.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Schowek zawiera adres internetowy. Najpierw zapisz obraz, potem skopiuj lub przeciągnij zapisany plik.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>z obrazu</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>„%1” to folder, a nie plik z sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Nie można odczytać pliku „%1”.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Plik „%1” jest większy niż %2 MiB, za duży na obraz.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Plik „%1” jest większy niż %2 KiB, za duży na sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Plik „%1” nie jest plikiem tekstowym.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>Przeciągnięty obraz jest większy niż %1 MiB, za duży do odczytu.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>Przeciągnięty obraz to adres internetowy. Najpierw zapisz obraz, potem przeciągnij zapisany plik.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – zielony i różowy</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – pomarańczowy i fioletowy</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick oszczędza czas przy rozwiązywaniu sudoku: przejmuje żmudne zapisywanie kandydatów, abyś mógł skupić się na logice.  Nie tworzy łamigłówek (poza 3 wbudowanymi, które pokazują działanie programu), więc sudoku trzeba wpisać ręcznie.  Najlepiej po prostu spróbować!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Na początek kliknij przycisk „Łatwe”.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Kliknięcie małej cyfry wpisuje ją w pole.  Zauważ, że niektóre cyfry znikają: widać tylko możliwe cyfry.  Jeśli się pomylisz, kliknij cyfrę jeszcze raz albo kliknij „Cofnij”.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Kliknięcie małej cyfry prawym przyciskiem skreśla ją ręcznie.  Jeśli się pomylisz, kliknij ją prawym przyciskiem jeszcze raz.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Podpowiedzi wykonają żmudną pracę, a ty skupisz się na logice:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>„Nagie single” podświetla cyfry, które są jedynym kandydatem w swoim polu.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>„Ukryte single” podświetla cyfrę, która ma już tylko jedno miejsce w wierszu, kolumnie lub bloku.  Gdy np. w wierszu odpadną wszystkie trójki poza jedną, ta 3 zostanie podświetlona.  Już to oszczędza godziny żmudnej pracy.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Podstawy  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Pierwsze kroki  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Zaawansowane  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Obraz: przycisk Łatwe</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Obraz: blok z pięcioma wpisanymi cyframi; puste pola pokazują swoich kandydatów, wykluczonych na żółto</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Obraz: przyciski podpowiedzi</translation>
    </message>
</context>
</TS>
