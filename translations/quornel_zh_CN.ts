<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QtClipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>无法打开剪贴板</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
找不到目录。
请检查目录名称是否正确。</translation>
    </message>
    <message>
        <source>CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)</source>
        <extracomment>The file dialogs&apos; filters, separated by &quot;;;&quot;; keep their order and the patterns in parentheses.</extracomment>
        <translation>CS 服务器列表文件 (*.vdf);;Zip 文件 (*.zip);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>host lookup failed !</source>
        <translation>主机名解析失败！</translation>
    </message>
    <message>
        <source>DNS lookup: invalid host name.</source>
        <translation>DNS 查询：主机名无效。</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1(%2)]</source>
        <translation>IPString 长度非法！[%1（%2）]</translation>
    </message>
    <message>
        <source>Must include exactly 3 dots! [%1]</source>
        <translation>必须恰好包含 3 个点！[%1]</translation>
    </message>
    <message>
        <source>IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]</source>
        <translation>IP 地址必须由 4 段组成，每段长度为 1..3。IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Leading zero not allowed. IPAddressString[%1]</source>
        <translation>不允许有前导零。IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Illegal length for IPString![%1 (Length:%2) ]</source>
        <translation>IPString 长度非法！[%1（长度：%2）]</translation>
    </message>
    <message>
        <source>IP Address contains illegal symbols. IPAddressString[%1]</source>
        <translation>IP 地址包含非法字符。IPAddressString[%1]</translation>
    </message>
    <message>
        <source>Triplets must be of range 0..255  IPAddressString[%1]</source>
        <translation>每段必须在 0..255 范围内  IPAddressString[%1]</translation>
    </message>
    <message>
        <source>DNS lookup: can&apos;t start a lookup: %1</source>
        <translation>DNS 查询：无法开始查询：%1</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1（%2，第 %3 行）</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>%1

file not found! do you want to search yourself?
</source>
        <translation>%1

找不到文件！要自己查找吗？
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>备份 &quot;ServerBrowser.vdf&quot; 文件...</translation>
    </message>
    <message>
        <source>backup &lt;- %1</source>
        <translation>备份 &lt;- %1</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>还原 &quot;ServerBrowser.vdf&quot; 文件...</translation>
    </message>
    <message>
        <source>restore to directory (not file but only directory name is required)</source>
        <translation>还原到目录（只需选择目录，不需要文件名）</translation>
    </message>
    <message>
        <source>File : %1<byte value="xd"/>Error# : %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>文件：%1<byte value="xd"/>错误号：%2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>Header error... (missing or corrupt)<byte value="xd"/><byte value="xd"/>Continue?</source>
        <translation>文件头错误...（缺失或损坏）<byte value="xd"/><byte value="xd"/>是否继续？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>file not packed</source>
        <translation>文件未打包</translation>
    </message>
    <message>
        <source>cannot read the existing archive</source>
        <translation>无法读取已有的压缩包</translation>
    </message>
    <message>
        <source>cannot open the archive</source>
        <translation>无法打开压缩包</translation>
    </message>
    <message>
        <source>cannot set the entry&apos;s properties</source>
        <translation>无法设置压缩包条目的属性</translation>
    </message>
    <message>
        <source>archive not written</source>
        <translation>压缩包未写入</translation>
    </message>
    <message>
        <source>cannot read the entry</source>
        <translation>无法读取压缩包条目</translation>
    </message>
    <message>
        <source>entry read with a warning</source>
        <translation>读取条目时出现警告</translation>
    </message>
    <message>
        <source>entry outside the target directory refused</source>
        <translation>已拒绝位于目标目录之外的条目</translation>
    </message>
    <message>
        <source>links and special files are not restored</source>
        <translation>链接和特殊文件不会被还原</translation>
    </message>
    <message>
        <source>archive too large to restore</source>
        <translation>压缩包过大，无法还原</translation>
    </message>
    <message>
        <source>entry not restored</source>
        <translation>条目未还原</translation>
    </message>
    <message>
        <source>entry restored with a warning</source>
        <translation>条目已还原，但出现警告</translation>
    </message>
    <message>
        <source>cannot enter the target directory</source>
        <translation>无法进入目标目录</translation>
    </message>
    <message>
        <source>cannot finish the restore</source>
        <translation>无法完成还原</translation>
    </message>
    <message>
        <source>the zip module did not load</source>
        <translation>zip 模块未能加载</translation>
    </message>
</context>
<context>
    <name>codepage</name>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中欧 (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>西里尔文 (Windows-1251)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>西欧 (Windows-1252)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>希腊文 (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>土耳其文 (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>希伯来文 (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>阿拉伯文 (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>波罗的海文 (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>越南文 (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>泰文 (Windows-874)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, Windows-936)</source>
        <translation>简体中文 (GBK, Windows-936)</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>add &quot;ServerBrowser.vdf&quot; file to list...</source>
        <translation>将 &quot;ServerBrowser.vdf&quot; 文件添加到列表...</translation>
    </message>
    <message>
        <source>export list as &quot;ServerBrowser.vdf&quot; file...</source>
        <translation>将列表导出为 &quot;ServerBrowser.vdf&quot; 文件...</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2), so nothing was written into it</source>
        <translation>无法完整读取 %1（%2），因此没有写入任何内容</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>无法读取 &quot;%1&quot;。%2</translation>
    </message>
    <message numerus="yes">
        <source>created %1 with %n server</source>
        <comment>created %1 with %n servers</comment>
        <translation>
            <numerusform>已创建 %1，包含 %n 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n server into %1</source>
        <comment>wrote %n servers into %1</comment>
        <translation>
            <numerusform>已将 %n 个服务器写入 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported %n server from %1, %2 already in the list</source>
        <comment>imported %n servers from %1, %2 already in the list</comment>
        <translation>
            <numerusform>已从 %1 导入 %n 个服务器，%2 个已在列表中</numerusform>
        </translation>
    </message>
    <message>
        <source>; stopped at %1</source>
        <translation>；停止于：%1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>流写入错误</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件 &quot;%1&quot;。%2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>block opened at line %1, column %2 is not closed</source>
        <translation>第 %1 行第 %2 列开始的块没有闭合</translation>
    </message>
    <message>
        <source>closing brace without an open block</source>
        <translation>右花括号没有对应的块</translation>
    </message>
    <message>
        <source>opening brace without a key</source>
        <translation>左花括号前缺少键名</translation>
    </message>
    <message>
        <source>key without a value</source>
        <translation>键缺少值</translation>
    </message>
    <message>
        <source>blocks nested deeper than %1</source>
        <translation>块嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>unclosed condition tag</source>
        <translation>条件标记没有闭合</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>引号没有闭合</translation>
    </message>
    <message>
        <source>The kept list is damaged (line %1)</source>
        <translation>保存的列表已损坏（第 %1 行）</translation>
    </message>
    <message>
        <source>Steam is running, and it would overwrite &quot;%1&quot; when it exits: quit Steam first</source>
        <translation>Steam 正在运行，它退出时会覆盖 &quot;%1&quot;：请先退出 Steam</translation>
    </message>
    <message>
        <source>put back %1 as it was at %2</source>
        <translation>已将 %1 恢复为 %2 时的状态</translation>
    </message>
    <message>
        <source>%1 holds %2 &quot;favorites&quot; blocks, and which one the games read is not known, so nothing was written into it</source>
        <translation>%1 中有 %2 个“favorites”块，无法确定游戏读取哪一个，因此没有写入任何内容</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in &quot;%2&quot; (%3), so nothing was written into it</source>
        <translation>无法在“%2”中保留“%1”的副本（%3），因此没有写入任何内容</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; is kept</source>
        <translation>没有保留“%1”的副本</translation>
    </message>
    <message numerus="yes">
        <source>Only %n copy of &quot;%1&quot; is kept</source>
        <comment>Only %n copies of &quot;%1&quot; are kept</comment>
        <translation>
            <numerusform>“%1”只保留了 %n 个副本</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already holds the list: nothing to write</source>
        <translation>%1 已包含此列表：无需写入</translation>
    </message>
    <message numerus="yes">
        <source>; kept %n favourite that is not in the list</source>
        <comment>; kept %n favourites that are not in the list</comment>
        <translation>
            <numerusform>；保留了 %n 个不在列表中的收藏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; removed %n favourite that is not in the list</source>
        <comment>; removed %n favourites that are not in the list</comment>
        <translation>
            <numerusform>；删除了 %n 个不在列表中的收藏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n favourite of other games untouched</source>
        <comment>; %n favourites of other games untouched</comment>
        <translation>
            <numerusform>；其他游戏的 %n 个收藏未改动</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; left %n favourite of other games (appid %1)</source>
        <comment>; left %n favourites of other games (appid %1)</comment>
        <translation>
            <numerusform>；跳过了其他游戏的 %n 个收藏（appid %1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <source>can&apos;t read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the address of the Web API is not a URL</source>
        <translation>Web API 的地址不是 URL</translation>
    </message>
    <message>
        <source>only https:// is used to fetch the server list (%1 refused)</source>
        <translation>只通过 https:// 获取服务器列表（已拒绝 %1）</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>can&apos;t start an HTTP request</source>
        <translation>无法发起 HTTP 请求</translation>
    </message>
    <message>
        <source>the answer from %1 is longer than %2 MiB</source>
        <translation>来自 %1 的响应超过 %2 MiB</translation>
    </message>
    <message>
        <source>%1 did not answer within %2</source>
        <translation>%1 在 %2 内没有响应</translation>
    </message>
    <message>
        <source>can&apos;t fetch the server list from %1: %2</source>
        <translation>无法从 %1 获取服务器列表：%2</translation>
    </message>
    <message>
        <source>%1 sent the request on to another host (%2), which is not followed</source>
        <translation>%1 将请求转到了另一个主机（%2），不会跟随此转向</translation>
    </message>
    <message>
        <source>%1 sends the request round in circles</source>
        <translation>%1 使请求陷入循环转向</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a backslash</source>
        <translation>地图名称不能包含反斜杠</translation>
    </message>
    <message>
        <source>the map name can&apos;t hold a NUL character</source>
        <translation>地图名称不能包含 NUL 字符</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a backslash</source>
        <translation>名称模式不能包含反斜杠</translation>
    </message>
    <message>
        <source>the name pattern can&apos;t hold a NUL character</source>
        <translation>名称模式不能包含 NUL 字符</translation>
    </message>
    <message>
        <source>the raw filter can&apos;t hold a NUL character</source>
        <translation>原始过滤器不能包含 NUL 字符</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key</source>
        <translation>这不是 Steam Web API 密钥</translation>
    </message>
    <message>
        <source>the master server %1 sends the same servers over and over</source>
        <translation>主服务器 %1 反复发送相同的服务器</translation>
    </message>
    <message>
        <source>the master server %1 did not answer</source>
        <translation>主服务器 %1 没有响应</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 stopped answering after %n server (masters limit how often they are asked: try again in a minute)</source>
        <comment>the master server %1 stopped answering after %n servers (masters limit how often they are asked: try again in a minute)</comment>
        <translation>
            <numerusform>主服务器 %1 在发送 %n 个服务器后停止响应（主服务器会限制查询频率：请一分钟后再试）</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server &apos;%1&apos; is not HOST:PORT</source>
        <translation>主服务器 &apos;%1&apos; 不是 主机:端口 格式</translation>
    </message>
    <message>
        <source>the master server&apos;s name %1 does not resolve</source>
        <translation>无法解析主服务器名称 %1</translation>
    </message>
    <message>
        <source>the master server %1 can&apos;t be asked: %2</source>
        <translation>无法查询主服务器 %1：%2</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not a JSON object</source>
        <translation>服务器列表的响应不是 JSON 对象</translation>
    </message>
    <message>
        <source>the server list&apos;s answer is not JSON (at byte %1)</source>
        <translation>服务器列表的响应不是 JSON（位于第 %1 字节）</translation>
    </message>
    <message>
        <source>that is not a Steam Web API key (it is 32 letters and digits)</source>
        <translation>这不是 Steam Web API 密钥（密钥由 32 位字母和数字组成）</translation>
    </message>
    <message>
        <source>the Steam Web API refused the key (HTTP 403)</source>
        <translation>Steam Web API 拒绝了该密钥（HTTP 403）</translation>
    </message>
    <message>
        <source>the Steam Web API answered HTTP %1</source>
        <translation>Steam Web API 返回了 HTTP %1</translation>
    </message>
    <message>
        <source>the find module did not load: %1</source>
        <translation>查找模块未能加载：%1</translation>
    </message>
    <message>
        <source>no keyring answers: %1</source>
        <translation>系统密钥存储无响应：%1</translation>
    </message>
    <message>
        <source>no keyring answers</source>
        <translation>系统密钥存储无响应</translation>
    </message>
    <message>
        <source>the Credential Manager refused: %1</source>
        <translation>凭据管理器拒绝了请求：%1</translation>
    </message>
    <message>
        <source>%1, line %2: &apos;%3&apos; is no address, address:port or address/bits</source>
        <translation>%1，第 %2 行：“%3”不是地址、地址:端口或地址/位数</translation>
    </message>
    <message>
        <source>can&apos;t read the blacklist %1: %2</source>
        <translation>无法读取黑名单 %1：%2</translation>
    </message>
    <message>
        <source>%1 sent the request on to %2:// on the same host, which is not followed: give the address that starts with %2:// yourself</source>
        <translation>%1 将请求转到了同一主机上的 %2://，不会跟随：请自行填写以 %2:// 开头的地址</translation>
    </message>
    <message>
        <source>%1 sent the request on to another port (%2), which is not followed</source>
        <translation>%1 将请求转到了另一个端口（%2），不会跟随</translation>
    </message>
    <message>
        <source>an unknown source</source>
        <translation>未知来源</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>无过滤条件</translation>
    </message>
    <message>
        <source>filter %1</source>
        <translation>过滤条件 %1</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>地区 %1</translation>
    </message>
    <message>
        <source>the Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>the Web API&apos;s answer holds no list of servers: none passes the filter</source>
        <translation>Web API 的回复中没有服务器列表：没有服务器符合过滤条件</translation>
    </message>
    <message numerus="yes">
        <source>the list was cut at the limit of %n server (%1 more were left out)</source>
        <comment>the list was cut at the limit of %n servers (%1 more were left out)</comment>
        <translation>
            <numerusform>列表在 %n 个服务器的上限处被截断（另有 %1 个被排除）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Web API gave as many servers as were asked of it (%n): it may hold more</source>
        <comment>the Web API gave as many servers as were asked of it (%n): it may hold more</comment>
        <translation>
            <numerusform>Web API 给出的服务器数量等于所请求的数量（%n）：可能还有更多</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the masters&apos; lists together were cut at the limit of %n server</source>
        <comment>the masters&apos; lists together were cut at the limit of %n servers</comment>
        <translation>
            <numerusform>各主服务器的列表合计在 %n 个服务器的上限处被截断</numerusform>
        </translation>
    </message>
    <message>
        <source>the filter is too long to send to the master server %1 (%2 bytes, at most %3)</source>
        <translation>过滤条件太长，无法发送给主服务器 %1（%2 字节，最多 %3）</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1 was cut off after %2 s with %n server listed (the find&apos;s time ran out)</source>
        <comment>the master server %1 was cut off after %2 s with %n servers listed (the find&apos;s time ran out)</comment>
        <translation>
            <numerusform>主服务器 %1 在 %2 秒后被中断，已列出 %n 个服务器（查找时间已用完）</numerusform>
        </translation>
    </message>
    <message>
        <source>the master server %1 answered with something that is not a server list</source>
        <translation>主服务器 %1 的回复不是服务器列表</translation>
    </message>
    <message numerus="yes">
        <source>the master server %1&apos;s list was cut at the limit of %n server: it may hold more</source>
        <comment>the master server %1&apos;s list was cut at the limit of %n servers: it may hold more</comment>
        <translation>
            <numerusform>主服务器 %1 的列表在 %n 个服务器的上限处被截断：可能还有更多</numerusform>
        </translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds no &quot;response&quot; object</source>
        <translation>服务器列表的回复中没有“response”对象</translation>
    </message>
    <message>
        <source>the server list&apos;s answer holds &quot;servers&quot; that is not a list</source>
        <translation>服务器列表的回复中“servers”不是列表</translation>
    </message>
    <message>
        <source>more players than slots</source>
        <translation>玩家数多于位置数</translation>
    </message>
    <message>
        <source>players claimed but none listed</source>
        <translation>声称有玩家但列表为空</translation>
    </message>
    <message>
        <source>player list of clones</source>
        <translation>玩家列表全是克隆</translation>
    </message>
    <message>
        <source>numbered clone names</source>
        <translation>编号的克隆名字</translation>
    </message>
    <message>
        <source>every player joined at the same moment</source>
        <translation>所有玩家在同一时刻加入</translation>
    </message>
    <message>
        <source>players&apos; scores follow a pattern</source>
        <translation>玩家得分呈规律排列</translation>
    </message>
    <message>
        <source>players look like bots, though it reports none</source>
        <translation>玩家看起来像机器人，但服务器报告没有机器人</translation>
    </message>
    <message>
        <source>same player list as another server</source>
        <translation>与另一台服务器的玩家列表相同</translation>
    </message>
    <message>
        <source>same name on many networks</source>
        <translation>同一名称出现在许多网络中</translation>
    </message>
    <message>
        <source>same name on many addresses</source>
        <translation>同一名称出现在许多地址上</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>deleting all list...</source>
        <translation>删除整个列表...</translation>
    </message>
    <message>
        <source>multi edit?</source>
        <translation>要同时修改所有选中的行吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>changing server name...</source>
        <translation>修改服务器名称...</translation>
    </message>
    <message>
        <source>new server name :</source>
        <translation>新的服务器名称：</translation>
    </message>
    <message>
        <source>text too long</source>
        <translation>文本过长</translation>
    </message>
    <message>
        <source>too many rows</source>
        <translation>行数过多</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>清空列表</translation>
    </message>
    <message numerus="yes">
        <source>remove %n server</source>
        <comment>remove %n servers</comment>
        <translation>
            <numerusform>移除 %n 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>add %n server</source>
        <comment>add %n servers</comment>
        <translation>
            <numerusform>添加 %n 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rename %n server</source>
        <comment>rename %n servers</comment>
        <translation>
            <numerusform>重命名 %n 个服务器</numerusform>
        </translation>
    </message>
    <message>
        <source>change the list</source>
        <translation>更改列表</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>无法将 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>quornel::ui::CopyChooserDialog</name>
    <message>
        <source>Restore %1</source>
        <translation>恢复 %1</translation>
    </message>
    <message>
        <source>Put %1 back as it was before the write of:</source>
        <translation>将 %1 恢复为以下写入之前的状态：</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>No copy of %1 is kept yet: one is made before each write into it.</source>
        <translation>尚未保留 %1 的副本：每次写入前都会生成一个。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>quornel::ui::DirectoryMenuController</name>
    <message>
        <source>Steam favourites (account %1)</source>
        <translation>Steam 收藏（账户 %1）</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites as they were...</source>
        <translation>将 Steam 收藏恢复为以前的状态...</translation>
    </message>
    <message>
        <source>restore Steam&apos;s favourites of account %1 as they were...</source>
        <translation>将账户 %1 的 Steam 收藏恢复为以前的状态...</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ExportPreviewDialog</name>
    <message>
        <source>Write into %1</source>
        <translation>写入 %1</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <translation>新增：%1 %2</translation>
    </message>
    <message>
        <source>renamed: %1 %2 → %3</source>
        <translation>改名：%1 %2 → %3</translation>
    </message>
    <message>
        <source>not in the list: %1 %2</source>
        <translation>不在列表中：%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 will be created with %n server(s).</source>
        <translation>
            <numerusform>将创建 %1，含 %n 个服务器。</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: %1. Renamed: %2.</source>
        <translation>新增：%1。改名：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of this game are not in the list.</source>
        <translation>
            <numerusform>此游戏有 %n 个收藏不在列表中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s) of other games stay untouched.</source>
        <translation>
            <numerusform>其他游戏的 %n 个收藏保持不变。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>write, and remove those %n</source>
        <translation>
            <numerusform>写入，并删除这 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>write, and keep them</source>
        <translation>写入，并保留它们</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindRunner</name>
    <message>
        <source>the source failed</source>
        <translation>来源出错</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FindServersWindow</name>
    <message>
        <source>find servers</source>
        <translation>查找服务器</translation>
    </message>
    <message>
        <source>%1 servers listed</source>
        <translation>已列出 %1 个服务器</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>已接收 %1</translation>
    </message>
    <message>
        <source>asking the servers: %1 of %2</source>
        <translation>正在查询服务器：%1 / %2</translation>
    </message>
    <message>
        <source>Steam Web API</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>master servers:</source>
        <translation>主服务器：</translation>
    </message>
    <message>
        <source>HOST:PORT, HOST:PORT ...</source>
        <translation>主机:端口, 主机:端口 ...</translation>
    </message>
    <message>
        <source>change key...</source>
        <translation>更改密钥...</translation>
    </message>
    <message>
        <source>* matches anything</source>
        <translation>* 匹配任意内容</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>US east</source>
        <translation>美国东部</translation>
    </message>
    <message>
        <source>US west</source>
        <translation>美国西部</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>中东</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Valve&apos;s syntax, such as \nor\1\map\de_aztec</source>
        <translation>Valve 语法，例如 \nor\1\map\de_aztec</translation>
    </message>
    <message>
        <source>not empty</source>
        <translation>非空</translation>
    </message>
    <message>
        <source>not full</source>
        <translation>未满</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>无密码</translation>
    </message>
    <message>
        <source>any</source>
        <translation>不限</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>no cap</source>
        <translation>无上限</translation>
    </message>
    <message>
        <source>show suspect servers</source>
        <translation>显示可疑服务器</translation>
    </message>
    <message>
        <source>&amp;map:</source>
        <translation>地图(&amp;M)：</translation>
    </message>
    <message>
        <source>n&amp;ame:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;region:</source>
        <translation>地区(&amp;R)：</translation>
    </message>
    <message>
        <source>max &amp;ping:</source>
        <translation>最大延迟(&amp;P)：</translation>
    </message>
    <message>
        <source>ra&amp;w filter:</source>
        <translation>原始过滤器(&amp;W)：</translation>
    </message>
    <message>
        <source>per &amp;IP at most:</source>
        <translation>每个 IP 最多(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>import &amp;blacklist...</source>
        <translation>导入黑名单(&amp;B)...</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>加入收藏</translation>
    </message>
    <message>
        <source>blacklist this server</source>
        <translation>将此服务器加入黑名单</translation>
    </message>
    <message>
        <source>copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>import blacklist...</source>
        <translation>导入黑名单...</translation>
    </message>
    <message>
        <source>Give the master servers to ask as HOST:PORT</source>
        <translation>请按 主机:端口 的格式填写要查询的主服务器</translation>
    </message>
    <message>
        <source>No keyring answered (%1): the key is kept for this run only.</source>
        <translation>系统密钥存储无响应（%1）：密钥仅在本次运行期间保留。</translation>
    </message>
    <message>
        <source>asking the source</source>
        <translation>正在查询来源</translation>
    </message>
    <message>
        <source>The list found is not kept for later: %1</source>
        <translation>找到的列表未能保存以备后用：%1</translation>
    </message>
    <message>
        <source>asking the servers: 0 of %1</source>
        <translation>正在查询服务器：0 / %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>The source failed: %1</source>
        <translation>来源出错：%1</translation>
    </message>
    <message>
        <source> (check the key: &quot;change key...&quot;)</source>
        <translation>（请检查密钥：“更改密钥...”）</translation>
    </message>
    <message>
        <source>The last list found can no longer be read</source>
        <translation>上次找到的列表已无法读取</translation>
    </message>
    <message>
        <source>; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address</source>
        <translation>；已排除：%1 个链路本地地址，%2 个在黑名单中，%3 个超出每个 IP %4 个的上限</translation>
    </message>
    <message>
        <source>found servers: %1 added to the list, %2 already there</source>
        <translation>找到的服务器：%1 个已加入列表，%2 个已在列表中</translation>
    </message>
    <message>
        <source>There is no blacklist file beside the settings</source>
        <translation>设置所在的位置没有黑名单文件</translation>
    </message>
    <message>
        <source>import blacklist</source>
        <translation>导入黑名单</translation>
    </message>
    <message>
        <source>The blacklist %1 (left out)</source>
        <translation>黑名单 %1（该行已忽略）</translation>
    </message>
    <message>
        <source>show the last list found (%1, %2)</source>
        <translation>显示上次找到的列表（%1，%2）</translation>
    </message>
    <message>
        <source>The last list found: %1</source>
        <translation>上次找到的列表：%1</translation>
    </message>
    <message>
        <source>These lines were left out:</source>
        <translation>以下各行已忽略：</translation>
    </message>
    <message>
        <source>join game</source>
        <translation>加入游戏</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>服务器详情</translation>
    </message>
    <message>
        <source>a&amp;dd to favourites</source>
        <translation>加入收藏(&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers found</source>
        <translation>
            <numerusform>找到 %Ln 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln shown</source>
        <translation>
            <numerusform>，显示 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln by the filter</source>
        <translation>
            <numerusform>，%Ln 个因过滤条件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect</source>
        <translation>
            <numerusform>；%Ln 个可疑</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %Ln suspect (hidden)</source>
        <translation>
            <numerusform>；%Ln 个可疑（已隐藏）</numerusform>
        </translation>
    </message>
    <message>
        <source>The servers in %1 have been added to the blacklist.</source>
        <translation>%1 中的服务器已加入黑名单。</translation>
    </message>
</context>
<context>
    <name>quornel::ui::FoundModel</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Suspect</source>
        <translation>可疑</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无响应</translation>
    </message>
</context>
<context>
    <name>quornel::ui::KeyDialog</name>
    <message>
        <source>Steam Web API key</source>
        <translation>Steam Web API 密钥</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. The key is kept in the system&apos;s keyring and never shown or written to a file.</source>
        <translation>Steam 的条款禁止共享密钥，因此 Quornel 不自带密钥。密钥保存在系统的密钥存储中，不会显示，也不会写入文件。</translation>
    </message>
    <message>
        <source>32 letters and digits</source>
        <translation>32 位字母和数字</translation>
    </message>
    <message>
        <source>That is not a Steam Web API key: it has 32 letters and digits.</source>
        <translation>这不是 Steam Web API 密钥：密钥由 32 位字母和数字组成。</translation>
    </message>
    <message>
        <source>Steam&apos;s terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be kept for this run only, and is asked for again at the next start. It is never shown or written to a file.</source>
        <translation>Steam 的条款禁止共享密钥，因此 Quornel 不附带密钥。没有密钥环响应（%1）：密钥只能在本次运行期间保留，下次启动时会再次询问。密钥绝不会显示或写入文件。</translation>
    </message>
    <message>
        <source>keep for this run only</source>
        <translation>仅在本次运行期间保留</translation>
    </message>
    <message>
        <source>Finding servers through the Steam Web API needs your own key. Steam gives one to every Steam account on this page:</source>
        <translation>通过 Steam Web API 查找服务器需要您自己的密钥。每个 Steam 账户都可以在此页面获取一个：</translation>
    </message>
    <message>
        <source>show the key</source>
        <translation>显示密钥</translation>
    </message>
    <message>
        <source>hide the key</source>
        <translation>隐藏密钥</translation>
    </message>
</context>
<context>
    <name>quornel::ui::LastListController</name>
    <message>
        <source>1 server</source>
        <translation>1 个服务器</translation>
    </message>
    <message>
        <source>bring back the last list</source>
        <translation>恢复上次的列表</translation>
    </message>
    <message>
        <source>brings back the list that the window held when it last closed</source>
        <translation>恢复窗口上次关闭时的列表</translation>
    </message>
    <message>
        <source>last list kept (%1): right-click the list</source>
        <translation>上次的列表已保存（%1）：在列表上单击右键</translation>
    </message>
    <message>
        <source>right click: bring back the last list (%1)</source>
        <translation>右键：恢复上次的列表（%1）</translation>
    </message>
    <message>
        <source>brought back %1 of the last list</source>
        <translation>已从上次的列表恢复 %1</translation>
    </message>
    <message>
        <source>the list is not kept: %1</source>
        <translation>列表未能保存：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln servers</source>
        <translation>
            <numerusform>%Ln 个服务器</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::MainWindow</name>
    <message>
        <source>you can enter server address with port and server name. if you do so,<byte value="xd"/>
use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)<byte value="xd"/>
exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server</source>
        <translation>可以输入带端口的服务器地址和服务器名称。这样输入时，
地址后用 (:)，服务器名称前用 (,) 或 (;) 分隔（忽略空格）
例如：192.168.0.1:27017 ; ][Moltrix][ CS Server</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)<byte value="xd"/>
to multi-select, click lines while pressing Ctrl or Shift<byte value="xd"/>
press Ctrl+A to select all lines</source>
        <translation>复制地址到剪贴板（只复制选中的行）
按住 Ctrl 或 Shift 单击行可多选
按 Ctrl+A 选中所有行</translation>
    </message>
    <message>
        <source>copy addresses to clipboard (only selected lines will be coppied)</source>
        <translation>复制地址到剪贴板（只复制选中的行）</translation>
    </message>
    <message>
        <source>paste addresses from clipboard<byte value="xd"/>
format can be (but not necessary) &quot;ipaddress:port ; server name&quot;</source>
        <translation>从剪贴板粘贴地址
格式可以是（但不必须）&quot;IP地址:端口 ; 服务器名称&quot;</translation>
    </message>
    <message>
        <source>paste addresses from clipboard</source>
        <translation>从剪贴板粘贴地址</translation>
    </message>
    <message>
        <source>add server address</source>
        <translation>添加服务器地址</translation>
    </message>
    <message>
        <source>sub server address</source>
        <extracomment>The remove button&apos;s hint: removes the selected rows.</extracomment>
        <translation>删除服务器地址</translation>
    </message>
    <message>
        <source>clear server address list</source>
        <translation>清空服务器地址列表</translation>
    </message>
    <message>
        <source>load server addresses from &quot;ServerBrowser.vdf&quot; file</source>
        <translation>从 &quot;ServerBrowser.vdf&quot; 文件载入服务器地址</translation>
    </message>
    <message>
        <source>export server addresses as &quot;ServerBrowser.vdf&quot; file</source>
        <translation>将服务器地址导出为 &quot;ServerBrowser.vdf&quot; 文件</translation>
    </message>
    <message>
        <source>backup &quot;ServerBrowser.vdf&quot; file (zip)</source>
        <translation>备份 &quot;ServerBrowser.vdf&quot; 文件（zip）</translation>
    </message>
    <message>
        <source>restore &quot;ServerBrowser.vdf&quot; (unzip)</source>
        <translation>还原 &quot;ServerBrowser.vdf&quot;（解压 zip）</translation>
    </message>
    <message>
        <source>show pasting error log</source>
        <translation>显示粘贴错误日志</translation>
    </message>
    <message>
        <source>predefined paths</source>
        <translation>安装目录</translation>
    </message>
    <message>
        <source>right click for popup menu</source>
        <translation>单击右键打开菜单</translation>
    </message>
    <message>
        <source>1- copy all selected (2,3)</source>
        <translation>1- 复制所选的全部内容（2,3）</translation>
    </message>
    <message>
        <source>2- copy selected server ip(s)</source>
        <translation>2- 复制所选服务器的 IP</translation>
    </message>
    <message>
        <source>3- copy selected server name(s)</source>
        <translation>3- 复制所选服务器的名称</translation>
    </message>
    <message>
        <source>change server name(s)</source>
        <translation>修改服务器名称</translation>
    </message>
    <message>
        <source>server details</source>
        <translation>服务器详情</translation>
    </message>
    <message>
        <source>show the selected server&apos;s answer, players and rules (Ctrl+I)</source>
        <translation>显示所选服务器的响应、玩家和规则（Ctrl+I）</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>find servers...</source>
        <translation>查找服务器...</translation>
    </message>
    <message>
        <source>find servers of the game through the Steam Web API or master servers (Ctrl+F)</source>
        <translation>通过 Steam Web API 或主服务器查找游戏服务器（Ctrl+F）</translation>
    </message>
    <message numerus="yes">
        <source> addr # : %Ln</source>
        <extracomment>The status bar&apos;s count of the list&apos;s rows; keep it short.</extracomment>
        <translation>
            <numerusform> 地址数：%Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>undo: %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>redo: %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>recently played...</source>
        <translation>最近玩过...</translation>
    </message>
    <message>
        <source>the servers Steam remembers you played on, to add to the list</source>
        <translation>Steam 记录的你玩过的服务器，可加入列表</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PasteErrorLogWindow</name>
    <message>
        <source>pasting error log</source>
        <translation>粘贴错误日志</translation>
    </message>
</context>
<context>
    <name>quornel::ui::PredefinedPathsWindow</name>
    <message>
        <source>CS Install Dir       :</source>
        <translation>CS 安装目录：</translation>
    </message>
    <message>
        <source>CS:CZ Install Dir :</source>
        <translation>CS:CZ 安装目录：</translation>
    </message>
    <message>
        <source>CS:S Install Dir   :</source>
        <translation>CS:S 安装目录：</translation>
    </message>
    <message>
        <source>select CS install directory :</source>
        <translation>选择 CS 安装目录：</translation>
    </message>
    <message>
        <source>select CS:CZ install directory :</source>
        <translation>选择 CS:CZ 安装目录：</translation>
    </message>
    <message>
        <source>select CS:S install directory :</source>
        <translation>选择 CS:S 安装目录：</translation>
    </message>
    <message>
        <source>Predefined Paths</source>
        <translation>安装目录</translation>
    </message>
</context>
<context>
    <name>quornel::ui::RecentlyPlayedWindow</name>
    <message>
        <source>Recently played</source>
        <translation>最近玩过</translation>
    </message>
    <message>
        <source>last played</source>
        <translation>上次游玩</translation>
    </message>
    <message>
        <source>address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>加入收藏</translation>
    </message>
    <message>
        <source>Steam account %1</source>
        <translation>Steam 账户 %1</translation>
    </message>
    <message>
        <source>No Steam account with a favourites file was found.</source>
        <translation>未找到带有收藏文件的 Steam 账户。</translation>
    </message>
    <message>
        <source>Steam remembers no server of this game as played.</source>
        <translation>Steam 没有记录你玩过此游戏的任何服务器。</translation>
    </message>
    <message numerus="yes">
        <source>added %n server(s) from the recently played</source>
        <translation>
            <numerusform>已从最近玩过中添加 %n 个服务器</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerDetailsPane</name>
    <message>
        <source>not sent</source>
        <extracomment>A detail the server&apos;s answer did not carry.</extracomment>
        <translation>未提供</translation>
    </message>
    <message>
        <source>refresh</source>
        <extracomment>A button: ask the server again.</extracomment>
        <translation>刷新</translation>
    </message>
    <message>
        <source>ask the server again (the pane also asks every few seconds while it is open)</source>
        <translation>重新查询服务器（面板打开时也会每隔几秒自动查询）</translation>
    </message>
    <message>
        <source>hide the server details (Ctrl+I)</source>
        <translation>隐藏服务器详情（Ctrl+I）</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headers of the players tab: a player&apos;s name, frags, and time on the server.</extracomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Headers of the rules tab: a server setting&apos;s name (a cvar) and its value.</extracomment>
        <translation>参数</translation>
    </message>
    <message>
        <source>server</source>
        <extracomment>A tab of the details pane: what the server says of itself.</extracomment>
        <translation>服务器</translation>
    </message>
    <message>
        <source>players</source>
        <extracomment>A tab of the details pane: the list of players on the server.
----------
A field of the server&apos;s answer: players on the server out of its slots.</extracomment>
        <translation>玩家</translation>
    </message>
    <message>
        <source>rules</source>
        <extracomment>A tab of the details pane: the server&apos;s settings (cvars).</extracomment>
        <translation>规则</translation>
    </message>
    <message>
        <source>select a server in the list</source>
        <translation>请在列表中选择一个服务器</translation>
    </message>
    <message>
        <source>asking the server ...</source>
        <translation>正在查询服务器 ...</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>not queried: %1</source>
        <translation>未查询：%1</translation>
    </message>
    <message>
        <source>answered, ping %1 ms</source>
        <translation>已响应，延迟 %1 ms</translation>
    </message>
    <message>
        <source>answered, ping ?</source>
        <translation>已响应，延迟 ?</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of the server&apos;s answer: the server&apos;s name.</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>? (the answer could not be read)</source>
        <translation>?（无法读取响应）</translation>
    </message>
    <message>
        <source>map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>A field of the server&apos;s answer: whether joining asks for a password.</extracomment>
        <translation>密码</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>VAC</source>
        <extracomment>A field of the server&apos;s answer: Valve Anti-Cheat.</extracomment>
        <translation>VAC</translation>
    </message>
    <message>
        <source>secured</source>
        <translation>受保护</translation>
    </message>
    <message>
        <source>not secured</source>
        <translation>未受保护</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>游戏端口</translation>
    </message>
    <message>
        <source>SteamID</source>
        <translation>SteamID</translation>
    </message>
    <message>
        <source>tags</source>
        <extracomment>A field of the server&apos;s answer: its keywords (sv_tags).</extracomment>
        <translation>标签</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>SourceTV</source>
        <extracomment>%1 is the SourceTV&apos;s name, %2 its port.</extracomment>
        <translation>SourceTV</translation>
    </message>
    <message>
        <source>%1 on port %2</source>
        <translation>%1，端口 %2</translation>
    </message>
    <message>
        <source>game id</source>
        <translation>游戏 ID</translation>
    </message>
    <message>
        <source>players (%1)</source>
        <translation>玩家（%1）</translation>
    </message>
    <message>
        <source>players (no answer)</source>
        <translation>玩家（无响应）</translation>
    </message>
    <message>
        <source>rules (%1)</source>
        <translation>规则（%1）</translation>
    </message>
    <message>
        <source>rules (no answer)</source>
        <translation>规则（无响应）</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerListModel</name>
    <message>
        <source> (+1 bot)</source>
        <translation> (+1 BOT)</translation>
    </message>
    <message numerus="yes">
        <source> (+%n bots)</source>
        <translation>
            <numerusform> (+%n BOT)</numerusform>
        </translation>
    </message>
    <message>
        <source>not an address</source>
        <translation>不是地址</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>无法解析主机名</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>地址 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>广播地址</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>组播地址</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>端口 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>不支持 IPv6</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>主机名解析超时</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>网络已断开</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>不允许发送</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>发送缓冲区空间不足</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>发送失败</translation>
    </message>
    <message>
        <source>watched</source>
        <extracomment>The hint of a watched server&apos;s eye mark.</extracomment>
        <translation>监视中</translation>
    </message>
    <message>
        <source>the server asks for a password</source>
        <translation>服务器需要密码</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The ping column of a server that was asked and stayed silent.</extracomment>
        <translation>无响应</translation>
    </message>
    <message>
        <source>not queried</source>
        <translation>未查询</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>A column header: the row&apos;s line number in the list.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>A column header: players on the server out of its slots.</extracomment>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Its answers look like a fake server&apos;s:
%1</source>
        <extracomment>The hint of a suspect server&apos;s mark; %1 is why, one reason a line.</extracomment>
        <translation>该服务器的应答疑似伪造服务器：
%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::ServerTextEncodingMenu</name>
    <message>
        <source>server text encoding</source>
        <extracomment>The menu of the code pages that servers&apos; names, maps and players are read in when they are not UTF-8.</extracomment>
        <translation>服务器文本编码</translation>
    </message>
    <message>
        <source>the code page of the servers&apos; names, maps and players that are not UTF-8</source>
        <translation>服务器名称、地图和玩家不是 UTF-8 时所用的代码页</translation>
    </message>
    <message>
        <source>automatic: %1</source>
        <extracomment>The encoding menu&apos;s first item: the code page that the window&apos;s language suggests, named in %1.</extracomment>
        <translation>自动：%1</translation>
    </message>
</context>
<context>
    <name>quornel::ui::StatusController</name>
    <message>
        <source>query servers</source>
        <translation>查询服务器</translation>
    </message>
    <message>
        <source>query selected servers</source>
        <translation>查询所选服务器</translation>
    </message>
    <message>
        <source>stop the query</source>
        <translation>停止查询</translation>
    </message>
    <message>
        <source>select servers that did not answer</source>
        <translation>选中未响应的服务器</translation>
    </message>
    <message>
        <source>take names from the servers</source>
        <translation>从服务器获取名称</translation>
    </message>
    <message>
        <source>join game</source>
        <extracomment>Connect to the server in the game.</extracomment>
        <translation>加入游戏</translation>
    </message>
    <message>
        <source>start the game on this server (also a double-click or Enter on a row)</source>
        <translation>启动游戏并进入此服务器（也可双击某行或在行上按 Enter）</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected</source>
        <translation>
            <numerusform>未响应的服务器：已选中 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be started: no program on this computer opens %1

Joining a server needs Steam installed</source>
        <translation>无法启动游戏：此电脑上没有能打开 %1 的程序

加入服务器需要安装 Steam</translation>
    </message>
    <message numerus="yes">
        <source>servers that did not answer: %n selected; %1</source>
        <extracomment>%1 tells which rows were not asked, and why.</extracomment>
        <translation>
            <numerusform>未响应的服务器：已选中 %n 个；%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying 0 of %Ln servers</source>
        <translation>
            <numerusform>正在查询：0 / %Ln 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>querying %L1 of %Ln servers</source>
        <translation>
            <numerusform>正在查询：%L1 / %Ln 个服务器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln servers answered</source>
        <translation>
            <numerusform>%Ln 个服务器中 %L1 个已响应</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quornel::ui::WatchController</name>
    <message>
        <source>watch this server</source>
        <translation>监视此服务器</translation>
    </message>
    <message>
        <source>ask this server again every half minute and tell me when it gets players, comes back, or a friend joins</source>
        <translation>每半分钟查询一次此服务器，在有玩家进入、服务器恢复响应或好友加入时通知我</translation>
    </message>
    <message>
        <source>also tell me when it has at least this many players (empty: only when it gets players):</source>
        <translation>玩家数达到此数目时也通知我（留空：仅在有玩家进入时）：</translation>
    </message>
    <message>
        <source>and when one of these players joins (names, separated by commas):</source>
        <translation>以及以下玩家之一加入时（名字，用逗号分隔）：</translation>
    </message>
    <message>
        <source>%1 has players: %2</source>
        <translation>%1 有玩家了：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has reached %n players</source>
        <translation>
            <numerusform>%1 的玩家数已达到 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 恢复响应</translation>
    </message>
    <message>
        <source>%1 is playing on %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the server.</extracomment>
        <translation>%1 正在 %2 上玩</translation>
    </message>
    <message>
        <source>Quornel: a watched server</source>
        <translation>Quornel：监视的服务器</translation>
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
作者：  ][ Moltrix ][

CS 收藏服务器列表编辑器</translation>
    </message>
    <message>
        <source>system</source>
        <extracomment>The language menu&apos;s first item: follow the system&apos;s language.</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>contact info ...</source>
        <translation>联系方式 ...</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The menu item that opens the list of languages.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>the language of the window</source>
        <translation>窗口的语言</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Do you still want to exit?</source>
        <translation>仍要退出吗？</translation>
    </message>
    <message>
        <source>ini file write error !</source>
        <translation>ini 文件写入错误！</translation>
    </message>
    <message>
        <source>directory does not exist!</source>
        <translation>目录不存在！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>not set: the &quot;predefined paths&quot; button, the last one above the list, sets it</source>
        <translation>未设置：用列表上方最后一个按钮“安装目录”来设置</translation>
    </message>
    <message>
        <source>CS Inst Dir</source>
        <translation>CS 安装目录</translation>
    </message>
    <message>
        <source>CS:CZ Inst Dir</source>
        <translation>CS:CZ 安装目录</translation>
    </message>
    <message>
        <source>CS:S Inst Dir</source>
        <translation>CS:S 安装目录</translation>
    </message>
    <message>
        <source>Dir %1</source>
        <comment>an item of the folder history</comment>
        <translation>目录 %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>not an address</source>
        <translation>不是地址</translation>
    </message>
    <message>
        <source>host name does not resolve</source>
        <translation>无法解析主机名</translation>
    </message>
    <message>
        <source>address 0.0.0.0</source>
        <translation>地址 0.0.0.0</translation>
    </message>
    <message>
        <source>broadcast address</source>
        <translation>广播地址</translation>
    </message>
    <message>
        <source>multicast address</source>
        <translation>组播地址</translation>
    </message>
    <message>
        <source>port 0</source>
        <translation>端口 0</translation>
    </message>
    <message>
        <source>IPv6 is not supported</source>
        <translation>不支持 IPv6</translation>
    </message>
    <message>
        <source>host lookup timed out</source>
        <translation>主机名解析超时</translation>
    </message>
    <message>
        <source>network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>no route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <source>network is down</source>
        <translation>网络已断开</translation>
    </message>
    <message>
        <source>sending not permitted</source>
        <translation>不允许发送</translation>
    </message>
    <message>
        <source>no buffer space to send</source>
        <translation>发送缓冲区空间不足</translation>
    </message>
    <message>
        <source>sending failed</source>
        <translation>发送失败</translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n servers asked answered: the network is more likely down than every server gone</source>
        <translation>
            <numerusform>所查询的 %n 个服务器都没有响应：更可能是网络断开了，而不是所有服务器都关闭了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not one of the %n server asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</source>
        <comment>not one of the %n servers asked outside private and loopback networks answered (host names count among them): the way to the internet is more likely down than every one of them gone</comment>
        <translation>
            <numerusform>私有网络和环回网络之外查询的 %n 个服务器（包括主机名）都没有响应：更可能是互联网连接断开了，而不是这些服务器都关闭了</numerusform>
        </translation>
    </message>
    <message>
        <source>no link to join &quot;%1&quot;: %2</source>
        <translation>无法生成加入 &quot;%1&quot; 的链接：%2</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>端口不是 1 到 65535 之间的数字</translation>
    </message>
    <message>
        <source>it is not an IPv4 address or host name</source>
        <translation>不是 IPv4 地址或主机名</translation>
    </message>
    <message>
        <source>can&apos;t open a UDP socket: %1</source>
        <translation>无法打开 UDP 套接字：%1</translation>
    </message>
    <message>
        <source>can&apos;t start the query: %1</source>
        <translation>无法开始查询：%1</translation>
    </message>
    <message>
        <source>can&apos;t wait for answers: %1</source>
        <translation>无法等待响应：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of players</source>
        <translation>&quot;%1&quot; 不是有效的玩家数</translation>
    </message>
    <message numerus="yes">
        <source>kept %n name that the server sent in an unknown encoding</source>
        <comment>kept %n names that the servers sent in an unknown encoding</comment>
        <translation>
            <numerusform>保留了 %n 个服务器以未知编码发送的名称</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two reasons why rows were not asked</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>why rows were not asked, and how many</comment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n row whose server was not asked stays: %1</source>
        <comment>%n rows whose server was not asked stay: %1</comment>
        <translation>
            <numerusform>有 %n 行的服务器未被查询，保持不变：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the last query</source>
        <translation>不在上次查询中</translation>
    </message>
</context>
</TS>
