<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>el certificado del host caducó el %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>pide uno nuevo al operador del host</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>el certificado del host solo es válido a partir del %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>comprueba el reloj de este equipo</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>falló la negociación TLS: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>pregunta al operador del host por su certificado</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>el certificado de %1 ha cambiado: se guardó %2, se ofrece %3</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>De confianza: %1
Ofrecido: %2

O el operador ha dado al host un certificado nuevo, o alguien entre este equipo y el host se hace pasar por él para leer lo que envías. No inicies sesión hasta que el operador te haya dado la nueva huella.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>si el operador creó uno nuevo, escribe su huella en [%1] de %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>si el operador creó uno nuevo, borra la línea de %1 %2 de %3 y vuelve a conectar</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>reinicia el juego para comprobar el nuevo certificado</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>el host integrado</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>comprueba la dirección %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>comprueba %1 en [%2] de %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>no se dio ningún nombre de conexión</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>el puerto en [%1] de %2 no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls en [%1] de %2 no es ni true ni false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>no se eligió ningún host (se canceló el diálogo de conexión)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>no se puede llegar al host: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, o pregunta al operador si el host está en marcha</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>el TCP sin cifrar solo se permite a direcciones de bucle local, y %1 no lo es</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>pon tls=true en %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS no está disponible aquí (falta el complemento OpenSSL de Qt u OpenSSL)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>instala OpenSSL 3 (el paquete de Debian libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: puede que el host no hable TLS en este puerto</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>el host cerró la conexión</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>el host no respondió en %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>el host envió una trama vacía o demasiado grande</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>el host envió un mensaje mal formado</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>el operador del host te sacó del juego y bloqueó tu cuenta hasta el %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>el operador del host ha bloqueado tu cuenta hasta el %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>vuelve después, cuando puedas iniciar sesión de nuevo; pregunta al operador si crees que es un error</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>no hay carpeta personal</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>pon HOSTCLI_HOME en una carpeta en la que este usuario pueda escribir</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>este programa no tiene ninguno</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>inténtalo más tarde, o pregunta al operador del host</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>el host cerró la conexión: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>el host se está apagando</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>el host ya no acepta el inicio de sesión de %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>reinicia el juego e inicia sesión</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>no se confió en el certificado %1</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>no se puede guardar el certificado del host: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>comprueba que puedes escribir en %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>el host ya no habla la versión %1 del protocolo</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>reinicia el juego</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>el host habla la versión %1 del protocolo, no la %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>juega con una versión del juego que este host hable</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>el host rechazó la conexión: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>el host no saluda como un host de Zorbix</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>no se dio contraseña (se canceló el inicio de sesión)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>el host rechazó el inicio de sesión de %1 (usuario o contraseña incorrectos)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>comprueba el usuario y la contraseña, o pide una nueva al operador</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>El host rechazó ese usuario o contraseña. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>el host cerró la conexión: sesión iniciada en otro lugar</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>tu cuenta inició sesión en este host desde otro lugar; si no fuiste tú, pide una contraseña nueva al operador</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>reinicia el juego, y pregunta al operador si vuelve a pasar</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Esa línea no se envió: se está rehaciendo la conexión con %1.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>reinicia el juego más tarde</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>Se perdió la conexión con %1; reintentando…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>La conexión con %1 ha vuelto.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>el juego</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>De vuelta en %1 en %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>se perdió la conexión y no se pudo rehacer en %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>reinicia el juego cuando vuelva el host</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>La conexión con %1 ha terminado.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>No se puede conectar con %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>No se puede usar la conexión %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Conexión terminada</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Nuevo host de juego</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Este equipo no se ha conectado antes a %1.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>El certificado del host tiene la huella
%1

Si el operador te dio una huella, comprueba que es esta. ¿Confiar en este host a partir de ahora? La respuesta se guarda en %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>Con&amp;fiar y conectar</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 en [%2] de %3 no es un número de 1 a %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>el host se está reiniciando</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>inténtalo de nuevo en un momento</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>El host ya no acepta tu inicio de sesión. Escribe tu contraseña para seguir jugando.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>El host se está reiniciando…</translation>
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
        <translation>Esa no es la dirección de un host.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Jugar en un host</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:puerto/sala, o host:puerto</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>&amp;Hosts recientes:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Elige un host en el que hayas jugado, o escribe la dirección de otro, tal como aparece en el enlace de un amigo.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Co&amp;lor...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Ññá 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Fuente: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Iniciar sesión en %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Inicie sesión en el host de juego %1.</translation>
    </message>
</context>
</TS>
