<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Pano açılamıyor</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Klasör bulunamadı.
Klasör adının doğru girildiğini kontrol edin.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>CS sunucu listeleri (*.vdf);;Zip dosyaları (*.zip);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>ad çözümleme başarısız!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>DNS sorgusu: geçersiz alan adı.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>IPString uzunluğu geçersiz![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Tam olarak 3 nokta içermeli! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>IP adresi, 1..3 haneli 4 parçadan oluşmalı. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Başta sıfır olamaz. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>IPString uzunluğu geçersiz![%1 (Uzunluk:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>IP adresi geçersiz karakterler içeriyor. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Her parça 0..255 aralığında olmalı  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>DNS sorgusu: sorgu başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, satır %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

dosya bulunamadı! kendiniz aramak ister misiniz?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>&quot;ServerBrowser.vdf&quot; dosyasını yedekle...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>yedekle &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>&quot;ServerBrowser.vdf&quot; dosyasını geri yükle...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>geri yüklenecek klasör (dosya değil, yalnızca klasör adı gerekir)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Dosya : %1<byte value="xd"/>Hata# : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Başlık hatası... (eksik veya bozuk)<byte value="xd"/><byte value="xd"/>Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>dosya arşive eklenmedi</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>mevcut arşiv okunamıyor</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>arşiv açılamıyor</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>arşivdeki öğenin özellikleri ayarlanamıyor</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>arşiv yazılmadı</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>arşivdeki öğe okunamıyor</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>arşivdeki öğe bir uyarıyla okundu</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>hedef klasörün dışına çıkan öğe reddedildi</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>bağlantılar ve özel dosyalar geri yüklenmez</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>arşiv geri yüklenemeyecek kadar büyük</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>öğe geri yüklenmedi</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>öğe bir uyarıyla geri yüklendi</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>hedef klasöre girilemiyor</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>geri yükleme tamamlanamıyor</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>zip modülü yüklenemedi</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Orta Avrupa (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kiril (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Batı Avrupa (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Yunanca (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkçe (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>İbranice (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arapça (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltık (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamca (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tayca (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Basitleştirilmiş Çince (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>&quot;ServerBrowser.vdf&quot; dosyasını listeye ekle...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>listeyi &quot;ServerBrowser.vdf&quot; dosyası olarak dışa aktar...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>%1 tamamen okunamıyor (%2), bu yüzden dosyaya hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; okunamıyor. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>%1 oluşturuldu: %n sunucu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>%1 dosyasına %n sunucu yazıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>%1 dosyasından %n sunucu listeye eklendi, %2 zaten listedeydi</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; şurada durdu: %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Akışa yazma hatası</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>satır %1, sütun %2 konumunda açılan blok kapatılmamış</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>açık bir blok olmadan kapanan süslü parantez</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>anahtarı olmayan açılış süslü parantezi</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>değeri olmayan anahtar</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>bloklar %1 düzeyden daha derin iç içe geçmiş</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>kapatılmamış koşul etiketi</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>kapatılmamış tırnak</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>Saklanan liste bozuk (satır %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam çalışıyor ve kapanırken &quot;%1&quot; dosyasının üzerine yazar: önce Steam&apos;den çıkın</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1, %2 tarihindeki hâline döndürüldü</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 içinde %2 &quot;favorites&quot; bloğu var ve oyunların hangisini okuduğu bilinmiyor, bu yüzden içine hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>&quot;%1&quot; dosyasının bir kopyası &quot;%2&quot; içinde saklanamıyor (%3), bu yüzden içine hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>&quot;%1&quot; için saklanmış kopya yok</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>&quot;%1&quot; için yalnızca %n kopya saklanıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 listeyi zaten içeriyor: yazılacak bir şey yok</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; listede olmayan %n favori korundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; listede olmayan %n favori silindi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; diğer oyunların %n favorisine dokunulmadı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; diğer oyunların %n favorisi alınmadı (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>Web API adresi bir URL değil</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>sunucu listesi yalnızca https:// ile alınır (%1 reddedildi)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>can&apos;t start an HTTP request</source>
        <translation>HTTP isteği başlatılamıyor</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>%1 yanıtı %2 MiB sınırını aşıyor</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1, %2 içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>sunucu listesi %1 adresinden alınamıyor: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 isteği başka bir adrese (%2) yönlendirdi; bu yönlendirme izlenmez</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 isteği döngü içinde yönlendiriyor</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>harita adı ters eğik çizgi içeremez</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>harita adı NUL karakteri içeremez</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>ad deseni ters eğik çizgi içeremez</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>ad deseni NUL karakteri içeremez</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>Valve filtresi NUL karakteri içeremez</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>bu bir Steam Web API anahtarı değil</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>%1 master sunucusu aynı sunucuları tekrar tekrar gönderiyor</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>%1 master sunucusu yanıt vermedi</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>%1 master sunucusu %n sunucudan sonra yanıt vermeyi kesti (master sunucular ne sıklıkla sorgulanabileceklerini sınırlar: bir dakika sonra yeniden deneyin)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>&apos;%1&apos; master sunucusu ADRES:PORT biçiminde değil</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>%1 master sunucusunun adı çözümlenemiyor</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>%1 master sunucusu sorgulanamıyor: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>sunucu listesinin yanıtı bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>sunucu listesinin yanıtı JSON değil (%1. baytta)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>bu bir Steam Web API anahtarı değil (anahtar 32 harf ve rakamdan oluşur)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>Steam Web API anahtarı reddetti (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>Steam Web API HTTP %1 yanıtı verdi</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>arama modülü yüklenemedi: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>anahtar deposu yanıt vermiyor: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>anahtar deposu yanıt vermiyor</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>Kimlik Bilgileri Yöneticisi reddetti: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, satır %2: &apos;%3&apos; bir adres, adres:port ya da adres/bit değil</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>kara liste %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 isteği aynı sunucuda %2:// adresine yönlendirdi, bu izlenmez: %2:// ile başlayan adresi kendiniz verin</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 isteği başka bir porta (%2) yönlendirdi, bu izlenmez</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>bilinmeyen bir kaynak</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>filtresiz</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>filtre %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>bölge %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>Web API yanıtında sunucu listesi yok: filtreye uyan sunucu yok</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>liste %n sunucu sınırında kesildi (%1 tane daha dışarıda kaldı)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>Web API istenen kadar sunucu verdi (%n): daha fazlası olabilir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>ana sunucuların listeleri birlikte %n sunucu sınırında kesildi</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>filtre, %1 ana sunucusuna gönderilemeyecek kadar uzun (%2 bayt, en fazla %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>%1 ana sunucusu %2 sn sonra %n sunucu listelemişken kesildi (aramanın süresi doldu)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>%1 ana sunucusu sunucu listesi olmayan bir şeyle yanıt verdi</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>%1 ana sunucusunun listesi %n sunucu sınırında kesildi: daha fazlası olabilir</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>sunucu listesi yanıtında &quot;response&quot; nesnesi yok</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>sunucu listesi yanıtındaki &quot;servers&quot; bir liste değil</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>slottan fazla oyuncu</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>oyuncu var diyor ama hiçbirini listelemiyor</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>oyuncu listesi klonlardan oluşuyor</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>numaralandırılmış klon adlar</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>tüm oyuncular aynı anda katılmış</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>oyuncuların skorları bir desen izliyor</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>oyuncular bot gibi görünüyor, ama sunucu hiç bot bildirmiyor</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>başka bir sunucuyla aynı oyuncu listesi</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>birçok ağda aynı ad</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>birçok adreste aynı ad</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>emin misiniz?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>tüm liste siliniyor...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>seçili satırların hepsi düzenlensin mi?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>sunucu adı değiştiriliyor...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>yeni sunucu adı :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>metin çok uzun</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>çok fazla satır</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>listeyi temizle</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>%n sunucuyu kaldır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>%n sunucu ekle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>%n sunucuyu yeniden adlandır</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>listeyi değiştir</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 diske yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 değiştirilemiyor: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>%1 geri yükle</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>%1 dosyasını şu yazmadan önceki hâline döndür:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>geri yükle</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>%1 için henüz kopya yok: her yazmadan önce bir kopya alınır.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükleme</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Steam favorileri (hesap %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>Steam favorilerini önceki hâline döndür...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>%1 hesabının Steam favorilerini önceki hâline döndür...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>%1 dosyasına yaz</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>eklenen: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>yeniden adlandırılan: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>listede yok: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1, %n sunucuyla oluşturulacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Eklenen: %1. Yeniden adlandırılan: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>Bu oyunun %n favorisi listede yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>Diğer oyunların %n favorisine dokunulmayacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>yaz ve bu %n favoriyi sil</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>yaz ve onları koru</translation>
    </message>
    <message>
        <source>write</source>
        <translation>yaz</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>kaynak hata verdi</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>sunucu bul</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>%1 sunucu listelendi</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 alındı</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>sunucular sorgulanıyor: %1 / %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>master sunucular:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>ADRES:PORT, ADRES:PORT ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>anahtarı değiştir...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* her şeyle eşleşir</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tümü</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>ABD doğu</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>ABD batı</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Güney Amerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Avrupa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asya</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Orta Doğu</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>Valve sözdizimi, ör. \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>boş değil</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>dolu değil</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>şifresiz</translation>
    </message>
    <message>
        <source>any</source>
        <translation>sınırsız</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>sınırsız</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>şüpheli sunucuları göster</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;harita:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>&amp;ad:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>bö&amp;lge:</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>maks. &amp;ping:</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>&amp;Valve filtresi:</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>&amp;IP başına en fazla:</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>&amp;bul</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>&amp;durdur</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>&amp;kara listeyi içe aktar...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>favorilere ekle</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>bu sunucuyu kara listeye al</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>adresi kopyala</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>kara listeyi içe aktar...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Sorgulanacak master sunucuları ADRES:PORT biçiminde girin</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Anahtar deposu yanıt vermedi (%1): anahtar yalnızca bu oturum boyunca tutulur.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>kaynak sorgulanıyor</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>Bulunan liste sonra kullanmak üzere saklanamadı: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>sunucular sorgulanıyor: 0 / %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>Kaynak hata verdi: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (anahtarı kontrol edin: &quot;anahtarı değiştir...&quot;)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>Son bulunan liste artık okunamıyor</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; dışarıda kalan: %1 yerel bağlantı (link-local), %2 kara listede, %3 IP başına %4 sınırını aşan</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>bulunan sunucular: %1 listeye eklendi, %2 zaten vardı</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Ayarların bulunduğu yerde kara liste dosyası yok</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>kara listeyi içe aktar</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>Kara liste %1 (satır atlandı)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>bulunan son listeyi göster (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>Bulunan son liste: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Şu satırlar atlandı:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>oyuna katıl</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>sunucu ayrıntıları</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>&amp;favorilere ekle</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>%Ln sunucu bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, %Ln gösteriliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln filtre nedeniyle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; %Ln şüpheli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; %Ln şüpheli (gizli)</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>%1 dosyasındaki sunucular kara listeye eklendi.</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>Şüpheli</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>yanıt yok</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Steam Web API anahtarı</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Steam kuralları anahtar paylaşmayı yasaklar, bu yüzden Quornel hazır bir anahtarla gelmez. Anahtar sistemin anahtar deposunda saklanır; hiçbir zaman gösterilmez ve dosyaya yazılmaz.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 harf ve rakam</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Bu bir Steam Web API anahtarı değil: anahtar 32 harf ve rakamdan oluşur.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Steam&apos;in koşulları anahtar paylaşmayı yasaklar, bu yüzden Quornel anahtar içermez. Hiçbir anahtarlık yanıt vermedi (%1): anahtar yalnızca bu çalıştırma boyunca tutulabilir ve bir sonraki açılışta yeniden sorulur. Asla gösterilmez ve dosyaya yazılmaz.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>yalnızca bu çalıştırma için tut</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Steam Web API ile sunucu bulmak için kendi anahtarınız gerekir. Steam, her Steam hesabına bu sayfada bir anahtar verir:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>anahtarı göster</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>anahtarı gizle</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 sunucu</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>son listeyi geri getir</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>pencere son kapandığında içinde olan listeyi geri getirir</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>son liste saklandı (%1): listeye sağ tıklayın</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>sağ tık: son listeyi geri getir (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>son listeden geri getirildi: %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>liste saklanamadı: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln sunucu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>sunucu adresini port ve sunucu adıyla birlikte girebilirsiniz. bu durumda
adresten sonra (:), sunucu adından önce ayraç olarak (,) veya (;) koyun (boşluklar yok sayılır)
ör: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>adresleri panoya kopyala (yalnızca seçili satırlar kopyalanır)
birden çok satır seçmek için Ctrl veya Shift basılıyken satırlara tıklayın
Ctrl+A tüm satırları seçer</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>adresleri panoya kopyala (yalnızca seçili satırlar kopyalanır)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>adresleri panodan yapıştır
biçim şöyle olabilir (zorunlu değil): &quot;ipadresi:port ; sunucu adı&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>adresleri panodan yapıştır</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>sunucu adresi ekle</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>sunucu adresini sil</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>sunucu adresi listesini temizle</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>sunucu adreslerini &quot;ServerBrowser.vdf&quot; dosyasından yükle</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>sunucu adreslerini &quot;ServerBrowser.vdf&quot; dosyası olarak dışa aktar</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>&quot;ServerBrowser.vdf&quot; dosyasını yedekle (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>&quot;ServerBrowser.vdf&quot; dosyasını geri yükle (zip&apos;ten)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>yapıştırma hatalarını göster</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>kurulum yolları</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>menü için sağ tıklayın</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- seçilenleri tam kopyala (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- seçili sunucu IP&apos;lerini kopyala</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- seçili sunucu adlarını kopyala</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>sunucu adlarını değiştir</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>sunucu ayrıntıları</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>seçili sunucunun yanıtını, oyuncularını ve kurallarını göster (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>sunucu bul...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>oyunun sunucularını Steam Web API veya master sunucular üzerinden bul (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> %Ln adres</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>geri al</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>geri al: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>yinele</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>yinele: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>son oynananlar...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>Steam&apos;in oynadığınızı hatırladığı sunucular, listeye eklemek için</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>yapıştırma hata günlüğü</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>CS Klasörü       :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>CS:CZ Klasörü :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>CS:S Klasörü   :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>CS kurulum klasörünü seçin :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>CS:CZ kurulum klasörünü seçin :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>CS:S kurulum klasörünü seçin :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Kurulum Yolları</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Son oynananlar</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>son oynanma</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adres</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>favorilere ekle</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Steam hesabı %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Favori dosyası olan bir Steam hesabı bulunamadı.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam bu oyunda oynadığınız hiçbir sunucuyu hatırlamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>son oynananlardan %n sunucu eklendi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>gönderilmedi</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>yenile</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>sunucuyu yeniden sorgula (panel açıkken birkaç saniyede bir kendisi de sorgular)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>sunucu ayrıntılarını gizle (Ctrl+I)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>sunucu</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>oyuncular</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>kurallar</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>listeden bir sunucu seçin</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>sunucu sorgulanıyor ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>yanıt yok</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>sorgulanmadı: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>yanıt verdi, ping %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>yanıt verdi, ping ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>ad</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (yanıt okunamadı)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>harita</translation>
    </message>
    <message>
        <source>game</source>
        <translation>oyun</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>şifre</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>korumalı</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>korumasız</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>oyun portu</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>etiketler</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1, port %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>oyun kimliği</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>oyuncular (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>oyuncular (yanıt yok)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>kurallar (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>kurallar (yanıt yok)</translation>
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
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>adres değil</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>alan adı çözümlenemiyor</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>0.0.0.0 adresi</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>yayın adresi</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>çoklu yayın adresi</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 desteklenmiyor</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>ad çözümleme zaman aşımı</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>ağa ulaşılamıyor</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>hedefe yol yok</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>gönderime izin verilmiyor</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>gönderim arabelleği dolu</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>gönderim başarısız</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>izleniyor</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>sunucu şifre istiyor</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>yanıt yok</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>sorgulanmadı</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Sunucu Adresi</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Sunucu Adı</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>Bu sunucunun yanıtları sahte bir sunucununkine benziyor:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>sunucu metinlerinin kodlaması</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>UTF-8 olmayan sunucu adları, haritaları ve oyuncuları için kod sayfası</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>otomatik: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>sunucuları sorgula</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>seçili sunucuları sorgula</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>sorguyu durdur</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>yanıt vermeyen sunucuları seç</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>adları sunuculardan al</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>oyuna katıl</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>oyunu bu sunucuda başlat (satıra çift tıklamak veya Enter da olur)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>yanıt vermeyen sunucular: %n seçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Oyun başlatılamadı: bu bilgisayarda %1 bağlantısını açan bir program yok

Sunucuya katılmak için Steam kurulu olmalı</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>yanıt vermeyen sunucular: %n seçildi; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>sorgulanıyor: 0 / %Ln sunucu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>sorgulanıyor: %L1 / %Ln sunucu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>yanıt veren: %L1 / %Ln sunucu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>bu sunucuyu izle</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>bu sunucuyu yarım dakikada bir sorgula; oyuncu gelince, yeniden açılınca veya bir arkadaşım girince bana haber ver</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>oyuncu sayısı en az bu kadar olunca da haber ver (boş: yalnızca oyuncu gelince):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>ve bu oyunculardan biri girince (adlar, virgülle ayrılmış):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>%1 sunucusunda oyuncu var: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>%1 sunucusunda oyuncu sayısı %n oldu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 yeniden yanıt veriyor</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1, %2 sunucusunda oynuyor</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: izlenen sunucu</translation>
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
kodlayan:  ][ Moltrix ][

CS için favori sunucu listesi düzenleyicisi</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>sistem dili</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Her Zaman Üstte</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>iletişim bilgileri ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>dil</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>pencerenin dili</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Yine de çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>ini dosyası yazma hatası!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>klasör mevcut değil!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 konumuna yazılamıyor</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>ayarlanmadı: listenin üstündeki son düğme olan &quot;kurulum yolları&quot; ile ayarlanır</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>CS Klasörü</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>CS:CZ Klasörü</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>CS:S Klasörü</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Klasör %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>adres değil</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>alan adı çözümlenemiyor</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>0.0.0.0 adresi</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>yayın adresi</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>çoklu yayın adresi</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>port 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 desteklenmiyor</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>ad çözümleme zaman aşımı</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>ağa ulaşılamıyor</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>hedefe yol yok</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>gönderime izin verilmiyor</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>gönderim arabelleği dolu</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>gönderim başarısız</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>sorgulanan %n sunucunun hiçbiri yanıt vermedi: sorun büyük olasılıkla sunucularda değil, ağ bağlantınızda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>yerel ağ ve loopback dışında sorgulanan %n sunucunun hiçbiri yanıt vermedi (alan adları da bunlara dahil): sorun büyük olasılıkla sunucularda değil, internet bağlantınızda</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; sunucusuna katılma bağlantısı oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>portu 1 ile 65535 arasında bir sayı değil</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>bir IPv4 adresi veya alan adı değil</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>UDP soketi açılamıyor: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>sorgu başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>yanıtlar beklenemiyor: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; geçerli bir oyuncu sayısı değil</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>sunucuların bilinmeyen bir kodlamayla gönderdiği %n ad korundu</numerusform>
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
            <numerusform>Sunucusu sorgulanmayan %n satır olduğu gibi kalıyor: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>son sorguda yoktu</translation>
    </message>
</context>
</TS>
