<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Vyprázdní políčko</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Zapíše %1 do políčka</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Vyškrtne číslo %1, nebo ho vrátí, je-li vyškrtnuté</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Zapsat %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Vrátit %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Vyškrtnout %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vyprázdnit</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>prázdné, kandidáti %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>prázdné, žádní kandidáti</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, vyškrtnuto %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; číslo %1 je tu vyloučeno číslem v řádku %2, sloupci %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; číslo %1 tu bylo vyškrtnuté</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Vráceno jen v historii: číslo %1 v řádku %2, sloupci %3 zůstává vyškrtnuté; Ctrl+%1 ho vrátí</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Vráceno jen v historii: číslo %1 v řádku %2, sloupci %3 zůstává vrácené; Ctrl+%1 ho vyškrtne</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Zopakováno jen v historii: číslo %1 v řádku %2, sloupci %3 zůstává vyškrtnuté</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Zopakováno jen v historii: číslo %1 v řádku %2, sloupci %3 zůstává vrácené</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Není co vrátit</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Není co zopakovat</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Žádné políčko nemá už jen jednoho kandidáta</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Žádné číslo nemá v řádku, sloupci ani bloku už jen jedno místo</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Nápovědy skryty</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtr: %n políčko se dvěma kandidáty</numerusform>
            <numerusform>Filtr: %n políčka se dvěma kandidáty</numerusform>
            <numerusform>Filtr: %n políček se dvěma kandidáty</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtr: 1 políčko se dvěma kandidáty</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtr: žádné políčko se dvěma kandidáty</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtr vypnut</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Číslo %1 v řádku %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: řádek %2 už obsahuje %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>ve sloupci %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>sloupec %1 už obsahuje %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>v bloku %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>blok %1 už obsahuje %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Políčka se dvěma kandidáty v řádku %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>sloupce %1 a %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>jen sloupec %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>řádky %1 a %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>jen řádek %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>jen %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>řádek %1 sloupec %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nikde</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Žádný filtr není zapnutý; Alt+1 až Alt+9 ukážou, kam lze číslo zapsat</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Není vybráno žádné políčko; vyberte ho šipkami</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Vlevo není žádné označené políčko</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Vpravo není žádné označené políčko</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Výše není žádné označené políčko</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Níže není žádné označené políčko</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Pozice zkopírována i s kandidáty</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>vyškrtnut %n kandidát</numerusform>
            <numerusform>vyškrtnuti %n kandidáti</numerusform>
            <numerusform>vyškrtnuto %n kandidátů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>vyškrtnut 1 kandidát</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>žádný vyškrtnutý kandidát</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>Kandidát %1 je obarven zeleně v řádku %2, sloupci %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>Kandidát %1 je obarven růžově v řádku %2, sloupci %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>Kandidát %1 je obarven oranžově v řádku %2, sloupci %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>Kandidát %1 je obarven fialově v řádku %2, sloupci %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Barva odebrána.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Barvy vymazány.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 zelený</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 růžový</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 oranžový</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 fialový</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Zelená: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Růžová: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Oranžová: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Fialová: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Žádný kandidát není zelený.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Žádný kandidát není růžový.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Žádný kandidát není oranžový.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Žádný kandidát není fialový.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 v řádku %2 sloupci %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Barvy zelená a růžová; Shift a klepnutí kladou zelenou, Shift a pravé klepnutí růžovou</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Barvy oranžová a fialová; Shift a klepnutí kladou oranžovou, Shift a pravé klepnutí fialovou</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Žádné barvy nevybrány; A vybírá zelenou a růžovou, B oranžovou a fialovou</translation>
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
            <numerusform>Lehká úloha, %n zadané číslo</numerusform>
            <numerusform>Lehká úloha, %n zadaná čísla</numerusform>
            <numerusform>Lehká úloha, %n zadaných čísel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Střední úloha, %n zadané číslo</numerusform>
            <numerusform>Střední úloha, %n zadaná čísla</numerusform>
            <numerusform>Střední úloha, %n zadaných čísel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Těžká úloha, %n zadané číslo</numerusform>
            <numerusform>Těžká úloha, %n zadaná čísla</numerusform>
            <numerusform>Těžká úloha, %n zadaných čísel</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Prázdná plocha, žádná zadaná čísla</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Úloha %1, %n zadané číslo</numerusform>
            <numerusform>Úloha %1, %n zadaná čísla</numerusform>
            <numerusform>Úloha %1, %n zadaných čísel</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Úloha %1, 1 zadané číslo</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Úloha %1, žádná zadaná čísla</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtr %1: pro číslo %1 zbývá %n políčko</numerusform>
            <numerusform>Filtr %1: pro číslo %1 zbývají %n políčka</numerusform>
            <numerusform>Filtr %1: pro číslo %1 zbývá %n políček</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtr %1: pro číslo %1 zbývá 1 políčko</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtr %1: pro číslo %1 nezbývá žádné políčko</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Pozice %1, %n číslo, %2</numerusform>
            <numerusform>Pozice %1, %n čísla, %2</numerusform>
            <numerusform>Pozice %1, %n čísel, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Pozice %1, 1 číslo, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Pozice %1, žádná čísla, %2</translation>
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
        <translation>Obrázek ze hry nešlo přečíst.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>Obrázek je větší než %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>Obrázek má víc než 50 megapixelů.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Data nejsou obrázek v čitelném formátu.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>Obrázek potřebuje víc paměti, než smí čtečka obrázků použít.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Mřížka je oříznutá u horního okraje obrázku.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Mřížka je oříznutá u pravého okraje obrázku.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Mřížka je oříznutá u dolního okraje obrázku.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Mřížka je oříznutá u levého okraje obrázku.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Čtečku obrázků nešlo spustit.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Obrázek nelze přečíst: chybí jeho čtečka zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Čtení obrázku trvalo příliš dlouho, a proto bylo přerušeno.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Obrázek nešlo přečíst.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>V obrázku nebyla nalezena mřížka sudoku.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>V mřížce obrázku nešlo přečíst žádné číslo.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 a %n další políčko</numerusform>
            <numerusform>%1 a %n další políčka</numerusform>
            <numerusform>%1 a %n dalších políček</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: políčko nešlo přečíst a zůstává prázdné.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: políčka nešla přečíst a zůstávají prázdná.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1: nezbyl žádný kandidát.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>Řetězec kandidátů má na místě kandidáta %2 (%3) znak „%1“.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Část knihovního řádku se zadanými čísly obsahuje „+“, za kterým není číslo.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Část knihovního řádku se zadanými čísly obsahuje %1, což není číslo ani prázdné políčko.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>Řetězec kandidátů obsahuje 1 znak, má jich mít 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>Řetězec kandidátů obsahuje %n znak, má jich mít 729.</numerusform>
            <numerusform>Řetězec kandidátů obsahuje %n znaky, má jich mít 729.</numerusform>
            <numerusform>Řetězec kandidátů obsahuje %n znaků, má jich mít 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Část knihovního řádku se zadanými čísly obsahuje 1 políčko, mřížka jich má 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Část knihovního řádku se zadanými čísly obsahuje %n políčko, mřížka jich má 81.</numerusform>
            <numerusform>Část knihovního řádku se zadanými čísly obsahuje %n políčka, mřížka jich má 81.</numerusform>
            <numerusform>Část knihovního řádku se zadanými čísly obsahuje %n políček, mřížka jich má 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>Knihovní řádek maže %1, což není trojice „číslo, řádek, sloupec“.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Mřížka kandidátů obsahuje 1 políčko, mřížka jich má 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Mřížka kandidátů obsahuje %n políčko, mřížka jich má 81.</numerusform>
            <numerusform>Mřížka kandidátů obsahuje %n políčka, mřížka jich má 81.</numerusform>
            <numerusform>Mřížka kandidátů obsahuje %n políček, mřížka jich má 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 obsahuje na řádku textu %3, pozici %4 %2, což není číslo ani prázdné políčko.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Řádek %1, buňka %2 obsahuje %3, což není číslo ani prázdné políčko.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>řídicí znak</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>bajt, který není text</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 neobsahuje žádné políčko, úloha jich má %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 obsahuje 1 políčko, úloha jich má %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 obsahuje %n políčko, úloha jich má %2.</numerusform>
            <numerusform>%1 obsahuje %n políčka, úloha jich má %2.</numerusform>
            <numerusform>%1 obsahuje %n políček, úloha jich má %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Řádek %1 neobsahuje žádnou buňku, řádek jich má %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Řádek %1 obsahuje 1 buňku, řádek jich má %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Řádek %1 obsahuje %n buňku, řádek jich má %2.</numerusform>
            <numerusform>Řádek %1 obsahuje %n buňky, řádek jich má %2.</numerusform>
            <numerusform>Řádek %1 obsahuje %n buněk, řádek jich má %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 neobsahuje žádný řádek, úloha jich má %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 obsahuje 1 řádek, úloha jich má %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 obsahuje %n řádek, úloha jich má %2.</numerusform>
            <numerusform>%1 obsahuje %n řádky, úloha jich má %2.</numerusform>
            <numerusform>%1 obsahuje %n řádků, úloha jich má %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Číslo %1 stojí %nkrát v řádku %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát v řádku %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát v řádku %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Číslo %1 stojí %nkrát ve sloupci %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát ve sloupci %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát ve sloupci %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Číslo %1 stojí %nkrát v bloku %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát v bloku %2.</numerusform>
            <numerusform>Číslo %1 stojí %nkrát v bloku %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Obrázek: prázdná mřížka úlohy</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Pomáhá řešit sudoku. Začněte tlačítkem „Lehká“.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, verze %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Vývojáři Zarvicku</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Zpět  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Nápovědy  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nová  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  O programu  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Nahé singly</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Skryté singly</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Prázdná</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Novinky a aktualizace</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Schránka</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>ze schránky</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Přetažený text</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>z přetaženého textu</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Soubor „%1“</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>ze souboru „%1“</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>Obrázek ve schránce je větší než %1 MiB, příliš velký na přečtení.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Schránka obsahuje webovou adresu. Nejdřív obrázek uložte, pak uložený soubor zkopírujte nebo přetáhněte.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>z obrázku</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>„%1“ je složka, ne soubor s úlohou.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Soubor „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Soubor „%1“ je větší než %2 MiB, příliš velký na obrázek.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Soubor „%1“ je větší než %2 KiB, příliš velký na úlohu.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Soubor „%1“ není textový soubor.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>Přetažený obrázek je větší než %1 MiB, příliš velký na přečtení.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>Přetažený obrázek je webová adresa. Nejdřív obrázek uložte, pak přetáhněte uložený soubor.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – zelená a růžová</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – oranžová a fialová</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick šetří čas při řešení sudoku: odbude za vás únavné počítání, abyste se mohli soustředit na logiku.  Úlohy nevytváří (kromě 3 vestavěných na ukázku), takže je musíte zadat ručně.  Nejlépe se s programem naučíte tak, že ho prostě vyzkoušíte!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Začněte kliknutím na tlačítko „Lehká“.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Kliknutím na malé číslo ho zapíšete do políčka.  Všimněte si, že některá čísla přitom zmizí; zobrazují se jen možná čísla.  Když se spletete, klikněte na číslo znovu, nebo klikněte na „Zpět“.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Kliknutím pravým tlačítkem na malé číslo ho ručně vyškrtnete.  Když se spletete, klikněte pravým tlačítkem znovu.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Nápovědy udělají únavnou práci za vás, vy se soustředíte na logiku:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>„Nahé singly“ zvýrazní čísla, která zůstala jediným kandidátem ve svém políčku.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>„Skryté singly“ zvýrazní číslo, které má v řádku, sloupci nebo bloku už jen jedno místo.  Když jsou třeba v řádku vyloučeny všechny 3 kromě jedné, zvýrazní se tato 3.  Už jen to ušetří hodiny práce.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Základy  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  První kroky  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Pro pokročilé  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Obrázek: tlačítko Lehká</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Obrázek: blok s pěti zapsanými čísly; prázdná políčka ukazují své kandidáty, vyloučené žlutě</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Obrázek: tlačítka nápověd</translation>
    </message>
</context>
</TS>
