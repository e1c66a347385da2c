<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindWindow</name>
    <message>
        <source>find servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add to &amp;favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the last list found (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n servers found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>; %n suspect</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n suspect (hidden)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blacklist %1 has been added to the blacklist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Quornel starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> addr # : %n</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not secured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerListModel</name>
    <message>
        <source> (+1 bot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (+%n bots)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network is down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not queried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %n servers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>querying %1 of %n servers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n servers answered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quornel::ui::WindowCommands</name>
    <message>
        <source>Quornel v1.6<byte value="xd"/>
coded by  ][ Moltrix ][<byte value="xd"/>
<byte value="xd"/>
favourite servers list editor for CS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language of the window, from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
