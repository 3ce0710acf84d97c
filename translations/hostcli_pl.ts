<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>certyfikat hosta wygasł %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>poproś operatora hosta o nowy</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>certyfikat hosta jest ważny dopiero od %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>sprawdź zegar tego komputera</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>uzgadnianie TLS nie powiodło się: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>zapytaj operatora hosta o jego certyfikat</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>certyfikat %1 się zmienił: zapamiętano %2, oferowany jest %3</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Zaufany: %1
Oferowany: %2

Albo operator dał hostowi nowy certyfikat, albo ktoś między tym komputerem a hostem podszywa się pod niego, żeby czytać to, co wysyłasz. Nie loguj się, dopóki operator nie poda ci nowego odcisku.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>jeśli operator utworzył nowy, wpisz jego odcisk w [%1] pliku %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>jeśli operator utworzył nowy, usuń wiersz %1 %2 z %3 i połącz się ponownie</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>uruchom grę ponownie, aby sprawdzić nowy certyfikat</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>wbudowanego hosta</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>sprawdź adres %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>sprawdź %1 w [%2] pliku %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>nie podano nazwy połączenia</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>port w [%1] pliku %2 nie jest liczbą od 1 do 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls w [%1] pliku %2 nie jest ani true, ani false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>nie wybrano hosta (okno połączenia anulowano)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>nie można połączyć się z hostem: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1 albo zapytaj operatora, czy host działa</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>czysty TCP jest dozwolony tylko do adresów pętli zwrotnej, a %1 nim nie jest</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>ustaw tls=true w %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS nie jest tu dostępny (brak wtyczki OpenSSL dla Qt lub OpenSSL)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>zainstaluj OpenSSL 3 (pakiet Debiana libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: host może nie obsługiwać TLS na tym porcie</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>host zamknął połączenie</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>host nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>host wysłał pustą lub zbyt dużą ramkę</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>host wysłał błędną wiadomość</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>operator hosta wyrzucił cię z gry i zablokował twoje konto do %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>operator hosta zablokował twoje konto do %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>wróć po tym czasie, gdy znów będzie można się zalogować; zapytaj operatora, jeśli uważasz, że to pomyłka</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>brak katalogu domowego</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>ustaw HOSTCLI_HOME na katalog, w którym ten użytkownik może pisać</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>ten program go nie ma</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>spróbuj później albo zapytaj operatora hosta</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>host zamknął połączenie: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>host się wyłącza</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>host nie przyjmuje już logowania %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>uruchom grę ponownie i zaloguj się</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>certyfikatowi %1 nie zaufano</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>nie można zachować certyfikatu hosta: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>sprawdź, czy możesz pisać w %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>host nie obsługuje już wersji protokołu %1</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>uruchom grę ponownie</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>host obsługuje wersję protokołu %1, nie %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>graj wersją gry, którą ten host obsługuje</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>host odrzucił połączenie: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>host nie wita się jak host Zorbix</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>nie podano hasła (logowanie anulowano)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>host odrzucił logowanie %1 (zła nazwa użytkownika lub hasło)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>sprawdź nazwę użytkownika i hasło albo poproś operatora o nowe</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>Host odrzucił tę nazwę lub hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>host zamknął połączenie: zalogowano gdzie indziej</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>twoje konto zalogowało się do tego hosta z innego miejsca; jeśli to nie ty, poproś operatora o nowe hasło</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>uruchom grę ponownie, a jeśli to się powtórzy, zapytaj operatora</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Ten wiersz nie został wysłany: połączenie z %1 jest nawiązywane ponownie.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>uruchom grę ponownie później</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>Połączenie z %1 zostało utracone; ponawiam…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>Połączenie z %1 wróciło.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>grze</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>Z powrotem w %1 na %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>połączenie zostało utracone i nie udało się go odnowić w ciągu %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>uruchom grę ponownie, gdy host wróci</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>Połączenie z %1 zostało zakończone.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Nie można połączyć się z %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Nie można użyć połączenia %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Nie można połączyć</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Nowy host gry</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Ten komputer nie łączył się wcześniej z %1.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Certyfikat hosta ma odcisk
%1

Jeśli operator podał ci odcisk, sprawdź, czy to ten. Ufać temu hostowi od teraz? Odpowiedź zostanie zapisana w %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Zaufaj i połącz</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 w [%2] pliku %3 nie jest liczbą od 1 do %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>host uruchamia się ponownie</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>spróbuj ponownie za chwilę</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>Host nie przyjmuje już twojego logowania. Wpisz hasło, aby grać dalej.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>Host uruchamia się ponownie…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>To nie jest adres hosta.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Graj na hoście</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:port/pokój lub host:port</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>Ostatnie &amp;hosty:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Wybierz host, na którym grałeś, albo podaj adres innego, tak jak jest w linku od znajomego.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubienie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>K&amp;ursywa</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>Prz&amp;ekreślenie</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Ko&amp;lor...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pkt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Ąęł 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Krój:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Czcionka: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Logowanie do %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Zaloguj się do hosta gry %1.</translation>
    </message>
</context>
</TS>
