<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 hat es in %2 Sekunden gelöst.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 hat %n Runde in Folge gelöst.</numerusform>
            <numerusform>%1 hat %n Runden in Folge gelöst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>Die Serie von %1 endet bei %n Runde.</numerusform>
            <numerusform>Die Serie von %1 endet bei %n Runden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Du bekommst %n Punkt.</numerusform>
            <numerusform>Du bekommst %n Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Du bekommst %n Punkt (die Hälfte von %1: ein Hinweis wurde gezeigt).</numerusform>
            <numerusform>Du bekommst %n Punkte (die Hälfte von %1: ein Hinweis wurde gezeigt).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Deine Punkte konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Zu spät: %1 war schneller.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 ist nah dran!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 ist dem Spiel beigetreten.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>Das Spiel ist angehalten: Schreib etwas, um die nächste Runde zu starten.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Langsamer: Zeilen werden verworfen.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Langsamer: Der Host ist zu beschäftigt, um deine Zeile weiterzugeben.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Diese Zeile ist zu lang: höchstens %n Zeichen.</numerusform>
            <numerusform>Diese Zeile ist zu lang: höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Nur ein Sysop kann Wörter hinzufügen.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>es steht schon im Wörterbuch</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>es konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>Das Wort wurde nicht hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 wurde nicht hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>nur die Buchstaben a bis z bilden ein Wort</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>nur die Buchstaben des Alphabets (%1) bilden ein Wort</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>ein Wort hat mindestens %n Buchstaben</numerusform>
            <numerusform>ein Wort hat mindestens %n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>ein Wort hat höchstens %n Buchstaben</numerusform>
            <numerusform>ein Wort hat höchstens %n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n Buchstabe</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 Sekunden später</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 hat es in %2 Sekunden gelöst, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Du bekommst %n Punkt als %1 noch rechtzeitig (der Erste bekam %2).</numerusform>
            <numerusform>Du bekommst %n Punkte als %1 noch rechtzeitig (der Erste bekam %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Du bekommst %n Punkt als %1 noch rechtzeitig (der Erste bekam %2).</numerusform>
            <numerusform>Du bekommst %n Punkte als %1 noch rechtzeitig (der Erste bekam %2).</numerusform>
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
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>Die Statistik lässt sich gerade nicht lesen; versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 hat noch keine Punkte.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 in diesem Raum: Punkte %2, Rang %3, gewonnene Runden %4, beste Serie %5, schnellste Lösung %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 hat in diesem Raum noch keine Punkte.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 in allen Räumen: Punkte %2, Rang %3, gewonnene Runden %4, beste Serie %5, schnellste Lösung %6.</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats nennt deine Punkte, deinen Rang und deine Bestwerte; /stats NAME die eines anderen Spielers.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Du schaust zu: deine Zeilen sind Plauderei, nie ein Rateversuch, und du punktest nicht; mit /play spielst du wieder mit.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Du spielst: deine Zeilen sind wieder Rateversuche.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Niemand hat diese Zeile gehört: sie würde die Lösung verraten. Mit /play rätst du mit.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch macht dich zum Zuschauer, der plaudert, aber nie rät; /play lässt dich wieder mitspielen.</translation>
    </message>
</context>
</TS>
