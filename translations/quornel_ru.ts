<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Не удалось открыть буфер обмена</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папка не найдена.
Проверьте, правильно ли указано имя папки.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>Списки серверов CS (*.vdf);;Архивы zip (*.zip);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>поиск хоста не удался!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>DNS-запрос: недопустимое имя хоста.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>Недопустимая длина IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Должно быть ровно 3 точки! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>IP-адрес должен состоять из 4 частей длиной 1..3. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Ведущий ноль не допускается. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>Недопустимая длина IPString![%1 (длина:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>IP-адрес содержит недопустимые символы. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Части адреса должны быть в диапазоне 0..255  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>DNS-запрос: не удалось начать поиск: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, строка %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

файл не найден! указать его вручную?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>резервная копия файла «ServerBrowser.vdf»...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>резервная копия &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>восстановить файл «ServerBrowser.vdf»...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>восстановить в папку (нужно указать только папку, а не файл)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Файл : %1<byte value="xd"/>Код ошибки : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Ошибка заголовка... (отсутствует или повреждён)<byte value="xd"/><byte value="xd"/>Продолжить?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>файл не упакован</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>не удалось прочитать существующий архив</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>не удалось открыть архив</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>не удалось задать свойства элемента архива</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>архив не записан</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>не удалось прочитать элемент архива</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>элемент архива прочитан с предупреждением</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>элемент вне целевой папки отклонён</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>ссылки и специальные файлы не восстанавливаются</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>архив слишком велик для восстановления</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>элемент не восстановлен</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>элемент восстановлен с предупреждением</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>не удалось открыть целевую папку</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>не удалось завершить восстановление</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>модуль zip не загрузился</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Турецкая (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Иврит (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Арабская (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Вьетнамская (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Тайская (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Китайская упрощённая (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>добавить файл «ServerBrowser.vdf» в список...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>экспортировать список в файл «ServerBrowser.vdf»...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>%1 не удалось прочитать целиком (%2), поэтому в него ничего не записано</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>Не удалось прочитать «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>создан %1: записан %n сервер</numerusform>
            <numerusform>создан %1: записано %n сервера</numerusform>
            <numerusform>создан %1: записано %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>записан %n сервер в %1</numerusform>
            <numerusform>записано %n сервера в %1</numerusform>
            <numerusform>записано %n серверов в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>импортирован %n сервер из %1, %2 уже были в списке</numerusform>
            <numerusform>импортировано %n сервера из %1, %2 уже были в списке</numerusform>
            <numerusform>импортировано %n серверов из %1, %2 уже были в списке</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; чтение прервано: %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>блок, открытый в строке %1, столбце %2, не закрыт</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>закрывающая скобка без открытого блока</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>открывающая скобка без ключа</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>ключ без значения</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>вложенность блоков больше %1</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>незакрытый тег условия</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>незакрытая кавычка</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>Сохранённый список повреждён (строка %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam запущен и при выходе перезапишет «%1»: сначала закройте Steam</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1 возвращён в состояние на %2</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 содержит %2 блока «favorites», и неизвестно, какой из них читают игры, поэтому в него ничего не записано</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>Не удаётся сохранить копию «%1» в «%2» (%3), поэтому в файл ничего не записано</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>Копий «%1» нет</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Сохранена только %n копия «%1»</numerusform>
            <numerusform>Сохранено только %n копии «%1»</numerusform>
            <numerusform>Сохранено только %n копий «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 уже содержит этот список: записывать нечего</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; сохранён %n избранный сервер, которого нет в списке</numerusform>
            <numerusform>; сохранены %n избранных сервера, которых нет в списке</numerusform>
            <numerusform>; сохранено %n избранных серверов, которых нет в списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; удалён %n избранный сервер, которого нет в списке</numerusform>
            <numerusform>; удалены %n избранных сервера, которых нет в списке</numerusform>
            <numerusform>; удалено %n избранных серверов, которых нет в списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n избранный сервер других игр не тронут</numerusform>
            <numerusform>; %n избранных сервера других игр не тронуты</numerusform>
            <numerusform>; %n избранных серверов других игр не тронуты</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; пропущен %n избранный сервер других игр (appid %1)</numerusform>
            <numerusform>; пропущены %n избранных сервера других игр (appid %1)</numerusform>
            <numerusform>; пропущено %n избранных серверов других игр (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>адрес Web API — не URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>список серверов загружается только по https:// (%1 отклонён)</translation>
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
        <translation>не удалось начать HTTP-запрос</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>ответ от %1 больше %2 МБ</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 не ответил за %2</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>не удалось получить список серверов с %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 перенаправил запрос на другой хост (%2); такие перенаправления не выполняются</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 перенаправляет запрос по кругу</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>название карты не может содержать обратный слеш</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>название карты не может содержать символ NUL</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>шаблон имени не может содержать обратный слеш</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>шаблон имени не может содержать символ NUL</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>фильтр Valve не может содержать символ NUL</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>это не ключ Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>мастер-сервер %1 снова и снова присылает одни и те же серверы</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>мастер-сервер %1 не ответил</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>мастер-сервер %1 перестал отвечать, прислав %n сервер (мастер-серверы ограничивают частоту запросов: повторите через минуту)</numerusform>
            <numerusform>мастер-сервер %1 перестал отвечать, прислав %n сервера (мастер-серверы ограничивают частоту запросов: повторите через минуту)</numerusform>
            <numerusform>мастер-сервер %1 перестал отвечать, прислав %n серверов (мастер-серверы ограничивают частоту запросов: повторите через минуту)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>мастер-сервер &apos;%1&apos; указан не в виде ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>имя мастер-сервера %1 не найдено</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>мастер-сервер %1 нельзя опросить: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>ответ со списком серверов — не объект JSON</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>ответ со списком серверов — не JSON (байт %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>это не ключ Steam Web API (он состоит из 32 букв и цифр)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>Steam Web API отклонил ключ (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>Steam Web API ответил: HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>модуль поиска не загрузился: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>хранилище ключей не отвечает: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>хранилище ключей не отвечает</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>Диспетчер учётных данных отказал: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, строка %2: «%3» — не адрес, не адрес:порт и не адрес/биты</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>не удаётся прочитать чёрный список %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 перенаправил запрос на %2:// того же узла, а по таким перенаправлениям Quornel не идёт: укажите адрес, начинающийся с %2://, сами</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 перенаправил запрос на другой порт (%2), по такому перенаправлению Quornel не идёт</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>неизвестный источник</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>без фильтра</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>фильтр %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>регион %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>в ответе Web API нет списка серверов: ни один не подходит под фильтр</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>список обрезан на пределе в %n сервер (ещё %1 отброшено)</numerusform>
            <numerusform>список обрезан на пределе в %n сервера (ещё %1 отброшено)</numerusform>
            <numerusform>список обрезан на пределе в %n серверов (ещё %1 отброшено)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>Web API выдал столько серверов, сколько у него просили (%n): у него может быть больше</numerusform>
            <numerusform>Web API выдал столько серверов, сколько у него просили (%n): у него может быть больше</numerusform>
            <numerusform>Web API выдал столько серверов, сколько у него просили (%n): у него может быть больше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>списки мастер-серверов вместе обрезаны на пределе в %n сервер</numerusform>
            <numerusform>списки мастер-серверов вместе обрезаны на пределе в %n сервера</numerusform>
            <numerusform>списки мастер-серверов вместе обрезаны на пределе в %n серверов</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>фильтр слишком длинный, чтобы отправить его мастер-серверу %1 (%2 байт, не больше %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>мастер-сервер %1 прерван через %2 с, перечислив %n сервер (время поиска истекло)</numerusform>
            <numerusform>мастер-сервер %1 прерван через %2 с, перечислив %n сервера (время поиска истекло)</numerusform>
            <numerusform>мастер-сервер %1 прерван через %2 с, перечислив %n серверов (время поиска истекло)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>мастер-сервер %1 ответил чем-то, что не является списком серверов</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>список мастер-сервера %1 обрезан на пределе в %n сервер: у него может быть больше</numerusform>
            <numerusform>список мастер-сервера %1 обрезан на пределе в %n сервера: у него может быть больше</numerusform>
            <numerusform>список мастер-сервера %1 обрезан на пределе в %n серверов: у него может быть больше</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>в ответе со списком серверов нет объекта «response»</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>в ответе со списком серверов поле «servers» — не список</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>игроков больше, чем слотов</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>игроки заявлены, но в списке их нет</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>список игроков из клонов</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>пронумерованные одинаковые имена</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>все игроки зашли в один и тот же момент</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>очки игроков идут по шаблону</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>игроки похожи на ботов, хотя сервер сообщает, что ботов нет</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>такой же список игроков, как у другого сервера</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>одно имя во многих сетях</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>одно имя на многих адресах</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>вы уверены?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>очистка всего списка...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>переименовать сразу несколько серверов?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>переименование сервера...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>новое имя сервера :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>слишком длинный текст</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>слишком много строк</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>очистить список</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>удалить %n сервер</numerusform>
            <numerusform>удалить %n сервера</numerusform>
            <numerusform>удалить %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>добавить %n сервер</numerusform>
            <numerusform>добавить %n сервера</numerusform>
            <numerusform>добавить %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>переименовать %n сервер</numerusform>
            <numerusform>переименовать %n сервера</numerusform>
            <numerusform>переименовать %n серверов</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>изменить список</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удалось создать %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>не удалось сбросить %1 на диск: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удалось заменить %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>Восстановить %1</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>Вернуть %1 в состояние до записи от:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>восстановить</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Копий %1 пока нет: копия делается перед каждой записью в файл.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Избранное Steam (аккаунт %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>вернуть избранное Steam как было...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>вернуть избранное Steam аккаунта %1 как было...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>Запись в %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>добавлен: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>переименован: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>нет в списке: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 будет создан с %n сервером.</numerusform>
            <numerusform>%1 будет создан с %n серверами.</numerusform>
            <numerusform>%1 будет создан с %n серверами.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Добавлено: %1. Переименовано: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n избранный сервер этой игры отсутствует в списке.</numerusform>
            <numerusform>%n избранных сервера этой игры отсутствуют в списке.</numerusform>
            <numerusform>%n избранных серверов этой игры отсутствуют в списке.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n избранный сервер других игр останется нетронутым.</numerusform>
            <numerusform>%n избранных сервера других игр останутся нетронутыми.</numerusform>
            <numerusform>%n избранных серверов других игр останутся нетронутыми.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>записать и удалить этот %n</numerusform>
            <numerusform>записать и удалить эти %n</numerusform>
            <numerusform>записать и удалить эти %n</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>записать и оставить их</translation>
    </message>
    <message>
        <source>write</source>
        <translation>записать</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>ошибка источника</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>поиск серверов</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>получено серверов: %1</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>получено %1</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>опрос серверов: %1 из %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>мастер-серверы:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>ХОСТ:ПОРТ, ХОСТ:ПОРТ ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>сменить ключ...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* — любой текст</translation>
    </message>
    <message>
        <source>all</source>
        <translation>все</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>США, восток</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>США, запад</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>синтаксис Valve, например \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>непустые</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>есть места</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>без пароля</translation>
    </message>
    <message>
        <source>any</source>
        <translation>любой</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>без лимита</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>показывать подозрительные</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;карта:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>&amp;имя:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;регион:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>макс. &amp;пинг:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>&amp;фильтр Valve:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>&amp;макс. на IP:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;найти</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>&amp;стоп</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>импорт &amp;чёрного списка...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>добавить в избранное</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>добавить в чёрный список</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>копировать адрес</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>импорт чёрного списка...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Укажите мастер-серверы для опроса в виде ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Хранилище ключей не ответило (%1): ключ сохранён только до выхода из программы.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>запрос к источнику</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>Результаты поиска не сохранены: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>опрос серверов: 0 из %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>Ошибка источника: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (проверьте ключ: «сменить ключ...»)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>Не удалось прочитать прошлые результаты поиска</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; отброшено: %1 локальных (link-local), %2 из чёрного списка, %3 сверх %4 на IP-адрес</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>найденные серверы: %1 добавлено в список, %2 уже были</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Рядом с настройками нет файла чёрного списка</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>импорт чёрного списка</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>Чёрный список %1 (строка пропущена)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>показать последний найденный список (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>Последний найденный список: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Эти строки пропущены:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>подключиться</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>сведения о сервере</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>&amp;добавить в избранное</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>Найден %Ln сервер</numerusform>
            <numerusform>Найдено %Ln сервера</numerusform>
            <numerusform>Найдено %Ln серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, показан %Ln</numerusform>
            <numerusform>, показано %Ln</numerusform>
            <numerusform>, показано %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln по фильтру</numerusform>
            <numerusform>, %Ln по фильтру</numerusform>
            <numerusform>, %Ln по фильтру</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln подозрительный</numerusform>
            <numerusform>; %Ln подозрительных</numerusform>
            <numerusform>; %Ln подозрительных</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln подозрительный (скрыт)</numerusform>
            <numerusform>; %Ln подозрительных (скрыты)</numerusform>
            <numerusform>; %Ln подозрительных (скрыты)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Серверы из файла %1 добавлены в чёрный список.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Боты</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>Подозрение</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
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
        <translation>Правила Steam запрещают передавать ключ другим, поэтому в Quornel его нет. Ключ хранится в системном хранилище ключей и никогда не показывается и не записывается в файл.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 буквы и цифры</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Это не ключ Steam Web API: он состоит из 32 букв и цифр.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Условия Steam запрещают делиться ключом, поэтому в Quornel его нет. Связка ключей не ответила (%1): ключ можно сохранить только до закрытия программы, при следующем запуске он будет запрошен снова. Ключ никогда не показывается и не записывается в файл.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>сохранить только до закрытия</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Для поиска серверов через Steam Web API нужен ваш собственный ключ. Steam выдаёт его каждому аккаунту Steam на этой странице:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>показать ключ</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>скрыть ключ</translation>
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
        <translation>вернуть прошлый список</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>возвращает список, который был в окне при последнем закрытии</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>прошлый список сохранён (%1): правый щелчок по списку</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>ПКМ: вернуть прошлый список (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>возвращено из прошлого списка: %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>список не сохранён: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln сервер</numerusform>
            <numerusform>%Ln сервера</numerusform>
            <numerusform>%Ln серверов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>можно ввести адрес сервера с портом и имя сервера. в этом случае
ставьте (:) после адреса и (,) или (;) перед именем сервера (пробелы не важны)
пример: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>копировать адреса в буфер обмена (только выделенные строки)
чтобы выделить несколько строк, щёлкайте по ним с Ctrl или Shift
Ctrl+A выделяет все строки</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>копировать адреса в буфер обмена (только выделенные строки)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>вставить адреса из буфера обмена
формат может быть (но не обязательно) «ip-адрес:порт ; имя сервера»</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>вставить адреса из буфера обмена</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>добавить адрес сервера</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>удалить адрес сервера</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>очистить список адресов</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>загрузить адреса серверов из файла «ServerBrowser.vdf»</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>экспортировать адреса серверов в файл «ServerBrowser.vdf»</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>резервная копия файла «ServerBrowser.vdf» (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>восстановить «ServerBrowser.vdf» (из zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>показать журнал ошибок вставки</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>пути установки</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>правый щелчок: контекстное меню</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- копировать выделенное целиком (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- копировать IP выделенных серверов</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- копировать имена выделенных серверов</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>переименовать сервер(ы)</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>сведения о сервере</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>показать ответ выделенного сервера, игроков и правила (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>найти серверы...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>найти серверы игры через Steam Web API или мастер-серверы (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> %Ln адрес</numerusform>
            <numerusform> %Ln адреса</numerusform>
            <numerusform> %Ln адресов</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>отменить</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>отменить: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>повторить</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>повторить: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>недавние игры...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>серверы, на которых вы играли по данным Steam, чтобы добавить их в список</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>журнал ошибок вставки</translation>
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
        <translation>выберите папку установки CS :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>выберите папку установки CS:CZ :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>выберите папку установки CS:S :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Пути установки</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Недавние игры</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>последняя игра</translation>
    </message>
    <message>
        <source>address</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>name</source>
        <translation>название</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>добавить в избранное</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Аккаунт Steam %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Аккаунт Steam с файлом избранного не найден.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam не помнит ни одного сервера этой игры, на котором вы играли.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>добавлен %n сервер из недавних игр</numerusform>
            <numerusform>добавлено %n сервера из недавних игр</numerusform>
            <numerusform>добавлено %n серверов из недавних игр</numerusform>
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
        <translation>обновить</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>опросить сервер снова (пока панель открыта, она опрашивает его каждые несколько секунд)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>скрыть сведения о сервере (Ctrl+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Ник</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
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
        <translation>игроки</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>правила</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>выберите сервер в списке</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>опрос сервера ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>не опрошен: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>ответил, пинг %1 мс</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>ответил, пинг ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>имя</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (ответ не удалось прочитать)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>game</source>
        <translation>игра</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>пароль</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>защищён</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>не защищён</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>игровой порт</translation>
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
        <translation>нет</translation>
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
        <translation>ID игры</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>игроки (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>игроки (нет ответа)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>правила (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>правила (нет ответа)</translation>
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
            <numerusform> (+%n бота)</numerusform>
            <numerusform> (+%n ботов)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>не адрес</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>имя хоста не найдено</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>адрес 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>широковещательный адрес</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>групповой адрес</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>порт 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 не поддерживается</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>время поиска хоста истекло</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>сеть недоступна</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>нет маршрута к хосту</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>сеть не работает</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>отправка запрещена</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>нет места в буфере отправки</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>отправка не удалась</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>отслеживается</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>сервер с паролем</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>не опрошен</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>№</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Ответы этого сервера похожи на подделку:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>кодировка текстов серверов</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>кодовая страница имён, карт и игроков серверов, присланных не в UTF-8</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>автоматически: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>опросить серверы</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>опросить выделенные серверы</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>остановить опрос</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>выделить не ответившие серверы</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>взять имена у серверов</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>подключиться</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>запустить игру на этом сервере (или двойной щелчок, или Enter на строке)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>не ответили: выделен %n сервер</numerusform>
            <numerusform>не ответили: выделено %n сервера</numerusform>
            <numerusform>не ответили: выделено %n серверов</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Не удалось запустить игру: на этом компьютере нет программы, которая открывает %1

Для подключения к серверу нужен установленный Steam</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>не ответили: выделен %n сервер; %1</numerusform>
            <numerusform>не ответили: выделено %n сервера; %1</numerusform>
            <numerusform>не ответили: выделено %n серверов; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>опрос: 0 из %Ln сервера</numerusform>
            <numerusform>опрос: 0 из %Ln серверов</numerusform>
            <numerusform>опрос: 0 из %Ln серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>опрос: %L1 из %Ln сервера</numerusform>
            <numerusform>опрос: %L1 из %Ln серверов</numerusform>
            <numerusform>опрос: %L1 из %Ln серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>ответили %L1 из %Ln сервера</numerusform>
            <numerusform>ответили %L1 из %Ln серверов</numerusform>
            <numerusform>ответили %L1 из %Ln серверов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>отслеживать сервер</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>опрашивать сервер каждые полминуты и сообщать, когда на нём появятся игроки, он снова заработает или зайдёт друг</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>также сообщить, когда игроков станет не меньше (пусто: только когда появятся игроки):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>и когда зайдёт один из этих игроков (ники через запятую):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>на %1 есть игроки: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>на %1 уже %n игрок</numerusform>
            <numerusform>на %1 уже %n игрока</numerusform>
            <numerusform>на %1 уже %n игроков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 снова отвечает</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 играет на %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: отслеживаемый сервер</translation>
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

редактор списка избранных серверов CS</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>как в системе</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>контакты ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>язык</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>язык окна</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Всё равно выйти?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>ошибка записи ini-файла!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>папки не существует!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удалось записать в %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>не задано: задаётся кнопкой «пути установки» — последней над списком</translation>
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
        <translation>не адрес</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>имя хоста не найдено</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>адрес 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>широковещательный адрес</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>групповой адрес</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>порт 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 не поддерживается</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>время поиска хоста истекло</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>сеть недоступна</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>нет маршрута к хосту</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>сеть не работает</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>отправка запрещена</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>нет места в буфере отправки</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>отправка не удалась</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>ни один из %n опрошенного сервера не ответил: скорее не работает сеть, чем пропали сразу все серверы</numerusform>
            <numerusform>ни один из %n опрошенных серверов не ответил: скорее не работает сеть, чем пропали сразу все серверы</numerusform>
            <numerusform>ни один из %n опрошенных серверов не ответил: скорее не работает сеть, чем пропали сразу все серверы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>ни один из %n опрошенного сервера вне локальных и loopback-сетей не ответил (заданные именем хоста тоже считаются): скорее нет выхода в интернет, чем пропали сразу все эти серверы</numerusform>
            <numerusform>ни один из %n опрошенных серверов вне локальных и loopback-сетей не ответил (заданные именем хоста тоже считаются): скорее нет выхода в интернет, чем пропали сразу все эти серверы</numerusform>
            <numerusform>ни один из %n опрошенных серверов вне локальных и loopback-сетей не ответил (заданные именем хоста тоже считаются): скорее нет выхода в интернет, чем пропали сразу все эти серверы</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>нельзя создать ссылку для подключения к «%1»: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>порт — не число от 1 до 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>это не адрес IPv4 и не имя хоста</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>не удалось открыть UDP-сокет: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>не удалось начать опрос: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>ошибка ожидания ответов: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>«%1» — не число игроков</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>сохранено %n имя, присланное сервером в неизвестной кодировке</numerusform>
            <numerusform>сохранено %n имени, присланных серверами в неизвестной кодировке</numerusform>
            <numerusform>сохранено %n имён, присланных серверами в неизвестной кодировке</numerusform>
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
            <numerusform>%n строка не тронута, её сервер не опрашивался: %1</numerusform>
            <numerusform>%n строки не тронуты, их серверы не опрашивались: %1</numerusform>
            <numerusform>%n строк не тронуто, их серверы не опрашивались: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>не было в последнем опросе</translation>
    </message>
</context>
</TS>
