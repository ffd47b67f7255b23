<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Limpa a célula</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Coloca o %1 na célula</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Risca o %1, ou o restaura se já estiver riscado</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Riscar %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>vazia, candidatos %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vazia, sem candidatos</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, riscados %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation>; o %1 estava excluído aqui pela linha %2, coluna %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation>; o %1 estava riscado aqui</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Desfeito só no histórico: o %1 continua riscado na linha %2, coluna %3; Ctrl+%1 o restaura</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Desfeito só no histórico: o %1 continua restaurado na linha %2, coluna %3; Ctrl+%1 o risca</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Refeito só no histórico: o %1 continua riscado na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Refeito só no histórico: o %1 continua restaurado na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Nenhuma célula tem só um candidato</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Nenhum número tem só um lugar numa linha, coluna ou bloco</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Dicas ocultas</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtro: %n célula tem dois candidatos</numerusform>
            <numerusform>Filtro: %n células têm dois candidatos</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtro: 1 célula tem dois candidatos</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtro: nenhuma célula tem dois candidatos</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtro desligado</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>O %1 na linha %2: %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1: a linha %2 tem o %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>na coluna %1: %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>a coluna %1 tem o %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>no bloco %1: %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>o bloco %1 tem o %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Células com dois candidatos na linha %1: %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>colunas %1 e %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>só a coluna %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>linhas %1 e %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>só a linha %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>só %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>linha %1 coluna %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>em nenhum lugar</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Nenhum filtro ligado; Alt+1 a Alt+9 mostram onde cabe um número</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Nenhuma célula escolhida; escolha uma com as setas</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Nenhuma célula marcada à esquerda</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Nenhuma célula marcada à direita</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Nenhuma célula marcada acima</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Nenhuma célula marcada abaixo</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Posição copiada com seus candidatos</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n candidato riscado</numerusform>
            <numerusform>%n candidatos riscados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 candidato riscado</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>nenhum candidato riscado</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 colorido de verde na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 colorido de rosa na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 colorido de laranja na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 colorido de roxo na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Cor removida.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Cores apagadas.</translation>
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
        <translation>%1 laranja</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 roxo</translation>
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
        <translation>Laranja: %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Roxo: %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Nenhum candidato em verde.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Nenhum candidato em rosa.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Nenhum candidato em laranja.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Nenhum candidato em roxo.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 na linha %2 coluna %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Cores verde e rosa; Shift e um clique põem verde, Shift e um clique direito rosa</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Cores laranja e roxo; Shift e um clique põem laranja, Shift e um clique direito roxo</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Nenhuma cor escolhida; A escolhe verde e rosa, B laranja e roxo</translation>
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
            <numerusform>Sudoku Fácil, %n pista</numerusform>
            <numerusform>Sudoku Fácil, %n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Sudoku Médio, %n pista</numerusform>
            <numerusform>Sudoku Médio, %n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Sudoku Difícil, %n pista</numerusform>
            <numerusform>Sudoku Difícil, %n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Tabuleiro vazio, nenhuma pista</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Sudoku %1, %n pista</numerusform>
            <numerusform>Sudoku %1, %n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Sudoku %1, 1 pista</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Sudoku %1, nenhuma pista</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtro %1: o %1 cabe em %n célula</numerusform>
            <numerusform>Filtro %1: o %1 cabe em %n células</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtro %1: o %1 cabe em 1 célula</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtro %1: o %1 não cabe em nenhuma célula</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Posição %1, %n número, %2</numerusform>
            <numerusform>Posição %1, %n números, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Posição %1, 1 número, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Posição %1, nenhum número, %2</translation>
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
        <translation>A imagem não chegou legível do jogo.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>A imagem é maior que %1 MiB.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>A imagem é maior que 50 megapixels.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Os dados não são uma imagem num formato legível.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>A imagem precisa de mais memória do que o leitor de imagens pode usar.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>A grade está cortada na parte de cima da imagem.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>A grade está cortada à direita da imagem.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>A grade está cortada na parte de baixo da imagem.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>A grade está cortada à esquerda da imagem.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Não foi possível iniciar o leitor de imagens.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>A imagem não pode ser lida: falta o leitor de imagens, zarvick-read-picture.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>A leitura da imagem demorou demais e foi abandonada.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Nenhuma grade de sudoku foi encontrada na imagem.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>Nenhum número da grade da imagem pôde ser lido.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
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
            <numerusform>%1 e mais %n célula</numerusform>
            <numerusform>%1 e mais %n células</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>%1: não foi possível ler; a célula fica vazia.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>%1: não foi possível ler; as células ficam vazias.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 não tem mais candidatos.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>A linha de candidatos tem um “%1” onde deveria estar o %2 da %3.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>As pistas da linha de biblioteca têm um “+” que não marca nenhum número.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>As pistas da linha de biblioteca têm %1, que não é nem um número nem uma célula vazia.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>A linha de candidatos tem 1 caractere; uma linha de candidatos tem 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>A linha de candidatos tem %n caractere; uma linha de candidatos tem 729.</numerusform>
            <numerusform>A linha de candidatos tem %n caracteres; uma linha de candidatos tem 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>As pistas da linha de biblioteca têm 1 célula; uma grade tem 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>As pistas da linha de biblioteca têm %n célula; uma grade tem 81.</numerusform>
            <numerusform>As pistas da linha de biblioteca têm %n células; uma grade tem 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>A linha de biblioteca elimina %1, que não é um trio de número, linha e coluna.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>A grade de candidatos tem 1 célula; uma grade tem 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>A grade de candidatos tem %n célula; uma grade tem 81.</numerusform>
            <numerusform>A grade de candidatos tem %n células; uma grade tem 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 tem %2 na linha %3, coluna %4, que não é nem um número nem uma célula vazia.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>A linha %1, campo %2, tem %3, que não é nem um número nem uma célula vazia.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>um caractere de controle</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>um byte que não é texto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 não tem nenhuma célula; um sudoku tem %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 tem 1 célula; um sudoku tem %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 tem %n célula; um sudoku tem %2.</numerusform>
            <numerusform>%1 tem %n células; um sudoku tem %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>A linha %1 não tem nenhum campo; uma linha tem %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>A linha %1 tem 1 campo; uma linha tem %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>A linha %1 tem %n campo; uma linha tem %2.</numerusform>
            <numerusform>A linha %1 tem %n campos; uma linha tem %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 não tem nenhuma linha; um sudoku tem %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 tem 1 linha; um sudoku tem %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 tem %n linha; um sudoku tem %2.</numerusform>
            <numerusform>%1 tem %n linhas; um sudoku tem %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>O %1 aparece %n vez na linha %2.</numerusform>
            <numerusform>O %1 aparece %n vezes na linha %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>O %1 aparece %n vez na coluna %2.</numerusform>
            <numerusform>O %1 aparece %n vezes na coluna %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>O %1 aparece %n vez no bloco %2.</numerusform>
            <numerusform>O %1 aparece %n vezes no bloco %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Imagem: uma grade de sudoku vazia</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Ajuda a resolver sudokus. Comece com ‘Fácil’.</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, versão %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Equipe do Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Desfazer  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Dicas  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Novo  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Sobre  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Desfazer</translation>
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
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Novidades e atualizações</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>A área de transferência</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>da área de transferência</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>O texto arrastado</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>do texto arrastado</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>O arquivo “%1”</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>do arquivo “%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>A imagem na área de transferência é maior que %1 MiB, grande demais para ser lida.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>A área de transferência contém um endereço da web. Salve a imagem primeiro e depois copie ou arraste o arquivo salvo.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>da imagem</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>“%1” é uma pasta, não um arquivo de sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>O arquivo “%1” não pode ser lido.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>O arquivo “%1” é maior que %2 MiB, grande demais para uma imagem.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>O arquivo “%1” é maior que %2 KiB, grande demais para um sudoku.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>O arquivo “%1” não é um arquivo de texto.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>A imagem arrastada é maior que %1 MiB, grande demais para ser lida.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>A imagem arrastada é um endereço da web. Salve a imagem primeiro e depois arraste o arquivo salvo.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – verde e rosa</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – laranja e roxo</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>O Zarvick poupa tempo ao resolver sudokus: ele cuida das anotações chatas para você se concentrar na lógica.  Ele não cria sudokus (exceto 3 embutidos para demonstrar o programa), então os sudokus são digitados à mão.  A melhor forma de aprender é experimentar!</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Para começar, clique no botão ‘Fácil’.</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Clicar num número pequeno o coloca na célula.  Repare como alguns números somem: só os números possíveis aparecem.  Se errar, clique de novo no número ou clique em ‘Desfazer’.</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Clicar com o botão direito num número pequeno o risca à mão.  Se errar, clique de novo com o botão direito.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>As dicas fazem o trabalho chato, e você se concentra na lógica:</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>‘Candidato único’ destaca os números que são o único candidato que resta numa célula.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>‘Lugar único’ destaca um número quando ele só tem um lugar numa linha, coluna ou bloco.  Por exemplo, se todos os 3 de uma linha forem eliminados menos um, esse 3 é destacado.  Só isso já poupa horas de trabalho chato.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Noções básicas  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Primeiros passos  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Avançado  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Imagem: o botão Fácil</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Imagem: um bloco com cinco números colocados; as células vazias mostram seus candidatos, os excluídos em amarelo</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Imagem: os botões de dicas</translation>
    </message>
</context>
</TS>
