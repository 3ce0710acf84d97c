<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>het certificaat van de host is op %1 verlopen</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>vraag de beheerder van de host om een nieuw</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>het certificaat van de host is pas geldig vanaf %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>controleer de klok van deze computer</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>de TLS-handshake is mislukt: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>vraag de beheerder van de host naar het certificaat</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>het certificaat van %1 is veranderd: %2 was vastgelegd, %3 wordt aangeboden</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Vertrouwd: %1
Aangeboden: %2

Of de beheerder heeft de host een nieuw certificaat gegeven, of iemand tussen deze computer en de host doet zich voor als de host om te lezen wat je verstuurt. Meld je niet aan voordat de beheerder je de nieuwe vingerafdruk heeft gegeven.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>als de beheerder een nieuw heeft gemaakt, schrijf de vingerafdruk in [%1] van %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>als de beheerder een nieuw heeft gemaakt, verwijder de regel van %1 %2 uit %3 en verbind opnieuw</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>start het spel opnieuw om het nieuwe certificaat te controleren</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>de ingebouwde host</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>controleer het adres %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>controleer %1 in [%2] van %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>geen verbindingsnaam opgegeven</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>de poort in [%1] van %2 is geen getal van 1 tot 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls in [%1] van %2 is true noch false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>geen host gekozen (het verbindingsvenster is geannuleerd)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>kan de host niet bereiken: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, of vraag de beheerder of de host draait</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>gewoon TCP mag alleen naar loopback-adressen, en %1 is er geen</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>zet tls=true in %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS is hier niet beschikbaar (de OpenSSL-plug-in van Qt of OpenSSL ontbreekt)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>installeer OpenSSL 3 (het Debian-pakket libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: de host spreekt op deze poort misschien geen TLS</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>de host heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>de host antwoordde niet binnen %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>de host stuurde een leeg of te groot frame</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>de host stuurde een misvormd bericht</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>de beheerder van de host heeft je uit het spel gezet en je account geblokkeerd tot %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>de beheerder van de host heeft je account geblokkeerd tot %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>kom daarna terug, dan kun je weer aanmelden; vraag de beheerder als je denkt dat het een vergissing is</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>geen thuismap</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>zet HOSTCLI_HOME op een map waarin deze gebruiker mag schrijven</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>dit programma heeft er geen</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>probeer het later opnieuw, of vraag het de beheerder van de host</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>de host heeft de verbinding gesloten: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>de host wordt afgesloten</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>de host accepteert de aanmelding van %1 niet meer</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>start het spel opnieuw en meld je aan</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>het certificaat %1 is niet vertrouwd</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>kan het certificaat van de host niet bewaren: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>controleer of je in %1 mag schrijven</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>de host spreekt protocolversie %1 niet meer</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>start het spel opnieuw</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>de host spreekt protocolversie %1, niet %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>speel met een versie van het spel die deze host spreekt</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>de host heeft de verbinding geweigerd: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>de host groet niet zoals een Zorbix-host</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>geen wachtwoord opgegeven (de aanmelding is geannuleerd)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>de host weigerde de aanmelding van %1 (verkeerde gebruikersnaam of wachtwoord)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>controleer gebruikersnaam en wachtwoord, of vraag de beheerder om een nieuw</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>De host weigerde die gebruikersnaam of dat wachtwoord. Probeer opnieuw.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>de host heeft de verbinding gesloten: elders aangemeld</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>je account heeft zich elders bij deze host aangemeld; was jij dat niet, vraag de beheerder dan om een nieuw wachtwoord</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>start het spel opnieuw, en vraag de beheerder als het weer gebeurt</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Die regel is niet verstuurd: de verbinding met %1 wordt opnieuw gemaakt.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>start het spel later opnieuw</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>De verbinding met %1 is verbroken; opnieuw proberen…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>De verbinding met %1 is terug.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>het spel</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>Terug in %1 op %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>de verbinding is verbroken en kon niet binnen %1 s opnieuw worden gemaakt (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>start het spel opnieuw zodra de host terug is</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>De verbinding met %1 is beëindigd.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Kan niet verbinden met %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Kan de verbinding %1 niet gebruiken.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Verbinding beëindigd</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Kan niet verbinden</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Nieuwe spelhost</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Deze computer heeft nog nooit met %1 verbonden.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Het certificaat van de host heeft de vingerafdruk
%1

Als de beheerder je een vingerafdruk heeft gegeven, controleer dan of het deze is. Deze host voortaan vertrouwen? Het antwoord wordt bewaard in %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Vertrouwen en verbinden</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 in [%2] van %3 is geen getal van 1 tot %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>de host start opnieuw op</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>probeer het zo opnieuw</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>De host accepteert je aanmelding niet meer. Voer je wachtwoord in om verder te spelen.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>De host start opnieuw op…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>Dat is geen adres van een host.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>Onthoud &amp;mij</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Spelen op een host</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:poort/kamer, of host:poort</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>Recente &amp;hosts:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Kies een host waarop je hebt gespeeld, of geef het adres van een andere, zoals de link van een vriend het heeft.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>O&amp;nderstreept</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>&amp;Doorgehaald</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>&amp;Kleur...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Ëï 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Lettertype: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>Onthoud &amp;mij</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Aanmelden bij %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Meld je aan bij de spelhost %1.</translation>
    </message>
</context>
</TS>
