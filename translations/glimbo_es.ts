<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>glimbo::ArchivedPack</name>
    <message>
        <source>%1 can&apos;t be installed: %2.
Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder to unpack it in can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds files that are not the pack&apos;s list file, levels or pictures; they are not installed:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::CheatWindow</name>
    <message>
        <source>Cheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::EditorActions</name>
    <message>
        <source>paint 1 cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>paint %n cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit border path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::EditorCommands</name>
    <message>
        <source>The level could not be saved as %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The border picture %1 can&apos;t be read: the border stays as it was, the level names the picture all the same.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::EditorPanel</name>
    <message>
        <source>Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on an image to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::FileChoosers</name>
    <message numerus="yes">
        <source>More than %n files were chosen at once: a choice takes at most %n, and the first of them is the one opened. Nothing was opened.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Level Files (*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Border Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Files(*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Packs and Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Pack Files (*.pak)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Pack Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::GuideWindow</name>
    <message>
        <source>The guide to making game packs should be here:
%1

but it can&apos;t be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Status Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means health in percent. max is %1, if it goes below 0 you lose 1 life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>means you get %n health points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>means ammo. If the the checkmark isn&apos;t visible, then you must get a pistol first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means you got the pistol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means lives. If it reaches 0 then you are dead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>means you get %nlife</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>means how much grenades do you have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>means you get %ngrenade</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>means special power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>means you get %n special power</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you get %n ammo</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you lose %n health points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Key: move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Key: move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Key: move left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Key: move right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl Key: shoot bullet</source>
        <extracomment>Ctrl is the key&apos;s name: keep it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Key: shoot grenade</source>
        <extracomment>Shift is the key&apos;s name: keep it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::LevelFile</name>
    <message>
        <source>The level was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file can&apos;t be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last cell of the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the border picture line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level has no player.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::MainWindow</name>
    <message>
        <source>Do not play with the edited level(or at least don&apos;t enter the door),just edit and save it, becouse you can&apos;t advance to the next level and the program will crash!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile the made level(s) into game pack(s) and then you can play. For information on making game packs, please refer gamepack.txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimbo like Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::NewGameMenu</name>
    <message>
        <source>Game Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Game Pack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::PackArchive</name>
    <message>
        <source>the entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a control character in its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has &quot;..&quot; in its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 has a name longer than %n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the entries %1 and %2 differ only in case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is both a file and a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be read: out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be read: this build of libarchive lacks zip, tar, gzip, xz or bzip2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is broken or cut short %1: %2</source>
        <extracomment>%1 says where: &quot;at the entry ...&quot;, &quot;before its first entry&quot;, &quot;after the entry ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its entry number %1 has a name that is not UTF-8 (another encoding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a name that is not UTF-8 (another encoding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a hard link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the archive past %2 MiB unpacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be unpacked to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before its first entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): its zip directory can&apos;t be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no list file (.pak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it holds %n list files, %1%2, where a pack has one</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>its list file %1 is more than one folder deep; it belongs at the archive&apos;s top or in one folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory is broken at its entry number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not where the zip&apos;s directory says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is called %2 where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is packed another way where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses a compression method the game cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs into the zip&apos;s directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is one part of a zip split into several</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>its directory is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory is not where the zip&apos;s end says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory can&apos;t be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::PackInstaller</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Its list names no level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Its first %n levels, which the New Game menu lists: %1; its list names more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Its level: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Its %n levels: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The list names %1 as level %2, but there is no Level%2.lev: the pack ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list names %n more levels from level %1 on (%2), but there is no Level%1.lev: the pack ends before them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot copy %1: a folder of that name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1: the file it would replace is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: a game pack is installed from its list file, whose name ends in &quot;.pak&quot;, or from an archive of its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game pack &quot;%1&quot; is installed in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept as they were, as you chose: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Game menu lists it from the next start of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put the game pack &quot;%1&quot; in place in %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game pack&apos;s list file has a name that ends in &quot;.pak&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name doesn&apos;t make a game pack name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pack whose name starts with &quot;.&quot; would be hidden from the New Game menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of the game&apos;s own files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::PlayRules</name>
    <message>
        <source>You lost a life</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::PlayerMoves</name>
    <message>
        <source>You don&apos;t have ammo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have a pistol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have grenade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,but you must get a pistol to fire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got a pistol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,but you don&apos;t have ammo to fire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got magical powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got a grenade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got one live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::Progression</name>
    <message>
        <source>You won!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level can&apos;t be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 of the game pack &quot;%2&quot; can&apos;t be played.
%3

%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are dead!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::QtFileDialogBackend</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::QtPrompter</name>
    <message>
        <source>Confirm File Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.

Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the level before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::SaveVerdict</name>
    <message>
        <source>Saved: it can be won in 1 action</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved: it can be won in %n actions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved; not decided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the level does not load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player is walled in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every way to a door costs the last life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>walled in, or the lives run out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the door is walled in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved, but it cannot be won: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::SplashWindow</name>
    <message>
        <source>&apos;* Please leave a comment and rate the game if you feel so *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;* HAVE FUN WITH THIS GREAT GAME! (OK, it&apos;s not that great *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;* but it&apos;s not bad either)                                *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::StagedInstall</name>
    <message>
        <source>%1 can&apos;t be moved to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be locked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::StatusPanel</name>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glimbo::TileName</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pistol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
