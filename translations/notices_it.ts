<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 l&apos;ha risolto in %2 secondi.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 ha risolto %n round di fila.</numerusform>
            <numerusform>%1 ha risolto %n round di fila.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>La serie di %1 finisce a %n round.</numerusform>
            <numerusform>La serie di %1 finisce a %n round.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Ottieni %n punto.</numerusform>
            <numerusform>Ottieni %n punti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Ottieni %n punto (metà di %1: è stato mostrato un indizio).</numerusform>
            <numerusform>Ottieni %n punti (metà di %1: è stato mostrato un indizio).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Non è stato possibile salvare i tuoi punti.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Troppo tardi: %1 ci è arrivato prima.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 è vicino!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 si unisce alla partita.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 lascia la partita.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>La partita è in pausa: scrivi qualcosa per iniziare il prossimo round.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Rallenta: alcune righe vengono scartate.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Rallenta: l&apos;host è troppo occupato per inoltrare la tua riga.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Quella riga è troppo lunga: al massimo %n carattere.</numerusform>
            <numerusform>Quella riga è troppo lunga: al massimo %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Solo un sysop può aggiungere parole.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>è già nel dizionario</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>non è stato possibile salvarla</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>La parola non è stata aggiunta: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 non è stata aggiunta: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>solo le lettere dalla a alla z formano una parola</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>solo le lettere dell&apos;alfabeto (%1) formano una parola</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>una parola ha almeno %n lettera</numerusform>
            <numerusform>una parola ha almeno %n lettere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>una parola ha al massimo %n lettera</numerusform>
            <numerusform>una parola ha al massimo %n lettere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n lettera</numerusform>
            <numerusform>%n lettere</numerusform>
        </translation>
    </message>
</context>
</TS>
