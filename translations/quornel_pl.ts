<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Nie można otworzyć schowka</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Nie znaleziono folderu.
Sprawdź, czy nazwa folderu jest poprawna.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>Listy serwerów CS (*.vdf);;Pliki zip (*.zip);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>wyszukiwanie hosta nie powiodło się!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>Zapytanie DNS: nieprawidłowa nazwa hosta.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>Niedozwolona długość IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Musi zawierać dokładnie 3 kropki! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>Adres IP musi mieć 4 części o długości 1..3. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Zero na początku jest niedozwolone. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>Niedozwolona długość IPString![%1 (Długość:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>Adres IP zawiera niedozwolone znaki. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Każda część musi mieścić się w zakresie 0..255  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>Zapytanie DNS: nie można rozpocząć wyszukiwania: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, wiersz %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

nie znaleziono pliku! chcesz go wskazać samodzielnie?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>kopia zapasowa pliku &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>kopia zapasowa &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>przywróć plik &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>przywróć do folderu (wystarczy nazwa folderu, nie pliku)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Plik : %1<byte value="xd"/>Błąd nr : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Błąd nagłówka... (brak lub uszkodzony)<byte value="xd"/><byte value="xd"/>Kontynuować?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>plik nie został spakowany</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>nie można odczytać istniejącego archiwum</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>nie można otworzyć archiwum</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>nie można ustawić właściwości wpisu</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>archiwum nie zostało zapisane</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>nie można odczytać wpisu</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>wpis odczytany z ostrzeżeniem</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>odrzucono wpis spoza folderu docelowego</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>dowiązania i pliki specjalne nie są przywracane</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>archiwum jest za duże, by je przywrócić</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>wpis nie został przywrócony</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>wpis przywrócony z ostrzeżeniem</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>nie można wejść do folderu docelowego</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>nie można dokończyć przywracania</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>moduł zip nie został wczytany</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Środkowoeuropejskie (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Zachodnioeuropejskie (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greckie (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Tureckie (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebrajskie (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabskie (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Bałtyckie (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Wietnamskie (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tajskie (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Chińskie uproszczone (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>dodaj plik &quot;ServerBrowser.vdf&quot; do listy...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>eksportuj listę do pliku &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>nie można odczytać całego pliku %1 (%2), więc nic do niego nie zapisano</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać &quot;%1&quot;. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>utworzono %1 z %n serwerem</numerusform>
            <numerusform>utworzono %1 z %n serwerami</numerusform>
            <numerusform>utworzono %1 z %n serwerami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>zapisano %n serwer do %1</numerusform>
            <numerusform>zapisano %n serwery do %1</numerusform>
            <numerusform>zapisano %n serwerów do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>zaimportowano %n serwer z %1, już na liście: %2</numerusform>
            <numerusform>zaimportowano %n serwery z %1, już na liście: %2</numerusform>
            <numerusform>zaimportowano %n serwerów z %1, już na liście: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; przerwano: %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>blok otwarty w wierszu %1, kolumnie %2 nie jest zamknięty</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>nawias zamykający bez otwartego bloku</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>nawias otwierający bez klucza</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>klucz bez wartości</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>bloki zagnieżdżone głębiej niż %1</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>niezamknięty znacznik warunku</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>niezamknięty cudzysłów</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>Zachowana lista jest uszkodzona (wiersz %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam jest uruchomiony i przy zamknięciu nadpisze &quot;%1&quot;: najpierw zamknij Steam</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>przywrócono %1 do stanu z %2</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 zawiera %2 bloki „favorites” i nie wiadomo, który z nich czytają gry, więc nic do niego nie zapisano</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>Nie można zachować kopii „%1” w „%2” (%3), więc nic do niego nie zapisano</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>Brak zachowanych kopii „%1”</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Zachowano tylko %n kopię „%1”</numerusform>
            <numerusform>Zachowano tylko %n kopie „%1”</numerusform>
            <numerusform>Zachowano tylko %n kopii „%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 zawiera już tę listę: nie ma czego zapisywać</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; zachowano %n ulubiony serwer, którego nie ma na liście</numerusform>
            <numerusform>; zachowano %n ulubione serwery, których nie ma na liście</numerusform>
            <numerusform>; zachowano %n ulubionych serwerów, których nie ma na liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; usunięto %n ulubiony serwer, którego nie ma na liście</numerusform>
            <numerusform>; usunięto %n ulubione serwery, których nie ma na liście</numerusform>
            <numerusform>; usunięto %n ulubionych serwerów, których nie ma na liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n ulubiony serwer innych gier bez zmian</numerusform>
            <numerusform>; %n ulubione serwery innych gier bez zmian</numerusform>
            <numerusform>; %n ulubionych serwerów innych gier bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; pominięto %n ulubiony serwer innych gier (appid %1)</numerusform>
            <numerusform>; pominięto %n ulubione serwery innych gier (appid %1)</numerusform>
            <numerusform>; pominięto %n ulubionych serwerów innych gier (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>adres Web API nie jest adresem URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>lista serwerów jest pobierana tylko przez https:// (odrzucono %1)</translation>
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
        <translation>nie można rozpocząć żądania HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>odpowiedź z %1 jest dłuższa niż %2 MiB</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 nie odpowiedział w ciągu %2</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>nie można pobrać listy serwerów z %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 przekierował żądanie do innego hosta (%2), a takie przekierowania są pomijane</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 przekierowuje żądanie w kółko</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>nazwa mapy nie może zawierać ukośnika odwrotnego</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>nazwa mapy nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>wzorzec nazwy nie może zawierać ukośnika odwrotnego</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>wzorzec nazwy nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>własny filtr nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>to nie jest klucz Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>serwer master %1 wciąż wysyła te same serwery</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>serwer master %1 nie odpowiedział</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>serwer master %1 przestał odpowiadać po %n serwerze (serwery master ograniczają liczbę zapytań: spróbuj ponownie za minutę)</numerusform>
            <numerusform>serwer master %1 przestał odpowiadać po %n serwerach (serwery master ograniczają liczbę zapytań: spróbuj ponownie za minutę)</numerusform>
            <numerusform>serwer master %1 przestał odpowiadać po %n serwerach (serwery master ograniczają liczbę zapytań: spróbuj ponownie za minutę)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>serwer master &apos;%1&apos; nie jest w postaci HOST:PORT</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>nieznana nazwa serwera master %1</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>nie można odpytać serwera master %1: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>odpowiedź z listą serwerów nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>odpowiedź z listą serwerów nie jest w formacie JSON (bajt %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>to nie jest klucz Steam Web API (taki klucz ma 32 litery i cyfry)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>Steam Web API odrzuciło klucz (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>Steam Web API odpowiedziało HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>moduł wyszukiwania nie został wczytany: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>baza kluczy systemu nie odpowiada: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>baza kluczy systemu nie odpowiada</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>Menedżer poświadczeń odmówił: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, wiersz %2: „%3” to nie adres, adres:port ani adres/bity</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>nie można odczytać czarnej listy %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 przekierował żądanie na %2:// na tym samym hoście, czego Quornel nie wykonuje: podaj sam adres zaczynający się od %2://</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 przekierował żądanie na inny port (%2), czego Quornel nie wykonuje</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>nieznane źródło</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>bez filtra</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>filtr %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>region %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>odpowiedź Web API nie zawiera listy serwerów: żaden nie przechodzi przez filtr</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>lista została ucięta na limicie %n serwera (pominięto jeszcze %1)</numerusform>
            <numerusform>lista została ucięta na limicie %n serwerów (pominięto jeszcze %1)</numerusform>
            <numerusform>lista została ucięta na limicie %n serwerów (pominięto jeszcze %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>Web API zwróciło tyle serwerów, ile o nie poproszono (%n): może mieć ich więcej</numerusform>
            <numerusform>Web API zwróciło tyle serwerów, ile o nie poproszono (%n): może mieć ich więcej</numerusform>
            <numerusform>Web API zwróciło tyle serwerów, ile o nie poproszono (%n): może mieć ich więcej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>listy serwerów głównych razem ucięto na limicie %n serwera</numerusform>
            <numerusform>listy serwerów głównych razem ucięto na limicie %n serwerów</numerusform>
            <numerusform>listy serwerów głównych razem ucięto na limicie %n serwerów</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>filtr jest za długi, by wysłać go do serwera głównego %1 (%2 bajtów, najwyżej %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>serwer główny %1 przerwano po %2 s, gdy podał %n serwer (skończył się czas wyszukiwania)</numerusform>
            <numerusform>serwer główny %1 przerwano po %2 s, gdy podał %n serwery (skończył się czas wyszukiwania)</numerusform>
            <numerusform>serwer główny %1 przerwano po %2 s, gdy podał %n serwerów (skończył się czas wyszukiwania)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>serwer główny %1 odpowiedział czymś, co nie jest listą serwerów</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>listę serwera głównego %1 ucięto na limicie %n serwera: może mieć ich więcej</numerusform>
            <numerusform>listę serwera głównego %1 ucięto na limicie %n serwerów: może mieć ich więcej</numerusform>
            <numerusform>listę serwera głównego %1 ucięto na limicie %n serwerów: może mieć ich więcej</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>odpowiedź z listą serwerów nie zawiera obiektu „response”</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>w odpowiedzi z listą serwerów „servers” nie jest listą</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>więcej graczy niż miejsc</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>deklaruje graczy, ale żadnego nie wymienia</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>lista graczy to klony</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>ponumerowane sklonowane nazwy</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>wszyscy gracze dołączyli w tej samej chwili</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>wyniki graczy układają się we wzór</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>gracze wyglądają na boty, choć serwer zgłasza, że botów nie ma</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>taka sama lista graczy jak na innym serwerze</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>ta sama nazwa w wielu sieciach</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>ta sama nazwa pod wieloma adresami</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>czy na pewno?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>usuwanie całej listy...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>zmienić nazwę kilku serwerów naraz?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>zmiana nazwy serwera...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>nowa nazwa serwera :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>tekst jest za długi</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>za dużo wierszy</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>wyczyść listę</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>usuń %n serwer</numerusform>
            <numerusform>usuń %n serwery</numerusform>
            <numerusform>usuń %n serwerów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>dodaj %n serwer</numerusform>
            <numerusform>dodaj %n serwery</numerusform>
            <numerusform>dodaj %n serwerów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>zmień nazwę %n serwera</numerusform>
            <numerusform>zmień nazwy %n serwerów</numerusform>
            <numerusform>zmień nazwy %n serwerów</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>zmień listę</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>nie można zapisać %1 na dysku: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>Przywróć %1</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>Przywróć %1 do stanu sprzed zapisu z:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>przywróć</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Nie ma jeszcze kopii %1: kopia powstaje przed każdym zapisem do pliku.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Ulubione Steam (konto %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>przywróć ulubione Steam do wcześniejszego stanu...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>przywróć ulubione Steam konta %1 do wcześniejszego stanu...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>Zapis do %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>dodany: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>zmiana nazwy: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>nie ma na liście: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 zostanie utworzony z %n serwerem.</numerusform>
            <numerusform>%1 zostanie utworzony z %n serwerami.</numerusform>
            <numerusform>%1 zostanie utworzony z %n serwerami.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Dodane: %1. Ze zmienioną nazwą: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n ulubionego serwera tej gry nie ma na liście.</numerusform>
            <numerusform>%n ulubionych serwerów tej gry nie ma na liście.</numerusform>
            <numerusform>%n ulubionych serwerów tej gry nie ma na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n ulubiony serwer innych gier pozostanie bez zmian.</numerusform>
            <numerusform>%n ulubione serwery innych gier pozostaną bez zmian.</numerusform>
            <numerusform>%n ulubionych serwerów innych gier pozostanie bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>zapisz i usuń ten %n</numerusform>
            <numerusform>zapisz i usuń te %n</numerusform>
            <numerusform>zapisz i usuń tych %n</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>zapisz i zachowaj je</translation>
    </message>
    <message>
        <source>write</source>
        <translation>zapisz</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>błąd źródła</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>szukaj serwerów</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>serwerów na liście: %1</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>odebrano %1</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>odpytywanie serwerów: %1 z %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>serwery master:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>HOST:PORT, HOST:PORT ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>zmień klucz...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* pasuje do wszystkiego</translation>
    </message>
    <message>
        <source>all</source>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>USA wschód</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>USA zachód</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Ameryka Południowa</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Azja</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Bliski Wschód</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afryka</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>składnia Valve, np. \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>niepuste</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>niepełne</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>bez hasła</translation>
    </message>
    <message>
        <source>any</source>
        <translation>dowolny</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>bez limitu</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>pokaż podejrzane serwery</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;mapa:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>&amp;nazwa:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;region:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>maks. &amp;ping:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>&amp;własny filtr:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>maks. na &amp;IP:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;szukaj</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>s&amp;top</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>importuj &amp;czarną listę...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>dodaj do ulubionych</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>dodaj serwer do czarnej listy</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>kopiuj adres</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>importuj czarną listę...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Podaj serwery master do odpytania jako HOST:PORT</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Baza kluczy systemu nie odpowiada (%1): klucz zostanie zapamiętany tylko do zamknięcia programu.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>odpytywanie źródła</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>Znaleziona lista nie zostanie zachowana na później: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>odpytywanie serwerów: 0 z %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>Błąd źródła: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (sprawdź klucz: „zmień klucz...”)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>Ostatnio znalezionej listy nie da się już odczytać</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; pominięto: %1 lokalnych łącza (link-local), %2 z czarnej listy, %3 ponad %4 na adres IP</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>znalezione serwery: dodano do listy %1, już na liście %2</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Obok ustawień nie ma pliku czarnej listy</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>importuj czarną listę</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>Czarna lista %1 (wiersz pominięty)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>pokaż ostatnią znalezioną listę (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>Ostatnia znaleziona lista: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Te wiersze pominięto:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>dołącz do gry</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>szczegóły serwera</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>dodaj do &amp;ulubionych</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>znaleziono %Ln serwer</numerusform>
            <numerusform>znaleziono %Ln serwery</numerusform>
            <numerusform>znaleziono %Ln serwerów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, pokazano %Ln</numerusform>
            <numerusform>, pokazano %Ln</numerusform>
            <numerusform>, pokazano %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln przez filtr</numerusform>
            <numerusform>, %Ln przez filtr</numerusform>
            <numerusform>, %Ln przez filtr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln podejrzany</numerusform>
            <numerusform>; %Ln podejrzane</numerusform>
            <numerusform>; %Ln podejrzanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln podejrzany (ukryty)</numerusform>
            <numerusform>; %Ln podejrzane (ukryte)</numerusform>
            <numerusform>; %Ln podejrzanych (ukrytych)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Serwery z pliku %1 dodano do czarnej listy.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Boty</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>Podejrzany</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Klucz Steam Web API</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Regulamin Steam zabrania udostępniania klucza, więc Quornel nie ma własnego. Klucz jest przechowywany w systemowej bazie kluczy i nigdy nie jest pokazywany ani zapisywany do pliku.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 litery i cyfry</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>To nie jest klucz Steam Web API: taki klucz ma 32 litery i cyfry.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Regulamin Steam zabrania udostępniania klucza, więc Quornel żadnego nie dostarcza. Żaden pęk kluczy nie odpowiedział (%1): klucz można zachować tylko do końca tego uruchomienia, przy następnym zostanie zapytany ponownie. Nigdy nie jest pokazywany ani zapisywany do pliku.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>zachowaj tylko na to uruchomienie</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Szukanie serwerów przez Steam Web API wymaga własnego klucza. Steam daje go każdemu kontu Steam na tej stronie:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>pokaż klucz</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>ukryj klucz</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 serwer</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>przywróć poprzednią listę</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>przywraca listę, która była w oknie przy ostatnim zamknięciu</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>poprzednia lista zachowana (%1): kliknij listę prawym przyciskiem</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>PPM: przywróć poprzednią listę (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>przywrócono %1 z poprzedniej listy</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>lista nie została zachowana: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln serwer</numerusform>
            <numerusform>%Ln serwery</numerusform>
            <numerusform>%Ln serwerów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>możesz wpisać adres serwera z portem i nazwę serwera. w takim przypadku
użyj (:) po adresie oraz (,) lub (;) jako separatora przed nazwą serwera (spacje są pomijane)
np.: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>kopiuj adresy do schowka (tylko zaznaczone wiersze)
aby zaznaczyć kilka wierszy, klikaj je z wciśniętym Ctrl lub Shift
Ctrl+A zaznacza wszystkie wiersze</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>kopiuj adresy do schowka (tylko zaznaczone wiersze)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>wklej adresy ze schowka
format może (ale nie musi) być &quot;adres-ip:port ; nazwa serwera&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>wklej adresy ze schowka</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>dodaj adres serwera</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>usuń adres serwera</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>wyczyść listę adresów</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>wczytaj adresy serwerów z pliku &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>eksportuj adresy serwerów do pliku &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>kopia zapasowa pliku &quot;ServerBrowser.vdf&quot; (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>przywróć &quot;ServerBrowser.vdf&quot; (z zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>pokaż dziennik błędów wklejania</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>ścieżki instalacji</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>prawy przycisk: menu podręczne</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- kopiuj całe zaznaczenie (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- kopiuj IP zaznaczonych serwerów</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- kopiuj nazwy zaznaczonych serwerów</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>zmień nazwy serwerów</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>szczegóły serwera</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>pokaż odpowiedź zaznaczonego serwera, graczy i reguły (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>szukaj serwerów...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>szukaj serwerów gry przez Steam Web API lub serwery master (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> adres: %Ln</numerusform>
            <numerusform> adresy: %Ln</numerusform>
            <numerusform> adresy: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>cofnij: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>ponów</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>ponów: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>ostatnio grane...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>serwery, na których według Steam grałeś, do dodania do listy</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>dziennik błędów wklejania</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>Folder CS       :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>Folder CS:CZ :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>Folder CS:S   :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>wybierz folder instalacji CS :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>wybierz folder instalacji CS:CZ :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>wybierz folder instalacji CS:S :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Ścieżki instalacji</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Ostatnio grane</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>ostatnia gra</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adres</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Konto Steam %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Nie znaleziono konta Steam z plikiem ulubionych.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam nie pamięta żadnego serwera tej gry, na którym grałeś.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>dodano %n serwer z ostatnio granych</numerusform>
            <numerusform>dodano %n serwery z ostatnio granych</numerusform>
            <numerusform>dodano %n serwerów z ostatnio granych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>nie przesłano</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>odśwież</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>odpytaj serwer ponownie (panel odpytuje go też co kilka sekund, gdy jest otwarty)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>ukryj szczegóły serwera (Ctrl+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>serwer</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>gracze</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>reguły</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>wybierz serwer z listy</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>odpytywanie serwera ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>nie odpytano: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>odpowiedział, ping %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>odpowiedział, ping ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (nie udało się odczytać odpowiedzi)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>game</source>
        <translation>gra</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>hasło</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>zabezpieczony</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>niezabezpieczony</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>port gry</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>tagi</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1 na porcie %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>ID gry</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>gracze (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>gracze (brak odpowiedzi)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>reguły (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>reguły (brak odpowiedzi)</translation>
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
            <numerusform> (+%n boty)</numerusform>
            <numerusform> (+%n botów)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>nieprawidłowy adres</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>nieznana nazwa hosta</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>adres 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>adres rozgłoszeniowy</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>adres multicast</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 nie jest obsługiwane</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>przekroczono czas wyszukiwania hosta</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>sieć jest nieosiągalna</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>brak trasy do hosta</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>sieć nie działa</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>wysyłanie niedozwolone</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>brak miejsca w buforze wysyłania</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>obserwowany</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>serwer wymaga hasła</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>nie odpytano</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>nr</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nazwa serwera</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Odpowiedzi tego serwera wyglądają na fałszywe:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>kodowanie tekstów serwerów</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>strona kodowa nazw, map i graczy serwerów, które nie są w UTF-8</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>automatycznie: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>odpytaj serwery</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>odpytaj zaznaczone serwery</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>zatrzymaj odpytywanie</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>zaznacz serwery bez odpowiedzi</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>pobierz nazwy z serwerów</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>dołącz do gry</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>uruchom grę na tym serwerze (także dwuklik lub Enter na wierszu)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n</numerusform>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n</numerusform>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Nie udało się uruchomić gry: na tym komputerze nie ma programu, który otwiera %1

Do dołączenia do serwera potrzebny jest zainstalowany Steam</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n; %1</numerusform>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n; %1</numerusform>
            <numerusform>serwery bez odpowiedzi: zaznaczono %n; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>odpytywanie: 0 z %Ln serwera</numerusform>
            <numerusform>odpytywanie: 0 z %Ln serwerów</numerusform>
            <numerusform>odpytywanie: 0 z %Ln serwerów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>odpytywanie: %L1 z %Ln serwera</numerusform>
            <numerusform>odpytywanie: %L1 z %Ln serwerów</numerusform>
            <numerusform>odpytywanie: %L1 z %Ln serwerów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>odpowiedzi: %L1 z %Ln serwera</numerusform>
            <numerusform>odpowiedzi: %L1 z %Ln serwerów</numerusform>
            <numerusform>odpowiedzi: %L1 z %Ln serwerów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>obserwuj ten serwer</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>odpytuj ten serwer co pół minuty i powiadom mnie, gdy pojawią się gracze, gdy znów zacznie działać lub gdy dołączy znajomy</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>powiadom też, gdy będzie na nim co najmniej tylu graczy (puste: tylko gdy pojawią się gracze):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>i gdy dołączy jeden z tych graczy (nicki oddzielone przecinkami):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>na %1 są gracze: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>na %1 jest już %n gracz</numerusform>
            <numerusform>na %1 są już %n gracze</numerusform>
            <numerusform>na %1 jest już %n graczy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 znów odpowiada</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 gra na %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: obserwowany serwer</translation>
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
autor:  ][ Moltrix ][

edytor listy ulubionych serwerów CS</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>jak w systemie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>kontakt ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>język</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>język okna</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Czy mimo to chcesz wyjść?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>błąd zapisu pliku ini!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>folder nie istnieje!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>nie ustawiono: ustawia to przycisk „ścieżki instalacji”, ostatni nad listą</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>Folder CS</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>Folder CS:CZ</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>Folder CS:S</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Folder %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>nieprawidłowy adres</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>nieznana nazwa hosta</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>adres 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>adres rozgłoszeniowy</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>adres multicast</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 nie jest obsługiwane</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>przekroczono czas wyszukiwania hosta</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>sieć jest nieosiągalna</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>brak trasy do hosta</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>sieć nie działa</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>wysyłanie niedozwolone</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>brak miejsca w buforze wysyłania</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>wysyłanie nie powiodło się</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>nie odpowiedział %n odpytany serwer: prędzej nie działa sieć, niż zniknął serwer</numerusform>
            <numerusform>nie odpowiedział żaden z %n odpytanych serwerów: prędzej nie działa sieć, niż zniknęły wszystkie serwery</numerusform>
            <numerusform>nie odpowiedział żaden z %n odpytanych serwerów: prędzej nie działa sieć, niż zniknęły wszystkie serwery</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>nie odpowiedział %n odpytany serwer spoza sieci prywatnych i loopback (nazwy hostów też się liczą): prędzej nie działa połączenie z internetem, niż zniknął ten serwer</numerusform>
            <numerusform>nie odpowiedział żaden z %n odpytanych serwerów spoza sieci prywatnych i loopback (nazwy hostów też się liczą): prędzej nie działa połączenie z internetem, niż zniknęły wszystkie te serwery</numerusform>
            <numerusform>nie odpowiedział żaden z %n odpytanych serwerów spoza sieci prywatnych i loopback (nazwy hostów też się liczą): prędzej nie działa połączenie z internetem, niż zniknęły wszystkie te serwery</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>brak linku do dołączenia do &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>port nie jest liczbą od 1 do 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>to nie jest adres IPv4 ani nazwa hosta</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>nie można otworzyć gniazda UDP: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>nie można rozpocząć odpytywania: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>nie można czekać na odpowiedzi: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; nie jest liczbą graczy</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>zachowano %n nazwę, którą serwer wysłał w nieznanym kodowaniu</numerusform>
            <numerusform>zachowano %n nazwy, które serwery wysłały w nieznanym kodowaniu</numerusform>
            <numerusform>zachowano %n nazw, które serwery wysłały w nieznanym kodowaniu</numerusform>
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
            <numerusform>%n wiersz pozostaje bez zmian, jego serwera nie odpytano: %1</numerusform>
            <numerusform>%n wiersze pozostają bez zmian, ich serwerów nie odpytano: %1</numerusform>
            <numerusform>%n wierszy pozostaje bez zmian, ich serwerów nie odpytano: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>nie było w ostatnim odpytaniu</translation>
    </message>
</context>
</TS>
