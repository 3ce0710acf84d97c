<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>il certificato dell&apos;host è scaduto il %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>chiedine uno nuovo all&apos;operatore dell&apos;host</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>il certificato dell&apos;host è valido solo dal %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>controlla l&apos;orologio di questo computer</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>l&apos;handshake TLS non è riuscito: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>chiedi all&apos;operatore dell&apos;host del suo certificato</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>il certificato di %1 è cambiato: era registrato %2, viene offerto %3</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>Fidato: %1
Offerto: %2

O l&apos;operatore ha dato all&apos;host un nuovo certificato, oppure qualcuno tra questo computer e l&apos;host si spaccia per lui per leggere ciò che invii. Non accedere finché l&apos;operatore non ti ha comunicato la nuova impronta.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>se l&apos;operatore ne ha creato uno nuovo, scrivi la sua impronta in [%1] di %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>se l&apos;operatore ne ha creato uno nuovo, elimina la riga di %1 %2 da %3 e riconnettiti</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>riavvia il gioco per controllare il nuovo certificato</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>l&apos;host integrato</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>controlla l&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>controlla %1 in [%2] di %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>nessun nome di connessione indicato</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>la porta in [%1] di %2 non è un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls in [%1] di %2 non è né true né false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>nessun host scelto (la finestra di connessione è stata annullata)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>impossibile raggiungere l&apos;host: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, oppure chiedi all&apos;operatore se l&apos;host è attivo</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>il TCP semplice è permesso solo verso indirizzi di loopback, e %1 non lo è</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>imposta tls=true in %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS non è disponibile qui (manca il plugin OpenSSL di Qt o OpenSSL)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>installa OpenSSL 3 (il pacchetto Debian libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1: forse l&apos;host non parla TLS su questa porta</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>l&apos;host ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>l&apos;host non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>l&apos;host ha inviato un frame vuoto o troppo grande</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>l&apos;host ha inviato un messaggio malformato</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>l&apos;operatore dell&apos;host ti ha escluso dal gioco e ha bandito il tuo account fino a %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>l&apos;operatore dell&apos;host ha bandito il tuo account fino a %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>torna dopo, quando potrai accedere di nuovo; chiedi all&apos;operatore se pensi che sia un errore</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>nessuna cartella home</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>imposta HOSTCLI_HOME su una cartella in cui questo utente può scrivere</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>questo programma non ne ha</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>riprova più tardi, oppure chiedi all&apos;operatore dell&apos;host</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>l&apos;host ha chiuso la connessione: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>l&apos;host si sta spegnendo</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>l&apos;host non accetta più l&apos;accesso di %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>riavvia il gioco e accedi</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>il certificato %1 non è stato accettato</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>impossibile conservare il certificato dell&apos;host: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>controlla di poter scrivere in %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>l&apos;host non parla più la versione %1 del protocollo</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>riavvia il gioco</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>l&apos;host parla la versione %1 del protocollo, non la %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>gioca con una versione del gioco che questo host parla</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>l&apos;host ha rifiutato la connessione: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>l&apos;host non saluta come un host Zorbix</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>nessuna password indicata (l&apos;accesso è stato annullato)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>l&apos;host ha rifiutato l&apos;accesso di %1 (nome utente o password errati)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>controlla nome utente e password, oppure chiedine una nuova all&apos;operatore</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>L&apos;host ha rifiutato nome utente o password. Riprova.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>l&apos;host ha chiuso la connessione: accesso da un altro luogo</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>il tuo account ha effettuato l&apos;accesso a questo host da un altro luogo; se non eri tu, chiedi una nuova password all&apos;operatore</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>riavvia il gioco, e chiedi all&apos;operatore se succede di nuovo</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Quella riga non è stata inviata: la connessione a %1 si sta ristabilendo.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>riavvia il gioco più tardi</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>La connessione a %1 si è persa; nuovo tentativo…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>La connessione a %1 è tornata.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>il gioco</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>Di nuovo in %1 su %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>la connessione si è persa e non è stato possibile ristabilirla entro %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>riavvia il gioco quando l&apos;host sarà tornato</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>La connessione a %1 è terminata.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Impossibile connettersi a %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Impossibile usare la connessione %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Connessione terminata</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Connessione impossibile</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Nuovo host di gioco</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Questo computer non si è mai connesso a %1.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Il certificato dell&apos;host ha l&apos;impronta
%1

Se l&apos;operatore ti ha comunicato un&apos;impronta, controlla che sia questa. Fidarsi di questo host d&apos;ora in poi? La risposta viene conservata in %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Fidati e connetti</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 in [%2] di %3 non è un numero da 1 a %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>l&apos;host si sta riavviando</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>riprova tra un momento</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>L&apos;host non accetta più il tuo accesso. Inserisci la password per continuare a giocare.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>L&apos;host si sta riavviando…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 come %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>Questo non è l&apos;indirizzo di un host.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Ricordami</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Gioca su un host</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://host:porta/stanza, o host:porta</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>&amp;Host recenti:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Scegli un host su cui hai giocato, o indica l&apos;indirizzo di un altro, come lo riporta il link di un amico.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Cors&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Co&amp;lore...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Àèì 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Carattere: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Ricordami</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Accedi a %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Accedi all&apos;host di gioco %1.</translation>
    </message>
</context>
</TS>
