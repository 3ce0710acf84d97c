<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>das Zertifikat des Hosts ist am %1 abgelaufen</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>bitte den Betreiber des Hosts um ein neues</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>das Zertifikat des Hosts gilt erst ab %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>prüfe die Uhr dieses Rechners</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>der TLS-Handshake ist gescheitert: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>frag den Betreiber des Hosts nach seinem Zertifikat</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>das Zertifikat von %1 hat sich geändert: %2 war hinterlegt, %3 wird angeboten</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Vertraut: %1
Angeboten: %2

Entweder hat der Betreiber dem Host ein neues Zertifikat gegeben, oder jemand zwischen diesem Rechner und dem Host gibt sich als dieser aus, um mitzulesen, was du sendest. Melde dich nicht an, bevor der Betreiber dir den neuen Fingerabdruck genannt hat.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>wenn der Betreiber ein neues erstellt hat, trag seinen Fingerabdruck in [%1] von %2 ein</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>wenn der Betreiber ein neues erstellt hat, lösch die Zeile von %1 %2 aus %3 und verbinde dich erneut</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>starte das Spiel neu, um das neue Zertifikat zu prüfen</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>den eingebauten Host</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>prüfe die Adresse %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>prüfe %1 in [%2] von %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>kein Verbindungsname angegeben</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>der Port in [%1] von %2 ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls in [%1] von %2 ist weder true noch false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>kein Host gewählt (der Verbindungsdialog wurde abgebrochen)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>der Host ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, oder frag den Betreiber, ob der Host läuft</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>reines TCP ist nur zu Loopback-Adressen erlaubt, und %1 ist keine</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>setz tls=true in %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS ist hier nicht verfügbar (Qts OpenSSL-Plugin oder OpenSSL fehlt)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>installier OpenSSL 3 (das Debian-Paket libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: der Host spricht auf diesem Port vielleicht kein TLS</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>der Host hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>der Host hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>der Host hat einen leeren oder zu großen Rahmen gesendet</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>der Host hat eine fehlerhafte Nachricht gesendet</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>der Betreiber des Hosts hat dich aus dem Spiel genommen und dein Konto bis %1 gesperrt</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>der Betreiber des Hosts hat dein Konto bis %1 gesperrt</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>komm danach wieder, dann kannst du dich erneut anmelden; frag den Betreiber, wenn du es für einen Irrtum hältst</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>kein Home-Verzeichnis</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>setz HOSTCLI_HOME auf einen Ordner, in den dieser Benutzer schreiben darf</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>dieses Programm hat keinen</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>versuch es später erneut oder frag den Betreiber des Hosts</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>der Host hat die Verbindung geschlossen: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>der Host wird heruntergefahren</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>der Host nimmt die Anmeldung von %1 nicht mehr an</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>starte das Spiel neu und melde dich an</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>dem Zertifikat %1 wurde nicht vertraut</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>das Zertifikat des Hosts kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>prüfe, ob du in %1 schreiben darfst</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>der Host spricht die Protokollversion %1 nicht mehr</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>starte das Spiel neu</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>der Host spricht die Protokollversion %1, nicht %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>spiel mit einer Version des Spiels, die dieser Host spricht</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>der Host hat die Verbindung abgewiesen: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>der Host grüßt nicht, wie ein Zorbix-Host grüßt</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>kein Passwort angegeben (die Anmeldung wurde abgebrochen)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>der Host hat die Anmeldung von %1 abgelehnt (falscher Benutzername oder falsches Passwort)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>prüfe Benutzername und Passwort, oder bitte den Betreiber um ein neues</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>Der Host hat Benutzername oder Passwort abgelehnt. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>der Host hat die Verbindung geschlossen: anderswo angemeldet</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>dein Konto hat sich von einem anderen Ort bei diesem Host angemeldet; wenn du das nicht warst, bitte den Betreiber um ein neues Passwort</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>starte das Spiel neu, und frag den Betreiber, wenn es wieder geschieht</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Diese Zeile wurde nicht gesendet: die Verbindung zu %1 wird neu aufgebaut.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>starte das Spiel später neu</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>Die Verbindung zu %1 ist abgerissen; neuer Versuch…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>Die Verbindung zu %1 steht wieder.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>dem Spiel</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>Wieder in %1 auf %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>die Verbindung ist abgerissen und konnte nicht innerhalb von %1 s neu aufgebaut werden (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>starte das Spiel neu, sobald der Host wieder da ist</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>Die Verbindung zu %1 ist beendet.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Keine Verbindung zu %1 möglich.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Die Verbindung %1 ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Neuer Spiel-Host</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Dieser Rechner war noch nie mit %1 verbunden.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Das Zertifikat des Hosts hat den Fingerabdruck
%1

Wenn der Betreiber dir einen Fingerabdruck genannt hat, prüfe, ob es dieser ist. Diesem Host ab jetzt vertrauen? Die Antwort wird in %2 gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Vertrauen und verbinden</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 in [%2] von %3 ist keine Zahl von 1 bis %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>der Host startet neu</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>versuch es gleich noch einmal</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>Der Host nimmt deine Anmeldung nicht mehr an. Gib dein Passwort ein, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>Der Host startet neu…</translation>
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
        <translation>Das ist keine Adresse eines Hosts.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>An&amp;gemeldet bleiben</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Auf einem Host spielen</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:port/raum oder host:port</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>Letzte &amp;Hosts:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Wähl einen Host, auf dem du gespielt hast, oder gib die Adresse eines anderen an, wie sie im Link eines Freundes steht.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Fa&amp;rbe...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz ÄÖÜß 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Schrift: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>An&amp;gemeldet bleiben</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Bei %1 anmelden</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Beim Spiel-Host %1 anmelden.</translation>
    </message>
</context>
</TS>
