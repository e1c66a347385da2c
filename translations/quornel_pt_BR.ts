<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Não foi possível abrir a área de transferência</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Pasta não encontrada.
Verifique se o nome da pasta está correto.</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>Listas de servidores CS (*.vdf);;Arquivos zip (*.zip);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Favoritos do Steam (conta %1)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>a fonte falhou</translation>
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
        <translation>%1 recebidos</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>consultando os servidores: %1 de %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>servidores mestres:</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>HOST:PORTA, HOST:PORTA ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>trocar chave...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* = qualquer coisa</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>EUA leste</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>EUA oeste</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Médio</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>sintaxe da Valve, como \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>não vazio</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>não lotado</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>sem senha</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualquer</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>mostrar servidores suspeitos</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>&amp;mapa:</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>n&amp;ome:</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>&amp;região:</translation>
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
        <translation>p&amp;arar</translation>
    </message>
    <message>
        <source>add to &amp;favourites</source>
        <translation>adicionar aos &amp;favoritos</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>importar lista &amp;negra...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>adicionar aos favoritos</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>pôr na lista negra</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>copiar endereço</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>importar lista negra...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>Informe os servidores mestres a consultar como HOST:PORTA</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>Nenhum chaveiro respondeu (%1): a chave só fica guardada até o Quornel ser fechado.</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>consultando a fonte</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>A lista encontrada não foi guardada para depois: %1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>consultando os servidores: 0 de %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>A fonte falhou: %1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation> (verifique a chave: &quot;trocar chave...&quot;)</translation>
    </message>
    <message>
        <source>show the last list found (%1)</source>
        <translation>mostrar a última lista encontrada (%1)</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>A última lista encontrada não pode mais ser lida</translation>
    </message>
    <message numerus="yes">
        <source>%n servers found</source>
        <translation>
            <numerusform>%n servidor encontrado</numerusform>
            <numerusform>%n servidores encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n shown</source>
        <translation>
            <numerusform>, %n exibido</numerusform>
            <numerusform>, %n exibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; descartados: %1 link-local, %2 na lista negra, %3 acima de %4 por endereço IP</translation>
    </message>
    <message numerus="yes">
        <source>; %n suspect</source>
        <translation>
            <numerusform>; %n suspeito</numerusform>
            <numerusform>; %n suspeitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n suspect (hidden)</source>
        <translation>
            <numerusform>; %n suspeito (oculto)</numerusform>
            <numerusform>; %n suspeitos (ocultos)</numerusform>
        </translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>servidores encontrados: %1 adicionados à lista, %2 já estavam nela</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>Não há arquivo de lista negra junto às configurações</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>importar lista negra</translation>
    </message>
    <message>
        <source>The blacklist %1 has been added to the blacklist.</source>
        <translation>A lista negra %1 foi adicionada à lista negra.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>Suspeito</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Chave da Steam Web API</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Para buscar servidores pela Steam Web API, você precisa da sua própria chave. O Steam dá uma para cada conta Steam em &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Os termos do Steam proíbem compartilhar chaves, por isso o Quornel não traz nenhuma. A chave fica guardada no chaveiro do sistema e nunca é exibida nem gravada em arquivo.</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 letras e dígitos</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>Isso não é uma chave da Steam Web API: ela tem 32 letras e dígitos.</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 servidor</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n servidor</numerusform>
            <numerusform>%n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>recuperar a lista anterior</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>recupera a lista que a janela tinha quando foi fechada pela última vez</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>lista anterior guardada (%1): clique direito na lista</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>clique direito: recuperar a lista anterior (%1)</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>recuperados da lista anterior: %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>a lista não foi guardada: %1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>você pode digitar o endereço do servidor com a porta e o nome do servidor. nesse caso,<byte value="xd"/>
use (:) depois do endereço e (,) ou (;) como separador do nome do servidor (espaços são ignorados)<byte value="xd"/>
ex: 192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>copiar endereços para a área de transferência (só as linhas selecionadas são copiadas)<byte value="xd"/>
para selecionar várias, clique nas linhas segurando Ctrl ou Shift<byte value="xd"/>
pressione Ctrl+A para selecionar todas as linhas</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>copiar endereços para a área de transferência (só as linhas selecionadas são copiadas)</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>colar endereços da área de transferência<byte value="xd"/>
o formato pode ser (mas não precisa) &quot;endereçoip:porta ; nome do servidor&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>colar endereços da área de transferência</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>adicionar endereço de servidor</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>remover endereço de servidor</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>limpar a lista de endereços</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>carregar endereços de servidores do arquivo &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>exportar endereços de servidores como arquivo &quot;ServerBrowser.vdf&quot;</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>fazer backup do arquivo &quot;ServerBrowser.vdf&quot; (zip)</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>restaurar &quot;ServerBrowser.vdf&quot; (do zip)</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>mostrar registro de erros ao colar</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>caminhos predefinidos</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>clique direito para abrir o menu</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- copiar seleção completa (2,3)</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- copiar IP(s) dos selecionados</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- copiar nome(s) dos selecionados</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>renomear servidor(es)</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>detalhes do servidor</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>mostrar a resposta, os jogadores e as regras do servidor selecionado (Ctrl+I)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The language changes when Quornel starts again.</source>
        <translation>O idioma muda quando o Quornel for aberto de novo.</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %n</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> %n endereço</numerusform>
            <numerusform> %n endereços</numerusform>
        </translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>buscar servidores...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>buscar servidores do jogo pela Steam Web API ou por servidores mestres (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>registro de erros ao colar</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>Pasta do CS       :</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>Pasta do CS:CZ :</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>Pasta do CS:S   :</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>selecione a pasta de instalação do CS :</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>selecione a pasta de instalação do CS:CZ :</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>selecione a pasta de instalação do CS:S :</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>Caminhos predefinidos</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>não enviado</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>atualizar</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>consultar o servidor de novo (o painel também o consulta a cada poucos segundos enquanto está aberto)</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>ocultar os detalhes do servidor (Ctrl+I)</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>Parâmetro</translation>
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
        <translation>jogadores</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>regras</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>selecione um servidor na lista</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>consultando o servidor ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>não consultado: %1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>respondeu, ping %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>respondeu, ping ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>? (não foi possível ler a resposta)</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>game</source>
        <translation>jogo</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>senha</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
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
        <translation>não protegido</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>porta do jogo</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>tags</translation>
    </message>
    <message>
        <source>none</source>
        <translation>não há</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1 na porta %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>ID do jogo</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>jogadores (%1)</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>jogadores (sem resposta)</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>regras (%1)</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>regras (sem resposta)</translation>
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
        <translation>não é um endereço</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>nome de host não encontrado</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>endereço 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>endereço de broadcast</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>endereço multicast</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>porta 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>IPv6 não é suportado</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>tempo esgotado ao buscar o host</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>rede inacessível</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>sem rota para o host</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>rede fora do ar</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>envio não permitido</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>sem espaço no buffer de envio</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>falha no envio</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>monitorado</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>o servidor pede senha</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>não consultado</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>linha</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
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
        <translation>consultar servidores selecionados</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>parar a consulta</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>selecionar servidores sem resposta</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>pegar os nomes dos servidores</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>entrar no jogo</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>abrir o jogo neste servidor (ou clique duplo ou Enter numa linha)</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>servidores sem resposta: %n selecionado</numerusform>
            <numerusform>servidores sem resposta: %n selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %n servers</source>
        <translation>
            <numerusform>consultando 0 de %n servidor</numerusform>
            <numerusform>consultando 0 de %n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Não foi possível abrir o jogo: nenhum programa neste computador abre %1

Para entrar num servidor, é preciso ter o Steam instalado</translation>
    </message>
    <message numerus="yes">
        <source>querying %1 of %n servers</source>
        <translation>
            <numerusform>consultando %1 de %n servidor</numerusform>
            <numerusform>consultando %1 de %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n servers answered</source>
        <translation>
            <numerusform>%1 de %n servidor respondeu</numerusform>
            <numerusform>%1 de %n servidores responderam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>monitorar este servidor</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>consultar este servidor a cada meio minuto e me avisar quando ele ganhar jogadores, voltar ao ar ou um amigo entrar</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>avisar também quando tiver pelo menos este número de jogadores (vazio: só quando ganhar jogadores):</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>e quando um destes jogadores entrar (nomes, separados por vírgulas):</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>%1 tem jogadores: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>%1 chegou a %n jogador</numerusform>
            <numerusform>%1 chegou a %n jogadores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 voltou a responder</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 está jogando em %2</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel: um servidor monitorado</translation>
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
editor da lista de servidores favoritos do CS</translation>
    </message>
    <message>
        <source>the language of the window, from the next start</source>
        <translation>o idioma da janela, a partir da próxima vez que o Quornel abrir</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>do sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>contato ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>idioma</translation>
    </message>
</context>
</TS>
