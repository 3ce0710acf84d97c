<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>värdens certifikat gick ut %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>be värdens operatör om ett nytt</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>värdens certifikat gäller först från %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>kontrollera klockan på den här datorn</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>TLS-handskakningen misslyckades: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>fråga värdens operatör om dess certifikat</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>certifikatet för %1 har ändrats: %2 var sparat, %3 erbjuds</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Betrott: %1
Erbjudet: %2

Antingen har operatören gett värden ett nytt certifikat, eller så utger sig någon mellan den här datorn och värden för att vara den, för att läsa det du skickar. Logga inte in förrän operatören har gett dig det nya fingeravtrycket.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>om operatören har gjort ett nytt, skriv dess fingeravtryck i [%1] i %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>om operatören har gjort ett nytt, ta bort raden för %1 %2 ur %3 och anslut igen</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>starta om spelet för att kontrollera det nya certifikatet</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>den inbyggda värden</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>kontrollera adressen %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>kontrollera %1 i [%2] i %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>inget anslutningsnamn angivet</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan inte läsa %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>porten i [%1] i %2 är inget tal från 1 till 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls i [%1] i %2 är varken true eller false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>ingen värd valdes (anslutningsdialogen avbröts)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>kan inte nå värden: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, eller fråga operatören om värden är igång</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>okrypterad TCP tillåts bara till loopback-adresser, och %1 är ingen</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>sätt tls=true i %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS finns inte här (Qts OpenSSL-insticksmodul eller OpenSSL saknas)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>installera OpenSSL 3 (Debianpaketet libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: värden talar kanske inte TLS på den här porten</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>värden stängde anslutningen</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>värden svarade inte inom %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>värden skickade en tom eller för stor ram</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>värden skickade ett felaktigt meddelande</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>värdens operatör tog dig ur spelet och stängde av ditt konto till %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>värdens operatör har stängt av ditt konto till %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>kom tillbaka efter det, då kan du logga in igen; fråga operatören om du tror att det är ett misstag</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>ingen hemkatalog</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>sätt HOSTCLI_HOME till en mapp som den här användaren får skriva i</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>det här programmet har ingen</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>försök igen senare, eller fråga värdens operatör</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>värden stängde anslutningen: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>värden stängs av</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>värden godtar inte längre inloggningen för %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>starta om spelet och logga in</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>certifikatet %1 betroddes inte</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>kan inte spara värdens certifikat: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>kontrollera att du får skriva i %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>värden talar inte längre protokollversion %1</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>starta om spelet</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>värden talar protokollversion %1, inte %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>spela med en version av spelet som den här värden talar</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>värden avvisade anslutningen: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>värden hälsar inte som en Zorbix-värd</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>inget lösenord angavs (inloggningen avbröts)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>värden nekade inloggningen för %1 (fel användarnamn eller lösenord)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>kontrollera användarnamnet och lösenordet, eller be operatören om ett nytt</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>Värden nekade användarnamnet eller lösenordet. Försök igen.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>värden stängde anslutningen: inloggad någon annanstans</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>ditt konto loggade in på den här värden från en annan plats; om det inte var du, be operatören om ett nytt lösenord</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>starta om spelet, och fråga operatören om det händer igen</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Raden skickades inte: anslutningen till %1 görs om.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>starta om spelet senare</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>Anslutningen till %1 förlorades; försöker igen…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>Anslutningen till %1 är tillbaka.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>spelet</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>Tillbaka i %1 på %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>anslutningen förlorades och kunde inte göras om inom %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>starta om spelet när värden är tillbaka</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>Anslutningen till %1 har avslutats.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Kan inte ansluta till %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Kan inte använda anslutningen %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Anslutningen avslutad</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Kan inte ansluta</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Ny spelvärd</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Den här datorn har inte anslutit till %1 förut.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Värdens certifikat har fingeravtrycket
%1

Om operatören har gett dig ett fingeravtryck, kontrollera att det är detta. Lita på den här värden från och med nu? Svaret sparas i %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Lita på och anslut</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 i [%2] i %3 är inget tal från 1 till %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>värden startar om</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>försök igen om en stund</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>Värden godtar inte längre din inloggning. Ange ditt lösenord för att spela vidare.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>Värden startar om…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 som %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>Det är inte adressen till en värd.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Kom ihåg mig</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Spela på en värd</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://värd:port/rum, eller värd:port</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>Senaste &amp;värdar:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dress:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>A&amp;nvändarnamn:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Välj en värd du har spelat på, eller ange adressen till en annan, så som en väns länk har den.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understruken</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>&amp;Genomstruken</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>F&amp;ärg...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz ÅÄÖ 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Typsnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Storlek:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Typsnitt</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Typsnitt: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Kom ihåg mig</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Logga in på %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>A&amp;nvändarnamn:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Logga in på spelvärden %1.</translation>
    </message>
</context>
</TS>
