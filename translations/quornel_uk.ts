<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Не вдалося відкрити буфер обміну</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папку не знайдено.
Перевірте, чи правильно вказано назву папки.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>Списки серверів CS (*.vdf);;Архіви zip (*.zip);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>пошук хоста не вдався!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>DNS-запит: неприпустиме ім&apos;я хоста.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>Неприпустима довжина IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Має бути рівно 3 крапки! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>IP-адреса має складатися з 4 частин довжиною 1..3. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Нуль на початку не допускається. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>Неприпустима довжина IPString![%1 (довжина:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>IP-адреса містить неприпустимі символи. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Частини адреси мають бути в діапазоні 0..255  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>DNS-запит: не вдалося почати пошук: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, рядок %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

файл не знайдено! вказати його вручну?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>резервна копія файлу &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>резервна копія &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>відновити файл &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>відновити в папку (потрібно вказати лише папку, а не файл)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Файл : %1<byte value="xd"/>Код помилки : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Помилка заголовка... (відсутній або пошкоджений)<byte value="xd"/><byte value="xd"/>Продовжити?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>файл не запаковано</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>не вдалося прочитати наявний архів</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>не вдалося відкрити архів</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>не вдалося задати властивості елемента архіву</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>архів не записано</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>не вдалося прочитати елемент архіву</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>елемент архіву прочитано з попередженням</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>елемент поза цільовою папкою відхилено</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>посилання та спеціальні файли не відновлюються</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>архів завеликий для відновлення</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>елемент не відновлено</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>елемент відновлено з попередженням</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>не вдалося відкрити цільову папку</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>не вдалося завершити відновлення</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>модуль zip не завантажився</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноєвропейське (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кирилиця (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Західноєвропейське (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Грецьке (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Турецьке (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Іврит (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Арабське (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтійське (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>В’єтнамське (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Тайське (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Китайське спрощене (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>додати файл &quot;ServerBrowser.vdf&quot; до списку...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>експортувати список у файл &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>%1 не вдалося прочитати повністю (%2), тому в нього нічого не записано</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>Не вдалося прочитати &quot;%1&quot;. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>створено %1: записано %n сервер</numerusform>
            <numerusform>створено %1: записано %n сервери</numerusform>
            <numerusform>створено %1: записано %n серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>записано %n сервер у %1</numerusform>
            <numerusform>записано %n сервери у %1</numerusform>
            <numerusform>записано %n серверів у %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>імпортовано %n сервер з %1, %2 вже були в списку</numerusform>
            <numerusform>імпортовано %n сервери з %1, %2 вже були в списку</numerusform>
            <numerusform>імпортовано %n серверів з %1, %2 вже були в списку</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; читання перервано: %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Помилка запису у файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>блок, відкритий у рядку %1, стовпці %2, не закрито</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>закривна дужка без відкритого блоку</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>відкривна дужка без ключа</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>ключ без значення</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>вкладеність блоків більша за %1</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>незакритий тег умови</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>незакрита лапка</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>Збережений список пошкоджено (рядок %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam запущено, і під час виходу він перезапише &quot;%1&quot;: спершу закрийте Steam</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1 повернуто до стану на %2</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 містить %2 блоки «favorites», і невідомо, який із них читають ігри, тому до нього нічого не записано</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>Не вдається зберегти копію «%1» у «%2» (%3), тому до файлу нічого не записано</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>Копій «%1» немає</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Збережено лише %n копію «%1»</numerusform>
            <numerusform>Збережено лише %n копії «%1»</numerusform>
            <numerusform>Збережено лише %n копій «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 вже містить цей список: записувати нічого</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; залишено %n обраний сервер, якого немає в списку</numerusform>
            <numerusform>; залишено %n обрані сервери, яких немає в списку</numerusform>
            <numerusform>; залишено %n обраних серверів, яких немає в списку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; вилучено %n обраний сервер, якого немає в списку</numerusform>
            <numerusform>; вилучено %n обрані сервери, яких немає в списку</numerusform>
            <numerusform>; вилучено %n обраних серверів, яких немає в списку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n обраний сервер інших ігор не змінено</numerusform>
            <numerusform>; %n обрані сервери інших ігор не змінено</numerusform>
            <numerusform>; %n обраних серверів інших ігор не змінено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; пропущено %n обраний сервер інших ігор (appid %1)</numerusform>
            <numerusform>; пропущено %n обрані сервери інших ігор (appid %1)</numerusform>
            <numerusform>; пропущено %n обраних серверів інших ігор (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>адреса Web API — не URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>список серверів завантажується лише через https:// (%1 відхилено)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>can&apos;t start an HTTP request</source>
        <translation>не вдалося почати HTTP-запит</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>відповідь від %1 більша за %2 МБ</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 не відповів за %2</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>не вдалося отримати список серверів з %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 переспрямував запит на інший хост (%2); такі переспрямування не виконуються</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 переспрямовує запит по колу</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>назва мапи не може містити зворотний слеш</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>назва мапи не може містити символ NUL</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>шаблон назви не може містити зворотний слеш</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>шаблон назви не може містити символ NUL</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>фільтр Valve не може містити символ NUL</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>це не ключ Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>майстер-сервер %1 знову й знову надсилає ті самі сервери</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>майстер-сервер %1 не відповів</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>майстер-сервер %1 перестав відповідати, надіславши %n сервер (майстер-сервери обмежують частоту запитів: спробуйте ще раз за хвилину)</numerusform>
            <numerusform>майстер-сервер %1 перестав відповідати, надіславши %n сервери (майстер-сервери обмежують частоту запитів: спробуйте ще раз за хвилину)</numerusform>
            <numerusform>майстер-сервер %1 перестав відповідати, надіславши %n серверів (майстер-сервери обмежують частоту запитів: спробуйте ще раз за хвилину)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>майстер-сервер &apos;%1&apos; вказано не у вигляді ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>ім&apos;я майстер-сервера %1 не знайдено</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>майстер-сервер %1 неможливо опитати: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>відповідь зі списком серверів — не об&apos;єкт JSON</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>відповідь зі списком серверів — не JSON (байт %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>це не ключ Steam Web API (він складається з 32 літер і цифр)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>Steam Web API відхилив ключ (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>Steam Web API відповів: HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>модуль пошуку не завантажився: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>сховище ключів не відповідає: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>сховище ключів не відповідає</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>Диспетчер облікових даних відмовив: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, рядок %2: «%3» — не адреса, не адреса:порт і не адреса/біти</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>не вдається прочитати чорний список %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 переспрямував запит на %2:// того самого вузла, а за такими переспрямуваннями Quornel не йде: вкажіть адресу, що починається з %2://, самі</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 переспрямував запит на інший порт (%2), за таким переспрямуванням Quornel не йде</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>невідоме джерело</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>без фільтра</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>фільтр %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>регіон %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>у відповіді Web API немає списку серверів: жоден не відповідає фільтру</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>список обрізано на межі в %n сервер (ще %1 відкинуто)</numerusform>
            <numerusform>список обрізано на межі в %n сервери (ще %1 відкинуто)</numerusform>
            <numerusform>список обрізано на межі в %n серверів (ще %1 відкинуто)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>Web API видав стільки серверів, скільки в нього просили (%n): у нього може бути більше</numerusform>
            <numerusform>Web API видав стільки серверів, скільки в нього просили (%n): у нього може бути більше</numerusform>
            <numerusform>Web API видав стільки серверів, скільки в нього просили (%n): у нього може бути більше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>списки майстер-серверів разом обрізано на межі в %n сервер</numerusform>
            <numerusform>списки майстер-серверів разом обрізано на межі в %n сервери</numerusform>
            <numerusform>списки майстер-серверів разом обрізано на межі в %n серверів</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>фільтр задовгий, щоб надіслати його майстер-серверу %1 (%2 байтів, не більше %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>майстер-сервер %1 перервано через %2 с, коли він перелічив %n сервер (час пошуку вичерпано)</numerusform>
            <numerusform>майстер-сервер %1 перервано через %2 с, коли він перелічив %n сервери (час пошуку вичерпано)</numerusform>
            <numerusform>майстер-сервер %1 перервано через %2 с, коли він перелічив %n серверів (час пошуку вичерпано)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>майстер-сервер %1 відповів чимось, що не є списком серверів</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>список майстер-сервера %1 обрізано на межі в %n сервер: у нього може бути більше</numerusform>
            <numerusform>список майстер-сервера %1 обрізано на межі в %n сервери: у нього може бути більше</numerusform>
            <numerusform>список майстер-сервера %1 обрізано на межі в %n серверів: у нього може бути більше</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>у відповіді зі списком серверів немає об’єкта «response»</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>у відповіді зі списком серверів поле «servers» — не список</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>гравців більше, ніж слотів</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>гравців заявлено, але в списку їх немає</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>список гравців із клонів</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>пронумеровані однакові імена</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>усі гравці зайшли в ту саму мить</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>очки гравців ідуть за шаблоном</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>гравці схожі на ботів, хоча сервер повідомляє, що ботів немає</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>такий самий список гравців, як в іншого сервера</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>одна назва в багатьох мережах</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>одна назва на багатьох адресах</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>ви впевнені?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>очищення всього списку...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>перейменувати одразу кілька серверів?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>перейменування сервера...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>нова назва сервера :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>задовгий текст</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>забагато рядків</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>очистити список</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>видалити %n сервер</numerusform>
            <numerusform>видалити %n сервери</numerusform>
            <numerusform>видалити %n серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>додати %n сервер</numerusform>
            <numerusform>додати %n сервери</numerusform>
            <numerusform>додати %n серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>перейменувати %n сервер</numerusform>
            <numerusform>перейменувати %n сервери</numerusform>
            <numerusform>перейменувати %n серверів</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>змінити список</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не вдалося створити %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>не вдалося скинути %1 на диск: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не вдалося замінити %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>Відновити %1</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>Повернути %1 до стану перед записом від:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>відновити</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Копій %1 поки немає: копія робиться перед кожним записом у файл.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновлення</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Обране Steam (обліковий запис %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>повернути обране Steam як було...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>повернути обране Steam облікового запису %1 як було...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>Запис у %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>додано: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>перейменовано: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>немає в списку: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 буде створено з %n сервером.</numerusform>
            <numerusform>%1 буде створено з %n серверами.</numerusform>
            <numerusform>%1 буде створено з %n серверами.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Додано: %1. Перейменовано: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n обраного сервера цієї гри немає в списку.</numerusform>
            <numerusform>%n обраних серверів цієї гри немає в списку.</numerusform>
            <numerusform>%n обраних серверів цієї гри немає в списку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n обраний сервер інших ігор залишиться без змін.</numerusform>
            <numerusform>%n обрані сервери інших ігор залишаться без змін.</numerusform>
            <numerusform>%n обраних серверів інших ігор залишаться без змін.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>записати й вилучити цей %n</numerusform>
            <numerusform>записати й вилучити ці %n</numerusform>
            <numerusform>записати й вилучити ці %n</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>записати й залишити їх</translation>
    </message>
    <message>
        <source>write</source>
        <translation>записати</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>помилка джерела</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>пошук серверів</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>отримано серверів: %1</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>отримано %1</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>опитування серверів: %1 з %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>майстер-сервери:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>ХОСТ:ПОРТ, ХОСТ:ПОРТ ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>змінити ключ...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* — будь-який текст</translation>
    </message>
    <message>
        <source>all</source>
        <translation>усі</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>США, схід</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>США, захід</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Південна Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Європа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азія</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралія</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Близький Схід</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>синтаксис Valve, наприклад \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>непорожні</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>є вільні місця</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>без пароля</translation>
    </message>
    <message>
        <source>any</source>
        <translation>будь-який</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>без ліміту</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>показувати підозрілі</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;мапа:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>&amp;назва:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;регіон:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>макс. &amp;пінг:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>&amp;фільтр Valve:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>ма&amp;кс. на IP:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;знайти</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>&amp;стоп</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>імпорт &amp;чорного списку...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>додати в обране</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>у чорний список</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>копіювати адресу</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>імпорт чорного списку...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Вкажіть майстер-сервери для опитування у вигляді ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Сховище ключів не відповіло (%1): ключ збережено лише до виходу з програми.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>запит до джерела</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>Результати пошуку не збережено: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>опитування серверів: 0 з %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Зупинено.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>Помилка джерела: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (перевірте ключ: &quot;змінити ключ...&quot;)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>Не вдалося прочитати попередні результати пошуку</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; відкинуто: %1 локальних (link-local), %2 з чорного списку, %3 понад %4 на IP-адресу</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>знайдені сервери: %1 додано до списку, %2 вже були</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Поруч із налаштуваннями немає файлу чорного списку</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>імпорт чорного списку</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>Чорний список %1 (рядок пропущено)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>показати останній знайдений список (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>Останній знайдений список: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Ці рядки пропущено:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>підключитися</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>відомості про сервер</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>&amp;додати в обране</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>Знайдено %Ln сервер</numerusform>
            <numerusform>Знайдено %Ln сервери</numerusform>
            <numerusform>Знайдено %Ln серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, показано %Ln</numerusform>
            <numerusform>, показано %Ln</numerusform>
            <numerusform>, показано %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln за фільтром</numerusform>
            <numerusform>, %Ln за фільтром</numerusform>
            <numerusform>, %Ln за фільтром</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln підозрілий</numerusform>
            <numerusform>; %Ln підозрілі</numerusform>
            <numerusform>; %Ln підозрілих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln підозрілий (приховано)</numerusform>
            <numerusform>; %Ln підозрілі (приховано)</numerusform>
            <numerusform>; %Ln підозрілих (приховано)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Сервери з файлу %1 додано до чорного списку.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Боти</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пінг</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>Підозра</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без відповіді</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Ключ Steam Web API</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Правила Steam забороняють передавати ключ іншим, тому в Quornel його немає. Ключ зберігається в системному сховищі ключів і ніколи не показується та не записується у файл.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 літери та цифри</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Це не ключ Steam Web API: він складається з 32 літер і цифр.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Умови Steam забороняють ділитися ключем, тому в Quornel його немає. В’язка ключів не відповіла (%1): ключ можна зберегти лише до закриття програми, під час наступного запуску його буде запитано знову. Ключ ніколи не показується й не записується у файл.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>зберегти лише до закриття</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Для пошуку серверів через Steam Web API потрібен ваш власний ключ. Steam видає його кожному обліковому запису Steam на цій сторінці:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>показати ключ</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>приховати ключ</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 сервер</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>повернути попередній список</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>повертає список, який був у вікні під час останнього закриття</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>попередній список збережено (%1): правий клік по списку</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>ПКМ: повернути попередній список (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>повернуто з попереднього списку: %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>список не збережено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln сервер</numerusform>
            <numerusform>%Ln сервери</numerusform>
            <numerusform>%Ln серверів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>можна ввести адресу сервера з портом і назву сервера. у такому разі
ставте (:) після адреси і (,) або (;) перед назвою сервера (пробіли не важливі)
приклад: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>копіювати адреси в буфер обміну (лише виділені рядки)
щоб виділити кілька рядків, клацайте по них із Ctrl або Shift
Ctrl+A виділяє всі рядки</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>копіювати адреси в буфер обміну (лише виділені рядки)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>вставити адреси з буфера обміну
формат може бути (але не обов&apos;язково) &quot;ip-адреса:порт ; назва сервера&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>вставити адреси з буфера обміну</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>додати адресу сервера</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>видалити адресу сервера</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>очистити список адрес</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>завантажити адреси серверів з файлу &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>експортувати адреси серверів у файл &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>резервна копія файлу &quot;ServerBrowser.vdf&quot; (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>відновити &quot;ServerBrowser.vdf&quot; (із zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>показати журнал помилок вставлення</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>шляхи встановлення</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>правий клік: контекстне меню</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- копіювати виділене повністю (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- копіювати IP виділених серверів</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- копіювати назви виділених серверів</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>перейменувати сервер(и)</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>відомості про сервер</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>показати відповідь виділеного сервера, гравців і правила (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>знайти сервери...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>знайти сервери гри через Steam Web API або майстер-сервери (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> %Ln адреса</numerusform>
            <numerusform> %Ln адреси</numerusform>
            <numerusform> %Ln адрес</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>скасувати</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>скасувати: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>повторити</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>повторити: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>нещодавні ігри...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>сервери, на яких ви грали за даними Steam, щоб додати їх до списку</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>журнал помилок вставлення</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>Папка CS          :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>Папка CS:CZ :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>Папка CS:S    :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>виберіть папку встановлення CS :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>виберіть папку встановлення CS:CZ :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>виберіть папку встановлення CS:S :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Шляхи встановлення</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Нещодавні ігри</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>остання гра</translation>
    </message>
    <message>
        <source>address</source>
        <translation>адреса</translation>
    </message>
    <message>
        <source>name</source>
        <translation>назва</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>додати до обраного</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Обліковий запис Steam %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Обліковий запис Steam із файлом обраного не знайдено.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam не пам’ятає жодного сервера цієї гри, на якому ви грали.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>додано %n сервер із нещодавніх ігор</numerusform>
            <numerusform>додано %n сервери з нещодавніх ігор</numerusform>
            <numerusform>додано %n серверів із нещодавніх ігор</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>не передано</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>оновити</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>опитати сервер знову (поки панель відкрита, вона опитує його кожні кілька секунд)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>сховати відомості про сервер (Ctrl+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Нік</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>сервер</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>гравці</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>правила</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>виберіть сервер у списку</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>опитування сервера ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без відповіді</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>не опитано: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>відповів, пінг %1 мс</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>відповів, пінг ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>назва</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (відповідь не вдалося прочитати)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>мапа</translation>
    </message>
    <message>
        <source>game</source>
        <translation>гра</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>пароль</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>захищений</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>не захищений</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>ігровий порт</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>теги</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1 на порту %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>ID гри</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>гравці (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>гравці (без відповіді)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>правила (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>правила (без відповіді)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerListModel</name>
    <message>
        <source> (+1 bot)</source>
        <translation> (+1 бот)</translation>
    </message>
    <message numerus="yes">
        <source> (+%n bots)</source>
        <translation>
            <numerusform> (+%n бот)</numerusform>
            <numerusform> (+%n боти)</numerusform>
            <numerusform> (+%n ботів)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>не адреса</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>ім&apos;я хоста не знайдено</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>адреса 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>широкомовна адреса</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>групова адреса</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>порт 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 не підтримується</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>час пошуку хоста вичерпано</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>мережа недоступна</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>немає маршруту до хоста</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>мережа не працює</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>надсилання заборонено</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>немає місця в буфері надсилання</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>надсилання не вдалося</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>відстежується</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>сервер із паролем</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>без відповіді</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>не опитано</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>№</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Назва сервера</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пінг</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Відповіді цього сервера схожі на підробку:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>кодування текстів серверів</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>кодова сторінка назв, мап і гравців серверів, надісланих не в UTF-8</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>автоматично: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>опитати сервери</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>опитати виділені сервери</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>зупинити опитування</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>виділити сервери, що не відповіли</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>взяти назви із серверів</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>підключитися</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>запустити гру на цьому сервері (або подвійний клік чи Enter на рядку)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>не відповіли: виділено %n сервер</numerusform>
            <numerusform>не відповіли: виділено %n сервери</numerusform>
            <numerusform>не відповіли: виділено %n серверів</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Не вдалося запустити гру: на цьому комп&apos;ютері немає програми, яка відкриває %1

Для підключення до сервера потрібен встановлений Steam</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>не відповіли: виділено %n сервер; %1</numerusform>
            <numerusform>не відповіли: виділено %n сервери; %1</numerusform>
            <numerusform>не відповіли: виділено %n серверів; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>опитування: 0 з %Ln сервера</numerusform>
            <numerusform>опитування: 0 з %Ln серверів</numerusform>
            <numerusform>опитування: 0 з %Ln серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>опитування: %L1 з %Ln сервера</numerusform>
            <numerusform>опитування: %L1 з %Ln серверів</numerusform>
            <numerusform>опитування: %L1 з %Ln серверів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>відповіли %L1 з %Ln сервера</numerusform>
            <numerusform>відповіли %L1 з %Ln серверів</numerusform>
            <numerusform>відповіли %L1 з %Ln серверів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>стежити за сервером</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>опитувати сервер кожні півхвилини й повідомляти, коли на ньому з&apos;являться гравці, він знову запрацює або зайде друг</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>також повідомити, коли гравців стане не менше (порожньо: лише коли з&apos;являться гравці):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>і коли зайде один із цих гравців (ніки через кому):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>на %1 є гравці: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>на %1 уже %n гравець</numerusform>
            <numerusform>на %1 уже %n гравці</numerusform>
            <numerusform>на %1 уже %n гравців</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 знову відповідає</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 грає на %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: відстежуваний сервер</translation>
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
автор:  ][ Moltrix ][

редактор списку обраних серверів CS</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>як у системі</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>контакти ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>мова</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>мова вікна</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Усе одно вийти?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>помилка запису ini-файлу!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>папки не існує!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдалося записати в %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>не задано: задається кнопкою «шляхи встановлення» — останньою над списком</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>Папка CS</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>Папка CS:CZ</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>Папка CS:S</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Папка %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>не адреса</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>ім&apos;я хоста не знайдено</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>адреса 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>широкомовна адреса</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>групова адреса</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>порт 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 не підтримується</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>час пошуку хоста вичерпано</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>мережа недоступна</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>немає маршруту до хоста</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>мережа не працює</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>надсилання заборонено</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>немає місця в буфері надсилання</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>надсилання не вдалося</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>жоден із %n опитаного сервера не відповів: імовірніше, не працює мережа, ніж зникли всі сервери одразу</numerusform>
            <numerusform>жоден із %n опитаних серверів не відповів: імовірніше, не працює мережа, ніж зникли всі сервери одразу</numerusform>
            <numerusform>жоден із %n опитаних серверів не відповів: імовірніше, не працює мережа, ніж зникли всі сервери одразу</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>жоден із %n опитаного сервера поза локальними та loopback-мережами не відповів (задані іменем хоста теж враховуються): імовірніше, немає виходу в інтернет, ніж зникли всі ці сервери одразу</numerusform>
            <numerusform>жоден із %n опитаних серверів поза локальними та loopback-мережами не відповів (задані іменем хоста теж враховуються): імовірніше, немає виходу в інтернет, ніж зникли всі ці сервери одразу</numerusform>
            <numerusform>жоден із %n опитаних серверів поза локальними та loopback-мережами не відповів (задані іменем хоста теж враховуються): імовірніше, немає виходу в інтернет, ніж зникли всі ці сервери одразу</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>неможливо створити посилання для підключення до &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>порт — не число від 1 до 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>це не адреса IPv4 і не ім&apos;я хоста</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>не вдалося відкрити UDP-сокет: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>не вдалося почати опитування: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>помилка очікування відповідей: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; — не кількість гравців</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>залишено %n назву, надіслану сервером у невідомому кодуванні</numerusform>
            <numerusform>залишено %n назви, надіслані серверами у невідомому кодуванні</numerusform>
            <numerusform>залишено %n назв, надісланих серверами у невідомому кодуванні</numerusform>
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
            <numerusform>%n рядок не зачеплено, його сервер не опитувався: %1</numerusform>
            <numerusform>%n рядки не зачеплено, їхні сервери не опитувалися: %1</numerusform>
            <numerusform>%n рядків не зачеплено, їхні сервери не опитувалися: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>не було в останньому опитуванні</translation>
    </message>
</context>
</TS>
