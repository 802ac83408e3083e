<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>glimbo::ArchivedPack</name>
    <message>
        <source>%1 can&apos;t be installed: %2.
Nothing was installed.</source>
        <translation>Impossible d&apos;installer %1 : %2.
Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>no folder to unpack it in can be made in %1: %2</source>
        <translation>impossible de créer dans %1 un dossier où la décompresser : %2</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>it can&apos;t be opened: %1</source>
        <translation>l&apos;archive ne s&apos;ouvre pas : %1</translation>
    </message>
    <message>
        <source>%1 holds files that are not the pack&apos;s list file, levels or pictures; they are not installed:
%2</source>
        <translation>%1 contient des fichiers qui ne sont ni le fichier liste du pack, ni des niveaux, ni des images ; ils ne sont pas installés :
%2</translation>
    </message>
</context>
<context>
    <name>glimbo::CheatWindow</name>
    <message>
        <source>Cheat</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorActions</name>
    <message>
        <source>paint 1 cell</source>
        <translation>peindre 1 case</translation>
    </message>
    <message numerus="yes">
        <source>paint %n cells</source>
        <translation>
            <numerusform>peindre %n case</numerusform>
            <numerusform>peindre %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>New</source>
        <translation>nouveau niveau</translation>
    </message>
    <message>
        <source>load</source>
        <translation>charger</translation>
    </message>
    <message>
        <source>load %1</source>
        <translation>charger %1</translation>
    </message>
    <message>
        <source>border picture</source>
        <translation>image de bordure</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>objets aléatoires</translation>
    </message>
    <message>
        <source>edit border path</source>
        <translation>modifier le chemin de l&apos;image de bordure</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jouer</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorCommands</name>
    <message>
        <source>The level could not be saved as %1.
%2</source>
        <translation>Le niveau n&apos;a pas pu être enregistré sous %1.
%2</translation>
    </message>
    <message>
        <source>The border picture %1 can&apos;t be read: the border stays as it was, the level names the picture all the same.</source>
        <translation>L&apos;image de bordure %1 est illisible : la bordure reste telle qu&apos;elle était, mais le niveau garde le nom de cette image.</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorPanel</name>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Click on an image to select</source>
        <translation>Cliquez sur l&apos;image voulue</translation>
    </message>
    <message>
        <source>Border picture:</source>
        <translation>Image de bordure :</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
</context>
<context>
    <name>glimbo::FileChoosers</name>
    <message numerus="yes">
        <source>More than %n files were chosen at once: a choice takes at most %n, and the first of them is the one opened. Nothing was opened.</source>
        <translation>
            <numerusform>Plus de %n fichier choisi à la fois : un choix en compte %n au plus, et c&apos;est le premier qui est ouvert. Rien n&apos;a été ouvert.</numerusform>
            <numerusform>Plus de %n fichiers choisis à la fois : un choix en compte %n au plus, et c&apos;est le premier qui est ouvert. Rien n&apos;a été ouvert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level Files (*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Fichiers de niveau (*.lev)</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Ouvrir un niveau</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Fichiers d&apos;image</translation>
    </message>
    <message>
        <source>Open Border Picture</source>
        <translation>Ouvrir une image de bordure</translation>
    </message>
    <message>
        <source>Level Files(*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Fichiers de niveau (*.lev)</translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation>Enregistrer le niveau</translation>
    </message>
    <message>
        <source>Game Packs and Archives</source>
        <translation>Packs de jeu et archives</translation>
    </message>
    <message>
        <source>Game Pack Files (*.pak)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Fichiers de pack de jeu (*.pak)</translation>
    </message>
    <message>
        <source>Game Pack Archives</source>
        <translation>Archives de pack de jeu</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Installer un pack de jeu</translation>
    </message>
</context>
<context>
    <name>glimbo::GuideWindow</name>
    <message>
        <source>The guide to making game packs should be here:
%1

but it can&apos;t be read: %2</source>
        <translation>Le guide pour créer des packs de jeu devrait se trouver ici :
%1

mais il est illisible : %2</translation>
    </message>
</context>
<context>
    <name>glimbo::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>In Status Panel</source>
        <translation>Dans le panneau</translation>
    </message>
    <message>
        <source>In Game</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>means health in percent. max is %1, if it goes below 0 you lose 1 life.</source>
        <translation>indique la santé en pour cent. Au plus %1 ; sous 0, vous perdez 1 vie.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n health points</source>
        <translation>
            <numerusform>donne %n point de santé</numerusform>
            <numerusform>donne %n points de santé</numerusform>
        </translation>
    </message>
    <message>
        <source>means ammo. If the the checkmark isn&apos;t visible, then you must get a pistol first.</source>
        <translation>indique les munitions. Sans coche, prenez d&apos;abord un pistolet.</translation>
    </message>
    <message>
        <source>means you got the pistol</source>
        <translation>donne le pistolet</translation>
    </message>
    <message>
        <source>means lives. If it reaches 0 then you are dead.</source>
        <translation>indique les vies. À 0, vous êtes mort.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %nlife</source>
        <translation>
            <numerusform>donne %n vie</numerusform>
            <numerusform>donne %n vies</numerusform>
        </translation>
    </message>
    <message>
        <source>means how much grenades do you have.</source>
        <translation>indique combien de grenades vous avez.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %ngrenade</source>
        <translation>
            <numerusform>donne %n grenade</numerusform>
            <numerusform>donne %n grenades</numerusform>
        </translation>
    </message>
    <message>
        <source>means special power.</source>
        <translation>indique le pouvoir spécial.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n special power</source>
        <translation>
            <numerusform>donne %n pouvoir spécial</numerusform>
            <numerusform>donne %n pouvoirs spéciaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you get %n ammo</source>
        <translation>
            <numerusform>donne %n munition</numerusform>
            <numerusform>donne %n munitions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you lose %n health points</source>
        <translation>
            <numerusform>fait perdre %n point de santé</numerusform>
            <numerusform>fait perdre %n points de santé</numerusform>
        </translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Touches :</translation>
    </message>
    <message>
        <source>Up Key: move up</source>
        <translation>Flèche haut : monter</translation>
    </message>
    <message>
        <source>Down Key: move down</source>
        <translation>Flèche bas : descendre</translation>
    </message>
    <message>
        <source>Left Key: move left</source>
        <translation>Flèche gauche : aller à gauche</translation>
    </message>
    <message>
        <source>Right Key: move right</source>
        <translation>Flèche droite : aller à droite</translation>
    </message>
    <message>
        <source>Ctrl Key: shoot bullet</source>
        <extracomment>Ctrl is the key&apos;s name: keep it</extracomment>
        <translation>Touche Ctrl : tirer une balle</translation>
    </message>
    <message>
        <source>Shift Key: shoot grenade</source>
        <extracomment>Shift is the key&apos;s name: keep it</extracomment>
        <translation>Touche Shift : lancer une grenade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>glimbo::LevelFile</name>
    <message>
        <source>The level was loaded.</source>
        <translation>Le niveau est chargé.</translation>
    </message>
    <message>
        <source>The file can&apos;t be opened.</source>
        <translation>Le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last cell of the board.</source>
        <translation>Le fichier est tronqué : il s&apos;arrête avant la dernière case du plateau.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the border picture line.</source>
        <translation>Le fichier est tronqué : il s&apos;arrête avant la ligne de l&apos;image de bordure.</translation>
    </message>
    <message>
        <source>The level has no player.</source>
        <translation>Le niveau n&apos;a pas de joueur.</translation>
    </message>
</context>
<context>
    <name>glimbo::MainWindow</name>
    <message>
        <source>Do not play with the edited level(or at least don&apos;t enter the door),just edit and save it, becouse you can&apos;t advance to the next level and the program will crash!</source>
        <translation>Ne jouez pas avec le niveau que vous modifiez (ou du moins, n&apos;entrez pas dans la porte) : modifiez-le et enregistrez-le, c&apos;est tout, car vous ne pourrez pas passer au niveau suivant et le programme plantera !</translation>
    </message>
    <message>
        <source>Compile the made level(s) into game pack(s) and then you can play. For information on making game packs, please refer gamepack.txt.</source>
        <translation>Réunissez les niveaux créés en un ou plusieurs packs de jeu, et vous pourrez y jouer. Pour savoir comment créer un pack de jeu, lisez gamepack.txt.</translation>
    </message>
    <message>
        <source>Glimbo like Game</source>
        <translation>Glimbo like Game</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Mode jeu</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Installer un pack de jeu</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>Objets aléatoires</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>glimbo::NewGameMenu</name>
    <message>
        <source>Game Pack</source>
        <translation>Pack de jeu</translation>
    </message>
    <message>
        <source>Select a Game Pack</source>
        <translation>Choisir un pack de jeu</translation>
    </message>
</context>
<context>
    <name>glimbo::PackArchive</name>
    <message>
        <source>the entry %1</source>
        <translation>l&apos;entrée %1</translation>
    </message>
    <message>
        <source>%1 has a control character in its name</source>
        <translation>%1 a un caractère de contrôle dans son nom</translation>
    </message>
    <message>
        <source>%1 has an absolute path</source>
        <translation>%1 a un chemin absolu</translation>
    </message>
    <message>
        <source>%1 has &quot;..&quot; in its path</source>
        <translation>%1 a « .. » dans son chemin</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a name longer than %n bytes</source>
        <translation>
            <numerusform>%1 a un nom de plus de %n octet</numerusform>
            <numerusform>%1 a un nom de plus de %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>the entries %1 and %2 differ only in case</source>
        <translation>les entrées %1 et %2 ne diffèrent que par la casse</translation>
    </message>
    <message>
        <source>%1 is both a file and a folder</source>
        <translation>%1 est à la fois un fichier et un dossier</translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation>%1 y figure deux fois</translation>
    </message>
    <message>
        <source>it can&apos;t be read: out of memory</source>
        <translation>l&apos;archive est illisible : mémoire insuffisante</translation>
    </message>
    <message>
        <source>it can&apos;t be read: this build of libarchive lacks zip, tar, gzip, xz or bzip2</source>
        <translation>l&apos;archive est illisible : cette version de libarchive ne sait lire ni zip, ni tar, ni gzip, ni xz, ni bzip2</translation>
    </message>
    <message>
        <source>it can&apos;t be read again: %1</source>
        <translation>l&apos;archive ne peut pas être relue : %1</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>une erreur inconnue</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): %1</source>
        <translation>ce n&apos;est pas une archive lisible (elle est abîmée, tronquée ou d&apos;un autre type) : %1</translation>
    </message>
    <message>
        <source>it is broken or cut short %1: %2</source>
        <extracomment>%1 says where: &quot;at the entry ...&quot;, &quot;before its first entry&quot;, &quot;after the entry ...&quot;</extracomment>
        <translation>l&apos;archive est abîmée ou tronquée %1 : %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>l&apos;archive a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>its entry number %1 has a name that is not UTF-8 (another encoding)</source>
        <translation>son entrée numéro %1 a un nom qui n&apos;est pas en UTF-8 (autre encodage)</translation>
    </message>
    <message>
        <source>%1 has a name that is not UTF-8 (another encoding)</source>
        <translation>%1 a un nom qui n&apos;est pas en UTF-8 (autre encodage)</translation>
    </message>
    <message>
        <source>%1 is a hard link</source>
        <translation>%1 est un lien physique</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is a device</source>
        <translation>%1 est un périphérique</translation>
    </message>
    <message>
        <source>%1 is a FIFO</source>
        <translation>%1 est un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 est un socket</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 n&apos;est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>%1 takes the archive past %2 MiB unpacked</source>
        <translation>avec %1, l&apos;archive décompressée dépasse %2 Mio</translation>
    </message>
    <message>
        <source>%1 can&apos;t be unpacked to %2: %3</source>
        <translation>impossible de décompresser %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>l&apos;archive est vide</translation>
    </message>
    <message>
        <source>before its first entry</source>
        <translation>avant sa première entrée</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>après %1</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): its zip directory can&apos;t be found</source>
        <translation>ce n&apos;est pas une archive lisible (elle est abîmée, tronquée ou d&apos;un autre type) : son répertoire zip est introuvable</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>it holds no list file (.pak)</source>
        <translation>l&apos;archive ne contient aucun fichier liste (.pak)</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n list files, %1%2, where a pack has one</source>
        <translation>
            <numerusform>l&apos;archive contient %n fichier liste, %1%2, alors qu&apos;un pack n&apos;en a qu&apos;un</numerusform>
            <numerusform>l&apos;archive contient %n fichiers liste, %1%2, alors qu&apos;un pack n&apos;en a qu&apos;un</numerusform>
        </translation>
    </message>
    <message>
        <source>its list file %1 is more than one folder deep; it belongs at the archive&apos;s top or in one folder</source>
        <translation>son fichier liste %1 est à plus d&apos;un dossier de profondeur ; sa place est à la racine de l&apos;archive ou dans un seul dossier</translation>
    </message>
    <message>
        <source>its directory is broken at its entry number %1</source>
        <translation>le répertoire du zip est abîmé à son entrée numéro %1</translation>
    </message>
    <message>
        <source>%1 is not where the zip&apos;s directory says</source>
        <translation>%1 n&apos;est pas là où l&apos;indique le répertoire du zip</translation>
    </message>
    <message>
        <source>%1 is called %2 where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 s&apos;appelle %2 là où se trouvent ses données : le répertoire du zip et ses entrées ne concordent pas</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 est chiffrée</translation>
    </message>
    <message>
        <source>%1 is packed another way where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 est compressée autrement là où se trouvent ses données : le répertoire du zip et ses entrées ne concordent pas</translation>
    </message>
    <message>
        <source>%1 uses a compression method the game cannot read</source>
        <translation>%1 utilise une méthode de compression que le jeu ne sait pas lire</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 chevauche %2</translation>
    </message>
    <message>
        <source>%1 runs into the zip&apos;s directory</source>
        <translation>%1 empiète sur le répertoire du zip</translation>
    </message>
    <message>
        <source>it is one part of a zip split into several</source>
        <translation>ce n&apos;est qu&apos;une partie d&apos;un zip découpé en plusieurs</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n entries</source>
        <translation>
            <numerusform>l&apos;archive contient plus de %n entrée</numerusform>
            <numerusform>l&apos;archive contient plus de %n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>its directory is larger than %1 MiB</source>
        <translation>le répertoire du zip dépasse %1 Mio</translation>
    </message>
    <message>
        <source>its directory is not where the zip&apos;s end says</source>
        <translation>le répertoire du zip n&apos;est pas là où l&apos;indique la fin du zip</translation>
    </message>
    <message>
        <source>its directory can&apos;t be read: %1</source>
        <translation>le répertoire du zip est illisible : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a path longer than %n bytes</source>
        <translation>
            <numerusform>%1 a un chemin de plus de %n octet</numerusform>
            <numerusform>%1 a un chemin de plus de %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has a path of more than %n parts</source>
        <translation>
            <numerusform>%1 a un chemin de plus de %n élément</numerusform>
            <numerusform>%1 a un chemin de plus de %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unpacks to more than %n times its packed size</source>
        <translation>
            <numerusform>%1 se décompresse à plus de %n fois sa taille compressée</numerusform>
            <numerusform>%1 se décompresse à plus de %n fois sa taille compressée</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimbo::PackInstaller</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Its list names no level.</source>
        <translation>Sa liste ne cite aucun niveau.</translation>
    </message>
    <message numerus="yes">
        <source>Its first %n levels, which the New Game menu lists: %1; its list names more.</source>
        <translation>
            <numerusform>Son premier niveau (%n), que liste le menu Nouvelle partie : %1 ; sa liste en cite d&apos;autres.</numerusform>
            <numerusform>Ses %n premiers niveaux, que liste le menu Nouvelle partie : %1 ; sa liste en cite d&apos;autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its level: %1.</source>
        <translation>Son niveau : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n levels: %1.</source>
        <translation>
            <numerusform>Son %n niveau : %1.</numerusform>
            <numerusform>Ses %n niveaux : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list names %1 as level %2, but there is no Level%2.lev: the pack ends before it.</source>
        <translation>La liste cite %1 comme niveau %2, mais il n&apos;y a pas de Level%2.lev : le pack s&apos;arrête avant.</translation>
    </message>
    <message numerus="yes">
        <source>The list names %n more levels from level %1 on (%2), but there is no Level%1.lev: the pack ends before them.</source>
        <translation>
            <numerusform>La liste cite encore %n niveau à partir du niveau %1 (%2), mais il n&apos;y a pas de Level%1.lev : le pack s&apos;arrête avant.</numerusform>
            <numerusform>La liste cite encore %n niveaux à partir du niveau %1 (%2), mais il n&apos;y a pas de Level%1.lev : le pack s&apos;arrête avant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot copy %1: a folder of that name is in the way.</source>
        <translation>Impossible de copier %1 : un dossier du même nom occupe la place.</translation>
    </message>
    <message>
        <source>Cannot copy %1: the file it would replace is read-only.</source>
        <translation>Impossible de copier %1 : le fichier qu&apos;il remplacerait est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2:
%3</source>
        <translation>Impossible de copier %1 dans %2 :
%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: a game pack is installed from its list file, whose name ends in &quot;.pak&quot;, or from an archive of its folder.</source>
        <translation>Impossible d&apos;installer « %1 » : un pack de jeu s&apos;installe à partir de son fichier liste, dont le nom finit par « .pak », ou d&apos;une archive de son dossier.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier du même nom occupe la place</translation>
    </message>
    <message>
        <source>The game pack &quot;%1&quot; is installed in %2.</source>
        <translation>Le pack de jeu « %1 » est installé dans %2.</translation>
    </message>
    <message>
        <source>Kept as they were, as you chose: %1.</source>
        <translation>Laissés tels quels, comme vous l&apos;avez choisi : %1.</translation>
    </message>
    <message>
        <source>The New Game menu lists it from the next start of the game.</source>
        <translation>Le menu Nouvelle partie l&apos;affichera au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: %2.</source>
        <translation>Impossible d&apos;installer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1: there is no such file.</source>
        <translation>Impossible de copier %1 : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot put the game pack &quot;%1&quot; in place in %2:
%3</source>
        <translation>Impossible de mettre en place le pack de jeu « %1 » dans %2 :
%3</translation>
    </message>
    <message>
        <source>a game pack&apos;s list file has a name that ends in &quot;.pak&quot;</source>
        <translation>le nom du fichier liste d&apos;un pack de jeu finit par « .pak »</translation>
    </message>
    <message>
        <source>its name doesn&apos;t make a game pack name</source>
        <translation>son nom ne peut pas servir de nom de pack de jeu</translation>
    </message>
    <message>
        <source>a pack whose name starts with &quot;.&quot; would be hidden from the New Game menu</source>
        <translation>un pack dont le nom commence par « . » n&apos;apparaîtrait pas dans le menu Nouvelle partie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of the game&apos;s own files</source>
        <translation>« %1 » est le nom d&apos;un des fichiers du jeu lui-même</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayRules</name>
    <message>
        <source>You lost a life</source>
        <translation>Vous perdez une vie</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayerMoves</name>
    <message>
        <source>You don&apos;t have ammo</source>
        <translation>Vous n&apos;avez pas de munitions</translation>
    </message>
    <message>
        <source>You don&apos;t have a pistol</source>
        <translation>Vous n&apos;avez pas de pistolet</translation>
    </message>
    <message>
        <source>You don&apos;t have grenade</source>
        <translation>Vous n&apos;avez pas de grenade</translation>
    </message>
    <message>
        <source>,but you must get a pistol to fire.</source>
        <translation>, mais il faut un pistolet pour tirer.</translation>
    </message>
    <message>
        <source>You got a pistol</source>
        <translation>Vous ramassez un pistolet</translation>
    </message>
    <message>
        <source>,but you don&apos;t have ammo to fire.</source>
        <translation>, mais pas de munitions pour tirer.</translation>
    </message>
    <message>
        <source>You got magical powers</source>
        <translation>Vous gagnez des pouvoirs magiques</translation>
    </message>
    <message>
        <source>You got a grenade</source>
        <translation>Vous ramassez une grenade</translation>
    </message>
    <message>
        <source>You got one live</source>
        <translation>Vous gagnez une vie</translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health points</source>
        <translation>
            <numerusform>Vous perdez %n point de santé</numerusform>
            <numerusform>Vous perdez %n points de santé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n ammo</source>
        <translation>
            <numerusform>Vous ramassez %n munition</numerusform>
            <numerusform>Vous ramassez %n munitions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n health points</source>
        <translation>
            <numerusform>Vous gagnez %n point de santé</numerusform>
            <numerusform>Vous gagnez %n points de santé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You didn&apos;t get full %n health points, because the max is %1</source>
        <translation>
            <numerusform>Pas tout le point de santé (%n) : le maximum est %1</numerusform>
            <numerusform>Pas tous les %n points de santé : le maximum est %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimbo::Progression</name>
    <message>
        <source>You won!!!</source>
        <translation>Vous avez gagné !!!</translation>
    </message>
    <message>
        <source>Level can&apos;t be loaded</source>
        <translation>Impossible de charger le niveau</translation>
    </message>
    <message>
        <source>Level %1 of the game pack &quot;%2&quot; can&apos;t be played.
%3

%4</source>
        <translation>Le niveau %1 du pack de jeu « %2 » ne peut pas être joué.
%3

%4</translation>
    </message>
    <message>
        <source>You are dead!</source>
        <translation>Vous êtes mort !</translation>
    </message>
</context>
<context>
    <name>glimbo::QtFileDialogBackend</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ce fichier n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
</context>
<context>
    <name>glimbo::QtPrompter</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.

Would you like to replace the existing file?</source>
        <translation>Ce dossier contient déjà un fichier nommé « %1 ».

Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Save the level before closing?</source>
        <translation>Enregistrer le niveau avant de fermer ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>glimbo::SaveVerdict</name>
    <message>
        <source>Saved: it can be won in 1 action</source>
        <translation>Enregistré : gagnable en 1 action</translation>
    </message>
    <message numerus="yes">
        <source>Saved: it can be won in %n actions</source>
        <translation>
            <numerusform>Enregistré : gagnable en %n action</numerusform>
            <numerusform>Enregistré : gagnable en %n actions</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved; not decided</source>
        <translation>Enregistré ; gagnable ? on ne sait pas</translation>
    </message>
    <message>
        <source>the level does not load</source>
        <translation>le niveau ne se charge pas</translation>
    </message>
    <message>
        <source>no door</source>
        <translation>aucune porte</translation>
    </message>
    <message>
        <source>the player is walled in</source>
        <translation>le joueur est emmuré</translation>
    </message>
    <message>
        <source>every way to a door costs the last life</source>
        <translation>toute porte coûte la dernière vie</translation>
    </message>
    <message>
        <source>walled in, or the lives run out</source>
        <translation>emmuré, ou plus de vies</translation>
    </message>
    <message>
        <source>the door is walled in</source>
        <translation>la porte est emmurée</translation>
    </message>
    <message>
        <source>Saved, but it cannot be won: %1</source>
        <translation>Enregistré, mais pas gagnable : %1</translation>
    </message>
</context>
<context>
    <name>glimbo::SplashWindow</name>
    <message>
        <source>&apos;* Please leave a comment and rate the game if you feel so *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* Laissez un commentaire et notez le jeu, si ça vous dit  *</translation>
    </message>
    <message>
        <source>&apos;* HAVE FUN WITH THIS GREAT GAME! (OK, it&apos;s not that great *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* AMUSEZ-VOUS BIEN AVEC CE SUPER JEU ! (Bon, pas si super *</translation>
    </message>
    <message>
        <source>&apos;* but it&apos;s not bad either)                                *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* mais pas mal non plus)                                  *</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>glimbo::StagedInstall</name>
    <message>
        <source>%1 can&apos;t be moved to %2: %3</source>
        <translation>impossible de déplacer %1 vers %2 : %3</translation>
    </message>
    <message>
        <source>%1 can&apos;t be kept: %2</source>
        <translation>impossible de conserver %1 : %2</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be locked: %2</source>
        <translation>impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>glimbo::StatusPanel</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>glimbo::TileName</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation>Munitions</translation>
    </message>
    <message>
        <source>Pistol</source>
        <translation>Pistolet</translation>
    </message>
    <message>
        <source>Remains</source>
        <translation>Restes</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Grenade</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Blast</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Piège</translation>
    </message>
</context>
</TS>
