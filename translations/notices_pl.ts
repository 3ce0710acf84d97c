<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1: rozwiązane w %2 sekundy.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1: %n rozwiązana runda z rzędu.</numerusform>
            <numerusform>%1: %n rozwiązane rundy z rzędu.</numerusform>
            <numerusform>%1: %n rozwiązanych rund z rzędu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>Seria %1 kończy się na %n rundzie.</numerusform>
            <numerusform>Seria %1 kończy się na %n rundach.</numerusform>
            <numerusform>Seria %1 kończy się na %n rundach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Zdobywasz %n punkt.</numerusform>
            <numerusform>Zdobywasz %n punkty.</numerusform>
            <numerusform>Zdobywasz %n punktów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Zdobywasz %n punkt (połowę z %1: pokazano podpowiedź).</numerusform>
            <numerusform>Zdobywasz %n punkty (połowę z %1: pokazano podpowiedź).</numerusform>
            <numerusform>Zdobywasz %n punktów (połowę z %1: pokazano podpowiedź).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Nie udało się zapisać twoich punktów.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Za późno: pierwszy rozwiązał gracz %1.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 – blisko!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 dołącza do gry.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 opuszcza grę.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>Gra jest wstrzymana: napisz coś, aby zacząć następną rundę.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Zwolnij: wiersze są odrzucane.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Zwolnij: host jest zbyt zajęty, by przekazać twój wiersz.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Ten wiersz jest za długi: najwyżej %n znak.</numerusform>
            <numerusform>Ten wiersz jest za długi: najwyżej %n znaki.</numerusform>
            <numerusform>Ten wiersz jest za długi: najwyżej %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Tylko sysop może dodawać słowa.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>jest już w słowniku</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>nie udało się go zapisać</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>Słowo nie zostało dodane: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>Nie dodano %1: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>tylko litery od a do z tworzą słowo</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>tylko litery alfabetu (%1) tworzą słowo</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>słowo ma co najmniej %n literę</numerusform>
            <numerusform>słowo ma co najmniej %n litery</numerusform>
            <numerusform>słowo ma co najmniej %n liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>słowo ma najwyżej %n literę</numerusform>
            <numerusform>słowo ma najwyżej %n litery</numerusform>
            <numerusform>słowo ma najwyżej %n liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n litera</numerusform>
            <numerusform>%n litery</numerusform>
            <numerusform>%n liter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 s później</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1: rozwiązane w %2 sekundy, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Zdobywasz %n punkt jako %1 w czasie (pierwszy zdobył %2).</numerusform>
            <numerusform>Zdobywasz %n punkty jako %1 w czasie (pierwszy zdobył %2).</numerusform>
            <numerusform>Zdobywasz %n punktów jako %1 w czasie (pierwszy zdobył %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Zdobywasz %n punkt jako %1 w czasie (pierwszy zdobył %2).</numerusform>
            <numerusform>Zdobywasz %n punkty jako %1 w czasie (pierwszy zdobył %2).</numerusform>
            <numerusform>Zdobywasz %n punktów jako %1 w czasie (pierwszy zdobył %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A rank: 1st, 21st, 31st... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A rank: 2nd, 22nd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A rank: 3rd, 23rd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A rank: 4th, 11th, 12th, 13th... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <extracomment>The host&apos;s marker before each of its answers in the talk line; %1 is the answer. A player&apos;s line reads &quot;NAME: text&quot;, the name in capitals and without a blank: the marker must never read like one. Keep &quot;Host: &quot; unless its translation surely cannot.</extracomment>
        <translation>Host: %1</translation>
    </message>
    <message>
        <source>//text says a line that begins with /.</source>
        <extracomment>The answer to /help: a line that starts with two slashes is said with one, not taken as a command.</extracomment>
        <translation>//tekst wysyła wiersz zaczynający się od /.</translation>
    </message>
    <message>
        <source>%1 is no command; /help lists them.</source>
        <extracomment>%1 is the command as the player typed it, &quot;/planet&quot;; /help is typed as it is.</extracomment>
        <translation>%1 nie jest poleceniem; /help wyświetla listę poleceń.</translation>
    </message>
    <message>
        <source>This game runs on your computer alone: rooms are for a game on a network host.</source>
        <extracomment>The answer to a room command in a game run on the player&apos;s own computer.</extracomment>
        <translation>Ta gra działa tylko na twoim komputerze: pokoje są dla gry na hoście sieciowym.</translation>
    </message>
    <message>
        <source>Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands.</source>
        <extracomment>Said on entering a room and for /who: %1 is the room&apos;s name, %2 the host&apos;s name, %3 the player&apos;s name in capitals. /help is typed as it is.</extracomment>
        <translation>Witaj w %1 na %2, %3. Wpisz słowo ze wszystkich liter, aby wygrać; /help wyświetla polecenia.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 z %n gracza, publiczny</numerusform>
            <numerusform>%1 (%2): %3 z %n graczy, publiczny</numerusform>
            <numerusform>%1 (%2): %3 z %n graczy, publiczny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 z %n gracza, prywatny</numerusform>
            <numerusform>%1 (%2): %3 z %n graczy, prywatny</numerusform>
            <numerusform>%1 (%2): %3 z %n graczy, prywatny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n gracz, publiczny</numerusform>
            <numerusform>%1 (%2): %n gracze, publiczny</numerusform>
            <numerusform>%1 (%2): %n graczy, publiczny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n gracz, prywatny</numerusform>
            <numerusform>%1 (%2): %n gracze, prywatny</numerusform>
            <numerusform>%1 (%2): %n graczy, prywatny</numerusform>
        </translation>
    </message>
    <message>
        <source>The room %1 is closed; you are in %2 now.</source>
        <extracomment>The host&apos;s operator closed the room %1 the player was in; %2 is the room the player is in now.</extracomment>
        <translation>Pokój %1 jest zamknięty; jesteś teraz w %2.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in a minute.</source>
        <extracomment>The player&apos;s address tried too many private rooms&apos; codes that were not there.</extracomment>
        <translation>Zbyt wiele błędnych kodów: spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <source>No room has that code.</source>
        <translation>Żaden pokój nie ma tego kodu.</translation>
    </message>
    <message>
        <source>There is no room %1; /rooms lists them.</source>
        <extracomment>%1 is the room&apos;s name as the player typed it; /rooms is typed as it is.</extracomment>
        <translation>Nie ma pokoju %1; /rooms wyświetla listę pokoi.</translation>
    </message>
    <message>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the room&apos;s name.</extracomment>
        <translation>Już jesteś w %1.</translation>
    </message>
    <message>
        <source>%1 is full.</source>
        <extracomment>%1 is the room&apos;s name: it has all the players it takes.</extracomment>
        <translation>%1 jest pełny.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n private rooms open already.</source>
        <extracomment>The player cannot open one more private room with /new.</extracomment>
        <translation>
            <numerusform>Masz już otwarty %n prywatny pokój.</numerusform>
            <numerusform>Masz już otwarte %n prywatne pokoje.</numerusform>
            <numerusform>Masz już otwartych %n prywatnych pokoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host has no room for another room; try again later.</source>
        <extracomment>The host has all the rooms it may have, so /new cannot open one.</extracomment>
        <translation>Host nie ma miejsca na kolejny pokój; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No room has that code; you are in %1.</source>
        <extracomment>At login, the private room&apos;s code asked for is no room&apos;s; %1 is the room the player is in instead.</extracomment>
        <translation>Żaden pokój nie ma tego kodu; jesteś w %1.</translation>
    </message>
    <message>
        <source>There is no room %1; you are in %2.</source>
        <extracomment>At login: %1 is the room&apos;s name asked for, %2 the room the player is in instead.</extracomment>
        <translation>Nie ma pokoju %1; jesteś w %2.</translation>
    </message>
    <message>
        <source>%1 is full; you are in %2.</source>
        <extracomment>At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.</extracomment>
        <translation>%1 jest pełny; jesteś w %2.</translation>
    </message>
    <message>
        <source>/rooms lists the rooms; /who says where you are.</source>
        <extracomment>The answer to /help. The commands /rooms and /who are typed as they are.</extracomment>
        <translation>/rooms wyświetla pokoje; /who mówi, gdzie jesteś.</translation>
    </message>
    <message>
        <source>/join NAME or /join CODE takes you into a room.</source>
        <extracomment>The answer to /help. /join is typed as it is; NAME and CODE stand for a room&apos;s name and a private room&apos;s code.</extracomment>
        <translation>/join NAZWA lub /join KOD przenosi cię do pokoju.</translation>
    </message>
    <message>
        <source>/new opens a private room and gives its link.</source>
        <extracomment>The answer to /help. /new is typed as it is.</extracomment>
        <translation>/new otwiera prywatny pokój i podaje jego link.</translation>
    </message>
    <message>
        <source>Your private room&apos;s code is %1. Its link:</source>
        <extracomment>The answer to /new, followed by a line with the room&apos;s link: %1 is the private room&apos;s code.</extracomment>
        <translation>Kod twojego prywatnego pokoju to %1. Jego link:</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats podaje twoje punkty, miejsce i rekordy; /stats NAME to samo dla innego gracza.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch robi z ciebie widza, który rozmawia, ale nie zgaduje; /play przywraca cię do gry.</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>Statystyk nie da się teraz odczytać; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 nie ma jeszcze punktów.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 w tym pokoju: punkty %2, miejsce %3, wygrane rundy %4, najlepsza seria %5, najszybsze rozwiązanie %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 nie ma jeszcze punktów w tym pokoju.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 we wszystkich pokojach: punkty %2, miejsce %3, wygrane rundy %4, najlepsza seria %5, najszybsze rozwiązanie %6.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Oglądasz: twoje wiadomości są rozmową, nigdy próbami, i nie zdobywasz punktów; /play, aby znowu grać.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Grasz: twoje wiadomości znowu są próbami.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Nikt nie usłyszał tej wiadomości: zdradziłaby odpowiedź. /play, aby zgadywać.</translation>
    </message>
    <message>
        <source>/kick NAME votes to remove a player from the room.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/kick NAME głosuje za usunięciem gracza z pokoju.</translation>
    </message>
    <message>
        <source>Your vote to remove %1 is counted: %2 of %3.</source>
        <extracomment>To a player who voted with /kick: %1 is the player&apos;s name, %2 the votes so far, %3 the votes needed.</extracomment>
        <translation>Twój głos za usunięciem %1 został policzony: %2 z %3.</translation>
    </message>
    <message>
        <source>%1 was voted out of the room.</source>
        <extracomment>To the room: %1 is the player&apos;s name.</extracomment>
        <translation>%1 został usunięty z pokoju w głosowaniu.</translation>
    </message>
    <message>
        <source>The other players voted you out of the room.</source>
        <extracomment>To the player whom the others voted out with /kick.</extracomment>
        <translation>Pozostali gracze usunęli cię z pokoju w głosowaniu.</translation>
    </message>
    <message>
        <source>A vote to remove a player needs more than two people in the room.</source>
        <extracomment>The answer to /kick in a room of two people or fewer.</extracomment>
        <translation>Głosowanie za usunięciem gracza wymaga więcej niż dwóch osób w pokoju.</translation>
    </message>
    <message>
        <source>Nobody named %1 is in this room.</source>
        <extracomment>The answer to /kick: %1 is the name as typed.</extracomment>
        <translation>Nikogo o nazwie %1 nie ma w tym pokoju.</translation>
    </message>
    <message>
        <source>%1 cannot be voted out.</source>
        <extracomment>The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.</extracomment>
        <translation>%1 nie może zostać usunięty w głosowaniu.</translation>
    </message>
    <message>
        <source>Please wait a little before your next vote.</source>
        <extracomment>The answer to /kick typed again within a few seconds.</extracomment>
        <translation>Poczekaj chwilę przed kolejnym głosem.</translation>
    </message>
    <message>
        <source>You were voted out of %1 and cannot come back yet.</source>
        <extracomment>The answer to /join: %1 is the room&apos;s name.</extracomment>
        <translation>Usunięto cię z %1 w głosowaniu i nie możesz jeszcze wrócić.</translation>
    </message>
</context>
</TS>
