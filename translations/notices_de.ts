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
</context>
</TS>
