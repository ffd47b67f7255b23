<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Clears the cell</source>
        <extracomment>What a cell&apos;s action does, as a screen reader may say; Orca speaks it.</extracomment>
        <translation>Vide la case</translation>
    </message>
    <message>
        <source>Enters %1 into the cell</source>
        <translation>Inscrit le %1 dans la case</translation>
    </message>
    <message>
        <source>Strikes %1 out, or restores it once struck</source>
        <translation>Barre le %1, ou le rétablit s’il est barré</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <extracomment>A cell&apos;s action: enter the digit %1.</extracomment>
        <translation>Inscrire %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Strike out %1</source>
        <translation>Barrer %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The grid&apos;s name, spoken by Orca when the focus enters it.</extracomment>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>empty, candidates %1</source>
        <translation>vide, candidats %1</translation>
    </message>
    <message>
        <source>empty, no candidates</source>
        <translation>vide, aucun candidat</translation>
    </message>
    <message>
        <source>, struck out %1</source>
        <extracomment>Added to a cell&apos;s reading after its candidates.</extracomment>
        <translation>, barrés %1</translation>
    </message>
    <message>
        <source>; %1 was excluded here by row %2, column %3</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there is excluded by a peer.</extracomment>
        <translation> ; le %1 était exclu ici par la ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>; %1 was struck out here</source>
        <extracomment>Added to a cell&apos;s reading when a digit entered there was struck out.</extracomment>
        <translation> ; le %1 était barré ici</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays struck out at row %2, column %3; Ctrl+%1 restores it</source>
        <translation>Annulé dans l’historique seulement : le %1 reste barré en ligne %2, colonne %3 ; Ctrl+%1 le rétablit</translation>
    </message>
    <message>
        <source>Undone in the log only: %1 stays restored at row %2, column %3; Ctrl+%1 strikes it out</source>
        <translation>Annulé dans l’historique seulement : le %1 reste rétabli en ligne %2, colonne %3 ; Ctrl+%1 le barre</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays struck out at row %2, column %3</source>
        <translation>Refait dans l’historique seulement : le %1 reste barré en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Redone in the log only: %1 stays restored at row %2, column %3</source>
        <translation>Refait dans l’historique seulement : le %1 reste rétabli en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à refaire</translation>
    </message>
    <message>
        <source>No cell is down to one candidate</source>
        <translation>Aucune case n’a plus qu’un candidat</translation>
    </message>
    <message>
        <source>No digit is down to one place in a row, column or block</source>
        <translation>Aucun chiffre n’a plus qu’une place dans une ligne, une colonne ou un bloc</translation>
    </message>
    <message>
        <source>Hints hidden</source>
        <translation>Indices masqués</translation>
    </message>
    <message numerus="yes">
        <source>Filter: %n cells have two candidates</source>
        <translation>
            <numerusform>Filtre : %n case a deux candidats</numerusform>
            <numerusform>Filtre : %n cases ont deux candidats</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter: 1 cell has two candidates</source>
        <translation>Filtre : 1 case a deux candidats</translation>
    </message>
    <message>
        <source>Filter: no cell has two candidates</source>
        <translation>Filtre : aucune case n’a deux candidats</translation>
    </message>
    <message>
        <source>Filter off</source>
        <translation>Filtre désactivé</translation>
    </message>
    <message>
        <source>%1 in row %2: %3</source>
        <extracomment>The filter&apos;s places of digit %1 around a cell: row, then column, then block.</extracomment>
        <translation>Le %1 en ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1: row %2 holds %1</source>
        <translation>%1 : la ligne %2 contient déjà le %1</translation>
    </message>
    <message>
        <source>in column %1: %2</source>
        <translation>en colonne %1 : %2</translation>
    </message>
    <message>
        <source>column %1 holds %2</source>
        <translation>la colonne %1 contient déjà le %2</translation>
    </message>
    <message>
        <source>in block %1: %2</source>
        <translation>dans le bloc %1 : %2</translation>
    </message>
    <message>
        <source>block %1 holds %2</source>
        <translation>le bloc %1 contient déjà le %2</translation>
    </message>
    <message>
        <source>Cells with two candidates in row %1: %2</source>
        <translation>Cases à deux candidats en ligne %1 : %2</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>colonnes %1 et %2</translation>
    </message>
    <message>
        <source>column %1 only</source>
        <translation>colonne %1 seulement</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <translation>lignes %1 et %2</translation>
    </message>
    <message>
        <source>row %1 only</source>
        <translation>ligne %1 seulement</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>%1 seulement</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nulle part</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1 ; %2 ; %3</translation>
    </message>
    <message>
        <source>No filter is on; Alt+1 to Alt+9 show where a digit can go</source>
        <translation>Aucun filtre actif ; Alt+1 à Alt+9 montrent où un chiffre peut aller</translation>
    </message>
    <message>
        <source>No cell chosen; the arrow keys choose one</source>
        <translation>Aucune case choisie ; les touches fléchées en choisissent une</translation>
    </message>
    <message>
        <source>No marked cell to the left</source>
        <translation>Aucune case marquée à gauche</translation>
    </message>
    <message>
        <source>No marked cell to the right</source>
        <translation>Aucune case marquée à droite</translation>
    </message>
    <message>
        <source>No marked cell above</source>
        <translation>Aucune case marquée au-dessus</translation>
    </message>
    <message>
        <source>No marked cell below</source>
        <translation>Aucune case marquée en dessous</translation>
    </message>
    <message>
        <source>Position copied with its candidates</source>
        <translation>Position copiée avec ses candidats</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates struck out</source>
        <translation>
            <numerusform>%n candidat barré</numerusform>
            <numerusform>%n candidats barrés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 candidate struck out</source>
        <translation>1 candidat barré</translation>
    </message>
    <message>
        <source>no candidates struck out</source>
        <translation>aucun candidat barré</translation>
    </message>
    <message>
        <source>%1 coloured green in row %2, column %3.</source>
        <extracomment>%1 is the digit a chain colour was laid on; it stands at row %2, column %3.</extracomment>
        <translation>%1 coloré en vert en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 coloured pink in row %2, column %3.</source>
        <translation>%1 coloré en rose en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 coloured orange in row %2, column %3.</source>
        <translation>%1 coloré en orange en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 coloured purple in row %2, column %3.</source>
        <translation>%1 coloré en violet en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>Colour removed.</source>
        <translation>Couleur retirée.</translation>
    </message>
    <message>
        <source>Colours cleared.</source>
        <translation>Couleurs effacées.</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>A candidate&apos;s colour in a cell&apos;s reading: %1 is the digit.</extracomment>
        <translation>%1 vert</translation>
    </message>
    <message>
        <source>%1 pink</source>
        <translation>%1 rose</translation>
    </message>
    <message>
        <source>%1 orange</source>
        <translation>%1 orange</translation>
    </message>
    <message>
        <source>%1 purple</source>
        <translation>%1 violet</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A cell&apos;s reading (%1) followed by the colours of its candidates (%2).</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Green: %1.</source>
        <extracomment>%1 lists where the colour stands (&quot;5 at row 3 column 2, 5 at row 7 column 2&quot;).</extracomment>
        <translation>Vert : %1.</translation>
    </message>
    <message>
        <source>Pink: %1.</source>
        <translation>Rose : %1.</translation>
    </message>
    <message>
        <source>Orange: %1.</source>
        <translation>Orange : %1.</translation>
    </message>
    <message>
        <source>Purple: %1.</source>
        <translation>Violet : %1.</translation>
    </message>
    <message>
        <source>No candidate is green.</source>
        <translation>Aucun candidat n’est vert.</translation>
    </message>
    <message>
        <source>No candidate is pink.</source>
        <translation>Aucun candidat n’est rose.</translation>
    </message>
    <message>
        <source>No candidate is orange.</source>
        <translation>Aucun candidat n’est orange.</translation>
    </message>
    <message>
        <source>No candidate is purple.</source>
        <translation>Aucun candidat n’est violet.</translation>
    </message>
    <message>
        <source>%1 at row %2 column %3</source>
        <extracomment>One candidate of a colour: digit %1 at row %2, column %3.</extracomment>
        <translation>%1 en ligne %2 colonne %3</translation>
    </message>
    <message>
        <source>Colours green and pink; Shift and a click lays green, Shift and a right click pink</source>
        <translation>Couleurs vert et rose ; Maj et un clic posent le vert, Maj et un clic droit le rose</translation>
    </message>
    <message>
        <source>Colours orange and purple; Shift and a click lays orange, Shift and a right click purple</source>
        <translation>Couleurs orange et violet ; Maj et un clic posent l’orange, Maj et un clic droit le violet</translation>
    </message>
    <message>
        <source>No colours chosen; A chooses green and pink, B orange and purple</source>
        <translation>Aucune couleur choisie ; A choisit vert et rose, B orange et violet</translation>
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
            <numerusform>Niveau Facile, %n chiffre donné</numerusform>
            <numerusform>Niveau Facile, %n chiffres donnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium puzzle, %n givens</source>
        <translation>
            <numerusform>Niveau Moyen, %n chiffre donné</numerusform>
            <numerusform>Niveau Moyen, %n chiffres donnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hard puzzle, %n givens</source>
        <translation>
            <numerusform>Niveau Difficile, %n chiffre donné</numerusform>
            <numerusform>Niveau Difficile, %n chiffres donnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Blank board, no givens</source>
        <translation>Plateau vide, aucun chiffre donné</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle from %1, %n givens</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;, &quot;the file “…”&quot;).</extracomment>
        <translation>
            <numerusform>Grille %1, %n chiffre donné</numerusform>
            <numerusform>Grille %1, %n chiffres donnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle from %1, 1 given</source>
        <translation>Grille %1, 1 chiffre donné</translation>
    </message>
    <message>
        <source>Puzzle from %1, no givens</source>
        <translation>Grille %1, aucun chiffre donné</translation>
    </message>
    <message numerus="yes">
        <source>Filter %1: %n cells can take %1</source>
        <extracomment>%1 is the digit; the count says how many cells can take it.</extracomment>
        <translation>
            <numerusform>Filtre %1 : %n case peut prendre le %1</numerusform>
            <numerusform>Filtre %1 : %n cases peuvent prendre le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter %1: 1 cell can take %1</source>
        <translation>Filtre %1 : 1 case peut prendre le %1</translation>
    </message>
    <message>
        <source>Filter %1: no cell can take %1</source>
        <translation>Filtre %1 : aucune case ne peut prendre le %1</translation>
    </message>
    <message numerus="yes">
        <source>Position from %1, %n digits, %2</source>
        <extracomment>%1 is where it came from (&quot;the clipboard&quot;), %2 how many candidates it struck out (&quot;5 candidates struck out&quot;).</extracomment>
        <translation>
            <numerusform>Position %1, %n chiffre, %2</numerusform>
            <numerusform>Position %1, %n chiffres, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Position from %1, 1 digit, %2</source>
        <translation>Position %1, 1 chiffre, %2</translation>
    </message>
    <message>
        <source>Position from %1, no digits, %2</source>
        <translation>Position %1, aucun chiffre, %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two hints: &quot;Row 1, column 2: 5; Row 4, column 7: 3&quot;.</extracomment>
        <translation> ; </translation>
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
        <translation>L’image reçue du jeu n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MiB.</source>
        <extracomment>%1 is the size in MiB of the largest picture the game reads.</extracomment>
        <translation>L’image dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The picture is larger than 50 megapixels.</source>
        <translation>L’image dépasse 50 mégapixels.</translation>
    </message>
    <message>
        <source>The data is not a picture in a format that can be read.</source>
        <translation>Les données ne sont pas une image dans un format lisible.</translation>
    </message>
    <message>
        <source>The picture needs more memory than the reader may use.</source>
        <translation>L’image demande plus de mémoire que le lecteur d’images ne peut en utiliser.</translation>
    </message>
    <message>
        <source>The grid is cut off at the top of the picture.</source>
        <translation>La grille est coupée en haut de l’image.</translation>
    </message>
    <message>
        <source>The grid is cut off at the right of the picture.</source>
        <translation>La grille est coupée à droite de l’image.</translation>
    </message>
    <message>
        <source>The grid is cut off at the bottom of the picture.</source>
        <translation>La grille est coupée en bas de l’image.</translation>
    </message>
    <message>
        <source>The grid is cut off at the left of the picture.</source>
        <translation>La grille est coupée à gauche de l’image.</translation>
    </message>
    <message>
        <source>The picture reader could not be started.</source>
        <translation>Le lecteur d’images n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its reader, zarvick-read-picture, is missing.</source>
        <translation>L’image ne peut pas être lue : son lecteur, zarvick-read-picture, est absent.</translation>
    </message>
    <message>
        <source>Reading the picture took too long and was given up.</source>
        <translation>La lecture de l’image a pris trop de temps et a été abandonnée.</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>The picture could not be read.</source>
        <translation>L’image n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Aucune grille de sudoku n’a été trouvée dans l’image.</translation>
    </message>
    <message>
        <source>No digit in the picture&apos;s grid could be read.</source>
        <translation>Aucun chiffre n’a pu être lu dans la grille de l’image.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cells of a list: &quot;%1 and %2&quot; before the last, &quot;%1, %2&quot; before the others.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 et %n autre case</numerusform>
            <numerusform>%1 et %n autres cases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read and is left empty.</source>
        <extracomment>%1 lists the cells (&quot;Row 2, column 5, row 3, column 1 and 4 other cells&quot;).</extracomment>
        <translation>Case illisible, laissée vide : %1.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left empty.</source>
        <translation>Cases illisibles, laissées vides : %1.</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>%1 has no candidate left.</source>
        <translation>%1 n’a plus aucun candidat.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>La case en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The candidate line holds a %1 where the %2 of %3 belongs.</source>
        <extracomment>%1 is the character found, %2 the candidate that belongs there, %3 the cell (&quot;row 4, column 6&quot;).</extracomment>
        <translation>La chaîne de candidats contient « %1 » là où doit figurer le %2 en %3.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The library line’s givens hold a “+” that marks no digit.</source>
        <translation>Les chiffres donnés de la ligne de bibliothèque contiennent un « + » qui ne marque aucun chiffre.</translation>
    </message>
    <message>
        <source>The library line’s givens hold %1, which is neither a digit nor an empty cell.</source>
        <translation>Les chiffres donnés de la ligne de bibliothèque contiennent %1, qui n’est ni un chiffre ni une case vide.</translation>
    </message>
    <message>
        <source>The candidate line holds 1 character; a candidate line has 729.</source>
        <translation>La chaîne de candidats compte 1 caractère ; une chaîne de candidats en a 729.</translation>
    </message>
    <message numerus="yes">
        <source>The candidate line holds %n characters; a candidate line has 729.</source>
        <translation>
            <numerusform>La chaîne de candidats compte %n caractère ; une chaîne de candidats en a 729.</numerusform>
            <numerusform>La chaîne de candidats compte %n caractères ; une chaîne de candidats en a 729.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line’s givens hold 1 cell; a grid has 81.</source>
        <translation>Les chiffres donnés de la ligne de bibliothèque occupent 1 case ; une grille en a 81.</translation>
    </message>
    <message numerus="yes">
        <source>The library line’s givens hold %n cells; a grid has 81.</source>
        <translation>
            <numerusform>Les chiffres donnés de la ligne de bibliothèque occupent %n case ; une grille en a 81.</numerusform>
            <numerusform>Les chiffres donnés de la ligne de bibliothèque occupent %n cases ; une grille en a 81.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library line deletes %1, which is not a digit, row and column triple.</source>
        <translation>La ligne de bibliothèque supprime %1, qui n’est pas un triplet chiffre, ligne, colonne.</translation>
    </message>
    <message>
        <source>The pencil-mark grid holds 1 cell; a grid has 81.</source>
        <translation>La grille de candidats compte 1 case ; une grille en a 81.</translation>
    </message>
    <message numerus="yes">
        <source>The pencil-mark grid holds %n cells; a grid has 81.</source>
        <translation>
            <numerusform>La grille de candidats compte %n case ; une grille en a 81.</numerusform>
            <numerusform>La grille de candidats compte %n cases ; une grille en a 81.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>%1 holds %2 in line %3, column %4, which is neither a digit nor an empty cell.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;).</extracomment>
        <translation>%1 contient %2 à la ligne %3, colonne %4 ; ce n’est ni un chiffre ni une case vide.</translation>
    </message>
    <message>
        <source>Row %1, field %2 holds %3, which is neither a digit nor an empty cell.</source>
        <translation>La ligne %1, champ %2, contient %3, qui n’est ni un chiffre ni une case vide.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>un octet qui n’est pas du texte</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character or a few quoted from the text, in the quotation marks of your language.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>%1 holds no cells, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 81.</extracomment>
        <translation>%1 ne contient aucune case ; une grille en a %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 cell, a puzzle has %2.</source>
        <translation>%1 contient 1 case ; une grille en a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n cells, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contient %n case ; une grille en a %2.</numerusform>
            <numerusform>%1 contient %n cases ; une grille en a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 holds no fields, a row has %2.</source>
        <extracomment>%2 is 9, the fields of a row.</extracomment>
        <translation>La ligne %1 ne contient aucun champ ; une ligne en a %2.</translation>
    </message>
    <message>
        <source>Row %1 holds 1 field, a row has %2.</source>
        <translation>La ligne %1 contient 1 champ ; une ligne en a %2.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1 holds %n fields, a row has %2.</source>
        <translation>
            <numerusform>La ligne %1 contient %n champ ; une ligne en a %2.</numerusform>
            <numerusform>La ligne %1 contient %n champs ; une ligne en a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no rows, a puzzle has %2.</source>
        <extracomment>%1 is where the text came from (&quot;The clipboard&quot;, &quot;The file …&quot;), %2 is 9.</extracomment>
        <translation>%1 ne contient aucune ligne ; une grille en a %2.</translation>
    </message>
    <message>
        <source>%1 holds 1 row, a puzzle has %2.</source>
        <translation>%1 contient 1 ligne ; une grille en a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n rows, a puzzle has %2.</source>
        <translation>
            <numerusform>%1 contient %n ligne ; une grille en a %2.</numerusform>
            <numerusform>%1 contient %n lignes ; une grille en a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in row %2.</source>
        <extracomment>%1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.</extracomment>
        <translation>
            <numerusform>Le %1 figure %n fois dans la ligne %2.</numerusform>
            <numerusform>Le %1 figure %n fois dans la ligne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in column %2.</source>
        <translation>
            <numerusform>Le %1 figure %n fois dans la colonne %2.</numerusform>
            <numerusform>Le %1 figure %n fois dans la colonne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The digit %1 stands %n times in block %2.</source>
        <translation>
            <numerusform>Le %1 figure %n fois dans le bloc %2.</numerusform>
            <numerusform>Le %1 figure %n fois dans le bloc %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Picture: an empty puzzle grid</source>
        <extracomment>Read by Orca for the program&apos;s picture.</extracomment>
        <translation>Image : une grille vide</translation>
    </message>
    <message>
        <source>Helps solve Sudoku puzzles. Click on &apos;Easy&apos; to begin.</source>
        <extracomment>Two lines of 136 px in 11 px type; &apos;Easy&apos; names the button.</extracomment>
        <translation>Aide aux sudokus. Commencez par « Facile ».</translation>
    </message>
    <message>
        <source>Zarvick, Version %1</source>
        <extracomment>One line of 88 px in 11 px type; %1 is the version.</extracomment>
        <translation>Zarvick, version %1</translation>
    </message>
    <message>
        <source>(c) 2026 The Zarvick developers</source>
        <extracomment>The copyright line, in About and the main window&apos;s title; 122 px in About.</extracomment>
        <translation>(c) 2026 Les auteurs de Zarvick</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clean</source>
        <extracomment>A button that is never shown.</extracomment>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Zarvick V%1 %2</source>
        <extracomment>The main window&apos;s title: %1 the version, %2 the copyright line.</extracomment>
        <translation>Zarvick V%1 %2</translation>
    </message>
    <message>
        <source>  Undo  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Annuler  </translation>
    </message>
    <message>
        <source>  Hints  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  Indices  </translation>
    </message>
    <message>
        <source>  New  </source>
        <extracomment>Group title of the puzzles to start, 121 px in bold 16 px.</extracomment>
        <translation>  Nouveau  </translation>
    </message>
    <message>
        <source>  About  </source>
        <extracomment>Group title, 121 px in bold 16 px.</extracomment>
        <translation>  À propos  </translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button, 65 px, one line.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check for Stragglers</source>
        <extracomment>Button, 105 px, one line: shows the cells down to one candidate. Help quotes it.</extracomment>
        <translation>Singletons nus</translation>
    </message>
    <message>
        <source>Check for Remaining</source>
        <extracomment>Button, 105 px, one line: shows the digits down to one place in a unit. Help quotes it.</extracomment>
        <translation>Singletons cachés</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Button, 65 px, one line: an empty board.</extracomment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Button, 65 px, one line: the easy built-in puzzle. Help quotes it.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>Button, 65 px, one line: the medium built-in puzzle.</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Button, 65 px, one line: the hard built-in puzzle.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button, 65 px, one line: opens the About window.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check for News and Upgrades</source>
        <extracomment>Button, 105 px less its 16 px picture, two lines of 11 px.</extracomment>
        <translation>Nouveautés et mises à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button, 65 px, one line: opens the Help window.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Le presse-papiers</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot; and &quot;Position from %1, %2, %3&quot;.</extracomment>
        <translation>du presse-papiers</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Le texte déposé</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>du texte déposé</translation>
    </message>
    <message>
        <source>The file “%1”</source>
        <extracomment>%1 is the file&apos;s name; the subject of a sentence saying why it holds no puzzle.</extracomment>
        <translation>Le fichier « %1 »</translation>
    </message>
    <message>
        <source>the file “%1”</source>
        <translation>du fichier « %1 »</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MiB, too large to read.</source>
        <translation>L’image du presse-papiers dépasse %1 Mio, elle est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>The clipboard holds a web address. Save the picture first, then copy or drop the saved file.</source>
        <translation>Le presse-papiers contient une adresse web. Enregistrez d’abord l’image, puis copiez ou déposez le fichier enregistré.</translation>
    </message>
    <message>
        <source>the picture</source>
        <extracomment>Said in &quot;Puzzle from %1, %2&quot;.</extracomment>
        <translation>de l’image</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a puzzle file.</source>
        <extracomment>%1 is the dropped folder&apos;s name.</extracomment>
        <translation>« %1 » est un dossier, pas un fichier de grille.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Le fichier « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large for a picture.</source>
        <translation>Le fichier « %1 » dépasse %2 Mio, il est trop gros pour une image.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 KiB, too large for a puzzle.</source>
        <translation>Le fichier « %1 » dépasse %2 Kio, il est trop gros pour une grille.</translation>
    </message>
    <message>
        <source>The file “%1” is not a text file.</source>
        <translation>Le fichier « %1 » n’est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The dropped picture is larger than %1 MiB, too large to read.</source>
        <translation>L’image déposée dépasse %1 Mio, elle est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>The dropped picture is a web address. Save the picture first, then drop the saved file.</source>
        <translation>L’image déposée est une adresse web. Enregistrez d’abord l’image, puis déposez le fichier enregistré.</translation>
    </message>
    <message>
        <source> – green and pink</source>
        <extracomment>Added to the window&apos;s title while the colours green and pink are chosen.</extracomment>
        <translation> – vert et rose</translation>
    </message>
    <message>
        <source> – orange and purple</source>
        <extracomment>Added to the window&apos;s title while the colours orange and purple are chosen.</extracomment>
        <translation> – orange et violet</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing the puzzles to allow you to concentrate on the logic and problem solving.  It does not create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must be entered manually.  The best way to learn to use the program is to dive in and try it out!</source>
        <translation>Zarvick fait gagner du temps dans la résolution des sudokus : il se charge du travail fastidieux pour que vous puissiez vous concentrer sur la logique.  Il ne crée pas de grilles (sauf 3 grilles intégrées pour la démonstration) ; les grilles se saisissent à la main.  Le mieux pour apprendre, c’est de se lancer et d’essayer !</translation>
    </message>
    <message>
        <source>1) To start, click on the &apos;Easy&apos; button.</source>
        <translation>1) Pour commencer, cliquez sur « Facile ».</translation>
    </message>
    <message>
        <source>2) Clicking on a small number will enter it into the box.  Notice how some numbers are eliminated.  Only viable numbers are displayed. Click the number again if you made a mistake, or click &apos;Undo&apos;.</source>
        <translation>2) Un clic sur un petit chiffre l’inscrit dans la case.  D’autres chiffres disparaissent alors : seuls les chiffres possibles restent affichés.  En cas d’erreur, cliquez à nouveau sur le chiffre ou sur « Annuler ».</translation>
    </message>
    <message>
        <source>3) Right-clicking a small number manually eliminates it.  Right-click again if you made a mistake.</source>
        <translation>3) Un clic droit sur un petit chiffre le barre à la main.  Un nouveau clic droit le rétablit.</translation>
    </message>
    <message>
        <source>Hints will help do the tedious work, so you can concentrate on the logic:</source>
        <translation>Les indices font le travail fastidieux ; à vous la logique :</translation>
    </message>
    <message>
        <source>&apos;Check for Stragglers&apos; will highlight the single digits that are the only remaining choice to a box.</source>
        <translation>« Singletons nus » met en évidence les chiffres qui sont le seul candidat de leur case.</translation>
    </message>
    <message>
        <source>&apos;Check for Remaining&apos; will highlight a number if it is the only remaining choice.  For example, if all of the 3&apos;s in a row are eliminated, except for one, then it will highlight this 3. This feature alone saves hours of tedious work.</source>
        <translation>« Singletons cachés » met en évidence un chiffre qui n’a plus qu’une place dans une ligne, une colonne ou un bloc.  Si par exemple tous les 3 d’une ligne sont éliminés sauf un, ce 3 est mis en évidence.  Cela seul fait gagner des heures.</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>  Basics  </source>
        <extracomment>A group title of Help, kept with two spaces on either side.</extracomment>
        <translation>  Les bases  </translation>
    </message>
    <message>
        <source>  Starting Out  </source>
        <translation>  Premiers pas  </translation>
    </message>
    <message>
        <source>  Advanced  </source>
        <translation>  Pour aller plus loin  </translation>
    </message>
    <message>
        <source>Picture: the Easy button</source>
        <translation>Image : le bouton Facile</translation>
    </message>
    <message>
        <source>Picture: a block with five digits entered; the empty cells show their candidates, the excluded ones in yellow</source>
        <translation>Image : un bloc avec cinq chiffres inscrits ; les cases vides montrent leurs candidats, les exclus en jaune</translation>
    </message>
    <message>
        <source>Picture: the Hints buttons</source>
        <translation>Image : les boutons d’indices</translation>
    </message>
</context>
</TS>
