<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>hostcli</name>
    <message>
        <source>the host&apos;s certificate expired on %1</source>
        <translation>le certificat de l&apos;hôte a expiré le %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator for a new one</source>
        <translation>demandez-en un nouveau à l&apos;opérateur de l&apos;hôte</translation>
    </message>
    <message>
        <source>the host&apos;s certificate is valid only from %1</source>
        <translation>le certificat de l&apos;hôte n&apos;est valable qu&apos;à partir du %1</translation>
    </message>
    <message>
        <source>check this machine&apos;s clock</source>
        <translation>vérifiez l&apos;horloge de cet ordinateur</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>la négociation TLS a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>ask the host&apos;s operator about its certificate</source>
        <translation>interrogez l&apos;opérateur de l&apos;hôte sur son certificat</translation>
    </message>
    <message>
        <source>the certificate of %1 has changed: %2 was pinned, %3 is offered</source>
        <translation>le certificat de %1 a changé&#xa0;: %2 était retenu, %3 est proposé</translation>
    </message>
    <message>
        <source>Trusted: %1
Offered: %2

Either the host&apos;s operator has given the host a new certificate, or someone between this computer and the host is pretending to be it, to read what you send. Do not log in until the operator has told you the new fingerprint.</source>
        <translation>De confiance&#xa0;: %1
Proposé&#xa0;: %2

Soit l&apos;opérateur a donné un nouveau certificat à l&apos;hôte, soit quelqu&apos;un entre cet ordinateur et l&apos;hôte se fait passer pour lui afin de lire ce que vous envoyez. Ne vous connectez pas avant que l&apos;opérateur vous ait donné la nouvelle empreinte.</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, write its fingerprint in [%1] of %2</source>
        <translation>si l&apos;opérateur en a créé un nouveau, écrivez son empreinte dans [%1] de %2</translation>
    </message>
    <message>
        <source>if the host&apos;s operator made a new one, delete the line of %1 %2 from %3 and connect again</source>
        <translation>si l&apos;opérateur en a créé un nouveau, supprimez la ligne de %1 %2 de %3 et reconnectez-vous</translation>
    </message>
    <message>
        <source>start the game again to check the new certificate</source>
        <translation>relancez le jeu pour vérifier le nouveau certificat</translation>
    </message>
    <message>
        <source>the embedded host</source>
        <extracomment>The host inside the game, as a sentence names it: &quot;Cannot connect to the embedded host.&quot;</extracomment>
        <translation>l&apos;hôte intégré</translation>
    </message>
    <message>
        <source>check the address %1</source>
        <translation>vérifiez l&apos;adresse %1</translation>
    </message>
    <message>
        <source>check %1 in [%2] of %3</source>
        <extracomment>Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as they are. Like every reason and advice of the library, a clause: the box starts it with a capital and ends it with a full stop.</extracomment>
        <translation>vérifiez %1 dans [%2] de %3</translation>
    </message>
    <message>
        <source>no connection name given</source>
        <translation>aucun nom de connexion donné</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>the port in [%1] of %2 is not a number from 1 to 65535</source>
        <translation>le port dans [%1] de %2 n&apos;est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>tls in [%1] of %2 is neither true nor false</source>
        <translation>tls dans [%1] de %2 n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>no host was chosen (the connection dialog was cancelled)</source>
        <translation>aucun hôte choisi (la fenêtre de connexion a été annulée)</translation>
    </message>
    <message>
        <source>cannot reach the host: %1</source>
        <translation>impossible de joindre l&apos;hôte&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, or ask the host&apos;s operator whether it is running</source>
        <translation>%1, ou demandez à l&apos;opérateur si l&apos;hôte tourne</translation>
    </message>
    <message>
        <source>plain TCP is allowed to loopback addresses only, and %1 is not one</source>
        <translation>le TCP simple n&apos;est permis que vers les adresses de bouclage, et %1 n&apos;en est pas une</translation>
    </message>
    <message>
        <source>set tls=true in %1</source>
        <translation>mettez tls=true dans %1</translation>
    </message>
    <message>
        <source>TLS is not available here (Qt&apos;s OpenSSL plugin or OpenSSL is missing)</source>
        <translation>TLS n&apos;est pas disponible ici (le greffon OpenSSL de Qt ou OpenSSL manque)</translation>
    </message>
    <message>
        <source>install OpenSSL 3 (the Debian package libssl3)</source>
        <translation>installez OpenSSL 3 (le paquet Debian libssl3)</translation>
    </message>
    <message>
        <source>%1: the host may not speak TLS on this port</source>
        <translation>%1&#xa0;: l&apos;hôte ne parle peut-être pas TLS sur ce port</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>l&apos;hôte a fermé la connexion</translation>
    </message>
    <message>
        <source>the host did not answer within %1 s</source>
        <translation>l&apos;hôte n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>the host sent an empty or oversized frame</source>
        <translation>l&apos;hôte a envoyé une trame vide ou trop grande</translation>
    </message>
    <message>
        <source>the host sent a malformed message</source>
        <translation>l&apos;hôte a envoyé un message mal formé</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the host&apos;s operator put you out of the game and banned your account until %1</source>
        <translation>l&apos;opérateur de l&apos;hôte vous a exclu du jeu et a banni votre compte jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>the host&apos;s operator has banned your account until %1</source>
        <translation>l&apos;opérateur de l&apos;hôte a banni votre compte jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>come back after that, when you may log in again; ask the host&apos;s operator if you think it is a mistake</source>
        <translation>revenez ensuite, quand vous pourrez vous reconnecter&#xa0;; demandez à l&apos;opérateur si vous pensez que c&apos;est une erreur</translation>
    </message>
    <message>
        <source>no home directory</source>
        <translation>aucun dossier personnel</translation>
    </message>
    <message>
        <source>set HOSTCLI_HOME to a folder this user may write in</source>
        <translation>réglez HOSTCLI_HOME sur un dossier où cet utilisateur peut écrire</translation>
    </message>
    <message>
        <source>this program has none</source>
        <extracomment>Why the embedded host cannot be reached: this program has no embedded host.</extracomment>
        <translation>ce programme n&apos;en a pas</translation>
    </message>
    <message>
        <source>try again later, or ask the host&apos;s operator</source>
        <translation>réessayez plus tard, ou demandez à l&apos;opérateur de l&apos;hôte</translation>
    </message>
    <message>
        <source>the host closed the connection: %1</source>
        <translation>l&apos;hôte a fermé la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>the host is shutting down</source>
        <translation>l&apos;hôte s&apos;arrête</translation>
    </message>
    <message>
        <source>the host no longer accepts the login of %1</source>
        <translation>l&apos;hôte n&apos;accepte plus la connexion de %1</translation>
    </message>
    <message>
        <source>start the game again and log in</source>
        <translation>relancez le jeu et connectez-vous</translation>
    </message>
    <message>
        <source>the certificate %1 was not trusted</source>
        <translation>le certificat %1 n&apos;a pas reçu votre confiance</translation>
    </message>
    <message>
        <source>cannot keep the host&apos;s certificate: %1</source>
        <translation>impossible de garder le certificat de l&apos;hôte&#xa0;: %1</translation>
    </message>
    <message>
        <source>check that you may write in %1</source>
        <translation>vérifiez que vous pouvez écrire dans %1</translation>
    </message>
    <message>
        <source>the host no longer speaks protocol version %1</source>
        <translation>l&apos;hôte ne parle plus la version %1 du protocole</translation>
    </message>
    <message>
        <source>start the game again</source>
        <translation>relancez le jeu</translation>
    </message>
    <message>
        <source>the host speaks protocol version %1, not %2</source>
        <translation>l&apos;hôte parle la version %1 du protocole, pas la %2</translation>
    </message>
    <message>
        <source>play with a version of the game that this host speaks</source>
        <translation>jouez avec une version du jeu que cet hôte parle</translation>
    </message>
    <message>
        <source>the host turned the connection away: %1</source>
        <translation>l&apos;hôte a refusé la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>the host does not greet as a Zorbix host does</source>
        <translation>l&apos;hôte ne salue pas comme un hôte Zorbix</translation>
    </message>
    <message>
        <source>no password given (the login was cancelled)</source>
        <translation>aucun mot de passe donné (la connexion a été annulée)</translation>
    </message>
    <message>
        <source>the host refused the login of %1 (wrong user name or password)</source>
        <translation>l&apos;hôte a refusé la connexion de %1 (nom d&apos;utilisateur ou mot de passe erroné)</translation>
    </message>
    <message>
        <source>check the user name and the password, or ask the host&apos;s operator for a new one</source>
        <translation>vérifiez le nom d&apos;utilisateur et le mot de passe, ou demandez-en un nouveau à l&apos;opérateur</translation>
    </message>
    <message>
        <source>The host refused that user name or password. Please try again.</source>
        <translation>L&apos;hôte a refusé ce nom ou ce mot de passe. Réessayez.</translation>
    </message>
    <message>
        <source>the host closed the connection: logged in elsewhere</source>
        <translation>l&apos;hôte a fermé la connexion&#xa0;: connecté ailleurs</translation>
    </message>
    <message>
        <source>your account logged in to this host from another place; if that was not you, ask the host&apos;s operator for a new password</source>
        <translation>votre compte s&apos;est connecté à cet hôte depuis un autre endroit&#xa0;; si ce n&apos;était pas vous, demandez un nouveau mot de passe à l&apos;opérateur</translation>
    </message>
    <message>
        <source>start the game again, and ask the host&apos;s operator if it happens again</source>
        <translation>relancez le jeu, et demandez à l&apos;opérateur si cela se reproduit</translation>
    </message>
    <message>
        <source>That line was not sent: the connection to %1 is being made again.</source>
        <translation>Cette ligne n&apos;a pas été envoyée&#xa0;: la connexion à %1 est en train d&apos;être rétablie.</translation>
    </message>
    <message>
        <source>start the game again later</source>
        <translation>relancez le jeu plus tard</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; trying again…</source>
        <translation>La connexion à %1 a été perdue&#xa0;; nouvel essai…</translation>
    </message>
    <message>
        <source>The connection to %1 is back.</source>
        <translation>La connexion à %1 est rétablie.</translation>
    </message>
    <message>
        <source>the game</source>
        <extracomment>What the player is back in when the host has no room name: &quot;Back in the game on %2.&quot;</extracomment>
        <translation>le jeu</translation>
    </message>
    <message>
        <source>Back in %1 on %2.</source>
        <translation>De retour dans %1 sur %2.</translation>
    </message>
    <message>
        <source>the connection was lost and could not be made again within %1 s (%2)</source>
        <translation>la connexion a été perdue et n&apos;a pas pu être rétablie en %1 s (%2)</translation>
    </message>
    <message>
        <source>start the game again once the host is back</source>
        <translation>relancez le jeu quand l&apos;hôte sera revenu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The connection to %1 has ended.</source>
        <translation>La connexion à %1 est terminée.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Impossible de se connecter à %1.</translation>
    </message>
    <message>
        <source>Cannot use the connection %1.</source>
        <translation>Impossible d&apos;utiliser la connexion %1.</translation>
    </message>
    <message>
        <source>Connection ended</source>
        <translation>Connexion terminée</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>New game host</source>
        <translation>Nouvel hôte de jeu</translation>
    </message>
    <message>
        <source>This computer has not connected to %1 before.</source>
        <translation>Cet ordinateur ne s&apos;est jamais connecté à %1.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate has the fingerprint
%1

If the host&apos;s operator told you a fingerprint, check that it is this one. Trust this host from now on? The answer is kept in %2.</source>
        <translation>Le certificat de l&apos;hôte a l&apos;empreinte
%1

Si l&apos;opérateur vous a donné une empreinte, vérifiez que c&apos;est celle-ci. Faire confiance à cet hôte désormais&#xa0;? La réponse est gardée dans %2.</translation>
    </message>
    <message>
        <source>&amp;Trust and connect</source>
        <translation>&amp;Faire confiance et se connecter</translation>
    </message>
    <message>
        <source>%1 in [%2] of %3 is not a number from 1 to %4</source>
        <translation>%1 dans [%2] de %3 n&apos;est pas un nombre de 1 à %4</translation>
    </message>
    <message>
        <source>the host is restarting</source>
        <translation>l&apos;hôte redémarre</translation>
    </message>
    <message>
        <source>try again in a moment</source>
        <translation>réessayez dans un instant</translation>
    </message>
    <message>
        <source>The host no longer accepts your login. Enter your password to play on.</source>
        <translation>L&apos;hôte n&apos;accepte plus votre connexion. Saisissez votre mot de passe pour continuer à jouer.</translation>
    </message>
    <message>
        <source>The host is restarting…</source>
        <translation>L&apos;hôte redémarre…</translation>
    </message>
</context>
<context>
    <name>hostcli::ConnectionDialog</name>
    <message>
        <source>%1 as %2</source>
        <extracomment>A recent host in the list: the host&apos;s address (%1) and the account played under (%2).</extracomment>
        <translation>%1 en tant que %2</translation>
    </message>
    <message>
        <source>That is not the address of a host.</source>
        <translation>Ce n&apos;est pas l&apos;adresse d&apos;un hôte.</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>Se &amp;souvenir de moi</translation>
    </message>
    <message>
        <source>Play on a host</source>
        <translation>Jouer sur un hôte</translation>
    </message>
    <message>
        <source>zorbix://host:port/room, or host:port</source>
        <translation>zorbix://hôte:port/salle, ou hôte:port</translation>
    </message>
    <message>
        <source>Recent &amp;hosts:</source>
        <translation>&amp;Hôtes récents&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a host you played on, or give the address of another, as a friend&apos;s link has it.</source>
        <translation>Choisissez un hôte où vous avez joué, ou donnez l&apos;adresse d&apos;un autre, telle que le lien d&apos;un ami l&apos;indique.</translation>
    </message>
</context>
<context>
    <name>hostcli::FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>S&amp;trikethrough</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Co&amp;lour...</source>
        <translation>Cou&amp;leur...</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>The unit after the font size: points.</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>AaBbYyZz 0123</source>
        <extracomment>The preview of the font chosen: a few letters of the alphabet and digits.</extracomment>
        <translation>AaBbYyZz Éèç 0123</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>%1 font</source>
        <extracomment>The font dialog&apos;s title, for the font of the thing named, as in &quot;Question font&quot;.</extracomment>
        <translation>Police&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hostcli::LoginDialog</name>
    <message>
        <source>&amp;Remember me</source>
        <translation>Se &amp;souvenir de moi</translation>
    </message>
    <message>
        <source>Log in to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Log in to the game host %1.</source>
        <translation>Connectez-vous à l&apos;hôte de jeu %1.</translation>
    </message>
</context>
</TS>
