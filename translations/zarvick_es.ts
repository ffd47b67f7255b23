<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Vacía la casilla</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Escribe el %1 en la casilla</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Tacha el %1, o lo restaura si está tachado</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Escribir %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Tachar %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>vacía, candidatos %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vacía, sin candidatos</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, tachados %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; el %1 estaba excluido aquí por la fila %2, columna %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; el %1 estaba tachado aquí</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Deshecho solo en el registro: el %1 sigue tachado en la fila %2, columna %3; Ctrl+%1 lo restaura</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Deshecho solo en el registro: el %1 sigue restaurado en la fila %2, columna %3; Ctrl+%1 lo tacha</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Rehecho solo en el registro: el %1 sigue tachado en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Rehecho solo en el registro: el %1 sigue restaurado en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Ninguna casilla tiene un solo candidato</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Ningún número tiene un solo lugar en una fila, columna o bloque</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Pistas ocultas</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtro: %n casilla tiene dos candidatos</numerusform>
            <numerusform>Filtro: %n casillas tienen dos candidatos</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtro: 1 casilla tiene dos candidatos</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtro: ninguna casilla tiene dos candidatos</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtro desactivado</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>El %1 en la fila %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: la fila %2 ya tiene el %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>en la columna %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>la columna %1 ya tiene el %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>en el bloque %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>el bloque %1 ya tiene el %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Casillas con dos candidatos en la fila %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>columnas %1 y %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>solo la columna %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>filas %1 y %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>solo la fila %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>en ningún sitio</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Ningún filtro activo; las teclas Alt+1 a Alt+9 muestran dónde puede ir un número</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Ninguna casilla elegida; las teclas de flecha eligen una</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Ninguna casilla marcada a la izquierda</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Ninguna casilla marcada a la derecha</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Ninguna casilla marcada arriba</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Ninguna casilla marcada abajo</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Posición copiada con sus candidatos</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n candidato tachado</numerusform>
            <numerusform>%n candidatos tachados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 candidato tachado</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>ningún candidato tachado</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 coloreado de verde en la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 coloreado de rosa en la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 coloreado de naranja en la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 coloreado de morado en la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Color quitado.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Colores borrados.</translation>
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
        <translation>%1 naranja</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 morado</translation>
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
        <translation>Naranja: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Morado: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Ningún candidato es verde.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Ningún candidato es rosa.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Ningún candidato es naranja.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Ningún candidato es morado.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 en la fila %2 columna %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Colores verde y rosa; Mayús y un clic ponen verde, Mayús y un clic derecho rosa</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Colores naranja y morado; Mayús y un clic ponen naranja, Mayús y un clic derecho morado</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Ningún color elegido; A elige verde y rosa, B naranja y morado</translation>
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
            <numerusform>Sudoku Fácil, %n número dado</numerusform>
            <numerusform>Sudoku Fácil, %n números dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Sudoku Medio, %n número dado</numerusform>
            <numerusform>Sudoku Medio, %n números dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Sudoku Difícil, %n número dado</numerusform>
            <numerusform>Sudoku Difícil, %n números dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Tablero vacío, ningún número dado</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Sudoku %1, %n número dado</numerusform>
            <numerusform>Sudoku %1, %n números dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Sudoku %1, 1 número dado</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Sudoku %1, ningún número dado</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtro %1: %n casilla admite el %1</numerusform>
            <numerusform>Filtro %1: %n casillas admiten el %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtro %1: 1 casilla admite el %1</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtro %1: ninguna casilla admite el %1</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Posición %1, %n número, %2</numerusform>
            <numerusform>Posición %1, %n números, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Posición %1, 1 número, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Posición %1, ningún número, %2</translation>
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
        <translation>Aceptar</translation>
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
        <translation>La imagen no llegó legible desde el juego.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>La imagen ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>La imagen tiene más de 50 megapíxeles.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Los datos no son una imagen en un formato legible.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>La imagen necesita más memoria de la que puede usar el lector de imágenes.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>La cuadrícula está cortada por la parte superior de la imagen.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>La cuadrícula está cortada por la derecha de la imagen.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>La cuadrícula está cortada por la parte inferior de la imagen.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>La cuadrícula está cortada por la izquierda de la imagen.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>No se pudo iniciar el lector de imágenes.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>No se puede leer la imagen: falta su lector, zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>La lectura de la imagen tardó demasiado y se abandonó.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>No se encontró ninguna cuadrícula de sudoku en la imagen.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>No se pudo leer ningún número en la cuadrícula de la imagen.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 y %n casilla más</numerusform>
            <numerusform>%1 y %n casillas más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>Casilla ilegible, se deja vacía: %1.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>Casillas ilegibles, se dejan vacías: %1.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 se ha quedado sin candidatos.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>La casilla de la fila %1, columna %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>La cadena de candidatos tiene «%1» donde va el %2 de la %3.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Los números dados de la línea de biblioteca tienen un «+» que no marca ningún número.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Los números dados de la línea de biblioteca tienen %1, que no es ni un número ni una casilla vacía.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>La cadena de candidatos tiene 1 carácter; una cadena de candidatos tiene 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>La cadena de candidatos tiene %n carácter; una cadena de candidatos tiene 729.</numerusform>
            <numerusform>La cadena de candidatos tiene %n caracteres; una cadena de candidatos tiene 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Los números dados de la línea de biblioteca ocupan 1 casilla; una cuadrícula tiene 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Los números dados de la línea de biblioteca ocupan %n casilla; una cuadrícula tiene 81.</numerusform>
            <numerusform>Los números dados de la línea de biblioteca ocupan %n casillas; una cuadrícula tiene 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>La línea de biblioteca elimina %1, que no es un trío de número, fila y columna.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>La cuadrícula de candidatos tiene 1 casilla; una cuadrícula tiene 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>La cuadrícula de candidatos tiene %n casilla; una cuadrícula tiene 81.</numerusform>
            <numerusform>La cuadrícula de candidatos tiene %n casillas; una cuadrícula tiene 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 contiene %2 en la línea %3, columna %4, que no es ni un número ni una casilla vacía.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>La fila %1, campo %2, contiene %3, que no es ni un número ni una casilla vacía.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>un byte que no es texto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 no contiene ninguna casilla; un sudoku tiene %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 contiene 1 casilla; un sudoku tiene %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contiene %n casilla; un sudoku tiene %2.</numerusform>
            <numerusform>%1 contiene %n casillas; un sudoku tiene %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>La fila %1 no contiene ningún campo; una fila tiene %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>La fila %1 contiene 1 campo; una fila tiene %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>La fila %1 contiene %n campo; una fila tiene %2.</numerusform>
            <numerusform>La fila %1 contiene %n campos; una fila tiene %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 no contiene ninguna fila; un sudoku tiene %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 contiene 1 fila; un sudoku tiene %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contiene %n fila; un sudoku tiene %2.</numerusform>
            <numerusform>%1 contiene %n filas; un sudoku tiene %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>El %1 aparece %n vez en la fila %2.</numerusform>
            <numerusform>El %1 aparece %n veces en la fila %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>El %1 aparece %n vez en la columna %2.</numerusform>
            <numerusform>El %1 aparece %n veces en la columna %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>El %1 aparece %n vez en el bloque %2.</numerusform>
            <numerusform>El %1 aparece %n veces en el bloque %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Imagen: una cuadrícula vacía</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Ayuda con los sudokus. Empiece con «Fácil».</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, versión %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Los autores de Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Deshacer  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Pistas  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nuevo  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Acerca de  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Candidato único</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Lugar único</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Novedades y actualizaciones</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>El portapapeles</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>del portapapeles</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>El texto soltado</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>del texto soltado</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>El archivo «%1»</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>del archivo «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>La imagen del portapapeles ocupa más de %1 MiB; es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>El portapapeles contiene una dirección web. Guarde primero la imagen y luego copie o suelte el archivo guardado.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>de la imagen</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>«%1» es una carpeta, no un archivo de sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>El archivo «%1» ocupa más de %2 MiB; es demasiado grande para una imagen.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>El archivo «%1» ocupa más de %2 KiB; es demasiado grande para un sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>El archivo «%1» no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>La imagen soltada ocupa más de %1 MiB; es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>La imagen soltada es una dirección web. Guarde primero la imagen y luego suelte el archivo guardado.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – verde y rosa</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – naranja y morado</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick ahorra tiempo al resolver sudokus: se encarga del trabajo tedioso para que usted pueda concentrarse en la lógica.  No crea sudokus (salvo 3 incluidos como demostración), así que hay que introducirlos a mano.  ¡Lo mejor para aprender es lanzarse a probarlo!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Para empezar, haga clic en «Fácil».</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Un clic en un número pequeño lo escribe en la casilla.  Observe cómo desaparecen otros números: solo se muestran los posibles.  Si se equivoca, haga clic de nuevo en el número o en «Deshacer».</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Un clic derecho en un número pequeño lo tacha a mano.  Otro clic derecho lo restaura.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Las pistas hacen el trabajo tedioso; a usted le queda la lógica:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>«Candidato único» resalta los números que son el único candidato de su casilla.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>«Lugar único» resalta un número que solo tiene un lugar en una fila, columna o bloque.  Por ejemplo, si todos los 3 de una fila están eliminados menos uno, ese 3 se resalta.  Solo esto ahorra horas de trabajo.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Lo básico  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Primeros pasos  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Avanzado  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Imagen: el botón Fácil</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Imagen: un bloque con cinco números escritos; las casillas vacías muestran sus candidatos, los excluidos en amarillo</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Imagen: los botones de pistas</translation>
    </message>
</context>
</TS>
