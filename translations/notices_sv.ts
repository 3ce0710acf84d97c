<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 löste den på %2 sekunder.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 har löst %n i rad.</numerusform>
            <numerusform>%1 har löst %n i rad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>Sviten för %1 slutar på %n i rad.</numerusform>
            <numerusform>Sviten för %1 slutar på %n i rad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Du får %n poäng.</numerusform>
            <numerusform>Du får %n poäng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Du får %n poäng (hälften av %1: en ledtråd visades).</numerusform>
            <numerusform>Du får %n poäng (hälften av %1: en ledtråd visades).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Dina poäng kunde inte sparas.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>För sent: %1 hann först.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 är nära!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 har gått med i spelet.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 har lämnat spelet.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>Spelet är pausat: skriv något för att starta nästa omgång.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Lugna ner dig: rader kastas.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Lugna ner dig: värden har för mycket att göra för att skicka vidare din rad.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Raden är för lång: högst %n tecken.</numerusform>
            <numerusform>Raden är för lång: högst %n tecken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Bara en sysop kan lägga till ord.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>det finns redan i ordlistan</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>det kunde inte sparas</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>Ordet lades inte till: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 lades inte till: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>bara bokstäverna a till z bildar ett ord</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>bara bokstäverna i alfabetet (%1) bildar ett ord</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>ett ord har minst %n bokstav</numerusform>
            <numerusform>ett ord har minst %n bokstäver</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>ett ord har högst %n bokstav</numerusform>
            <numerusform>ett ord har högst %n bokstäver</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n bokstav</numerusform>
            <numerusform>%n bokstäver</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 sekunder senare</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 löste den på %2 sekunder, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Du får %n poäng som %1 i tid (den förste fick %2).</numerusform>
            <numerusform>Du får %n poäng som %1 i tid (den förste fick %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Du får %n poäng som %1 i tid (den förste fick %2).</numerusform>
            <numerusform>Du får %n poäng som %1 i tid (den förste fick %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A rank: 1st, 21st, 31st... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1:a</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A rank: 2nd, 22nd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1:a</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A rank: 3rd, 23rd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1:e</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A rank: 4th, 11th, 12th, 13th... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1:e</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <extracomment>The host&apos;s marker before each of its answers in the talk line; %1 is the answer. A player&apos;s line reads &quot;NAME: text&quot;, the name in capitals and without a blank: the marker must never read like one. Keep &quot;Host: &quot; unless its translation surely cannot.</extracomment>
        <translation>Värd: %1</translation>
    </message>
    <message>
        <source>//text says a line that begins with /.</source>
        <extracomment>The answer to /help: a line that starts with two slashes is said with one, not taken as a command.</extracomment>
        <translation>//text säger en rad som börjar med /.</translation>
    </message>
    <message>
        <source>%1 is no command; /help lists them.</source>
        <extracomment>%1 is the command as the player typed it, &quot;/planet&quot;; /help is typed as it is.</extracomment>
        <translation>%1 är inget kommando; /help listar dem.</translation>
    </message>
    <message>
        <source>This game runs on your computer alone: rooms are for a game on a network host.</source>
        <extracomment>The answer to a room command in a game run on the player&apos;s own computer.</extracomment>
        <translation>Det här spelet körs bara på din dator: rum finns för ett spel på en nätverksvärd.</translation>
    </message>
    <message>
        <source>Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands.</source>
        <extracomment>Said on entering a room and for /who: %1 is the room&apos;s name, %2 the host&apos;s name, %3 the player&apos;s name in capitals. /help is typed as it is.</extracomment>
        <translation>Välkommen till %1 på %2, %3. Skriv ett ord av alla bokstäverna för att vinna; /help för kommandon.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 av %n spelare, offentligt</numerusform>
            <numerusform>%1 (%2): %3 av %n spelare, offentligt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 av %n spelare, privat</numerusform>
            <numerusform>%1 (%2): %3 av %n spelare, privat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n spelare, offentligt</numerusform>
            <numerusform>%1 (%2): %n spelare, offentligt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n spelare, privat</numerusform>
            <numerusform>%1 (%2): %n spelare, privat</numerusform>
        </translation>
    </message>
    <message>
        <source>The room %1 is closed; you are in %2 now.</source>
        <extracomment>The host&apos;s operator closed the room %1 the player was in; %2 is the room the player is in now.</extracomment>
        <translation>Rummet %1 är stängt; du är i %2 nu.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in a minute.</source>
        <extracomment>The player&apos;s address tried too many private rooms&apos; codes that were not there.</extracomment>
        <translation>För många felaktiga koder: försök igen om en minut.</translation>
    </message>
    <message>
        <source>No room has that code.</source>
        <translation>Inget rum har den koden.</translation>
    </message>
    <message>
        <source>There is no room %1; /rooms lists them.</source>
        <extracomment>%1 is the room&apos;s name as the player typed it; /rooms is typed as it is.</extracomment>
        <translation>Det finns inget rum %1; /rooms listar dem.</translation>
    </message>
    <message>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the room&apos;s name.</extracomment>
        <translation>Du är redan i %1.</translation>
    </message>
    <message>
        <source>%1 is full.</source>
        <extracomment>%1 is the room&apos;s name: it has all the players it takes.</extracomment>
        <translation>%1 är fullt.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n private rooms open already.</source>
        <extracomment>The player cannot open one more private room with /new.</extracomment>
        <translation>
            <numerusform>Du har redan %n privat rum öppet.</numerusform>
            <numerusform>Du har redan %n privata rum öppna.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host has no room for another room; try again later.</source>
        <extracomment>The host has all the rooms it may have, so /new cannot open one.</extracomment>
        <translation>Värden har inte plats för ett rum till; försök igen senare.</translation>
    </message>
    <message>
        <source>No room has that code; you are in %1.</source>
        <extracomment>At login, the private room&apos;s code asked for is no room&apos;s; %1 is the room the player is in instead.</extracomment>
        <translation>Inget rum har den koden; du är i %1.</translation>
    </message>
    <message>
        <source>There is no room %1; you are in %2.</source>
        <extracomment>At login: %1 is the room&apos;s name asked for, %2 the room the player is in instead.</extracomment>
        <translation>Det finns inget rum %1; du är i %2.</translation>
    </message>
    <message>
        <source>%1 is full; you are in %2.</source>
        <extracomment>At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.</extracomment>
        <translation>%1 är fullt; du är i %2.</translation>
    </message>
    <message>
        <source>/rooms lists the rooms; /who says where you are.</source>
        <extracomment>The answer to /help. The commands /rooms and /who are typed as they are.</extracomment>
        <translation>/rooms listar rummen; /who säger var du är.</translation>
    </message>
    <message>
        <source>/join NAME or /join CODE takes you into a room.</source>
        <extracomment>The answer to /help. /join is typed as it is; NAME and CODE stand for a room&apos;s name and a private room&apos;s code.</extracomment>
        <translation>/join NAMN eller /join KOD tar dig in i ett rum.</translation>
    </message>
    <message>
        <source>/new opens a private room and gives its link.</source>
        <extracomment>The answer to /help. /new is typed as it is.</extracomment>
        <translation>/new öppnar ett privat rum och ger dess länk.</translation>
    </message>
    <message>
        <source>Your private room&apos;s code is %1. Its link:</source>
        <extracomment>The answer to /new, followed by a line with the room&apos;s link: %1 is the private room&apos;s code.</extracomment>
        <translation>Koden till ditt privata rum är %1. Dess länk:</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats visar dina poäng, din placering och dina rekord; /stats NAME en annan spelares.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch gör dig till åskådare, som pratar men aldrig gissar; /play låter dig spela igen.</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>Statistiken kan inte läsas just nu; försök igen om en stund.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 har inga poäng än.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 i det här rummet: poäng %2, placering %3, vunna rundor %4, bästa svit %5, snabbaste lösning %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 har inga poäng i det här rummet än.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 i alla rum: poäng %2, placering %3, vunna rundor %4, bästa svit %5, snabbaste lösning %6.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Du tittar på: dina rader är prat, aldrig gissningar, och du får inga poäng; /play för att spela igen.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Du spelar: dina rader är gissningar igen.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Ingen hörde den raden: den skulle avslöja svaret. /play för att gissa.</translation>
    </message>
    <message>
        <source>/kick NAME votes to remove a player from the room.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/kick NAME röstar för att ta bort en spelare ur rummet.</translation>
    </message>
    <message>
        <source>Your vote to remove %1 is counted: %2 of %3.</source>
        <extracomment>To a player who voted with /kick: %1 is the player&apos;s name, %2 the votes so far, %3 the votes needed.</extracomment>
        <translation>Din röst för att ta bort %1 är räknad: %2 av %3.</translation>
    </message>
    <message>
        <source>%1 was voted out of the room.</source>
        <extracomment>To the room: %1 is the player&apos;s name.</extracomment>
        <translation>%1 röstades ut ur rummet.</translation>
    </message>
    <message>
        <source>The other players voted you out of the room.</source>
        <extracomment>To the player whom the others voted out with /kick.</extracomment>
        <translation>De andra spelarna röstade ut dig ur rummet.</translation>
    </message>
    <message>
        <source>A vote to remove a player needs more than two people in the room.</source>
        <extracomment>The answer to /kick in a room of two people or fewer.</extracomment>
        <translation>En omröstning om att ta bort en spelare kräver fler än två personer i rummet.</translation>
    </message>
    <message>
        <source>Nobody named %1 is in this room.</source>
        <extracomment>The answer to /kick: %1 is the name as typed.</extracomment>
        <translation>Ingen som heter %1 finns i det här rummet.</translation>
    </message>
    <message>
        <source>%1 cannot be voted out.</source>
        <extracomment>The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.</extracomment>
        <translation>%1 kan inte röstas ut.</translation>
    </message>
    <message>
        <source>Please wait a little before your next vote.</source>
        <extracomment>The answer to /kick typed again within a few seconds.</extracomment>
        <translation>Vänta lite innan din nästa röst.</translation>
    </message>
    <message>
        <source>You were voted out of %1 and cannot come back yet.</source>
        <extracomment>The answer to /join: %1 is the room&apos;s name.</extracomment>
        <translation>Du röstades ut ur %1 och kan inte komma tillbaka än.</translation>
    </message>
</context>
</TS>
