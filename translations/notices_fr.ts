<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 a trouvé en %2 secondes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 a trouvé %n manche d&apos;affilée.</numerusform>
            <numerusform>%1 a trouvé %n manches d&apos;affilée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>La série de %1 s&apos;arrête à %n manche.</numerusform>
            <numerusform>La série de %1 s&apos;arrête à %n manches.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Vous marquez %n point.</numerusform>
            <numerusform>Vous marquez %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Vous marquez %n point (la moitié de %1&#xa0;: un indice a été montré).</numerusform>
            <numerusform>Vous marquez %n points (la moitié de %1&#xa0;: un indice a été montré).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Vos points n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Trop tard&#xa0;: %1 a trouvé avant.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1, c&apos;est presque ça&#xa0;!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 rejoint la partie.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 quitte la partie.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>La partie est en pause&#xa0;: dites quelque chose pour lancer la manche suivante.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Doucement&#xa0;: des lignes sont ignorées.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Doucement&#xa0;: l&apos;hôte est trop occupé pour transmettre votre ligne.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Cette ligne est trop longue&#xa0;: %n caractère au plus.</numerusform>
            <numerusform>Cette ligne est trop longue&#xa0;: %n caractères au plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Seul un sysop peut ajouter des mots.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>il est déjà dans le dictionnaire</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>il n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>Le mot n&apos;a pas été ajouté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 n&apos;a pas été ajouté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>seules les lettres de a à z forment un mot</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>seules les lettres de l&apos;alphabet (%1) forment un mot</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>un mot a au moins %n lettre</numerusform>
            <numerusform>un mot a au moins %n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>un mot a au plus %n lettre</numerusform>
            <numerusform>un mot a au plus %n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n lettre</numerusform>
            <numerusform>%n lettres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 secondes plus tard</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 a trouvé en %2 secondes, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Vous marquez %n point en arrivant %1 à temps (le premier a marqué %2).</numerusform>
            <numerusform>Vous marquez %n points en arrivant %1 à temps (le premier a marqué %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Vous marquez %n point en arrivant %1 à temps (le premier a marqué %2).</numerusform>
            <numerusform>Vous marquez %n points en arrivant %1 à temps (le premier a marqué %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A rank: 1st, 21st, 31st... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A rank: 2nd, 22nd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A rank: 3rd, 23rd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A rank: 4th, 11th, 12th, 13th... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <extracomment>The host&apos;s marker before each of its answers in the talk line; %1 is the answer. A player&apos;s line reads &quot;NAME: text&quot;, the name in capitals and without a blank: the marker must never read like one. Keep &quot;Host: &quot; unless its translation surely cannot.</extracomment>
        <translation>Hôte&#xa0;: %1</translation>
    </message>
    <message>
        <source>//text says a line that begins with /.</source>
        <extracomment>The answer to /help: a line that starts with two slashes is said with one, not taken as a command.</extracomment>
        <translation>//texte dit une ligne qui commence par /.</translation>
    </message>
    <message>
        <source>%1 is no command; /help lists them.</source>
        <extracomment>%1 is the command as the player typed it, &quot;/planet&quot;; /help is typed as it is.</extracomment>
        <translation>%1 n&apos;est pas une commande&#xa0;; /help les liste.</translation>
    </message>
    <message>
        <source>This game runs on your computer alone: rooms are for a game on a network host.</source>
        <extracomment>The answer to a room command in a game run on the player&apos;s own computer.</extracomment>
        <translation>Cette partie tourne sur votre seul ordinateur&#xa0;: les salles sont pour une partie sur un hôte en réseau.</translation>
    </message>
    <message>
        <source>Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands.</source>
        <extracomment>Said on entering a room and for /who: %1 is the room&apos;s name, %2 the host&apos;s name, %3 the player&apos;s name in capitals. /help is typed as it is.</extracomment>
        <translation>Bienvenue dans %1 sur %2, %3. Tapez un mot fait de toutes les lettres pour gagner&#xa0;; /help pour les commandes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n joueur, publique</numerusform>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n joueurs, publique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n joueur, privée</numerusform>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n joueurs, privée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2)&#xa0;: %n joueur, publique</numerusform>
            <numerusform>%1 (%2)&#xa0;: %n joueurs, publique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2)&#xa0;: %n joueur, privée</numerusform>
            <numerusform>%1 (%2)&#xa0;: %n joueurs, privée</numerusform>
        </translation>
    </message>
    <message>
        <source>The room %1 is closed; you are in %2 now.</source>
        <extracomment>The host&apos;s operator closed the room %1 the player was in; %2 is the room the player is in now.</extracomment>
        <translation>La salle %1 est fermée&#xa0;; vous êtes maintenant dans %2.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in a minute.</source>
        <extracomment>The player&apos;s address tried too many private rooms&apos; codes that were not there.</extracomment>
        <translation>Trop de codes erronés&#xa0;: réessayez dans une minute.</translation>
    </message>
    <message>
        <source>No room has that code.</source>
        <translation>Aucune salle n&apos;a ce code.</translation>
    </message>
    <message>
        <source>There is no room %1; /rooms lists them.</source>
        <extracomment>%1 is the room&apos;s name as the player typed it; /rooms is typed as it is.</extracomment>
        <translation>Il n&apos;y a pas de salle %1&#xa0;; /rooms les liste.</translation>
    </message>
    <message>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the room&apos;s name.</extracomment>
        <translation>Vous êtes déjà dans %1.</translation>
    </message>
    <message>
        <source>%1 is full.</source>
        <extracomment>%1 is the room&apos;s name: it has all the players it takes.</extracomment>
        <translation>%1 est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n private rooms open already.</source>
        <extracomment>The player cannot open one more private room with /new.</extracomment>
        <translation>
            <numerusform>Vous avez déjà %n salle privée ouverte.</numerusform>
            <numerusform>Vous avez déjà %n salles privées ouvertes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host has no room for another room; try again later.</source>
        <extracomment>The host has all the rooms it may have, so /new cannot open one.</extracomment>
        <translation>L&apos;hôte n&apos;a plus de place pour une autre salle&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>No room has that code; you are in %1.</source>
        <extracomment>At login, the private room&apos;s code asked for is no room&apos;s; %1 is the room the player is in instead.</extracomment>
        <translation>Aucune salle n&apos;a ce code&#xa0;; vous êtes dans %1.</translation>
    </message>
    <message>
        <source>There is no room %1; you are in %2.</source>
        <extracomment>At login: %1 is the room&apos;s name asked for, %2 the room the player is in instead.</extracomment>
        <translation>Il n&apos;y a pas de salle %1&#xa0;; vous êtes dans %2.</translation>
    </message>
    <message>
        <source>%1 is full; you are in %2.</source>
        <extracomment>At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.</extracomment>
        <translation>%1 est pleine&#xa0;; vous êtes dans %2.</translation>
    </message>
    <message>
        <source>/rooms lists the rooms; /who says where you are.</source>
        <extracomment>The answer to /help. The commands /rooms and /who are typed as they are.</extracomment>
        <translation>/rooms liste les salles&#xa0;; /who vous dit où vous êtes.</translation>
    </message>
    <message>
        <source>/join NAME or /join CODE takes you into a room.</source>
        <extracomment>The answer to /help. /join is typed as it is; NAME and CODE stand for a room&apos;s name and a private room&apos;s code.</extracomment>
        <translation>/join NOM ou /join CODE vous fait entrer dans une salle.</translation>
    </message>
    <message>
        <source>/new opens a private room and gives its link.</source>
        <extracomment>The answer to /help. /new is typed as it is.</extracomment>
        <translation>/new ouvre une salle privée et donne son lien.</translation>
    </message>
    <message>
        <source>Your private room&apos;s code is %1. Its link:</source>
        <extracomment>The answer to /new, followed by a line with the room&apos;s link: %1 is the private room&apos;s code.</extracomment>
        <translation>Le code de votre salle privée est %1. Son lien&#xa0;:</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats donne vos points, votre rang et vos records&#xa0;; /stats NAME ceux d&apos;un autre joueur.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch fait de vous un spectateur, qui discute mais ne propose jamais&#xa0;; /play pour rejouer.</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>Les statistiques ne peuvent pas être lues pour l&apos;instant&#xa0;; réessayez dans un moment.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 n&apos;a pas encore de points.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 dans cette salle&#xa0;: points %2, rang %3, manches gagnées %4, meilleure série %5, résolution la plus rapide %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 n&apos;a pas encore de points dans cette salle.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 dans toutes les salles&#xa0;: points %2, rang %3, manches gagnées %4, meilleure série %5, résolution la plus rapide %6.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Vous regardez&#xa0;: vos lignes sont de la discussion, jamais des propositions, et vous ne marquez pas de points&#xa0;; /play pour rejouer.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Vous jouez&#xa0;: vos lignes sont de nouveau des propositions.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Personne n&apos;a entendu cette ligne&#xa0;: elle donnerait la réponse. /play pour proposer.</translation>
    </message>
    <message>
        <source>/kick NAME votes to remove a player from the room.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/kick NAME vote pour retirer un joueur de la salle.</translation>
    </message>
    <message>
        <source>Your vote to remove %1 is counted: %2 of %3.</source>
        <extracomment>To a player who voted with /kick: %1 is the player&apos;s name, %2 the votes so far, %3 the votes needed.</extracomment>
        <translation>Votre vote pour retirer %1 est compté : %2 sur %3.</translation>
    </message>
    <message>
        <source>%1 was voted out of the room.</source>
        <extracomment>To the room: %1 is the player&apos;s name.</extracomment>
        <translation>%1 a été exclu de la salle par un vote.</translation>
    </message>
    <message>
        <source>The other players voted you out of the room.</source>
        <extracomment>To the player whom the others voted out with /kick.</extracomment>
        <translation>Les autres joueurs vous ont exclu de la salle par un vote.</translation>
    </message>
    <message>
        <source>A vote to remove a player needs more than two people in the room.</source>
        <extracomment>The answer to /kick in a room of two people or fewer.</extracomment>
        <translation>Un vote pour retirer un joueur demande plus de deux personnes dans la salle.</translation>
    </message>
    <message>
        <source>Nobody named %1 is in this room.</source>
        <extracomment>The answer to /kick: %1 is the name as typed.</extracomment>
        <translation>Personne du nom de %1 n'est dans cette salle.</translation>
    </message>
    <message>
        <source>%1 cannot be voted out.</source>
        <extracomment>The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.</extracomment>
        <translation>%1 ne peut pas être exclu par un vote.</translation>
    </message>
    <message>
        <source>Please wait a little before your next vote.</source>
        <extracomment>The answer to /kick typed again within a few seconds.</extracomment>
        <translation>Veuillez attendre un peu avant votre prochain vote.</translation>
    </message>
    <message>
        <source>You were voted out of %1 and cannot come back yet.</source>
        <extracomment>The answer to /join: %1 is the room&apos;s name.</extracomment>
        <translation>Vous avez été exclu de %1 par un vote et ne pouvez pas encore y revenir.</translation>
    </message>
</context>
</TS>
