<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Zwischenablage kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte prüfen, ob der Ordnername stimmt.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>CS-Serverlisten (*.vdf);;Zip-Dateien (*.zip);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>Hostsuche fehlgeschlagen!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>DNS-Abfrage: ungültiger Hostname.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>Unzulässige Länge für IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Muss genau 3 Punkte enthalten! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>Die IP-Adresse muss aus 4 Teilen mit je 1..3 Zeichen bestehen. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Führende Null nicht erlaubt. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>Unzulässige Länge für IPString![%1 (Länge:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>Die IP-Adresse enthält unzulässige Zeichen. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Jeder Teil muss im Bereich 0..255 liegen  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>DNS-Abfrage: Abfrage kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, Zeile %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

Datei nicht gefunden! Selbst danach suchen?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>Sicherung der Datei &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>Sicherung &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>Datei &quot;ServerBrowser.vdf&quot; wiederherstellen...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>in Ordner wiederherstellen (nur der Ordnername zählt, kein Dateiname)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Datei : %1<byte value="xd"/>Fehler-Nr. : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Fehler im Header... (fehlt oder beschädigt)<byte value="xd"/><byte value="xd"/>Fortfahren?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>Datei nicht gepackt</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>vorhandenes Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>Archiv kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>Eigenschaften des Eintrags können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>Archiv nicht geschrieben</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>Eintrag kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>Eintrag mit Warnung gelesen</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>Eintrag außerhalb des Zielordners abgelehnt</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>Links und Spezialdateien werden nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>Archiv zu groß zum Wiederherstellen</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>Eintrag nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>Eintrag mit Warnung wiederhergestellt</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>Zielordner ist nicht zugänglich</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>Wiederherstellung kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>das Zip-Modul wurde nicht geladen</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailändisch (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Chinesisch vereinfacht (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>Datei &quot;ServerBrowser.vdf&quot; zur Liste hinzufügen...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>Liste als Datei &quot;ServerBrowser.vdf&quot; exportieren...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>%1 kann nicht vollständig gelesen werden (%2), daher wurde nichts hineingeschrieben</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>%1 mit %n Server erstellt</numerusform>
            <numerusform>%1 mit %n Servern erstellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>%n Server in %1 geschrieben</numerusform>
            <numerusform>%n Server in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>%n Server aus %1 importiert, %2 schon in der Liste</numerusform>
            <numerusform>%n Server aus %1 importiert, %2 schon in der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; abgebrochen bei %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>der in Zeile %1, Spalte %2 geöffnete Block wird nicht geschlossen</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>schließende Klammer ohne offenen Block</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>öffnende Klammer ohne Schlüssel</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>Schlüssel ohne Wert</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>Blöcke tiefer verschachtelt als %1</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>nicht geschlossenes Bedingungs-Tag</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>nicht geschlossenes Anführungszeichen</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>Die aufbewahrte Liste ist beschädigt (Zeile %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam läuft und würde &quot;%1&quot; beim Beenden überschreiben: zuerst Steam beenden</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1 auf den Stand von %2 zurückgesetzt</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 enthält %2 „favorites“-Blöcke, und es ist nicht bekannt, welchen die Spiele lesen, daher wurde nichts hineingeschrieben</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>Eine Kopie von „%1“ kann nicht in „%2“ aufbewahrt werden (%3), daher wurde nichts hineingeschrieben</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>Von „%1“ ist keine Kopie aufbewahrt</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Von „%1“ ist nur %n Kopie aufbewahrt</numerusform>
            <numerusform>Von „%1“ sind nur %n Kopien aufbewahrt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 enthält die Liste schon: nichts zu schreiben</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; %n Favorit behalten, der nicht in der Liste steht</numerusform>
            <numerusform>; %n Favoriten behalten, die nicht in der Liste stehen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; %n Favorit entfernt, der nicht in der Liste stand</numerusform>
            <numerusform>; %n Favoriten entfernt, die nicht in der Liste standen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n Favorit anderer Spiele unverändert</numerusform>
            <numerusform>; %n Favoriten anderer Spiele unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; %n Favorit anderer Spiele ausgelassen (appid %1)</numerusform>
            <numerusform>; %n Favoriten anderer Spiele ausgelassen (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>die Adresse der Web API ist keine URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>die Serverliste wird nur über https:// abgerufen (%1 abgelehnt)</translation>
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
        <translation>HTTP-Anfrage kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>die Antwort von %1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 hat nicht innerhalb von %2 geantwortet</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>die Serverliste kann nicht von %1 abgerufen werden: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 hat die Anfrage an einen anderen Host weitergeleitet (%2), dem wird nicht gefolgt</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 leitet die Anfrage im Kreis weiter</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>der Kartenname darf keinen Backslash enthalten</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>der Kartenname darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>das Namensmuster darf keinen Backslash enthalten</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>das Namensmuster darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>der eigene Filter darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>das ist kein Schlüssel für die Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>der Masterserver %1 sendet immer wieder dieselben Server</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>der Masterserver %1 hat nicht geantwortet</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>der Masterserver %1 hat nach %n Server aufgehört zu antworten (Masterserver begrenzen, wie oft sie abgefragt werden: in einer Minute erneut versuchen)</numerusform>
            <numerusform>der Masterserver %1 hat nach %n Servern aufgehört zu antworten (Masterserver begrenzen, wie oft sie abgefragt werden: in einer Minute erneut versuchen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>der Masterserver &apos;%1&apos; hat nicht die Form HOST:PORT</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>der Name des Masterservers %1 ist nicht auflösbar</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>der Masterserver %1 kann nicht abgefragt werden: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>die Antwort mit der Serverliste ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>die Antwort mit der Serverliste ist kein JSON (bei Byte %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>das ist kein Schlüssel für die Steam Web API (ein solcher hat 32 Buchstaben und Ziffern)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>die Steam Web API hat den Schlüssel abgelehnt (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>die Steam Web API hat mit HTTP %1 geantwortet</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>das Suchmodul wurde nicht geladen: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>kein Schlüsselbund antwortet: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>kein Schlüsselbund antwortet</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>die Anmeldeinformationsverwaltung hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, Zeile %2: „%3“ ist weder Adresse noch Adresse:Port noch Adresse/Bits</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>die Blacklist %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 hat die Anfrage an %2:// auf demselben Host weitergeleitet, dem wird nicht gefolgt: gib die Adresse, die mit %2:// beginnt, selbst an</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 hat die Anfrage an einen anderen Port (%2) weitergeleitet, dem wird nicht gefolgt</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>eine unbekannte Quelle</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>kein Filter</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>Region %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>die Steam-Web-API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>die Antwort der Web-API enthält keine Serverliste: keiner passt zum Filter</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>die Liste wurde an der Grenze von %n Server abgeschnitten (%1 weitere ausgelassen)</numerusform>
            <numerusform>die Liste wurde an der Grenze von %n Servern abgeschnitten (%1 weitere ausgelassen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>die Web-API hat so viele Server geliefert wie erbeten (%n): sie kann mehr haben</numerusform>
            <numerusform>die Web-API hat so viele Server geliefert wie erbeten (%n): sie kann mehr haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>die Listen der Masterserver wurden zusammen an der Grenze von %n Server abgeschnitten</numerusform>
            <numerusform>die Listen der Masterserver wurden zusammen an der Grenze von %n Servern abgeschnitten</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>der Filter ist zu lang, um ihn an den Masterserver %1 zu senden (%2 Bytes, höchstens %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>der Masterserver %1 wurde nach %2 s mit %n gelistetem Server abgebrochen (die Zeit der Suche ist abgelaufen)</numerusform>
            <numerusform>der Masterserver %1 wurde nach %2 s mit %n gelisteten Servern abgebrochen (die Zeit der Suche ist abgelaufen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>der Masterserver %1 hat mit etwas geantwortet, das keine Serverliste ist</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>die Liste des Masterservers %1 wurde an der Grenze von %n Server abgeschnitten: er kann mehr haben</numerusform>
            <numerusform>die Liste des Masterservers %1 wurde an der Grenze von %n Servern abgeschnitten: er kann mehr haben</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>die Antwort mit der Serverliste enthält kein Objekt „response“</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>in der Antwort mit der Serverliste ist „servers“ keine Liste</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>mehr Spieler als Plätze</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>gibt Spieler an, listet aber keine</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>Spielerliste aus Klonen</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>durchnummerierte Klon-Namen</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>alle Spieler kamen im selben Augenblick</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>die Punkte der Spieler folgen einem Muster</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>die Spieler sehen wie Bots aus, obwohl der Server keine meldet</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>dieselbe Spielerliste wie ein anderer Server</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>derselbe Name in vielen Netzen</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>derselbe Name auf vielen Adressen</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>wirklich fortfahren?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>ganze Liste löschen...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>mehrere Server auf einmal umbenennen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>Servername ändern...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>neuer Servername :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>Text zu lang</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>zu viele Zeilen</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>%n Server entfernen</numerusform>
            <numerusform>%n Server entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>%n Server hinzufügen</numerusform>
            <numerusform>%n Server hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>%n Server umbenennen</numerusform>
            <numerusform>%n Server umbenennen</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>Liste ändern</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 kann nicht vollständig auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>%1 auf den Stand vor dem Schreiben vom folgenden Zeitpunkt zurücksetzen:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Von %1 ist noch keine Kopie aufbewahrt: vor jedem Schreiben wird eine angelegt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Steam-Favoriten (Konto %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>Steam-Favoriten auf einen früheren Stand zurücksetzen...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>Steam-Favoriten des Kontos %1 auf einen früheren Stand zurücksetzen...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>In %1 schreiben</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>hinzugefügt: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>umbenannt: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>nicht in der Liste: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 wird mit %n Server erstellt.</numerusform>
            <numerusform>%1 wird mit %n Servern erstellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Hinzugefügt: %1. Umbenannt: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n Favorit dieses Spiels steht nicht in der Liste.</numerusform>
            <numerusform>%n Favoriten dieses Spiels stehen nicht in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n Favorit anderer Spiele bleibt unverändert.</numerusform>
            <numerusform>%n Favoriten anderer Spiele bleiben unverändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>schreiben und diesen %n entfernen</numerusform>
            <numerusform>schreiben und diese %n entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>schreiben und sie behalten</translation>
    </message>
    <message>
        <source>write</source>
        <translation>schreiben</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>Fehler der Quelle</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>Server suchen</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>%1 Server aufgelistet</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>Server werden abgefragt: %1 von %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>Masterserver:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>HOST:PORT, HOST:PORT ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>Schlüssel ändern...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* passt auf alles</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>USA Ost</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>USA West</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>Valve-Syntax, z. B. \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>nicht leer</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>nicht voll</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>ohne Passwort</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>kein Limit</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>verdächtige Server zeigen</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;Karte:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>max. &amp;Ping:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>&amp;eigener Filter:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>max. pro &amp;IP:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;suchen</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>an&amp;halten</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>&amp;Blacklist importieren...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>Server auf die Blacklist setzen</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>Blacklist importieren...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Die abzufragenden Masterserver als HOST:PORT angeben</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Kein Schlüsselbund hat geantwortet (%1): Der Schlüssel gilt nur bis zum Beenden des Programms.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>Quelle wird abgefragt</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>Die gefundene Liste wird nicht für später gespeichert: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>Server werden abgefragt: 0 von %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>Fehler der Quelle: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (Schlüssel prüfen: „Schlüssel ändern...“)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>Die zuletzt gefundene Liste ist nicht mehr lesbar</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; ausgelassen: %1 link-lokale, %2 auf der Blacklist, %3 über %4 pro IP-Adresse</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>gefundene Server: %1 zur Liste hinzugefügt, %2 schon vorhanden</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Neben den Einstellungen gibt es keine Blacklist-Datei</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>Blacklist importieren</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>Die Blacklist %1 (Zeile ausgelassen)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>die zuletzt gefundene Liste zeigen (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>Die zuletzt gefundene Liste: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Diese Zeilen wurden ausgelassen:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>Serverdetails</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>%Ln Server gefunden</numerusform>
            <numerusform>%Ln Server gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, %Ln angezeigt</numerusform>
            <numerusform>, %Ln angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln durch den Filter</numerusform>
            <numerusform>, %Ln durch den Filter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln verdächtige</numerusform>
            <numerusform>; %Ln verdächtige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln verdächtige (ausgeblendet)</numerusform>
            <numerusform>; %Ln verdächtige (ausgeblendet)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Die Server aus %1 wurden in die Blacklist übernommen.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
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
        <translation>Verdächtig</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Schlüssel für die Steam Web API</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Die Bedingungen von Steam verbieten das Weitergeben eines Schlüssels, daher bringt Quornel keinen mit. Der Schlüssel liegt im Schlüsselbund des Systems und wird nie angezeigt oder in eine Datei geschrieben.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Das ist kein Schlüssel für die Steam Web API: Ein solcher Schlüssel hat 32 Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Die Bedingungen von Steam verbieten das Teilen eines Schlüssels, daher bringt Quornel keinen mit. Kein Schlüsselbund hat geantwortet (%1): der Schlüssel kann nur für diesen Lauf behalten werden und wird beim nächsten Start erneut erfragt. Er wird nie angezeigt oder in eine Datei geschrieben.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>nur für diesen Lauf behalten</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Die Serversuche über die Steam Web API braucht einen eigenen Schlüssel. Steam gibt jedem Steam-Konto einen auf dieser Seite:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>Schlüssel verbergen</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 Server</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>letzte Liste zurückholen</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>holt die Liste zurück, die beim letzten Schließen im Fenster war</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>letzte Liste aufbewahrt (%1): Rechtsklick auf die Liste</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>Rechtsklick: letzte Liste zurückholen (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>%1 der letzten Liste zurückgeholt</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>die Liste wird nicht aufbewahrt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln Server</numerusform>
            <numerusform>%Ln Server</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>Serveradresse mit Port eingeben, auf Wunsch auch den Servernamen; dabei
(:) nach der Adresse und (,) oder (;) als Trenner vor dem Servernamen setzen (Leerzeichen egal)
Bsp.: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>Adressen in die Zwischenablage kopieren (nur markierte Zeilen)
für Mehrfachauswahl Zeilen mit gedrückter Strg- oder Umschalttaste anklicken
Strg+A markiert alle Zeilen</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>Adressen in die Zwischenablage kopieren (nur markierte Zeilen)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>Adressen aus der Zwischenablage einfügen
Format kann (muss aber nicht) &quot;IP-Adresse:Port ; Servername&quot; sein</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>Adressen aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>Serveradresse hinzufügen</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>Serveradresse entfernen</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>Adressliste leeren</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>Serveradressen aus der Datei &quot;ServerBrowser.vdf&quot; laden</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>Serveradressen als Datei &quot;ServerBrowser.vdf&quot; exportieren</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>Sicherung der Datei &quot;ServerBrowser.vdf&quot; (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>&quot;ServerBrowser.vdf&quot; wiederherstellen (aus zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>Fehlerprotokoll des Einfügens zeigen</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>Installationspfade</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>Rechtsklick: Kontextmenü</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- alles Markierte kopieren (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- IP(s) der markierten Server kopieren</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- Namen der markierten Server kopieren</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>Servernamen ändern</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>Serverdetails</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>Antwort, Spieler und Regeln des markierten Servers zeigen (Strg+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>Server suchen...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>Server des Spiels über die Steam Web API oder Masterserver suchen (Strg+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> Adresse: %Ln</numerusform>
            <numerusform> Adressen: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>rückgängig: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>wiederholen: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>zuletzt gespielt...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>die Server, auf denen Sie laut Steam gespielt haben, zum Hinzufügen zur Liste</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>Fehlerprotokoll des Einfügens</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>CS-Ordner       :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>CS:CZ-Ordner :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>CS:S-Ordner   :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>CS-Installationsordner wählen :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>CS:CZ-Installationsordner wählen :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>CS:S-Installationsordner wählen :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Installationspfade</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>zuletzt gespielt</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Steam-Konto %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Kein Steam-Konto mit einer Favoritendatei gefunden.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam kennt keinen Server dieses Spiels, auf dem Sie gespielt haben.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>%n Server aus „zuletzt gespielt“ hinzugefügt</numerusform>
            <numerusform>%n Server aus „zuletzt gespielt“ hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>Server erneut abfragen (der Bereich fragt ihn auch alle paar Sekunden ab, solange er offen ist)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>Serverdetails ausblenden (Strg+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Variable</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>Server</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>Server in der Liste auswählen</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>Server wird abgefragt ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>nicht abgefragt: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>hat geantwortet, Ping %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>hat geantwortet, Ping ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (Antwort nicht lesbar)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>gesichert</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>nicht gesichert</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>Spielport</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>Tags</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1 auf Port %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>Spiel-ID</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>Spieler (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>Spieler (keine Antwort)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>Regeln (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>Regeln (keine Antwort)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerListModel</name>
    <message>
        <source> (+1 bot)</source>
        <translation> (+1 Bot)</translation>
    </message>
    <message numerus="yes">
        <source> (+%n bots)</source>
        <translation>
            <numerusform> (+%n Bot)</numerusform>
            <numerusform> (+%n Bots)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>Hostname nicht auflösbar</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>Adresse 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>Broadcast-Adresse</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>Multicast-Adresse</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>Port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>Zeitüberschreitung bei der Hostsuche</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>keine Route zum Host</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>Netzwerk ausgefallen</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>Senden nicht erlaubt</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>kein Pufferplatz zum Senden</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>beobachtet</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>der Server verlangt ein Passwort</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>nicht abgefragt</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Die Antworten dieses Servers sehen nach einem gefälschten Server aus:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>Zeichensatz der Servertexte</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>die Codepage der Servernamen, Karten und Spieler, die nicht in UTF-8 kommen</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>automatisch: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>Server abfragen</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>markierte Server abfragen</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>Abfrage anhalten</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>Server ohne Antwort markieren</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>Namen von den Servern übernehmen</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>das Spiel auf diesem Server starten (auch Doppelklick oder Enter auf einer Zeile)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>Server ohne Antwort: %n markiert</numerusform>
            <numerusform>Server ohne Antwort: %n markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Das Spiel konnte nicht gestartet werden: Kein Programm auf diesem Computer öffnet %1

Um einem Server beizutreten, muss Steam installiert sein</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>Server ohne Antwort: %n markiert; %1</numerusform>
            <numerusform>Server ohne Antwort: %n markiert; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>Abfrage: 0 von %Ln Server</numerusform>
            <numerusform>Abfrage: 0 von %Ln Servern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>Abfrage: %L1 von %Ln Server</numerusform>
            <numerusform>Abfrage: %L1 von %Ln Servern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>geantwortet: %L1 von %Ln Server</numerusform>
            <numerusform>geantwortet: %L1 von %Ln Servern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>diesen Server beobachten</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>diesen Server jede halbe Minute abfragen und melden, wenn Spieler kommen, er wieder antwortet oder ein Freund beitritt</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>auch melden, wenn mindestens so viele Spieler da sind (leer: nur wenn Spieler kommen):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>und wenn einer dieser Spieler beitritt (Namen, durch Kommas getrennt):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>auf %1 sind Spieler: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>auf %1 ist jetzt %n Spieler</numerusform>
            <numerusform>auf %1 sind jetzt %n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 antwortet wieder</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 spielt auf %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: ein beobachteter Server</translation>
    </message>
</context>
<context>
    <name>quornel::ui::WindowCommands</name>
    <message>
        <source>Quornel v%1<byte value="xd"/>
coded by  ][ Moltrix ][<byte value="xd"/>
<byte value="xd"/>
favourite servers list editor for CS</source>
        <translation>Quornel v%1
programmiert von  ][ Moltrix ][

Editor für die Liste der Favoriten-Server von CS</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>wie im System</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>Kontakt ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>die Sprache des Fensters</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Trotzdem beenden?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>Fehler beim Schreiben der INI-Datei!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>nicht gesetzt: Die Schaltfläche „Installationspfade“, die letzte über der Liste, setzt es</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>CS-Ordner</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>CS:CZ-Ordner</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>CS:S-Ordner</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Ordner %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>Hostname nicht auflösbar</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>Adresse 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>Broadcast-Adresse</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>Multicast-Adresse</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>Port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>Zeitüberschreitung bei der Hostsuche</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>keine Route zum Host</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>Netzwerk ausgefallen</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>Senden nicht erlaubt</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>kein Pufferplatz zum Senden</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>der %n abgefragte Server hat nicht geantwortet: eher ist das Netzwerk ausgefallen, als dass der Server weg ist</numerusform>
            <numerusform>keiner der %n abgefragten Server hat geantwortet: eher ist das Netzwerk ausgefallen, als dass alle Server weg sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>der %n abgefragte Server außerhalb privater und Loopback-Netze hat nicht geantwortet (Hostnamen zählen dazu): eher ist der Weg ins Internet unterbrochen, als dass der Server weg ist</numerusform>
            <numerusform>keiner der %n abgefragten Server außerhalb privater und Loopback-Netze hat geantwortet (Hostnamen zählen dazu): eher ist der Weg ins Internet unterbrochen, als dass sie alle weg sind</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>kein Link zum Beitreten zu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>der Port ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>es ist weder eine IPv4-Adresse noch ein Hostname</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>UDP-Socket kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>Abfrage kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>Warten auf Antworten nicht möglich: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; ist keine Spieleranzahl</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>%n Name beibehalten, den der Server in einer unbekannten Kodierung sandte</numerusform>
            <numerusform>%n Namen beibehalten, die die Server in einer unbekannten Kodierung sandten</numerusform>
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
            <numerusform>%n Zeile bleibt unverändert, ihr Server wurde nicht abgefragt: %1</numerusform>
            <numerusform>%n Zeilen bleiben unverändert, ihre Server wurden nicht abgefragt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>nicht in der letzten Abfrage</translation>
    </message>
</context>
</TS>
