<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>glimbo::ArchivedPack</name>
    <message>
        <source>%1 can&apos;t be installed: %2.
Nothing was installed.</source>
        <translation>No se puede instalar %1: %2.
No se ha instalado nada.</translation>
    </message>
    <message>
        <source>no folder to unpack it in can be made in %1: %2</source>
        <translation>no se puede crear en %1 una carpeta donde descomprimirlo: %2</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>it can&apos;t be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>%1 holds files that are not the pack&apos;s list file, levels or pictures; they are not installed:
%2</source>
        <translation>%1 contiene archivos que no son el archivo de lista del paquete, ni niveles ni imágenes; no se instalan:
%2</translation>
    </message>
</context>
<context>
    <name>glimbo::CheatWindow</name>
    <message>
        <source>Cheat</source>
        <translation>Trucos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorActions</name>
    <message>
        <source>paint 1 cell</source>
        <translation>pintar 1 casilla</translation>
    </message>
    <message numerus="yes">
        <source>paint %n cells</source>
        <translation>
            <numerusform>pintar %n casilla</numerusform>
            <numerusform>pintar %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>load</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>load %1</source>
        <translation>cargar %1</translation>
    </message>
    <message>
        <source>border picture</source>
        <translation>imagen del borde</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>Objetos al azar</translation>
    </message>
    <message>
        <source>edit border path</source>
        <translation>editar la ruta del borde</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jugar</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorCommands</name>
    <message>
        <source>The level could not be saved as %1.
%2</source>
        <translation>No se ha podido guardar el nivel como %1.
%2</translation>
    </message>
    <message>
        <source>The border picture %1 can&apos;t be read: the border stays as it was, the level names the picture all the same.</source>
        <translation>No se puede leer la imagen del borde %1: el borde se queda como estaba, aunque el nivel nombra esa imagen igualmente.</translation>
    </message>
</context>
<context>
    <name>glimbo::EditorPanel</name>
    <message>
        <source>Edit Mode</source>
        <translation>Modo edición</translation>
    </message>
    <message>
        <source>Click on an image to select</source>
        <translation>Elige una imagen con un clic</translation>
    </message>
    <message>
        <source>Border picture:</source>
        <translation>Imagen del borde:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
</context>
<context>
    <name>glimbo::FileChoosers</name>
    <message numerus="yes">
        <source>More than %n files were chosen at once: a choice takes at most %n, and the first of them is the one opened. Nothing was opened.</source>
        <translation>
            <numerusform>Se han elegido más de %n archivo a la vez: solo se puede elegir %n, y se abre el primero. No se ha abierto nada.</numerusform>
            <numerusform>Se han elegido más de %n archivos a la vez: se pueden elegir %n como mucho, y se abre el primero. No se ha abierto nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level Files (*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Archivos de nivel (*.lev)</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Abrir nivel</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Open Border Picture</source>
        <translation>Abrir imagen del borde</translation>
    </message>
    <message>
        <source>Level Files(*.lev)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Archivos de nivel(*.lev)</translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation>Guardar nivel</translation>
    </message>
    <message>
        <source>Game Packs and Archives</source>
        <translation>Paquetes de juego y archivos comprimidos</translation>
    </message>
    <message>
        <source>Game Pack Files (*.pak)</source>
        <extracomment>The pattern in brackets stays as it is</extracomment>
        <translation>Archivos de paquete de juego (*.pak)</translation>
    </message>
    <message>
        <source>Game Pack Archives</source>
        <translation>Paquetes de juego comprimidos</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Instalar paquete de juego</translation>
    </message>
</context>
<context>
    <name>glimbo::GuideWindow</name>
    <message>
        <source>The guide to making game packs should be here:
%1

but it can&apos;t be read: %2</source>
        <translation>La guía para crear paquetes de juego debería estar aquí:
%1

pero no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>glimbo::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>In Status Panel</source>
        <translation>En el marcador</translation>
    </message>
    <message>
        <source>In Game</source>
        <translation>En el juego</translation>
    </message>
    <message>
        <source>means health in percent. max is %1, if it goes below 0 you lose 1 life.</source>
        <translation>es tu salud en %. Máximo %1; si baja de 0, pierdes 1 vida.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n health points</source>
        <translation>
            <numerusform>te da %n punto de salud</numerusform>
            <numerusform>te da %n puntos de salud</numerusform>
        </translation>
    </message>
    <message>
        <source>means ammo. If the the checkmark isn&apos;t visible, then you must get a pistol first.</source>
        <translation>es tu munición. Si no ves la marca, antes coge una pistola.</translation>
    </message>
    <message>
        <source>means you got the pistol</source>
        <translation>te da la pistola</translation>
    </message>
    <message>
        <source>means lives. If it reaches 0 then you are dead.</source>
        <translation>son tus vidas. Si llegan a 0, estás muerto.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %nlife</source>
        <translation>
            <numerusform>te da %n vida</numerusform>
            <numerusform>te da %n vidas</numerusform>
        </translation>
    </message>
    <message>
        <source>means how much grenades do you have.</source>
        <translation>son las granadas que tienes.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %ngrenade</source>
        <translation>
            <numerusform>te da %n granada</numerusform>
            <numerusform>te da %n granadas</numerusform>
        </translation>
    </message>
    <message>
        <source>means special power.</source>
        <translation>es el poder especial.</translation>
    </message>
    <message numerus="yes">
        <source>means you get %n special power</source>
        <translation>
            <numerusform>te da %n poder especial</numerusform>
            <numerusform>te da %n poderes especiales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you get %n ammo</source>
        <translation>
            <numerusform>te da %n de munición</numerusform>
            <numerusform>te da %n de munición</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>means you lose %n health points</source>
        <translation>
            <numerusform>te quita %n punto de salud</numerusform>
            <numerusform>te quita %n puntos de salud</numerusform>
        </translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Controles:</translation>
    </message>
    <message>
        <source>Up Key: move up</source>
        <translation>Tecla arriba: subir</translation>
    </message>
    <message>
        <source>Down Key: move down</source>
        <translation>Tecla abajo: bajar</translation>
    </message>
    <message>
        <source>Left Key: move left</source>
        <translation>Tecla izquierda: ir a la izquierda</translation>
    </message>
    <message>
        <source>Right Key: move right</source>
        <translation>Tecla derecha: ir a la derecha</translation>
    </message>
    <message>
        <source>Ctrl Key: shoot bullet</source>
        <extracomment>Ctrl is the key&apos;s name: keep it</extracomment>
        <translation>Tecla Ctrl: disparar una bala</translation>
    </message>
    <message>
        <source>Shift Key: shoot grenade</source>
        <extracomment>Shift is the key&apos;s name: keep it</extracomment>
        <translation>Tecla Shift: lanzar una granada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>glimbo::LevelFile</name>
    <message>
        <source>The level was loaded.</source>
        <translation>Se ha cargado el nivel.</translation>
    </message>
    <message>
        <source>The file can&apos;t be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last cell of the board.</source>
        <translation>El archivo está incompleto: termina antes de la última casilla del tablero.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the border picture line.</source>
        <translation>El archivo está incompleto: termina antes de la línea de la imagen del borde.</translation>
    </message>
    <message>
        <source>The level has no player.</source>
        <translation>El nivel no tiene jugador.</translation>
    </message>
</context>
<context>
    <name>glimbo::MainWindow</name>
    <message>
        <source>Do not play with the edited level(or at least don&apos;t enter the door),just edit and save it, becouse you can&apos;t advance to the next level and the program will crash!</source>
        <translation>No juegues con el nivel que estás editando (o al menos no entres por la puerta): solo edítalo y guárdalo, porque no puedes pasar al siguiente nivel y el programa se colgará.</translation>
    </message>
    <message>
        <source>Compile the made level(s) into game pack(s) and then you can play. For information on making game packs, please refer gamepack.txt.</source>
        <translation>Reúne los niveles creados en paquetes de juego y podrás jugarlos. Para saber cómo crear paquetes de juego, consulta gamepack.txt.</translation>
    </message>
    <message>
        <source>Glimbo like Game</source>
        <translation>Glimbo like Game</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo juego</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo edición</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Trucos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Install Game Pack</source>
        <translation>Instalar paquete de juego</translation>
    </message>
    <message>
        <source>Random Objects</source>
        <translation>Objetos al azar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>glimbo::NewGameMenu</name>
    <message>
        <source>Game Pack</source>
        <translation>Paquete de juego</translation>
    </message>
    <message>
        <source>Select a Game Pack</source>
        <translation>Elige un paquete de juego</translation>
    </message>
</context>
<context>
    <name>glimbo::PackArchive</name>
    <message>
        <source>the entry %1</source>
        <translation>la entrada %1</translation>
    </message>
    <message>
        <source>%1 has a control character in its name</source>
        <translation>%1 tiene un carácter de control en el nombre</translation>
    </message>
    <message>
        <source>%1 has an absolute path</source>
        <translation>%1 tiene una ruta absoluta</translation>
    </message>
    <message>
        <source>%1 has &quot;..&quot; in its path</source>
        <translation>%1 tiene &quot;..&quot; en la ruta</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a name longer than %n bytes</source>
        <translation>
            <numerusform>%1 tiene un nombre de más de %n byte</numerusform>
            <numerusform>%1 tiene un nombre de más de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>the entries %1 and %2 differ only in case</source>
        <translation>las entradas %1 y %2 solo se distinguen en mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>%1 is both a file and a folder</source>
        <translation>%1 es a la vez un archivo y una carpeta</translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>it can&apos;t be read: out of memory</source>
        <translation>no se puede leer: no queda memoria</translation>
    </message>
    <message>
        <source>it can&apos;t be read: this build of libarchive lacks zip, tar, gzip, xz or bzip2</source>
        <translation>no se puede leer: a esta versión de libarchive le falta zip, tar, gzip, xz o bzip2</translation>
    </message>
    <message>
        <source>it can&apos;t be read again: %1</source>
        <translation>no se puede volver a leer: %1</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>un error desconocido</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): %1</source>
        <translation>no se puede leer como archivo comprimido (está dañado, incompleto o es de otro tipo): %1</translation>
    </message>
    <message>
        <source>it is broken or cut short %1: %2</source>
        <extracomment>%1 says where: &quot;at the entry ...&quot;, &quot;before its first entry&quot;, &quot;after the entry ...&quot;</extracomment>
        <translation>está dañado o incompleto %1: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>ha cambiado mientras se leía</translation>
    </message>
    <message>
        <source>its entry number %1 has a name that is not UTF-8 (another encoding)</source>
        <translation>su entrada número %1 tiene un nombre que no está en UTF-8 (otra codificación)</translation>
    </message>
    <message>
        <source>%1 has a name that is not UTF-8 (another encoding)</source>
        <translation>%1 tiene un nombre que no está en UTF-8 (otra codificación)</translation>
    </message>
    <message>
        <source>%1 is a hard link</source>
        <translation>%1 es un enlace duro</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is a device</source>
        <translation>%1 es un dispositivo</translation>
    </message>
    <message>
        <source>%1 is a FIFO</source>
        <translation>%1 es una FIFO</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 es un socket</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 no es ni un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 takes the archive past %2 MiB unpacked</source>
        <translation>con %1 el archivo comprimido pasa de %2 MiB descomprimido</translation>
    </message>
    <message>
        <source>%1 can&apos;t be unpacked to %2: %3</source>
        <translation>no se puede descomprimir %1 en %2: %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>before its first entry</source>
        <translation>antes de su primera entrada</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>después de %1</translation>
    </message>
    <message>
        <source>it can&apos;t be read as an archive (it is broken, cut short or of another kind): its zip directory can&apos;t be found</source>
        <translation>no se puede leer como archivo comprimido (está dañado, incompleto o es de otro tipo): no se encuentra el directorio del zip</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 no tiene nombre</translation>
    </message>
    <message>
        <source>it holds no list file (.pak)</source>
        <translation>no contiene ningún archivo de lista (.pak)</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n list files, %1%2, where a pack has one</source>
        <translation>
            <numerusform>contiene %n archivo de lista, %1%2, y un paquete tiene uno</numerusform>
            <numerusform>contiene %n archivos de lista, %1%2, y un paquete tiene uno solo</numerusform>
        </translation>
    </message>
    <message>
        <source>its list file %1 is more than one folder deep; it belongs at the archive&apos;s top or in one folder</source>
        <translation>su archivo de lista %1 está a más de una carpeta de profundidad; debe estar en la raíz del archivo comprimido o en una sola carpeta</translation>
    </message>
    <message>
        <source>its directory is broken at its entry number %1</source>
        <translation>su directorio está dañado en la entrada número %1</translation>
    </message>
    <message>
        <source>%1 is not where the zip&apos;s directory says</source>
        <translation>%1 no está donde dice el directorio del zip</translation>
    </message>
    <message>
        <source>%1 is called %2 where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 se llama %2 donde están sus datos: el directorio del zip y sus entradas no coinciden</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 está cifrada</translation>
    </message>
    <message>
        <source>%1 is packed another way where its data is: the zip&apos;s directory and its entries disagree</source>
        <translation>%1 está comprimida de otra forma donde están sus datos: el directorio del zip y sus entradas no coinciden</translation>
    </message>
    <message>
        <source>%1 uses a compression method the game cannot read</source>
        <translation>%1 usa un método de compresión que el juego no sabe leer</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 se solapa con %2</translation>
    </message>
    <message>
        <source>%1 runs into the zip&apos;s directory</source>
        <translation>%1 se mete en el directorio del zip</translation>
    </message>
    <message>
        <source>it is one part of a zip split into several</source>
        <translation>es una parte de un zip dividido en varias</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n entries</source>
        <translation>
            <numerusform>contiene más de %n entrada</numerusform>
            <numerusform>contiene más de %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>its directory is larger than %1 MiB</source>
        <translation>su directorio ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>its directory is not where the zip&apos;s end says</source>
        <translation>su directorio no está donde dice el final del zip</translation>
    </message>
    <message>
        <source>its directory can&apos;t be read: %1</source>
        <translation>no se puede leer su directorio: %1</translation>
    </message>
</context>
<context>
    <name>glimbo::PackInstaller</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Its list names no level.</source>
        <translation>Su lista no nombra ningún nivel.</translation>
    </message>
    <message numerus="yes">
        <source>Its first %n levels, which the New Game menu lists: %1; its list names more.</source>
        <translation>
            <numerusform>Su primer nivel, el que muestra el menú Nueva partida: %1; su lista nombra más.</numerusform>
            <numerusform>Sus primeros %n niveles, los que muestra el menú Nueva partida: %1; su lista nombra más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its level: %1.</source>
        <translation>Su nivel: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n levels: %1.</source>
        <translation>
            <numerusform>Su nivel: %1.</numerusform>
            <numerusform>Sus %n niveles: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list names %1 as level %2, but there is no Level%2.lev: the pack ends before it.</source>
        <translation>La lista nombra %1 como nivel %2, pero no hay Level%2.lev: el paquete termina antes.</translation>
    </message>
    <message numerus="yes">
        <source>The list names %n more levels from level %1 on (%2), but there is no Level%1.lev: the pack ends before them.</source>
        <translation>
            <numerusform>La lista nombra %n nivel más a partir del nivel %1 (%2), pero no hay Level%1.lev: el paquete termina antes.</numerusform>
            <numerusform>La lista nombra %n niveles más a partir del nivel %1 (%2), pero no hay Level%1.lev: el paquete termina antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot copy %1: a folder of that name is in the way.</source>
        <translation>No se puede copiar %1: hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Cannot copy %1: the file it would replace is read-only.</source>
        <translation>No se puede copiar %1: el archivo que reemplazaría es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2:
%3</source>
        <translation>No se puede copiar %1 en %2:
%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: a game pack is installed from its list file, whose name ends in &quot;.pak&quot;, or from an archive of its folder.</source>
        <translation>No se puede instalar &quot;%1&quot;: un paquete de juego se instala desde su archivo de lista, cuyo nombre termina en &quot;.pak&quot;, o desde un archivo comprimido de su carpeta.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>The game pack &quot;%1&quot; is installed in %2.</source>
        <translation>El paquete de juego &quot;%1&quot; se ha instalado en %2.</translation>
    </message>
    <message>
        <source>Kept as they were, as you chose: %1.</source>
        <translation>Se quedan como estaban, como has elegido: %1.</translation>
    </message>
    <message>
        <source>The New Game menu lists it from the next start of the game.</source>
        <translation>El menú Nueva partida lo mostrará la próxima vez que abras el juego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be installed: %2.</source>
        <translation>No se puede instalar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1: there is no such file.</source>
        <translation>No se puede copiar %1: ese archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot put the game pack &quot;%1&quot; in place in %2:
%3</source>
        <translation>No se puede colocar el paquete de juego &quot;%1&quot; en %2:
%3</translation>
    </message>
    <message>
        <source>a game pack&apos;s list file has a name that ends in &quot;.pak&quot;</source>
        <translation>el archivo de lista de un paquete de juego tiene un nombre que termina en &quot;.pak&quot;</translation>
    </message>
    <message>
        <source>its name doesn&apos;t make a game pack name</source>
        <translation>su nombre no sirve como nombre de paquete de juego</translation>
    </message>
    <message>
        <source>a pack whose name starts with &quot;.&quot; would be hidden from the New Game menu</source>
        <translation>un paquete cuyo nombre empieza por &quot;.&quot; no saldría en el menú Nueva partida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of the game&apos;s own files</source>
        <translation>&quot;%1&quot; es el nombre de uno de los archivos del propio juego</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayRules</name>
    <message>
        <source>You lost a life</source>
        <translation>Has perdido una vida</translation>
    </message>
</context>
<context>
    <name>glimbo::PlayerMoves</name>
    <message>
        <source>You don&apos;t have ammo</source>
        <translation>No tienes munición</translation>
    </message>
    <message>
        <source>You don&apos;t have a pistol</source>
        <translation>No tienes pistola</translation>
    </message>
    <message>
        <source>You don&apos;t have grenade</source>
        <translation>No tienes granadas</translation>
    </message>
    <message>
        <source>,but you must get a pistol to fire.</source>
        <translation>, pero te falta una pistola.</translation>
    </message>
    <message>
        <source>You got a pistol</source>
        <translation>Tienes una pistola</translation>
    </message>
    <message>
        <source>,but you don&apos;t have ammo to fire.</source>
        <translation>, pero no tienes munición.</translation>
    </message>
    <message>
        <source>You got magical powers</source>
        <translation>Tienes poderes mágicos</translation>
    </message>
    <message>
        <source>You got a grenade</source>
        <translation>Tienes una granada</translation>
    </message>
    <message>
        <source>You got one live</source>
        <translation>Tienes una vida más</translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health points</source>
        <translation>
            <numerusform>Has perdido %n punto de salud</numerusform>
            <numerusform>Has perdido %n puntos de salud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n ammo</source>
        <translation>
            <numerusform>Tienes %n de munición más</numerusform>
            <numerusform>Tienes %n de munición más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You got %n health points</source>
        <translation>
            <numerusform>Tienes %n punto de salud más</numerusform>
            <numerusform>Tienes %n puntos de salud más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You didn&apos;t get full %n health points, because the max is %1</source>
        <translation>
            <numerusform>No recibes %n punto entero: el máximo es %1</numerusform>
            <numerusform>No recibes los %n puntos enteros: el máximo es %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimbo::Progression</name>
    <message>
        <source>You won!!!</source>
        <translation>¡¡¡Has ganado!!!</translation>
    </message>
    <message>
        <source>Level can&apos;t be loaded</source>
        <translation>No se puede cargar el nivel</translation>
    </message>
    <message>
        <source>Level %1 of the game pack &quot;%2&quot; can&apos;t be played.
%3

%4</source>
        <translation>No se puede jugar el nivel %1 del paquete de juego &quot;%2&quot;.
%3

%4</translation>
    </message>
    <message>
        <source>You are dead!</source>
        <translation>¡Estás muerto!</translation>
    </message>
</context>
<context>
    <name>glimbo::QtFileDialogBackend</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Este archivo no existe.
¿Quieres crearlo?</translation>
    </message>
</context>
<context>
    <name>glimbo::QtPrompter</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmar reemplazo de archivo</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.

Would you like to replace the existing file?</source>
        <translation>Esta carpeta ya contiene un archivo llamado &apos;%1&apos;.

¿Quieres reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save the level before closing?</source>
        <translation>¿Guardar el nivel antes de cerrar?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>No guar&amp;dar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>glimbo::SaveVerdict</name>
    <message>
        <source>Saved: it can be won in 1 action</source>
        <translation>Guardado: se gana en 1 acción</translation>
    </message>
    <message numerus="yes">
        <source>Saved: it can be won in %n actions</source>
        <translation>
            <numerusform>Guardado: se gana en %n acción</numerusform>
            <numerusform>Guardado: se gana en %n acciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved; not decided</source>
        <translation>Guardado; no se sabe si se puede ganar</translation>
    </message>
    <message>
        <source>the level does not load</source>
        <translation>el nivel no carga</translation>
    </message>
    <message>
        <source>no door</source>
        <translation>no hay puerta</translation>
    </message>
    <message>
        <source>the player is walled in</source>
        <translation>el jugador está encerrado</translation>
    </message>
    <message>
        <source>every way to a door costs the last life</source>
        <translation>cualquier puerta cuesta la última vida</translation>
    </message>
    <message>
        <source>walled in, or the lives run out</source>
        <translation>encerrado, o se acaban las vidas</translation>
    </message>
    <message>
        <source>the door is walled in</source>
        <translation>la puerta está tapiada</translation>
    </message>
    <message>
        <source>Saved, but it cannot be won: %1</source>
        <translation>Guardado, pero no se gana: %1</translation>
    </message>
</context>
<context>
    <name>glimbo::SplashWindow</name>
    <message>
        <source>&apos;* Please leave a comment and rate the game if you feel so *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* Deja un comentario y puntúa el juego si te apetece      *</translation>
    </message>
    <message>
        <source>&apos;* HAVE FUN WITH THIS GREAT GAME! (OK, it&apos;s not that great *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* ¡DISFRUTA DE ESTE GRAN JUEGO! (Vale, no es para tanto,  *</translation>
    </message>
    <message>
        <source>&apos;* but it&apos;s not bad either)                                *</source>
        <extracomment>A line of the framed banner: keep it as wide, with the frame&apos;s &quot;&apos;*&quot; and &quot;*&quot; at its ends</extracomment>
        <translation>&apos;* pero tampoco está mal)                                  *</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>glimbo::StagedInstall</name>
    <message>
        <source>%1 can&apos;t be moved to %2: %3</source>
        <translation>no se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 can&apos;t be kept: %2</source>
        <translation>no se puede conservar %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be locked: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>glimbo::StatusPanel</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>glimbo::TileName</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation>Munición</translation>
    </message>
    <message>
        <source>Pistol</source>
        <translation>Pistola</translation>
    </message>
    <message>
        <source>Remains</source>
        <translation>Restos</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Grenade</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Blast</source>
        <translation>Explosión</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Trampa</translation>
    </message>
</context>
</TS>
