<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Maakt het vakje leeg</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Zet de %1 in het vakje</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Streept de %1 weg, of zet hem terug als hij weggestreept is</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>%1 invullen</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 terugzetten</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>%1 wegstrepen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Speelbord</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>leeg, kandidaten %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>leeg, geen kandidaten</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, weggestreept %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; de %1 was hier uitgesloten door rij %2, kolom %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; de %1 was hier weggestreept</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Alleen in het logboek ongedaan gemaakt: de %1 blijft weggestreept in rij %2, kolom %3; Ctrl+%1 zet hem terug</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Alleen in het logboek ongedaan gemaakt: de %1 blijft teruggezet in rij %2, kolom %3; Ctrl+%1 streept hem weg</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Alleen in het logboek opnieuw gedaan: de %1 blijft weggestreept in rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Alleen in het logboek opnieuw gedaan: de %1 blijft teruggezet in rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niets om opnieuw te doen</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Geen vakje heeft nog maar één kandidaat</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Geen cijfer heeft in een rij, kolom of blok nog maar één plek</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Hints verborgen</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filter: %n vakje heeft twee kandidaten</numerusform>
            <numerusform>Filter: %n vakjes hebben twee kandidaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filter: 1 vakje heeft twee kandidaten</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filter: geen vakje heeft twee kandidaten</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filter uit</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>De %1 in rij %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: rij %2 bevat de %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>in kolom %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>kolom %1 bevat de %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>in blok %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>blok %1 bevat de %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Vakjes met twee kandidaten in rij %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>kolommen %1 en %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>alleen kolom %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>rijen %1 en %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>alleen rij %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>alleen %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>rij %1 kolom %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nergens</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Geen filter aan; Alt+1 tot Alt+9 tonen waar een cijfer past</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Geen vakje gekozen; kies er een met de pijltjestoetsen</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Geen gemarkeerd vakje links</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Geen gemarkeerd vakje rechts</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Geen gemarkeerd vakje erboven</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Geen gemarkeerd vakje eronder</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Stand met kandidaten gekopieerd</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n kandidaat weggestreept</numerusform>
            <numerusform>%n kandidaten weggestreept</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 kandidaat weggestreept</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>geen kandidaten weggestreept</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 groen gekleurd in rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 roze gekleurd in rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 oranje gekleurd in rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 paars gekleurd in rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Kleur weggehaald.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Kleuren gewist.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 groen</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 roze</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 oranje</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 paars</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Groen: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Roze: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Oranje: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Paars: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Geen kandidaat is groen.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Geen kandidaat is roze.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Geen kandidaat is oranje.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Geen kandidaat is paars.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 in rij %2 kolom %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Kleuren groen en roze; Shift en een klik leggen groen, Shift en een rechtsklik roze</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Kleuren oranje en paars; Shift en een klik leggen oranje, Shift en een rechtsklik paars</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Geen kleuren gekozen; A kiest groen en roze, B oranje en paars</translation>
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
            <numerusform>Puzzel Makkelijk, %n startcijfer</numerusform>
            <numerusform>Puzzel Makkelijk, %n startcijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Puzzel Gemiddeld, %n startcijfer</numerusform>
            <numerusform>Puzzel Gemiddeld, %n startcijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Puzzel Moeilijk, %n startcijfer</numerusform>
            <numerusform>Puzzel Moeilijk, %n startcijfers</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Leeg speelbord, geen startcijfers</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Puzzel uit %1, %n startcijfer</numerusform>
            <numerusform>Puzzel uit %1, %n startcijfers</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Puzzel uit %1, 1 startcijfer</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Puzzel uit %1, geen startcijfers</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filter %1: de %1 past in %n vakje</numerusform>
            <numerusform>Filter %1: de %1 past in %n vakjes</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filter %1: de %1 past in 1 vakje</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filter %1: de %1 past in geen enkel vakje</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Stand uit %1, %n cijfer, %2</numerusform>
            <numerusform>Stand uit %1, %n cijfers, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Stand uit %1, 1 cijfer, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Stand uit %1, geen cijfers, %2</translation>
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
        <translation>De afbeelding kwam onleesbaar uit het spel aan.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>De afbeelding is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>De afbeelding is groter dan 50 megapixel.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>De gegevens zijn geen afbeelding in een leesbaar formaat.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>De afbeelding heeft meer geheugen nodig dan de beeldlezer mag gebruiken.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>Het rooster is aan de bovenkant van de afbeelding afgesneden.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>Het rooster is aan de rechterkant van de afbeelding afgesneden.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>Het rooster is aan de onderkant van de afbeelding afgesneden.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>Het rooster is aan de linkerkant van de afbeelding afgesneden.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>De beeldlezer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>De afbeelding kan niet worden gelezen: de beeldlezer, zarvick-read-picture, ontbreekt.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>Het lezen van de afbeelding duurde te lang en is afgebroken.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>De afbeelding kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>In de afbeelding is geen sudokurooster gevonden.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>In het rooster van de afbeelding was geen cijfer leesbaar.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 en nog %n vakje</numerusform>
            <numerusform>%1 en nog %n vakjes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1 was niet leesbaar en blijft leeg.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1 waren niet leesbaar en blijven leeg.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 heeft geen kandidaat meer.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>De kandidatenregel bevat een “%1” waar de %2 van %3 hoort.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>De startcijfers van de bibliotheekregel bevatten een “+” dat geen cijfer markeert.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>De startcijfers van de bibliotheekregel bevatten %1; dat is geen cijfer en geen leeg vakje.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>De kandidatenregel bevat 1 teken; een kandidatenregel heeft er 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>De kandidatenregel bevat %n teken; een kandidatenregel heeft er 729.</numerusform>
            <numerusform>De kandidatenregel bevat %n tekens; een kandidatenregel heeft er 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>De startcijfers van de bibliotheekregel bevatten 1 vakje; een rooster heeft er 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>De startcijfers van de bibliotheekregel bevatten %n vakje; een rooster heeft er 81.</numerusform>
            <numerusform>De startcijfers van de bibliotheekregel bevatten %n vakjes; een rooster heeft er 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>De bibliotheekregel schrapt %1; dat is geen drietal van cijfer, rij en kolom.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>Het kandidatenrooster bevat 1 vakje; een rooster heeft er 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Het kandidatenrooster bevat %n vakje; een rooster heeft er 81.</numerusform>
            <numerusform>Het kandidatenrooster bevat %n vakjes; een rooster heeft er 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 bevat in regel %3, kolom %4 %2; dat is geen cijfer en geen leeg vakje.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>Rij %1, veld %2 bevat %3; dat is geen cijfer en geen leeg vakje.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>een stuurteken</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>een byte die geen tekst is</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 bevat geen vakjes, een puzzel heeft er %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 bevat 1 vakje, een puzzel heeft er %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 bevat %n vakje, een puzzel heeft er %2.</numerusform>
            <numerusform>%1 bevat %n vakjes, een puzzel heeft er %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>Rij %1 bevat geen velden, een rij heeft er %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>Rij %1 bevat 1 veld, een rij heeft er %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>Rij %1 bevat %n veld, een rij heeft er %2.</numerusform>
            <numerusform>Rij %1 bevat %n velden, een rij heeft er %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 bevat geen rijen, een puzzel heeft er %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 bevat 1 rij, een puzzel heeft er %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 bevat %n rij, een puzzel heeft er %2.</numerusform>
            <numerusform>%1 bevat %n rijen, een puzzel heeft er %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>De %1 staat %n keer in rij %2.</numerusform>
            <numerusform>De %1 staat %n keer in rij %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>De %1 staat %n keer in kolom %2.</numerusform>
            <numerusform>De %1 staat %n keer in kolom %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>De %1 staat %n keer in blok %2.</numerusform>
            <numerusform>De %1 staat %n keer in blok %2.</numerusform>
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
        <translation>Afbeelding: een leeg puzzelrooster</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Helpt sudoku’s oplossen. Begin met ‘Makkelijk’.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, versie %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Het Zarvick-team</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Terug  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Hints  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nieuw  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Info  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Enige kandidaat</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Enige plek</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Updates zoeken</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Het klembord</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>het klembord</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>De gesleepte tekst</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>de gesleepte tekst</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Het bestand “%1”</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>het bestand “%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>De afbeelding op het klembord is groter dan %1 MiB, te groot om te lezen.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Het klembord bevat een webadres. Sla eerst de afbeelding op en kopieer of sleep dan het opgeslagen bestand.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>de afbeelding</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>“%1” is een map, geen puzzelbestand.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Het bestand “%1” kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Het bestand “%1” is groter dan %2 MiB, te groot voor een afbeelding.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Het bestand “%1” is groter dan %2 KiB, te groot voor een puzzel.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Het bestand “%1” is geen tekstbestand.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>De gesleepte afbeelding is groter dan %1 MiB, te groot om te lezen.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>De gesleepte afbeelding is een webadres. Sla eerst de afbeelding op en sleep dan het opgeslagen bestand hierheen.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – groen en roze</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – oranje en paars</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick bespaart tijd bij het oplossen van sudoku’s: het neemt het saaie bijhouden over, zodat u zich op de logica kunt concentreren.  Het maakt geen puzzels (behalve 3 ingebouwde om het programma te laten zien), dus puzzels voert u zelf in.  Het programma leert u het best kennen door het gewoon te proberen!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Klik om te beginnen op de knop ‘Makkelijk’.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Een klik op een klein cijfer vult het in het vakje in.  Let op hoe sommige cijfers wegvallen: alleen mogelijke cijfers worden getoond.  Vergist u zich, klik dan opnieuw op het cijfer of klik op ‘Terug’.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Een klik met de rechtermuisknop op een klein cijfer streept het met de hand weg.  Vergist u zich, klik dan nog eens met rechts.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Hints doen het saaie werk, zodat u zich op de logica kunt concentreren:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>‘Enige kandidaat’ markeert de cijfers die als enige kandidaat in hun vakje over zijn.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>‘Enige plek’ markeert een cijfer dat in een rij, kolom of blok nog maar één plek heeft.  Zijn bijvoorbeeld alle 3’en in een rij op één na weggevallen, dan wordt die 3 gemarkeerd.  Dit alleen al bespaart uren saai werk.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Basis  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Aan de slag  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Gevorderd  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Afbeelding: de knop Makkelijk</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Afbeelding: een blok met vijf ingevulde cijfers; de lege vakjes tonen hun kandidaten, de uitgesloten in geel</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Afbeelding: de hintknoppen</translation>
    </message>
</context>
</TS>
