<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>No se puede abrir el portapapeles</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encontró la carpeta.
Comprueba que el nombre de la carpeta sea correcto.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>Listas de servidores CS (*.vdf);;Archivos zip (*.zip);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>¡error al buscar el host!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>Consulta DNS: nombre de host no válido.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>¡Longitud no válida para IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>¡Debe tener exactamente 3 puntos! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>La dirección IP debe tener 4 partes de 1 a 3 dígitos. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>No se permiten ceros a la izquierda. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>¡Longitud no válida para IPString![%1 (Longitud:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>La dirección IP contiene caracteres no válidos. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Cada parte debe estar entre 0 y 255  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>Consulta DNS: no se puede iniciar la consulta: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, línea %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

¡No se encontró el archivo! ¿Quieres buscarlo tú mismo?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>copia de seguridad del archivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>copia de seguridad &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>restaurar el archivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>restaurar en la carpeta (solo hace falta el nombre de la carpeta, no el de un archivo)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Archivo : %1<byte value="xd"/>Error n.º : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Error en la cabecera... (falta o está dañada)<byte value="xd"/><byte value="xd"/>¿Continuar?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>archivo no comprimido</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>no se puede leer el archivo zip existente</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>no se puede abrir el archivo zip</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>no se pueden establecer las propiedades del elemento</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>no se escribió el archivo zip</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>no se puede leer el elemento</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>elemento leído con una advertencia</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>elemento fuera de la carpeta de destino: rechazado</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>los enlaces y los archivos especiales no se restauran</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>archivo zip demasiado grande para restaurar</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>elemento no restaurado</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>elemento restaurado con una advertencia</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>no se puede entrar en la carpeta de destino</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>no se puede completar la restauración</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>el módulo zip no se cargó</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centroeuropeo (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeo occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebreo (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Árabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Báltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamita (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tailandés (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Chino simplificado (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>añadir archivo &quot;ServerBrowser.vdf&quot; a la lista...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>exportar lista como archivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>no se puede leer %1 entero (%2), así que no se escribió nada en él</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>No se puede leer &quot;%1&quot;. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>%1 creado con %n servidor</numerusform>
            <numerusform>%1 creado con %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>%n servidor escrito en %1</numerusform>
            <numerusform>%n servidores escritos en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>%n servidor importado de %1, %2 ya en la lista</numerusform>
            <numerusform>%n servidores importados de %1, %2 ya en la lista</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; detenido en %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error al escribir los datos</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>el bloque abierto en la línea %1, columna %2 no está cerrado</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>llave de cierre sin bloque abierto</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>llave de apertura sin clave</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>clave sin valor</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>bloques anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>etiqueta de condición sin cerrar</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>comillas sin cerrar</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>La lista guardada está dañada (línea %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam está abierto y sobrescribiría &quot;%1&quot; al cerrarse: cierra Steam primero</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1 vuelve a estar como en %2</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 contiene %2 bloques &quot;favorites&quot; y no se sabe cuál leen los juegos, así que no se escribió nada en él</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>No se puede guardar una copia de &quot;%1&quot; en &quot;%2&quot; (%3), así que no se escribió nada en él</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>No hay ninguna copia guardada de &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Solo se guarda %n copia de &quot;%1&quot;</numerusform>
            <numerusform>Solo se guardan %n copias de &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 ya contiene la lista: no hay nada que escribir</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; se conserva %n favorito que no está en la lista</numerusform>
            <numerusform>; se conservan %n favoritos que no están en la lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; se quitó %n favorito que no está en la lista</numerusform>
            <numerusform>; se quitaron %n favoritos que no están en la lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n favorito de otros juegos queda intacto</numerusform>
            <numerusform>; %n favoritos de otros juegos quedan intactos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; se omitió %n favorito de otros juegos (appid %1)</numerusform>
            <numerusform>; se omitieron %n favoritos de otros juegos (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>la dirección de la Web API no es una URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>solo se usa https:// para descargar la lista de servidores (%1 rechazado)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>can&apos;t start an HTTP request</source>
        <translation>no se puede iniciar una petición HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>la respuesta de %1 supera los %2 MiB</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 no respondió en %2</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>no se puede descargar la lista de servidores de %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 redirigió la petición a otro host (%2); esas redirecciones no se siguen</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 redirige la petición en círculos</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>el nombre del mapa no puede contener una barra invertida</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>el nombre del mapa no puede contener el carácter NUL</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>el patrón de nombre no puede contener una barra invertida</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>el patrón de nombre no puede contener el carácter NUL</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>el filtro bruto no puede contener el carácter NUL</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>eso no es una clave de la Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>el servidor maestro %1 envía los mismos servidores una y otra vez</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>el servidor maestro %1 no respondió</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>el servidor maestro %1 dejó de responder tras %n servidor (los servidores maestros limitan la frecuencia de las consultas: vuelve a intentarlo dentro de un minuto)</numerusform>
            <numerusform>el servidor maestro %1 dejó de responder tras %n servidores (los servidores maestros limitan la frecuencia de las consultas: vuelve a intentarlo dentro de un minuto)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>el servidor maestro &apos;%1&apos; no tiene el formato HOST:PUERTO</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>no se encontró el nombre del servidor maestro %1</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>no se puede consultar el servidor maestro %1: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>la respuesta de la lista de servidores no es un objeto JSON</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>la respuesta de la lista de servidores no es JSON (en el byte %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>eso no es una clave de la Steam Web API (tiene 32 letras y dígitos)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>la Steam Web API rechazó la clave (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>la Steam Web API respondió HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>el módulo de búsqueda no se cargó: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>ningún llavero responde: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>ningún llavero responde</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>el Administrador de credenciales lo rechazó: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, línea %2: &apos;%3&apos; no es una dirección, dirección:puerto ni dirección/bits</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>no se puede leer la lista negra %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 redirigió la petición a %2:// en el mismo host, y eso no se sigue: indica tú mismo la dirección que empieza por %2://</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 redirigió la petición a otro puerto (%2), y eso no se sigue</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>una fuente desconocida</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sin filtro</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>filtro %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>región %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>la Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>la respuesta de la Web API no trae lista de servidores: ninguno pasa el filtro</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>la lista se cortó en el límite de %n servidor (%1 más quedaron fuera)</numerusform>
            <numerusform>la lista se cortó en el límite de %n servidores (%1 más quedaron fuera)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>la Web API dio tantos servidores como se le pidieron (%n): puede tener más</numerusform>
            <numerusform>la Web API dio tantos servidores como se le pidieron (%n): puede tener más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>las listas de los servidores maestros juntas se cortaron en el límite de %n servidor</numerusform>
            <numerusform>las listas de los servidores maestros juntas se cortaron en el límite de %n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>el filtro es demasiado largo para enviarlo al servidor maestro %1 (%2 bytes, como mucho %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>el servidor maestro %1 se cortó tras %2 s con %n servidor listado (se acabó el tiempo de la búsqueda)</numerusform>
            <numerusform>el servidor maestro %1 se cortó tras %2 s con %n servidores listados (se acabó el tiempo de la búsqueda)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>el servidor maestro %1 respondió con algo que no es una lista de servidores</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>la lista del servidor maestro %1 se cortó en el límite de %n servidor: puede tener más</numerusform>
            <numerusform>la lista del servidor maestro %1 se cortó en el límite de %n servidores: puede tener más</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>la respuesta de la lista de servidores no trae el objeto &quot;response&quot;</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>la respuesta de la lista de servidores trae &quot;servers&quot; que no es una lista</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>más jugadores que plazas</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>dice tener jugadores pero no lista ninguno</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>lista de jugadores clonados</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>nombres clonados numerados</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>todos los jugadores entraron en el mismo instante</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>las puntuaciones de los jugadores siguen un patrón</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>los jugadores parecen bots, aunque el servidor dice no tener ninguno</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>la misma lista de jugadores que otro servidor</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>el mismo nombre en muchas redes</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>el mismo nombre en muchas direcciones</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>borrando toda la lista...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>¿Editar varios a la vez?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>cambiando el nombre del servidor...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>nuevo nombre del servidor :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>texto demasiado largo</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>demasiadas filas</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>vaciar la lista</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>quitar %n servidor</numerusform>
            <numerusform>quitar %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>añadir %n servidor</numerusform>
            <numerusform>añadir %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>renombrar %n servidor</numerusform>
            <numerusform>renombrar %n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>cambiar la lista</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>no se puede volcar %1 al disco: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>Devolver %1 a como estaba antes de la escritura de:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restaurar</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Todavía no hay ninguna copia de %1: se hace una antes de cada escritura en él.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Favoritos de Steam (cuenta %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>restaurar los favoritos de Steam como estaban...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>restaurar los favoritos de Steam de la cuenta %1 como estaban...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>Escribir en %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>añadido: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>renombrado: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>no está en la lista: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 se creará con %n servidor.</numerusform>
            <numerusform>%1 se creará con %n servidores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Añadidos: %1. Renombrados: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n favorito de este juego no está en la lista.</numerusform>
            <numerusform>%n favoritos de este juego no están en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n favorito de otros juegos queda intacto.</numerusform>
            <numerusform>%n favoritos de otros juegos quedan intactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>escribir y quitar ese %n</numerusform>
            <numerusform>escribir y quitar esos %n</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>escribir y conservarlos</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>la fuente falló</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>buscar servidores</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>%1 servidores listados</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 recibidos</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>consultando los servidores: %1 de %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>servidores maestros:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>HOST:PUERTO, HOST:PUERTO ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>cambiar clave...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* = cualquier cosa</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>EE. UU. este</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>EE. UU. oeste</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>sintaxis de Valve, como \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>no vacío</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>no lleno</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>sin contraseña</translation>
    </message>
    <message>
        <source>any</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>mostrar servidores sospechosos</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;mapa:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>n&amp;ombre:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;región:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>&amp;ping máx.:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>fil&amp;tro bruto:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>máx. por &amp;IP:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;buscar</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>&amp;detener</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>importar lista &amp;negra...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>añadir a favoritos</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>poner en la lista negra</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>copiar dirección</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>importar lista negra...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Indica los servidores maestros a consultar como HOST:PUERTO</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Ningún llavero respondió (%1): la clave solo se guarda hasta que cierres Quornel.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>consultando la fuente</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>La lista encontrada no se guardó para después: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>consultando los servidores: 0 de %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>La fuente falló: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (revisa la clave: &quot;cambiar clave...&quot;)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>La última lista encontrada ya no se puede leer</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; descartados: %1 de enlace local, %2 en la lista negra, %3 por pasar de %4 por dirección IP</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>servidores encontrados: %1 añadidos a la lista, %2 ya estaban</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>No hay archivo de lista negra junto a la configuración</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>importar lista negra</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>La lista negra %1 (línea descartada)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>mostrar la última lista encontrada (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>La última lista encontrada: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Estas líneas quedaron fuera:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>unirse a la partida</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>detalles del servidor</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>añadir a &amp;favoritos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>%Ln servidor encontrado</numerusform>
            <numerusform>%Ln servidores encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, %Ln mostrado</numerusform>
            <numerusform>, %Ln mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln por el filtro</numerusform>
            <numerusform>, %Ln por el filtro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln sospechoso</numerusform>
            <numerusform>; %Ln sospechosos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln sospechoso (oculto)</numerusform>
            <numerusform>; %Ln sospechosos (ocultos)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Los servidores de %1 se han añadido a la lista negra.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>Sospechoso</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Clave de la Steam Web API</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Las condiciones de Steam prohíben compartir claves, así que Quornel no trae ninguna. La clave se guarda en el llavero del sistema y nunca se muestra ni se escribe en un archivo.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 letras y dígitos</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Eso no es una clave de la Steam Web API: tiene 32 letras y dígitos.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Las condiciones de Steam prohíben compartir una clave, así que Quornel no trae ninguna. Ningún llavero respondió (%1): la clave solo puede guardarse durante esta ejecución y se volverá a pedir en el próximo inicio. Nunca se muestra ni se escribe en un archivo.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>guardar solo en esta ejecución</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Para buscar servidores con la Steam Web API necesitas tu propia clave. Steam da una a cada cuenta de Steam en esta página:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>mostrar la clave</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>ocultar la clave</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 servidor</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>recuperar la lista anterior</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>recupera la lista que tenía la ventana la última vez que se cerró</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>lista anterior guardada (%1): clic derecho en la lista</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>clic der.: recuperar la lista anterior (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>recuperados de la lista anterior: %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>la lista no se guardó: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln servidor</numerusform>
            <numerusform>%Ln servidores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>puedes escribir la dirección del servidor con el puerto y el nombre del servidor. en ese caso,<byte value="xd"/>
usa (:) tras la dirección y (,) o (;) como separador del nombre del servidor (se ignoran los espacios)<byte value="xd"/>
ej: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>copiar direcciones al portapapeles (solo se copian las líneas seleccionadas)<byte value="xd"/>
para seleccionar varias, haz clic en las líneas con Ctrl o Shift pulsado<byte value="xd"/>
pulsa Ctrl+A para seleccionar todas las líneas</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>copiar direcciones al portapapeles (solo se copian las líneas seleccionadas)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>pegar direcciones del portapapeles<byte value="xd"/>
el formato puede ser (no es obligatorio) &quot;direcciónip:puerto ; nombre del servidor&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>pegar direcciones del portapapeles</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>añadir dirección de servidor</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>quitar dirección de servidor</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>vaciar la lista de direcciones</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>cargar direcciones de servidores del archivo &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>exportar direcciones de servidores como archivo &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>copia de seguridad del archivo &quot;ServerBrowser.vdf&quot; (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>restaurar &quot;ServerBrowser.vdf&quot; (del zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>mostrar registro de errores al pegar</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>rutas predefinidas</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>clic derecho para abrir el menú</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- copiar selección completa (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- copiar IP(s) de los seleccionados</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- copiar nombre(s) de los seleccionados</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>renombrar servidor(es)</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>detalles del servidor</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>mostrar la respuesta, los jugadores y las reglas del servidor seleccionado (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>buscar servidores...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>buscar servidores del juego con la Steam Web API o con servidores maestros (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> %Ln dirección</numerusform>
            <numerusform> %Ln direcciones</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>deshacer: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>rehacer: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>jugados recientemente...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>los servidores en los que Steam recuerda que jugaste, para añadirlos a la lista</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>registro de errores al pegar</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>Carpeta de CS       :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>Carpeta de CS:CZ :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>Carpeta de CS:S   :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>elige la carpeta de instalación de CS :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>elige la carpeta de instalación de CS:CZ :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>elige la carpeta de instalación de CS:S :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Rutas predefinidas</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Jugados recientemente</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>última partida</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>añadir a favoritos</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Cuenta de Steam %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>No se encontró ninguna cuenta de Steam con archivo de favoritos.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam no recuerda ningún servidor de este juego en el que hayas jugado.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>se añadió %n servidor de los jugados recientemente</numerusform>
            <numerusform>se añadieron %n servidores de los jugados recientemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>consultar de nuevo al servidor (el panel también lo consulta cada pocos segundos mientras está abierto)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>ocultar los detalles del servidor (Ctrl+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>servidor</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>jugadores</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>reglas</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>selecciona un servidor de la lista</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>consultando al servidor ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>sin consultar: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>respondió, ping %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>respondió, ping ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (no se pudo leer la respuesta)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>game</source>
        <translation>juego</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>protegido</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>no protegido</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>puerto del juego</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>no hay</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1 en el puerto %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>ID del juego</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>jugadores (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>jugadores (sin respuesta)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>reglas (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>reglas (sin respuesta)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerListModel</name>
    <message>
        <source> (+1 bot)</source>
        <translation> (+1 bot)</translation>
    </message>
    <message numerus="yes">
        <source> (+%n bots)</source>
        <translation>
            <numerusform> (+%n bot)</numerusform>
            <numerusform> (+%n bots)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>no es una dirección</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>nombre de host no encontrado</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>dirección 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>dirección de broadcast</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>dirección multicast</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>puerto 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 no es compatible</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>se agotó el tiempo al buscar el host</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>red inaccesible</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>no hay ruta al host</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>la red está caída</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>envío no permitido</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>sin espacio en el búfer de envío</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>error al enviar</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>vigilado</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>el servidor pide contraseña</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>sin consultar</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Las respuestas de este servidor parecen de un servidor falso:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>codificación de los textos de los servidores</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>la página de códigos de los nombres, mapas y jugadores de los servidores que no vienen en UTF-8</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>automático: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>consultar servidores</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>consultar servidores seleccionados</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>detener la consulta</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>seleccionar servidores sin respuesta</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>tomar los nombres de los servidores</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>unirse a la partida</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>abrir el juego en este servidor (o doble clic o Intro en una fila)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>servidores sin respuesta: %n seleccionado</numerusform>
            <numerusform>servidores sin respuesta: %n seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>No se pudo abrir el juego: ningún programa de este equipo abre %1

Para unirse a un servidor hace falta tener Steam instalado</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>servidores sin respuesta: %n seleccionado; %1</numerusform>
            <numerusform>servidores sin respuesta: %n seleccionados; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>consultando 0 de %Ln servidor</numerusform>
            <numerusform>consultando 0 de %Ln servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>consultando %L1 de %Ln servidor</numerusform>
            <numerusform>consultando %L1 de %Ln servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>respondió %L1 de %Ln servidor</numerusform>
            <numerusform>respondieron %L1 de %Ln servidores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>vigilar este servidor</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>consultar este servidor cada medio minuto y avisarme cuando lleguen jugadores, vuelva a funcionar o entre un amigo</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>avisar también cuando tenga al menos esta cantidad de jugadores (vacío: solo cuando lleguen jugadores):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>y cuando entre uno de estos jugadores (nombres, separados por comas):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>%1 tiene jugadores: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>%1 llegó a %n jugador</numerusform>
            <numerusform>%1 llegó a %n jugadores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 vuelve a responder</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 está jugando en %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: un servidor vigilado</translation>
    </message>
</context>
<context>
    <name>quornel::ui::WindowCommands</name>
    <message>
        <source>Quornel v%1<byte value="xd"/>
coded by  ][ Moltrix ][<byte value="xd"/>
<byte value="xd"/>
favourite servers list editor for CS</source>
        <translation>Quornel v%1<byte value="xd"/>
programado por  ][ Moltrix ][<byte value="xd"/>
<byte value="xd"/>
editor de la lista de servidores favoritos de CS</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>del sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>contacto ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>idioma</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>el idioma de la ventana</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>¿Quieres salir de todos modos?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>¡error al escribir el archivo ini!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>¡la carpeta no existe!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>sin definir: lo define el botón &quot;rutas predefinidas&quot;, el último sobre la lista</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>Carpeta de CS</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>Carpeta de CS:CZ</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>Carpeta de CS:S</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Carpeta %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>no es una dirección</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>nombre de host no encontrado</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>dirección 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>dirección de broadcast</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>dirección multicast</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>puerto 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 no es compatible</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>se agotó el tiempo al buscar el host</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>red inaccesible</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>no hay ruta al host</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>la red está caída</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>envío no permitido</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>sin espacio en el búfer de envío</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>error al enviar</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>no respondió ningún servidor (%n consultado): lo más probable es que la red esté caída, no que hayan desaparecido todos los servidores</numerusform>
            <numerusform>no respondió ningún servidor (%n consultados): lo más probable es que la red esté caída, no que hayan desaparecido todos los servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>no respondió ningún servidor fuera de las redes privadas y de loopback (%n consultado, contando los nombres de host): lo más probable es que la conexión a internet esté caída, no que hayan desaparecido todos</numerusform>
            <numerusform>no respondió ningún servidor fuera de las redes privadas y de loopback (%n consultados, contando los nombres de host): lo más probable es que la conexión a internet esté caída, no que hayan desaparecido todos</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>no hay enlace para unirse a &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>el puerto no es un número del 1 al 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>no es una dirección IPv4 ni un nombre de host</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>no se puede abrir un socket UDP: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>no se puede iniciar la consulta: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>no se pueden esperar las respuestas: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; no es un número de jugadores</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>se conservó %n nombre que el servidor envió en una codificación desconocida</numerusform>
            <numerusform>se conservaron %n nombres que los servidores enviaron en una codificación desconocida</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two reasons why rows were not asked</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>why rows were not asked, and how many</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n row whose server was not asked stays: %1</source>
        <comment>%n rows whose server was not asked stay: %1</comment>
        <translation>
            <numerusform>%n fila se queda como está, su servidor no se consultó: %1</numerusform>
            <numerusform>%n filas se quedan como están, sus servidores no se consultaron: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>no estaba en la última consulta</translation>
    </message>
</context>
</TS>
