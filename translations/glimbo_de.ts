<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>glimbo::ArchivedPack</name>
    <message>
        <source>%1 can&apos;t be installed: %2.
Nothing was installed.</source>
        <translation>%1 kann nicht installiert werden: %2.
Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>no folder to unpack it in can be made in %1: %2</source>
        <translation>in %1 lässt sich kein Ordner zum Entpacken anlegen: %2</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>it can&apos;t be opened: %1</source>
        <translation>es lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>%1 holds files that are not the pack&apos;s list file, levels or pictures; they are not installed:
%2</source>
        <translation>%1 enthält Dateien, die weder die Listendatei des Spielpakets noch Level oder Bilder sind; sie werden nicht installiert:
%2</translation>
    </message>
</context>
<context>
    <name>glimbo::CheatWindow</name>
    <message>
        <source>Cheat</source>
        <translation>Cheat</translation>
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
        <translation>1 Feld malen</translation>
    </message>
    <message numerus="yes">
        <source>paint %n cells</source>
        <translation>
            <numerusform>%n Feld malen</numerusform>
            <numerusform>%n Felder malen</numerusform>
        </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>load %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>border picture</source>
        <translation>Randbild</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>Zufallsobjekte</translation>
    </message>
    <message>
        <source>edit border path</source>
        <translation>Randbildpfad ändern</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorCommands</name>
    <message>
        <source>The level could not be saved as %1.
%2</source>
        <translation>Das Level konnte nicht als %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The border picture %1 can&apos;t be read: the border stays as it was, the level names the picture all the same.</source>
        <translation>Das Randbild %1 lässt sich nicht lesen: Der Rand bleibt, wie er war, aber das Level nennt das Bild trotzdem.</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorPanel</name>
    <message>
        <source>Edit Mode</source>
        <translation>Editormodus</translation>
    </message>
    <message>
        <source>Click on an image to select</source>
        <translation>Zum Wählen ein Bild anklicken</translation>
    </message>
    <message>
        <source>Border picture:</source>
        <translation>Randbild:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
</context>
<context>
    <name>glimbo::FileChoosers</name>
    <message numerus="yes">
        <source>More than %n files were chosen at once: a choice takes at most %n, and the first of them is the one opened. Nothing was opened.</source>
        <translation>
            <numerusform>Mehr als %n Datei auf einmal gewählt: Eine Auswahl fasst höchstens %n, und geöffnet wird die erste davon. Es wurde nichts geöffnet.</numerusform>
            <numerusform>Mehr als %n Dateien auf einmal gewählt: Eine Auswahl fasst höchstens %n, und geöffnet wird die erste davon. Es wurde nichts geöffnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level Files (*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Level-Dateien (*.lev)</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Level öffnen</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Open Border Picture</source>
        <translation>Randbild öffnen</translation>
    </message>
    <message>
        <source>Level Files(*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Level-Dateien (*.lev)</translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation>Level speichern</translation>
    </message>
    <message>
        <source>Game Packs and Archives</source>
        <translation>Spielpakete und Archive</translation>
    </message>
    <message>
        <source>Game Pack Files (*.pak)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Spielpaket-Dateien (*.pak)</translation>
    </message>
    <message>
        <source>Game Pack Archives</source>
        <translation>Spielpaket-Archive</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Spielpaket installieren</translation>
    </message>
</context>
<context>
    <name>glimbo::GuideWindow</name>
    <message>
        <source>The guide to making game packs should be here:
%1

but it can&apos;t be read: %2</source>
        <translation>Die Anleitung zum Bauen von Spielpaketen sollte hier liegen:
%1

aber sie lässt sich nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>glimbo::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>In Status Panel</source>
        <translation>Im Statusfeld</translation>
    </message>
    <message>
        <source>In Game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>means health in percent. max is %1, if it goes below 0 you lose 1 life.</source>
        <translation>zeigt die Gesundheit in Prozent. Höchstens %1; fällt sie unter 0, verlierst du 1 Leben.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n health points</source>
        <translation>
            <numerusform>gibt dir %n Gesundheitspunkt</numerusform>
            <numerusform>gibt dir %n Gesundheitspunkte</numerusform>
        </translation>
    </message>
    <message>
        <source>means ammo. If the the checkmark isn&apos;t visible, then you must get a pistol first.</source>
        <translation>zeigt die Munition. Ist das Häkchen nicht zu sehen, brauchst du erst eine Pistole.</translation>
    </message>
    <message>
        <source>means you got the pistol</source>
        <translation>gibt dir die Pistole</translation>
    </message>
    <message>
        <source>means lives. If it reaches 0 then you are dead.</source>
        <translation>zeigt die Leben. Sinken sie auf 0, bist du tot.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %nlife</source>
        <translation>
            <numerusform>gibt dir %n Leben</numerusform>
            <numerusform>gibt dir %n Leben</numerusform>
        </translation>
    </message>
    <message>
        <source>means how much grenades do you have.</source>
        <translation>zeigt, wie viele Granaten du hast.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %ngrenade</source>
        <translation>
            <numerusform>gibt dir %n Granate</numerusform>
            <numerusform>gibt dir %n Granaten</numerusform>
        </translation>
    </message>
    <message>
        <source>means special power.</source>
        <translation>zeigt die Zauberkraft.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n special power</source>
        <translation>
            <numerusform>gibt dir %n Zauberkraft</numerusform>
            <numerusform>gibt dir %n Zauberkräfte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you get %n ammo</source>
        <translation>
            <numerusform>gibt dir %n Schuss Munition</numerusform>
            <numerusform>gibt dir %n Schuss Munition</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you lose %n health points</source>
        <translation>
            <numerusform>kostet dich %n Gesundheitspunkt</numerusform>
            <numerusform>kostet dich %n Gesundheitspunkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Steuerung:</translation>
    </message>
    <message>
        <source>Up Key: move up</source>
        <translation>Hoch-Taste: nach oben</translation>
    </message>
    <message>
        <source>Down Key: move down</source>
        <translation>Runter-Taste: nach unten</translation>
    </message>
    <message>
        <source>Left Key: move left</source>
        <translation>Links-Taste: nach links</translation>
    </message>
    <message>
        <source>Right Key: move right</source>
        <translation>Rechts-Taste: nach rechts</translation>
    </message>
    <message>
        <source>Ctrl Key: shoot bullet</source>
        <extracomment>Ctrl is the key&apos;s name: keep it</extracomment>
        <translation>Ctrl-Taste: Kugel schießen</translation>
    </message>
    <message>
        <source>Shift Key: shoot grenade</source>
        <extracomment>Shift is the key&apos;s name: keep it</extracomment>
        <translation>Shift-Taste: Granate werfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>glimbo::LevelFile</name>
    <message>
        <source>The level was loaded.</source>
        <translation>Das Level wurde geladen.</translation>
    </message>
    <message>
        <source>The file can&apos;t be opened.</source>
        <translation>Die Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last cell of the board.</source>
        <translation>Die Datei ist zu kurz: Sie endet vor dem letzten Feld des Spielfelds.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the border picture line.</source>
        <translation>Die Datei ist zu kurz: Sie endet vor der Zeile mit dem Randbild.</translation>
    </message>
    <message>
        <source>The level has no player.</source>
        <translation>Das Level hat keinen Spieler.</translation>
    </message>
</context>
<context>
    <name>glimbo::MainWindow</name>
    <message>
        <source>Do not play with the edited level(or at least don&apos;t enter the door),just edit and save it, becouse you can&apos;t advance to the next level and the program will crash!</source>
        <translation>Spiel nicht mit dem bearbeiteten Level (oder geh zumindest nicht durch die Tür), sondern bearbeite und speichere es nur, denn du kommst nicht ins nächste Level, und das Programm stürzt ab!</translation>
    </message>
    <message>
        <source>Compile the made level(s) into game pack(s) and then you can play. For information on making game packs, please refer gamepack.txt.</source>
        <translation>Stell die gebauten Level zu Spielpaketen zusammen, dann kannst du sie spielen. Wie man Spielpakete baut, steht in gamepack.txt.</translation>
    </message>
    <message>
        <source>Glimbo like Game</source>
        <translation>Glimbo like Game</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Editormodus</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Cheat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Spielpaket installieren</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>Zufallsobjekte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>glimbo::NewGameMenu</name>
    <message>
        <source>Game Pack</source>
        <translation>Spielpaket</translation>
    </message>
    <message>
        <source>Select a Game Pack</source>
        <translation>Spielpaket auswählen</translation>
    </message>
</context>
<context>
    <name>glimbo::PackArchive</name>
    <message>
        <source>the entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 has a control character in its name</source>
        <translation>%1 hat ein Steuerzeichen im Namen</translation>
    </message>
    <message>
        <source>%1 has an absolute path</source>
        <translation>%1 hat einen absoluten Pfad</translation>
    </message>
    <message>
        <source>%1 has &quot;..&quot; in its path</source>
        <translation>%1 hat „..“ im Pfad</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a name longer than %n bytes</source>
        <translation>
            <numerusform>%1 hat einen Namen, der länger als %n Byte ist</numerusform>
            <numerusform>%1 hat einen Namen, der länger als %n Byte ist</numerusform>
        </translation>
    </message>
    <message>
        <source>the entries %1 and %2 differ only in case</source>
        <translation>die Einträge %1 und %2 unterscheiden sich nur in der Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>%1 is both a file and a folder</source>
        <translation>%1 ist zugleich Datei und Ordner</translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation>%1 ist doppelt vorhanden</translation>
    </message>
    <message>
        <source>it can&apos;t be read: out of memory</source>
        <translation>es lässt sich nicht lesen: zu wenig Speicher</translation>
    </message>
    <message>
        <source>it can&apos;t be read: this build of libarchive lacks zip, tar, gzip, xz or bzip2</source>
        <translation>es lässt sich nicht lesen: Diesem Build von libarchive fehlt zip, tar, gzip, xz oder bzip2</translation>
    </message>
    <message>
        <source>it can&apos;t be read again: %1</source>
        <translation>es lässt sich nicht noch einmal lesen: %1</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): %1</source>
        <translation>es lässt sich nicht als Archiv lesen (es ist beschädigt, abgeschnitten oder von anderer Art): %1</translation>
    </message>
    <message>
        <source>it is broken or cut short %1: %2</source>
        <extracomment>%1 says where: &quot;at the entry ...&quot;, &quot;before its first entry&quot;, &quot;after the entry ...&quot;</extracomment>
        <translation>es ist %1 beschädigt oder abgeschnitten: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>es hat sich beim Lesen verändert</translation>
    </message>
    <message>
        <source>its entry number %1 has a name that is not UTF-8 (another encoding)</source>
        <translation>sein Eintrag Nummer %1 hat einen Namen, der nicht UTF-8 ist (andere Kodierung)</translation>
    </message>
    <message>
        <source>%1 has a name that is not UTF-8 (another encoding)</source>
        <translation>%1 hat einen Namen, der nicht UTF-8 ist (andere Kodierung)</translation>
    </message>
    <message>
        <source>%1 is a hard link</source>
        <translation>%1 ist ein harter Link</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>%1 is a device</source>
        <translation>%1 ist ein Gerät</translation>
    </message>
    <message>
        <source>%1 is a FIFO</source>
        <translation>%1 ist ein FIFO</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 ist ein Socket</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 ist weder Datei noch Ordner</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>%1 takes the archive past %2 MiB unpacked</source>
        <translation>mit %1 wird das Archiv beim Entpacken größer als %2 MiB</translation>
    </message>
    <message>
        <source>%1 can&apos;t be unpacked to %2: %3</source>
        <translation>%1 lässt sich nicht nach %2 entpacken: %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>before its first entry</source>
        <translation>vor seinem ersten Eintrag</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): its zip directory can&apos;t be found</source>
        <translation>es lässt sich nicht als Archiv lesen (es ist beschädigt, abgeschnitten oder von anderer Art): Sein Zip-Verzeichnis ist nicht zu finden</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 hat keinen Namen</translation>
    </message>
    <message>
        <source>it holds no list file (.pak)</source>
        <translation>es enthält keine Listendatei (.pak)</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n list files, %1%2, where a pack has one</source>
        <translation>
            <numerusform>es enthält %n Listendatei, %1%2, wo ein Spielpaket eine hat</numerusform>
            <numerusform>es enthält %n Listendateien, %1%2, wo ein Spielpaket nur eine hat</numerusform>
        </translation>
    </message>
    <message>
        <source>its list file %1 is more than one folder deep; it belongs at the archive&apos;s top or in one folder</source>
        <translation>seine Listendatei %1 liegt mehr als einen Ordner tief; sie gehört ganz oben ins Archiv oder in einen Ordner</translation>
    </message>
    <message>
        <source>its directory is broken at its entry number %1</source>
        <translation>sein Verzeichnis ist bei Eintrag Nummer %1 beschädigt</translation>
    </message>
    <message>
        <source>%1 is not where the zip&apos;s directory says</source>
        <translation>%1 liegt nicht dort, wo das Zip-Verzeichnis angibt</translation>
    </message>
    <message>
        <source>%1 is called %2 where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 heißt bei seinen Daten %2: Das Zip-Verzeichnis und die Einträge widersprechen sich</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 ist verschlüsselt</translation>
    </message>
    <message>
        <source>%1 is packed another way where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 ist bei seinen Daten anders gepackt: Das Zip-Verzeichnis und die Einträge widersprechen sich</translation>
    </message>
    <message>
        <source>%1 uses a compression method the game cannot read</source>
        <translation>%1 nutzt eine Kompressionsmethode, die das Spiel nicht lesen kann</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 überlappt %2</translation>
    </message>
    <message>
        <source>%1 runs into the zip&apos;s directory</source>
        <translation>%1 reicht in das Zip-Verzeichnis hinein</translation>
    </message>
    <message>
        <source>it is one part of a zip split into several</source>
        <translation>es ist ein Teil eines Zips, das in mehrere Teile geteilt ist</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n entries</source>
        <translation>
            <numerusform>es enthält mehr als %n Eintrag</numerusform>
            <numerusform>es enthält mehr als %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>its directory is larger than %1 MiB</source>
        <translation>sein Verzeichnis ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>its directory is not where the zip&apos;s end says</source>
        <translation>sein Verzeichnis liegt nicht dort, wo das Ende des Zips angibt</translation>
    </message>
    <message>
        <source>its directory can&apos;t be read: %1</source>
        <translation>sein Verzeichnis lässt sich nicht lesen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a path longer than %n bytes</source>
        <translation>
            <numerusform>%1 hat einen Pfad, der länger als %n Byte ist</numerusform>
            <numerusform>%1 hat einen Pfad, der länger als %n Byte ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has a path of more than %n parts</source>
        <translation>
            <numerusform>%1 hat einen Pfad aus mehr als %n Teil</numerusform>
            <numerusform>%1 hat einen Pfad aus mehr als %n Teilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unpacks to more than %n times its packed size</source>
        <translation>
            <numerusform>%1 wird beim Entpacken mehr als %n-mal so groß wie gepackt</numerusform>
            <numerusform>%1 wird beim Entpacken mehr als %n-mal so groß wie gepackt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimbo::PackInstaller</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und noch %n</numerusform>
            <numerusform>und noch %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Its list names no level.</source>
        <translation>Seine Liste nennt kein Level.</translation>
    </message>
    <message numerus="yes">
        <source>Its first %n levels, which the New Game menu lists: %1; its list names more.</source>
        <translation>
            <numerusform>Sein erstes Level (%n), das das Menü „Neues Spiel“ zeigt: %1; seine Liste nennt noch mehr.</numerusform>
            <numerusform>Seine ersten %n Level, die das Menü „Neues Spiel“ zeigt: %1; seine Liste nennt noch mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its level: %1.</source>
        <translation>Sein Level: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n levels: %1.</source>
        <translation>
            <numerusform>Sein %n Level: %1.</numerusform>
            <numerusform>Seine %n Level: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list names %1 as level %2, but there is no Level%2.lev: the pack ends before it.</source>
        <translation>Die Liste nennt %1 als Level %2, aber es gibt keine Level%2.lev: Das Spielpaket endet davor.</translation>
    </message>
    <message numerus="yes">
        <source>The list names %n more levels from level %1 on (%2), but there is no Level%1.lev: the pack ends before them.</source>
        <translation>
            <numerusform>Die Liste nennt ab Level %1 noch %n Level (%2), aber es gibt keine Level%1.lev: Das Spielpaket endet davor.</numerusform>
            <numerusform>Die Liste nennt ab Level %1 noch %n weitere Level (%2), aber es gibt keine Level%1.lev: Das Spielpaket endet davor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot copy %1: a folder of that name is in the way.</source>
        <translation>%1 kann nicht kopiert werden: Ein Ordner mit diesem Namen ist im Weg.</translation>
    </message>
    <message>
        <source>Cannot copy %1: the file it would replace is read-only.</source>
        <translation>%1 kann nicht kopiert werden: Die Datei, die ersetzt würde, ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2:
%3</source>
        <translation>%1 kann nicht nach %2 kopiert werden:
%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: a game pack is installed from its list file, whose name ends in &quot;.pak&quot;, or from an archive of its folder.</source>
        <translation>„%1“ kann nicht installiert werden: Ein Spielpaket wird aus seiner Listendatei installiert, deren Name auf „.pak“ endet, oder aus einem Archiv seines Ordners.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei mit diesem Namen ist im Weg</translation>
    </message>
    <message>
        <source>The game pack &quot;%1&quot; is installed in %2.</source>
        <translation>Das Spielpaket „%1“ ist in %2 installiert.</translation>
    </message>
    <message>
        <source>Kept as they were, as you chose: %1.</source>
        <translation>Wie gewählt unverändert gelassen: %1.</translation>
    </message>
    <message>
        <source>The New Game menu lists it from the next start of the game.</source>
        <translation>Das Menü „Neues Spiel“ zeigt es ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: %2.</source>
        <translation>„%1“ kann nicht installiert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1: there is no such file.</source>
        <translation>%1 kann nicht kopiert werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot put the game pack &quot;%1&quot; in place in %2:
%3</source>
        <translation>Das Spielpaket „%1“ kann nicht in %2 abgelegt werden:
%3</translation>
    </message>
    <message>
        <source>a game pack&apos;s list file has a name that ends in &quot;.pak&quot;</source>
        <translation>die Listendatei eines Spielpakets hat einen Namen, der auf „.pak“ endet</translation>
    </message>
    <message>
        <source>its name doesn&apos;t make a game pack name</source>
        <translation>ihr Name taugt nicht als Name eines Spielpakets</translation>
    </message>
    <message>
        <source>a pack whose name starts with &quot;.&quot; would be hidden from the New Game menu</source>
        <translation>ein Spielpaket, dessen Name mit „.“ beginnt, wäre im Menü „Neues Spiel“ versteckt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of the game&apos;s own files</source>
        <translation>„%1“ ist der Name einer Datei des Spiels selbst</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayRules</name>
    <message>
        <source>You lost a life</source>
        <translation>Du hast ein Leben verloren</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayerMoves</name>
    <message>
        <source>You don&apos;t have ammo</source>
        <translation>Du hast keine Munition</translation>
    </message>
    <message>
        <source>You don&apos;t have a pistol</source>
        <translation>Du hast keine Pistole</translation>
    </message>
    <message>
        <source>You don&apos;t have grenade</source>
        <translation>Du hast keine Granate</translation>
    </message>
    <message>
        <source>,but you must get a pistol to fire.</source>
        <translation>, aber keine Pistole zum Schießen.</translation>
    </message>
    <message>
        <source>You got a pistol</source>
        <translation>Du hast eine Pistole bekommen</translation>
    </message>
    <message>
        <source>,but you don&apos;t have ammo to fire.</source>
        <translation>, aber keine Munition zum Schießen.</translation>
    </message>
    <message>
        <source>You got magical powers</source>
        <translation>Du hast Zauberkräfte bekommen</translation>
    </message>
    <message>
        <source>You got a grenade</source>
        <translation>Du hast eine Granate bekommen</translation>
    </message>
    <message>
        <source>You got one live</source>
        <translation>Du hast ein Leben bekommen</translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health points</source>
        <translation>
            <numerusform>Du hast %n Gesundheitspunkt verloren</numerusform>
            <numerusform>Du hast %n Gesundheitspunkte verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n ammo</source>
        <translation>
            <numerusform>Du hast %n Schuss bekommen</numerusform>
            <numerusform>Du hast %n Schuss bekommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n health points</source>
        <translation>
            <numerusform>Du hast %n Gesundheitspunkt bekommen</numerusform>
            <numerusform>Du hast %n Gesundheitspunkte bekommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You didn&apos;t get full %n health points, because the max is %1</source>
        <translation>
            <numerusform>Keinen vollen %n Gesundheitspunkt, denn das Maximum ist %1</numerusform>
            <numerusform>Keine vollen %n Gesundheitspunkte, denn das Maximum ist %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimbo::Progression</name>
    <message>
        <source>You won!!!</source>
        <translation>Gewonnen!!!</translation>
    </message>
    <message>
        <source>Level can&apos;t be loaded</source>
        <translation>Level lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Level %1 of the game pack &quot;%2&quot; can&apos;t be played.
%3

%4</source>
        <translation>Level %1 des Spielpakets „%2“ lässt sich nicht spielen.
%3

%4</translation>
    </message>
    <message>
        <source>You are dead!</source>
        <translation>Du bist tot!</translation>
    </message>
</context>
<context>
    <name>glimbo::QtFileDialogBackend</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Diese Datei gibt es nicht.
Soll sie angelegt werden?</translation>
    </message>
</context>
<context>
    <name>glimbo::QtPrompter</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Ersetzen bestätigen</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.

Would you like to replace the existing file?</source>
        <translation>In diesem Ordner gibt es schon eine Datei namens „%1“.

Möchtest du die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja für &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save the level before closing?</source>
        <translation>Das Level vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>glimbo::SaveVerdict</name>
    <message>
        <source>Saved: it can be won in 1 action</source>
        <translation>Gespeichert: in 1 Zug lösbar</translation>
    </message>
    <message numerus="yes">
        <source>Saved: it can be won in %n actions</source>
        <translation>
            <numerusform>Gespeichert: in %n Zug lösbar</numerusform>
            <numerusform>Gespeichert: in %n Zügen lösbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved; not decided</source>
        <translation>Gespeichert; ob lösbar, bleibt offen</translation>
    </message>
    <message>
        <source>the level does not load</source>
        <translation>das Level lädt nicht</translation>
    </message>
    <message>
        <source>no door</source>
        <translation>keine Tür</translation>
    </message>
    <message>
        <source>the player is walled in</source>
        <translation>der Spieler ist eingemauert</translation>
    </message>
    <message>
        <source>every way to a door costs the last life</source>
        <translation>jeder Weg zur Tür ist tödlich</translation>
    </message>
    <message>
        <source>walled in, or the lives run out</source>
        <translation>eingemauert oder zu wenig Leben</translation>
    </message>
    <message>
        <source>the door is walled in</source>
        <translation>die Tür ist eingemauert</translation>
    </message>
    <message>
        <source>Saved, but it cannot be won: %1</source>
        <translation>Gespeichert, aber unlösbar: %1</translation>
    </message>
</context>
<context>
    <name>glimbo::SplashWindow</name>
    <message>
        <source>&apos;* Please leave a comment and rate the game if you feel so *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* Kommentiere und bewerte das Spiel, wenn du Lust hast    *</translation>
    </message>
    <message>
        <source>&apos;* HAVE FUN WITH THIS GREAT GAME! (OK, it&apos;s not that great *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* VIEL SPASS MIT DIESEM TOLLEN SPIEL! (OK, so toll ist es *</translation>
    </message>
    <message>
        <source>&apos;* but it&apos;s not bad either)                                *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* nicht, aber schlecht ist es auch nicht)                 *</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>glimbo::StagedInstall</name>
    <message>
        <source>%1 can&apos;t be moved to %2: %3</source>
        <translation>%1 kann nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>%1 can&apos;t be kept: %2</source>
        <translation>%1 kann nicht behalten werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 can&apos;t be locked: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>glimbo::StatusPanel</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>glimbo::TileName</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation>Munition</translation>
    </message>
    <message>
        <source>Pistol</source>
        <translation>Pistole</translation>
    </message>
    <message>
        <source>Remains</source>
        <translation>Überreste</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Grenade</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Blast</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Falle</translation>
    </message>
</context>
</TS>
