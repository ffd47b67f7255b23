<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Leert das Feld</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Trägt die %1 in das Feld ein</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Streicht die %1 oder holt sie zurück, wenn sie gestrichen ist</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 zurückholen</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>%1 streichen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>leer, Kandidaten %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>leer, keine Kandidaten</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, gestrichen %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; die %1 ist hier durch Zeile %2, Spalte %3 ausgeschlossen</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; die %1 war hier gestrichen</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Nur im Protokoll zurückgenommen: die %1 bleibt in Zeile %2, Spalte %3 gestrichen; Strg+%1 holt sie zurück</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Nur im Protokoll zurückgenommen: die %1 bleibt in Zeile %2, Spalte %3 zurückgeholt; Strg+%1 streicht sie</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Nur im Protokoll wiederholt: die %1 bleibt in Zeile %2, Spalte %3 gestrichen</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Nur im Protokoll wiederholt: die %1 bleibt in Zeile %2, Spalte %3 zurückgeholt</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Kein Feld hat nur noch einen Kandidaten</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Keine Ziffer hat in einer Zeile, Spalte oder einem Block nur noch einen Platz</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Hinweise ausgeblendet</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filter: %n Feld hat zwei Kandidaten</numerusform>
            <numerusform>Filter: %n Felder haben zwei Kandidaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filter: 1 Feld hat zwei Kandidaten</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filter: kein Feld hat zwei Kandidaten</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filter aus</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Die %1 in Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: Zeile %2 enthält die %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>in Spalte %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>Spalte %1 enthält die %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>in Block %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>Block %1 enthält die %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Felder mit zwei Kandidaten in Zeile %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>Spalten %1 und %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>nur Spalte %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>Zeilen %1 und %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>nur Zeile %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nirgends</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Kein Filter an; Alt+1 bis Alt+9 zeigen, wohin eine Ziffer passt</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Kein Feld gewählt; die Pfeiltasten wählen eines</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Kein markiertes Feld links davon</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Kein markiertes Feld rechts davon</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Kein markiertes Feld darüber</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Kein markiertes Feld darunter</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Stellung mit ihren Kandidaten kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n Kandidat gestrichen</numerusform>
            <numerusform>%n Kandidaten gestrichen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 Kandidat gestrichen</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>keine Kandidaten gestrichen</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 in Zeile %2, Spalte %3 grün gefärbt.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 in Zeile %2, Spalte %3 rosa gefärbt.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 in Zeile %2, Spalte %3 orange gefärbt.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 in Zeile %2, Spalte %3 lila gefärbt.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Farbe entfernt.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Farben gelöscht.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 grün</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 rosa</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 orange</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 lila</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Grün: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Rosa: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Orange: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Lila: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Kein Kandidat ist grün.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Kein Kandidat ist rosa.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Kein Kandidat ist orange.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Kein Kandidat ist lila.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 in Zeile %2 Spalte %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Farben Grün und Rosa; Umschalt und ein Klick legt Grün, Umschalt und ein Rechtsklick Rosa</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Farben Orange und Lila; Umschalt und ein Klick legt Orange, Umschalt und ein Rechtsklick Lila</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Keine Farben gewählt; A wählt Grün und Rosa, B Orange und Lila</translation>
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
            <numerusform>Rätsel Leicht, %n Vorgabe</numerusform>
            <numerusform>Rätsel Leicht, %n Vorgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Rätsel Mittel, %n Vorgabe</numerusform>
            <numerusform>Rätsel Mittel, %n Vorgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Rätsel Schwer, %n Vorgabe</numerusform>
            <numerusform>Rätsel Schwer, %n Vorgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Leeres Spielfeld, keine Vorgaben</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Rätsel aus %1, %n Vorgabe</numerusform>
            <numerusform>Rätsel aus %1, %n Vorgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Rätsel aus %1, 1 Vorgabe</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Rätsel aus %1, keine Vorgaben</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filter %1: die %1 passt in %n Feld</numerusform>
            <numerusform>Filter %1: die %1 passt in %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filter %1: die %1 passt in 1 Feld</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filter %1: die %1 passt in kein Feld</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Stellung aus %1, %n Ziffer, %2</numerusform>
            <numerusform>Stellung aus %1, %n Ziffern, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Stellung aus %1, 1 Ziffer, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Stellung aus %1, keine Ziffern, %2</translation>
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
        <translation>Das Bild kam nicht lesbar aus dem Spiel an.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>Das Bild ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>Das Bild ist größer als 50 Megapixel.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Die Daten sind kein Bild in einem lesbaren Format.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>Das Bild braucht mehr Speicher, als der Bildleser verwenden darf.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Das Gitter ist am oberen Rand des Bildes abgeschnitten.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Das Gitter ist am rechten Rand des Bildes abgeschnitten.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Das Gitter ist am unteren Rand des Bildes abgeschnitten.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Das Gitter ist am linken Rand des Bildes abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Der Bildleser konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Das Bild kann nicht gelesen werden: Der Bildleser zarvick-read-picture fehlt.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Das Lesen des Bildes dauerte zu lange und wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Im Bild wurde kein Sudoku-Gitter gefunden.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>Im Gitter des Bildes war keine Ziffer lesbar.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 und %n weiteres Feld</numerusform>
            <numerusform>%1 und %n weitere Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1 war nicht lesbar und bleibt leer.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1 waren nicht lesbar und bleiben leer.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 hat keinen Kandidaten mehr.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>Die Kandidatenzeile enthält ein „%1“, wo die %2 von %3 hingehört.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Die Vorgaben der Bibliothekszeile enthalten ein „+“, das keine Ziffer markiert.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Die Vorgaben der Bibliothekszeile enthalten %1; das ist weder eine Ziffer noch ein leeres Feld.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>Die Kandidatenzeile enthält 1 Zeichen; eine Kandidatenzeile hat 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>Die Kandidatenzeile enthält %n Zeichen; eine Kandidatenzeile hat 729.</numerusform>
            <numerusform>Die Kandidatenzeile enthält %n Zeichen; eine Kandidatenzeile hat 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Die Vorgaben der Bibliothekszeile enthalten 1 Feld; ein Gitter hat 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Die Vorgaben der Bibliothekszeile enthalten %n Feld; ein Gitter hat 81.</numerusform>
            <numerusform>Die Vorgaben der Bibliothekszeile enthalten %n Felder; ein Gitter hat 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>Die Bibliothekszeile streicht %1; das ist kein Dreier aus Ziffer, Zeile und Spalte.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Das Kandidatengitter enthält 1 Feld; ein Gitter hat 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Das Kandidatengitter enthält %n Feld; ein Gitter hat 81.</numerusform>
            <numerusform>Das Kandidatengitter enthält %n Felder; ein Gitter hat 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 enthält in Zeile %3, Spalte %4 %2; das ist weder eine Ziffer noch ein leeres Feld.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Zeile %1, Eintrag %2 enthält %3; das ist weder eine Ziffer noch ein leeres Feld.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>ein Byte, das kein Text ist</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 enthält keine Felder, ein Rätsel hat %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 enthält 1 Feld, ein Rätsel hat %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 enthält %n Feld, ein Rätsel hat %2.</numerusform>
            <numerusform>%1 enthält %n Felder, ein Rätsel hat %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Zeile %1 enthält keine Einträge, eine Zeile hat %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Zeile %1 enthält 1 Eintrag, eine Zeile hat %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Zeile %1 enthält %n Eintrag, eine Zeile hat %2.</numerusform>
            <numerusform>Zeile %1 enthält %n Einträge, eine Zeile hat %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 enthält keine Zeilen, ein Rätsel hat %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 enthält 1 Zeile, ein Rätsel hat %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 enthält %n Zeile, ein Rätsel hat %2.</numerusform>
            <numerusform>%1 enthält %n Zeilen, ein Rätsel hat %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Die %1 steht %n Mal in Zeile %2.</numerusform>
            <numerusform>Die %1 steht %n Mal in Zeile %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Die %1 steht %n Mal in Spalte %2.</numerusform>
            <numerusform>Die %1 steht %n Mal in Spalte %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Die %1 steht %n Mal in Block %2.</numerusform>
            <numerusform>Die %1 steht %n Mal in Block %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Bild: ein leeres Rätselgitter</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Hilft bei Sudokus. Start mit ‚Leicht‘.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, Version %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Die Zarvick-Entwickler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Zurück  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Hinweise  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Neu  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Info  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Nackte Einer</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Versteckte Einer</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Neuigkeiten und Updates</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Die Zwischenablage</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>der Zwischenablage</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Der abgelegte Text</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>dem abgelegten Text</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Die Datei „%1“</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>der Datei „%1“</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>Das Bild in der Zwischenablage ist größer als %1 MiB und damit zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Die Zwischenablage enthält eine Webadresse. Erst das Bild speichern, dann die gespeicherte Datei kopieren oder hierher ziehen.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>dem Bild</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>„%1“ ist ein Ordner, keine Rätseldatei.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Die Datei „%1“ ist größer als %2 MiB und damit zu groß für ein Bild.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Die Datei „%1“ ist größer als %2 KiB und damit zu groß für ein Rätsel.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Die Datei „%1“ ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>Das abgelegte Bild ist größer als %1 MiB und damit zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>Das abgelegte Bild ist eine Webadresse. Erst das Bild speichern, dann die gespeicherte Datei hierher ziehen.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – Grün und Rosa</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – Orange und Lila</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick nimmt beim Lösen von Sudokus die mühsame Buchführung ab, damit Sie sich ganz auf die Logik konzentrieren können.  Es erzeugt keine Rätsel (bis auf 3 eingebaute zum Vorführen); Rätsel werden von Hand eingegeben.  Am besten einfach ausprobieren!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Zum Start auf ‚Leicht‘ klicken.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Ein Klick auf eine kleine Ziffer trägt sie in das Feld ein.  Dabei fallen andere Ziffern weg; nur mögliche Ziffern werden gezeigt.  Bei einem Fehler die Ziffer erneut anklicken oder ‚Zurück‘ wählen.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Ein Rechtsklick auf eine kleine Ziffer streicht sie von Hand.  Ein zweiter Rechtsklick nimmt das zurück.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Hinweise nehmen die mühsame Arbeit ab; Ihnen bleibt die Logik:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>‚Nackte Einer‘ hebt Ziffern hervor, die als einziger Kandidat in ihrem Feld stehen.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>‚Versteckte Einer‘ hebt eine Ziffer hervor, die in einer Zeile, Spalte oder einem Block nur noch einen Platz hat.  Fallen etwa alle 3en einer Zeile bis auf eine weg, wird diese 3 hervorgehoben.  Das allein spart Stunden.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Grundlagen  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Erste Schritte  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Fortgeschritten  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Bild: die Schaltfläche Leicht</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Bild: ein Block mit fünf eingetragenen Ziffern; die leeren Felder zeigen ihre Kandidaten, die ausgeschlossenen in Gelb</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Bild: die Hinweis-Schaltflächen</translation>
    </message>
</context>
</TS>
