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
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>falha ao buscar o host!</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>Consulta DNS: nome de host inválido.</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>Tamanho inválido para IPString![%1(%2)]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>Deve ter exatamente 3 pontos! [%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>O endereço IP deve ter 4 partes de 1 a 3 dígitos. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>Zero à esquerda não é permitido. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>Tamanho inválido para IPString![%1 (Tamanho:%2) ]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>O endereço IP contém caracteres inválidos. IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>Cada parte deve estar entre 0 e 255  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>Consulta DNS: não foi possível iniciar a consulta: %1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, linha %3)</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

Arquivo não encontrado! Quer procurá-lo você mesmo?
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>fazer backup do arquivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>backup &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>restaurar o arquivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>restaurar na pasta (basta o nome da pasta, não o de um arquivo)</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Arquivo : %1<byte value="xd"/>Erro nº : %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>Erro no cabeçalho... (ausente ou corrompido)<byte value="xd"/><byte value="xd"/>Continuar?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>arquivo não compactado</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>não foi possível ler o arquivo zip existente</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>não foi possível abrir o arquivo zip</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>não foi possível definir as propriedades do item</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>o arquivo zip não foi gravado</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>não foi possível ler o item</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>item lido com um aviso</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>item fora da pasta de destino: recusado</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>links e arquivos especiais não são restaurados</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>arquivo zip grande demais para restaurar</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>item não restaurado</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>item restaurado com um aviso</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>não foi possível entrar na pasta de destino</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>não foi possível concluir a restauração</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>o módulo zip não foi carregado</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europeu central (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeu ocidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grego (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebraico (Windows-1255)</translation>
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
        <translation>Tailandês (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>Chinês simplificado (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>adicionar arquivo &quot;ServerBrowser.vdf&quot; à lista...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>exportar lista como arquivo &quot;ServerBrowser.vdf&quot;...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>não foi possível ler %1 por inteiro (%2), então nada foi gravado nele</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler &quot;%1&quot;. %2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>%1 criado; servidores: %n</numerusform>
            <numerusform>%1 criado; servidores: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>servidores gravados em %1: %n</numerusform>
            <numerusform>servidores gravados em %1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>servidores importados de %1: %n; já na lista: %2</numerusform>
            <numerusform>servidores importados de %1: %n; já na lista: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>; interrompido em %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro ao gravar os dados</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>o bloco aberto na linha %1, coluna %2 não foi fechado</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>fecha-chaves sem bloco aberto</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>abre-chaves sem nome de chave</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>chave sem valor</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>blocos aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>tag de condição não fechada</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>aspas não fechadas</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>A lista guardada está danificada (linha %1)</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>O Steam está aberto e sobrescreveria &quot;%1&quot; ao ser fechado: feche o Steam primeiro</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>%1 voltou a ser como era em %2</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 tem %2 blocos &quot;favorites&quot;, e não se sabe qual deles os jogos leem, por isso nada foi gravado nele</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>Não é possível guardar uma cópia de &quot;%1&quot; em &quot;%2&quot; (%3), por isso nada foi gravado nele</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>Nenhuma cópia de &quot;%1&quot; foi guardada</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>Só %n cópia de &quot;%1&quot; foi guardada</numerusform>
            <numerusform>Só %n cópias de &quot;%1&quot; foram guardadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 já contém a lista: nada a gravar</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; mantido %n favorito que não está na lista</numerusform>
            <numerusform>; mantidos %n favoritos que não estão na lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>; removido %n favorito que não está na lista</numerusform>
            <numerusform>; removidos %n favoritos que não estão na lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>; %n favorito de outros jogos ficou intacto</numerusform>
            <numerusform>; %n favoritos de outros jogos ficaram intactos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>; ignorado %n favorito de outros jogos (appid %1)</numerusform>
            <numerusform>; ignorados %n favoritos de outros jogos (appid %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>o endereço da Web API não é uma URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>só https:// é usado para baixar a lista de servidores (%1 recusado)</translation>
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
        <translation>não foi possível iniciar uma requisição HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>a resposta de %1 passa de %2 MiB</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 não respondeu em %2</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>não foi possível baixar a lista de servidores de %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 redirecionou a requisição para outro host (%2); redirecionamentos assim não são seguidos</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 redireciona a requisição em círculos</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>o nome do mapa não pode ter barra invertida</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>o nome do mapa não pode ter o caractere NUL</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>o padrão de nome não pode ter barra invertida</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>o padrão de nome não pode ter o caractere NUL</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>o filtro bruto não pode ter o caractere NUL</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>isso não é uma chave da Steam Web API</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>o servidor mestre %1 envia os mesmos servidores sem parar</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>o servidor mestre %1 não respondeu</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>o servidor mestre %1 parou de responder (servidores recebidos: %n; os servidores mestres limitam a frequência das consultas: tente de novo daqui a um minuto)</numerusform>
            <numerusform>o servidor mestre %1 parou de responder (servidores recebidos: %n; os servidores mestres limitam a frequência das consultas: tente de novo daqui a um minuto)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>o servidor mestre &apos;%1&apos; não está no formato HOST:PORTA</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>o nome do servidor mestre %1 não foi encontrado</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>o servidor mestre %1 não pode ser consultado: %2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>a resposta da lista de servidores não é um objeto JSON</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>a resposta da lista de servidores não é JSON (no byte %1)</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>isso não é uma chave da Steam Web API (ela tem 32 letras e dígitos)</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>a Steam Web API recusou a chave (HTTP 403)</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>a Steam Web API respondeu HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>o módulo de busca não foi carregado: %1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>nenhum chaveiro responde: %1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>nenhum chaveiro responde</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>o Gerenciador de Credenciais recusou: %1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1, linha %2: &apos;%3&apos; não é endereço, endereço:porta nem endereço/bits</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>não foi possível ler a lista negra %1: %2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 redirecionou o pedido para %2:// no mesmo host, o que não é seguido: informe você mesmo o endereço que começa com %2://</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 redirecionou o pedido para outra porta (%2), o que não é seguido</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>uma fonte desconhecida</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sem filtro</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>filtro %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>região %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>a Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>a resposta da Web API não traz lista de servidores: nenhum passa pelo filtro</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>a lista foi cortada no limite de %n servidor (mais %1 ficaram de fora)</numerusform>
            <numerusform>a lista foi cortada no limite de %n servidores (mais %1 ficaram de fora)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>a Web API deu tantos servidores quanto foram pedidos (%n): pode haver mais</numerusform>
            <numerusform>a Web API deu tantos servidores quanto foram pedidos (%n): pode haver mais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>as listas dos servidores mestres juntas foram cortadas no limite de %n servidor</numerusform>
            <numerusform>as listas dos servidores mestres juntas foram cortadas no limite de %n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>o filtro é longo demais para enviar ao servidor mestre %1 (%2 bytes, no máximo %3)</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>o servidor mestre %1 foi interrompido após %2 s com %n servidor listado (o tempo da busca acabou)</numerusform>
            <numerusform>o servidor mestre %1 foi interrompido após %2 s com %n servidores listados (o tempo da busca acabou)</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>o servidor mestre %1 respondeu com algo que não é uma lista de servidores</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>a lista do servidor mestre %1 foi cortada no limite de %n servidor: pode haver mais</numerusform>
            <numerusform>a lista do servidor mestre %1 foi cortada no limite de %n servidores: pode haver mais</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>a resposta da lista de servidores não traz o objeto &quot;response&quot;</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>a resposta da lista de servidores traz &quot;servers&quot; que não é uma lista</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>mais jogadores do que vagas</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>diz ter jogadores, mas não lista nenhum</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>lista de jogadores clonados</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>nomes clonados numerados</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>todos os jogadores entraram no mesmo instante</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>as pontuações dos jogadores seguem um padrão</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>os jogadores parecem bots, embora o servidor diga não ter nenhum</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>mesma lista de jogadores de outro servidor</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>mesmo nome em muitas redes</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>mesmo nome em muitos endereços</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>apagando a lista inteira...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>Editar vários de uma vez?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>renomeando servidor...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>novo nome do servidor :</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>texto longo demais</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>linhas demais</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>limpar a lista</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>remover %n servidor</numerusform>
            <numerusform>remover %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>adicionar %n servidor</numerusform>
            <numerusform>adicionar %n servidores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>renomear %n servidor</numerusform>
            <numerusform>renomear %n servidores</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>alterar a lista</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>não foi possível salvar %1 no disco: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>não foi possível substituir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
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
        <translation>Voltar %1 a como era antes da gravação de:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restaurar</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>Ainda não há cópia de %1: uma é feita antes de cada gravação nele.</translation>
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
        <translation>Favoritos do Steam (conta %1)</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>restaurar os favoritos do Steam como eram...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>restaurar os favoritos do Steam da conta %1 como eram...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>Gravar em %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>adicionado: %1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>renomeado: %1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>fora da lista: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>%1 será criado com %n servidor.</numerusform>
            <numerusform>%1 será criado com %n servidores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>Adicionados: %1. Renomeados: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>%n favorito deste jogo não está na lista.</numerusform>
            <numerusform>%n favoritos deste jogo não estão na lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>%n favorito de outros jogos fica intacto.</numerusform>
            <numerusform>%n favoritos de outros jogos ficam intactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>gravar e remover esse %n</numerusform>
            <numerusform>gravar e remover esses %n</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>gravar e mantê-los</translation>
    </message>
    <message>
        <source>write</source>
        <translation>gravar</translation>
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
        <translation>filtro a&amp;vançado:</translation>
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
        <source>The last list found can no longer be read</source>
        <translation>A última lista encontrada não pode mais ser lida</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>; descartados: %1 de link local, %2 na lista negra, %3 acima de %4 por endereço IP</translation>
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
        <source>The blacklist %1 (left out)</source>
        <translation>A lista negra %1 (linha ignorada)</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>mostrar a última lista encontrada (%1, %2)</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>A última lista encontrada: %1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>Estas linhas ficaram de fora:</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>entrar no jogo</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>detalhes do servidor</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>adicionar aos &amp;favoritos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>servidores encontrados: %Ln</numerusform>
            <numerusform>servidores encontrados: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>, exibidos: %Ln</numerusform>
            <numerusform>, exibidos: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>, %Ln pelo filtro</numerusform>
            <numerusform>, %Ln pelo filtro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>; suspeitos: %Ln</numerusform>
            <numerusform>; suspeitos: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>; suspeitos (ocultos): %Ln</numerusform>
            <numerusform>; suspeitos (ocultos): %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>Os servidores de %1 foram adicionados à lista negra.</translation>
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
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Os termos da Steam proíbem compartilhar uma chave, por isso o Quornel não traz nenhuma. Nenhum chaveiro respondeu (%1): a chave só pode ser guardada durante esta execução e será pedida de novo na próxima vez. Ela nunca é mostrada nem gravada em arquivo.</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>guardar só nesta execução</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>Para buscar servidores pela Steam Web API, você precisa da sua própria chave. O Steam dá uma para cada conta Steam nesta página:</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>mostrar a chave</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>ocultar a chave</translation>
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
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>servidores: %Ln</numerusform>
            <numerusform>servidores: %Ln</numerusform>
        </translation>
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
        <source>find servers...</source>
        <translation>buscar servidores...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>buscar servidores do jogo pela Steam Web API ou por servidores mestres (Ctrl+F)</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> endereços: %Ln</numerusform>
            <numerusform> endereços: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>desfazer: %1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>refazer</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>refazer: %1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>jogados recentemente...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>os servidores em que o Steam lembra que você jogou, para adicionar à lista</translation>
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
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>Jogados recentemente</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>última vez jogado</translation>
    </message>
    <message>
        <source>address</source>
        <translation>endereço</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Conta Steam %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>Nenhuma conta Steam com arquivo de favoritos foi encontrada.</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>O Steam não lembra de nenhum servidor deste jogo em que você jogou.</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>adicionado %n servidor dos jogados recentemente</numerusform>
            <numerusform>adicionados %n servidores dos jogados recentemente</numerusform>
        </translation>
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
        <translation>nº</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço</translation>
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
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>As respostas deste servidor parecem de um servidor falso:
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>codificação dos textos dos servidores</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>a página de código dos nomes, mapas e jogadores dos servidores que não vêm em UTF-8</translation>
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
        <translation>usar os nomes informados pelos servidores</translation>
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
            <numerusform>servidores sem resposta selecionados: %n</numerusform>
            <numerusform>servidores sem resposta selecionados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>Não foi possível abrir o jogo: nenhum programa neste computador abre %1

Para entrar num servidor, é preciso ter o Steam instalado</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>servidores sem resposta selecionados: %n; %1</numerusform>
            <numerusform>servidores sem resposta selecionados: %n; %1</numerusform>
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
            <numerusform>%L1 de %Ln servidor respondeu</numerusform>
            <numerusform>%L1 de %Ln servidores responderam</numerusform>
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
    <message>
        <source>the language of the window</source>
        <translation>o idioma da janela</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>Deseja sair mesmo assim?</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>erro ao gravar o arquivo ini!</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>a pasta não existe!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>não definido: o botão &quot;caminhos predefinidos&quot;, o último acima da lista, define isso</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>Pasta do CS</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>Pasta do CS:CZ</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>Pasta do CS:S</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>Pasta %1</translation>
    </message>
</context>
<context>
    <name>status</name>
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
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>nenhum servidor respondeu (%n consultado): o mais provável é que a rede esteja fora do ar, e não que todos os servidores tenham sumido</numerusform>
            <numerusform>nenhum servidor respondeu (%n consultados): o mais provável é que a rede esteja fora do ar, e não que todos os servidores tenham sumido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>nenhum servidor fora das redes privadas e de loopback respondeu (%n consultado, contando nomes de host): o mais provável é que a conexão com a internet esteja fora do ar, e não que todos tenham sumido</numerusform>
            <numerusform>nenhum servidor fora das redes privadas e de loopback respondeu (%n consultados, contando nomes de host): o mais provável é que a conexão com a internet esteja fora do ar, e não que todos tenham sumido</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>não há link para entrar em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>a porta não é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>não é um endereço IPv4 nem um nome de host</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>não foi possível abrir um socket UDP: %1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>não foi possível iniciar a consulta: %1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>não foi possível aguardar as respostas: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; não é um número de jogadores</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>mantido %n nome que o servidor enviou numa codificação desconhecida</numerusform>
            <numerusform>mantidos %n nomes que os servidores enviaram numa codificação desconhecida</numerusform>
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
            <numerusform>%n linha fica como está, seu servidor não foi consultado: %1</numerusform>
            <numerusform>%n linhas ficam como estão, seus servidores não foram consultados: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>fora da última consulta</translation>
    </message>
</context>
</TS>
