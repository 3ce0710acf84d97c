<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 loste het op in %2 seconden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 heeft er %n op rij opgelost.</numerusform>
            <numerusform>%1 heeft er %n op rij opgelost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>De reeks van %1 eindigt bij %n op rij.</numerusform>
            <numerusform>De reeks van %1 eindigt bij %n op rij.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Je krijgt %n punt.</numerusform>
            <numerusform>Je krijgt %n punten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Je krijgt %n punt (de helft van %1: er werd een hint getoond).</numerusform>
            <numerusform>Je krijgt %n punten (de helft van %1: er werd een hint getoond).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Je punten konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Te laat: %1 was eerder.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 is bijna goed!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 doet mee aan het spel.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 heeft het spel verlaten.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>Het spel is gepauzeerd: zeg iets om de volgende ronde te beginnen.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Rustig aan: er worden regels weggegooid.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Rustig aan: de host is te druk om je regel door te geven.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Die regel is te lang: hooguit %n teken.</numerusform>
            <numerusform>Die regel is te lang: hooguit %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Alleen een sysop kan woorden toevoegen.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>het staat al in het woordenboek</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>het kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>Het woord is niet toegevoegd: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 is niet toegevoegd: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>alleen de letters a tot en met z vormen een woord</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>alleen de letters van het alfabet (%1) vormen een woord</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>een woord heeft minstens %n letter</numerusform>
            <numerusform>een woord heeft minstens %n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>een woord heeft hooguit %n letter</numerusform>
            <numerusform>een woord heeft hooguit %n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n letter</numerusform>
            <numerusform>%n letters</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 seconden later</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 loste het op in %2 seconden, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Je krijgt %n punt als %1 op tijd (de eerste kreeg er %2).</numerusform>
            <numerusform>Je krijgt %n punten als %1 op tijd (de eerste kreeg er %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Je krijgt %n punt als %1 op tijd (de eerste kreeg er %2).</numerusform>
            <numerusform>Je krijgt %n punten als %1 op tijd (de eerste kreeg er %2).</numerusform>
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
        <translation>Host: %1</translation>
    </message>
    <message>
        <source>//text says a line that begins with /.</source>
        <extracomment>The answer to /help: a line that starts with two slashes is said with one, not taken as a command.</extracomment>
        <translation>//tekst zegt een regel die met / begint.</translation>
    </message>
    <message>
        <source>%1 is no command; /help lists them.</source>
        <extracomment>%1 is the command as the player typed it, &quot;/planet&quot;; /help is typed as it is.</extracomment>
        <translation>%1 is geen opdracht; /help toont ze.</translation>
    </message>
    <message>
        <source>This game runs on your computer alone: rooms are for a game on a network host.</source>
        <extracomment>The answer to a room command in a game run on the player&apos;s own computer.</extracomment>
        <translation>Dit spel draait alleen op je computer: kamers zijn er voor een spel op een netwerkhost.</translation>
    </message>
    <message>
        <source>Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands.</source>
        <extracomment>Said on entering a room and for /who: %1 is the room&apos;s name, %2 the host&apos;s name, %3 the player&apos;s name in capitals. /help is typed as it is.</extracomment>
        <translation>Welkom in %1 op %2, %3. Typ een woord van alle letters om te winnen; /help voor de opdrachten.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 van %n speler, openbaar</numerusform>
            <numerusform>%1 (%2): %3 van %n spelers, openbaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 van %n speler, privé</numerusform>
            <numerusform>%1 (%2): %3 van %n spelers, privé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n speler, openbaar</numerusform>
            <numerusform>%1 (%2): %n spelers, openbaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n speler, privé</numerusform>
            <numerusform>%1 (%2): %n spelers, privé</numerusform>
        </translation>
    </message>
    <message>
        <source>The room %1 is closed; you are in %2 now.</source>
        <extracomment>The host&apos;s operator closed the room %1 the player was in; %2 is the room the player is in now.</extracomment>
        <translation>De kamer %1 is gesloten; je bent nu in %2.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in a minute.</source>
        <extracomment>The player&apos;s address tried too many private rooms&apos; codes that were not there.</extracomment>
        <translation>Te veel verkeerde codes: probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <source>No room has that code.</source>
        <translation>Geen kamer heeft die code.</translation>
    </message>
    <message>
        <source>There is no room %1; /rooms lists them.</source>
        <extracomment>%1 is the room&apos;s name as the player typed it; /rooms is typed as it is.</extracomment>
        <translation>Er is geen kamer %1; /rooms toont ze.</translation>
    </message>
    <message>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the room&apos;s name.</extracomment>
        <translation>Je bent al in %1.</translation>
    </message>
    <message>
        <source>%1 is full.</source>
        <extracomment>%1 is the room&apos;s name: it has all the players it takes.</extracomment>
        <translation>%1 is vol.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n private rooms open already.</source>
        <extracomment>The player cannot open one more private room with /new.</extracomment>
        <translation>
            <numerusform>Je hebt al %n privékamer open.</numerusform>
            <numerusform>Je hebt al %n privékamers open.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host has no room for another room; try again later.</source>
        <extracomment>The host has all the rooms it may have, so /new cannot open one.</extracomment>
        <translation>De host heeft geen plaats voor nog een kamer; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No room has that code; you are in %1.</source>
        <extracomment>At login, the private room&apos;s code asked for is no room&apos;s; %1 is the room the player is in instead.</extracomment>
        <translation>Geen kamer heeft die code; je bent in %1.</translation>
    </message>
    <message>
        <source>There is no room %1; you are in %2.</source>
        <extracomment>At login: %1 is the room&apos;s name asked for, %2 the room the player is in instead.</extracomment>
        <translation>Er is geen kamer %1; je bent in %2.</translation>
    </message>
    <message>
        <source>%1 is full; you are in %2.</source>
        <extracomment>At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.</extracomment>
        <translation>%1 is vol; je bent in %2.</translation>
    </message>
    <message>
        <source>/rooms lists the rooms; /who says where you are.</source>
        <extracomment>The answer to /help. The commands /rooms and /who are typed as they are.</extracomment>
        <translation>/rooms toont de kamers; /who zegt waar je bent.</translation>
    </message>
    <message>
        <source>/join NAME or /join CODE takes you into a room.</source>
        <extracomment>The answer to /help. /join is typed as it is; NAME and CODE stand for a room&apos;s name and a private room&apos;s code.</extracomment>
        <translation>/join NAAM of /join CODE brengt je in een kamer.</translation>
    </message>
    <message>
        <source>/new opens a private room and gives its link.</source>
        <extracomment>The answer to /help. /new is typed as it is.</extracomment>
        <translation>/new opent een privékamer en geeft de link ervan.</translation>
    </message>
    <message>
        <source>Your private room&apos;s code is %1. Its link:</source>
        <extracomment>The answer to /new, followed by a line with the room&apos;s link: %1 is the private room&apos;s code.</extracomment>
        <translation>De code van je privékamer is %1. De link:</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats toont je punten, je plaats en je records; /stats NAME die van een andere speler.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch maakt je toeschouwer, die praat maar nooit raadt; /play laat je weer meespelen.</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>De statistieken kunnen nu niet worden gelezen; probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 heeft nog geen punten.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 in deze kamer: punten %2, plaats %3, gewonnen rondes %4, beste reeks %5, snelste oplossing %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 heeft in deze kamer nog geen punten.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 in alle kamers: punten %2, plaats %3, gewonnen rondes %4, beste reeks %5, snelste oplossing %6.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Je kijkt toe: je regels zijn praatjes, nooit gokken, en je scoort niet; /play om weer mee te spelen.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Je speelt: je regels zijn weer gokken.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Niemand heeft die regel gehoord: hij zou het antwoord verraden. /play om te raden.</translation>
    </message>
    <message>
        <source>/kick NAME votes to remove a player from the room.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/kick NAME stemt om een speler uit de kamer te zetten.</translation>
    </message>
    <message>
        <source>Your vote to remove %1 is counted: %2 of %3.</source>
        <extracomment>To a player who voted with /kick: %1 is the player&apos;s name, %2 the votes so far, %3 the votes needed.</extracomment>
        <translation>Je stem om %1 te verwijderen is geteld: %2 van %3.</translation>
    </message>
    <message>
        <source>%1 was voted out of the room.</source>
        <extracomment>To the room: %1 is the player&apos;s name.</extracomment>
        <translation>%1 is uit de kamer weggestemd.</translation>
    </message>
    <message>
        <source>The other players voted you out of the room.</source>
        <extracomment>To the player whom the others voted out with /kick.</extracomment>
        <translation>De andere spelers hebben je uit de kamer weggestemd.</translation>
    </message>
    <message>
        <source>A vote to remove a player needs more than two people in the room.</source>
        <extracomment>The answer to /kick in a room of two people or fewer.</extracomment>
        <translation>Een stemming om een speler te verwijderen vraagt meer dan twee mensen in de kamer.</translation>
    </message>
    <message>
        <source>Nobody named %1 is in this room.</source>
        <extracomment>The answer to /kick: %1 is the name as typed.</extracomment>
        <translation>Niemand met de naam %1 is in deze kamer.</translation>
    </message>
    <message>
        <source>%1 cannot be voted out.</source>
        <extracomment>The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.</extracomment>
        <translation>%1 kan niet worden weggestemd.</translation>
    </message>
    <message>
        <source>Please wait a little before your next vote.</source>
        <extracomment>The answer to /kick typed again within a few seconds.</extracomment>
        <translation>Wacht even voor je volgende stem.</translation>
    </message>
    <message>
        <source>You were voted out of %1 and cannot come back yet.</source>
        <extracomment>The answer to /join: %1 is the room&apos;s name.</extracomment>
        <translation>Je bent uit %1 weggestemd en kunt nog niet terug.</translation>
    </message>
</context>
</TS>
