<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>o certificado do host expirou em %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>peça um novo ao operador do host</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>o certificado do host só vale a partir de %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>verifique o relógio deste computador</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>a negociação TLS falhou: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>pergunte ao operador do host sobre o certificado</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>o certificado de %1 mudou: %2 estava fixado, %3 é oferecido</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Confiável: %1
Oferecido: %2

Ou o operador deu ao host um novo certificado, ou alguém entre este computador e o host está se passando por ele para ler o que você envia. Não entre até que o operador informe a nova impressão digital.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>se o operador criou um novo, escreva a impressão digital em [%1] de %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>se o operador criou um novo, apague a linha de %1 %2 de %3 e conecte de novo</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>reinicie o jogo para verificar o novo certificado</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>o host embutido</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>verifique o endereço %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>verifique %1 em [%2] de %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>nenhum nome de conexão informado</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>a porta em [%1] de %2 não é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls em [%1] de %2 não é true nem false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>nenhum host escolhido (a janela de conexão foi cancelada)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>não é possível alcançar o host: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, ou pergunte ao operador se o host está rodando</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>TCP simples só é permitido para endereços de loopback, e %1 não é um deles</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>defina tls=true em %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS não está disponível aqui (falta o plugin OpenSSL do Qt ou o OpenSSL)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>instale o OpenSSL 3 (o pacote Debian libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: talvez o host não fale TLS nesta porta</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>o host fechou a conexão</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>o host não respondeu em %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>o host enviou um quadro vazio ou grande demais</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>o host enviou uma mensagem malformada</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>o operador do host tirou você do jogo e baniu sua conta até %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>o operador do host baniu sua conta até %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>volte depois disso, quando puder entrar de novo; pergunte ao operador se achar que é um engano</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>nenhuma pasta pessoal</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>defina HOSTCLI_HOME como uma pasta em que este usuário possa gravar</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>este programa não tem um</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>tente mais tarde, ou pergunte ao operador do host</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>o host fechou a conexão: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>o host está desligando</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>o host não aceita mais o login de %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>reinicie o jogo e entre</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>o certificado %1 não foi aceito</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>não é possível guardar o certificado do host: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>verifique se você pode gravar em %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>o host não fala mais a versão %1 do protocolo</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>reinicie o jogo</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>o host fala a versão %1 do protocolo, não a %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>jogue com uma versão do jogo que este host fale</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>o host recusou a conexão: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>o host não cumprimenta como um host Zorbix</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>nenhuma senha informada (o login foi cancelado)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>o host recusou o login de %1 (usuário ou senha errados)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>verifique o usuário e a senha, ou peça uma nova ao operador</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>O host recusou esse usuário ou senha. Tente de novo.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>o host fechou a conexão: login feito em outro lugar</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>sua conta entrou neste host de outro lugar; se não foi você, peça uma nova senha ao operador</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>reinicie o jogo, e pergunte ao operador se acontecer de novo</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Essa linha não foi enviada: a conexão com %1 está sendo refeita.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>reinicie o jogo mais tarde</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>A conexão com %1 caiu; tentando de novo…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>A conexão com %1 voltou.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>o jogo</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>De volta a %1 em %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>a conexão caiu e não pôde ser refeita em %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>reinicie o jogo quando o host voltar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>A conexão com %1 terminou.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Não é possível conectar a %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Não é possível usar a conexão %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Não é possível conectar</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Novo host de jogo</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Este computador nunca se conectou a %1.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>O certificado do host tem a impressão digital
%1

Se o operador informou uma impressão digital, confira se é esta. Confiar neste host daqui em diante? A resposta fica guardada em %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>Con&amp;fiar e conectar</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 em [%2] de %3 não é um número de 1 a %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>o host está reiniciando</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>tente de novo em um instante</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>O host não aceita mais o seu login. Digite sua senha para continuar jogando.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>O host está reiniciando…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>Esse não é o endereço de um host.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Lembrar de mim</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Jogar em um host</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:porta/sala, ou host:porta</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>&amp;Hosts recentes:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Escolha um host em que você jogou, ou informe o endereço de outro, como está no link de um amigo.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Co&amp;r...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Ããç 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Fonte: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Lembrar de mim</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Entrar em %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Entre no host de jogo %1.</translation>
    </message>
</context>
</TS>
