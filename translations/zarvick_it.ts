<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Svuota la casella</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Inserisce %1 nella casella</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Barra %1, o lo ripristina se è barrato</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Inserisci %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Barra %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Griglia</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>vuota, candidati %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vuota, nessun candidato</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, barrati %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; %1 era escluso qui dalla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; %1 era barrato qui</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Annullato solo nel registro: %1 resta barrato in riga %2, colonna %3; Ctrl+%1 lo ripristina</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Annullato solo nel registro: %1 resta ripristinato in riga %2, colonna %3; Ctrl+%1 lo barra</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Ripetuto solo nel registro: %1 resta barrato in riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Ripetuto solo nel registro: %1 resta ripristinato in riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niente da ripetere</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Nessuna casella ha un solo candidato</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Nessuna cifra ha un solo posto in una riga, colonna o blocco</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Suggerimenti nascosti</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtro: %n casella ha due candidati</numerusform>
            <numerusform>Filtro: %n caselle hanno due candidati</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtro: 1 casella ha due candidati</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtro: nessuna casella ha due candidati</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtro disattivato</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>%1 nella riga %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: la riga %2 contiene già %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>nella colonna %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>la colonna %1 contiene già %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>nel blocco %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>il blocco %1 contiene già %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Caselle con due candidati nella riga %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>colonne %1 e %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>solo colonna %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>righe %1 e %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>solo riga %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>riga %1 colonna %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>da nessuna parte</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Nessun filtro attivo; i tasti da Alt+1 ad Alt+9 mostrano dove può andare una cifra</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Nessuna casella scelta; i tasti freccia ne scelgono una</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Nessuna casella segnata a sinistra</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Nessuna casella segnata a destra</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Nessuna casella segnata sopra</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Nessuna casella segnata sotto</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Posizione copiata con i suoi candidati</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n candidato barrato</numerusform>
            <numerusform>%n candidati barrati</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 candidato barrato</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>nessun candidato barrato</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 colorato di verde in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 colorato di rosa in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 colorato di arancione in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 colorato di viola in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Colore tolto.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Colori cancellati.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 verde</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 rosa</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 arancione</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 viola</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Verde: %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Rosa: %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Arancione: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Viola: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Nessun candidato è verde.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Nessun candidato è rosa.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Nessun candidato è arancione.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Nessun candidato è viola.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 in riga %2 colonna %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Colori verde e rosa; Maiusc e un clic mettono il verde, Maiusc e un clic destro il rosa</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Colori arancione e viola; Maiusc e un clic mettono l’arancione, Maiusc e un clic destro il viola</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Nessun colore scelto; A sceglie verde e rosa, B arancione e viola</translation>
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
            <numerusform>Schema Facile, %n numero dato</numerusform>
            <numerusform>Schema Facile, %n numeri dati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Schema Medio, %n numero dato</numerusform>
            <numerusform>Schema Medio, %n numeri dati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Schema Difficile, %n numero dato</numerusform>
            <numerusform>Schema Difficile, %n numeri dati</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Griglia vuota, nessun numero dato</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Schema %1, %n numero dato</numerusform>
            <numerusform>Schema %1, %n numeri dati</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Schema %1, 1 numero dato</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Schema %1, nessun numero dato</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtro %1: il %1 è possibile in %n casella</numerusform>
            <numerusform>Filtro %1: il %1 è possibile in %n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtro %1: il %1 è possibile in 1 casella</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtro %1: il %1 non è possibile in nessuna casella</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Posizione %1, %n cifra, %2</numerusform>
            <numerusform>Posizione %1, %n cifre, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Posizione %1, 1 cifra, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Posizione %1, nessuna cifra, %2</translation>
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
        <translation>L’immagine non è arrivata leggibile dal gioco.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>L’immagine supera i %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>L’immagine supera i 50 megapixel.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>I dati non sono un’immagine in un formato leggibile.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>L’immagine richiede più memoria di quanta ne possa usare il lettore di immagini.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>La griglia è tagliata in alto nell’immagine.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>La griglia è tagliata a destra nell’immagine.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>La griglia è tagliata in basso nell’immagine.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>La griglia è tagliata a sinistra nell’immagine.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Impossibile avviare il lettore di immagini.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>Impossibile leggere l’immagine: manca il suo lettore, zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>La lettura dell’immagine ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Impossibile leggere l’immagine.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Nessuna griglia di sudoku trovata nell’immagine.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>Nessuna cifra leggibile nella griglia dell’immagine.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 e %n altra casella</numerusform>
            <numerusform>%1 e altre %n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>Casella illeggibile, lasciata vuota: %1.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>Caselle illeggibili, lasciate vuote: %1.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 non ha più candidati.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>La casella in riga %1, colonna %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>La stringa dei candidati contiene «%1» dove va il candidato %2 in %3.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>I numeri dati della stringa di libreria contengono un «+» che non segna nessuna cifra.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>I numeri dati della stringa di libreria contengono %1, che non è né una cifra né una casella vuota.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>La stringa dei candidati contiene 1 carattere; una stringa dei candidati ne ha 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>La stringa dei candidati contiene %n carattere; una stringa dei candidati ne ha 729.</numerusform>
            <numerusform>La stringa dei candidati contiene %n caratteri; una stringa dei candidati ne ha 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>I numeri dati della stringa di libreria occupano 1 casella; una griglia ne ha 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>I numeri dati della stringa di libreria occupano %n casella; una griglia ne ha 81.</numerusform>
            <numerusform>I numeri dati della stringa di libreria occupano %n caselle; una griglia ne ha 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>La stringa di libreria cancella %1, che non è una terna cifra, riga e colonna.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>La griglia dei candidati contiene 1 casella; una griglia ne ha 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>La griglia dei candidati contiene %n casella; una griglia ne ha 81.</numerusform>
            <numerusform>La griglia dei candidati contiene %n caselle; una griglia ne ha 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 contiene %2 alla riga %3, colonna %4, che non è né una cifra né una casella vuota.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>La riga %1, campo %2, contiene %3, che non è né una cifra né una casella vuota.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carattere di controllo</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>un byte che non è testo</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 non contiene nessuna casella; uno schema ne ha %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 contiene 1 casella; uno schema ne ha %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contiene %n casella; uno schema ne ha %2.</numerusform>
            <numerusform>%1 contiene %n caselle; uno schema ne ha %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>La riga %1 non contiene nessun campo; una riga ne ha %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>La riga %1 contiene 1 campo; una riga ne ha %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>La riga %1 contiene %n campo; una riga ne ha %2.</numerusform>
            <numerusform>La riga %1 contiene %n campi; una riga ne ha %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 non contiene nessuna riga; uno schema ne ha %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 contiene 1 riga; uno schema ne ha %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contiene %n riga; uno schema ne ha %2.</numerusform>
            <numerusform>%1 contiene %n righe; uno schema ne ha %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>La cifra %1 compare %n volta nella riga %2.</numerusform>
            <numerusform>La cifra %1 compare %n volte nella riga %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>La cifra %1 compare %n volta nella colonna %2.</numerusform>
            <numerusform>La cifra %1 compare %n volte nella colonna %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>La cifra %1 compare %n volta nel blocco %2.</numerusform>
            <numerusform>La cifra %1 compare %n volte nel blocco %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Immagine: una griglia vuota</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Aiuta a risolvere i sudoku. Inizia con «Facile».</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, vers. %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Gli autori di Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Annulla  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Suggerimenti  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nuovo  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Info  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Singoli nudi</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Singoli nascosti</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Novità e aggiornamenti</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Il testo degli appunti</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>dagli appunti</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Il testo trascinato</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>dal testo trascinato</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Il file «%1»</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>dal file «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>L’immagine negli appunti supera i %1 MiB: è troppo grande da leggere.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Gli appunti contengono un indirizzo web. Salva prima l’immagine, poi copia o trascina il file salvato.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>dall’immagine</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>«%1» è una cartella, non un file di schema.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Impossibile leggere il file «%1».</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Il file «%1» supera i %2 MiB: è troppo grande per un’immagine.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Il file «%1» supera i %2 KiB: è troppo grande per uno schema.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Il file «%1» non è un file di testo.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>L’immagine trascinata supera i %1 MiB: è troppo grande da leggere.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>L’immagine trascinata è un indirizzo web. Salva prima l’immagine, poi trascina il file salvato.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – verde e rosa</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – arancione e viola</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick fa risparmiare tempo nella soluzione dei sudoku: si occupa del lavoro noioso e ti lascia concentrare sulla logica.  Non crea schemi (tranne 3 integrati per dimostrazione), quindi gli schemi vanno inseriti a mano.  Il modo migliore per imparare è buttarsi e provare!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Per iniziare, fai clic su «Facile».</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Un clic su un numero piccolo lo inserisce nella casella.  Nota come alcuni numeri vengono eliminati: si vedono solo quelli possibili.  Se sbagli, fai di nuovo clic sul numero o su «Annulla».</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Un clic destro su un numero piccolo lo barra a mano.  Un altro clic destro lo ripristina.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>I suggerimenti fanno il lavoro noioso; a te resta la logica:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>«Singoli nudi» evidenzia le cifre che sono l’unico candidato della loro casella.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>«Singoli nascosti» evidenzia una cifra che ha un solo posto in una riga, colonna o blocco.  Per esempio, se tutti i 3 di una riga sono eliminati tranne uno, quel 3 viene evidenziato.  Già questo fa risparmiare ore di lavoro.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Le basi  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Primi passi  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Avanzate  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Immagine: il pulsante Facile</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Immagine: un blocco con cinque cifre inserite; le caselle vuote mostrano i loro candidati, quelli esclusi in giallo</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Immagine: i pulsanti dei suggerimenti</translation>
    </message>
</context>
</TS>
