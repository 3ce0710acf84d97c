<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 lo resolvió en %2 segundos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 ha resuelto %n ronda seguida.</numerusform>
            <numerusform>%1 ha resuelto %n rondas seguidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>La racha de %1 termina en %n ronda.</numerusform>
            <numerusform>La racha de %1 termina en %n rondas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Consigues %n punto.</numerusform>
            <numerusform>Consigues %n puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Consigues %n punto (la mitad de %1: se mostró una pista).</numerusform>
            <numerusform>Consigues %n puntos (la mitad de %1: se mostró una pista).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>No se pudieron guardar tus puntos.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Demasiado tarde: %1 lo consiguió antes.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>¡%1 está cerca!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 ha entrado en la partida.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 ha salido de la partida.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>La partida está en pausa: di algo para empezar la siguiente ronda.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Más despacio: se están descartando líneas.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Más despacio: el host está demasiado ocupado para pasar tu línea.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Esa línea es demasiado larga: %n carácter como máximo.</numerusform>
            <numerusform>Esa línea es demasiado larga: %n caracteres como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Solo un sysop puede añadir palabras.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>ya está en el diccionario</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>no se pudo guardar</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>La palabra no se añadió: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 no se añadió: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>solo las letras de la a a la z forman una palabra</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>solo las letras del alfabeto (%1) forman una palabra</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>una palabra tiene al menos %n letra</numerusform>
            <numerusform>una palabra tiene al menos %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>una palabra tiene como mucho %n letra</numerusform>
            <numerusform>una palabra tiene como mucho %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <extracomment>The answer&apos;s panel before the first hint: how many letters the word has. It fits the panel in its large font.</extracomment>
        <translation>
            <numerusform>%n letra</numerusform>
            <numerusform>%n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 seconds later</source>
        <extracomment>One of the players whose answer came within the solve window after the first: %1 is the name, %2 how much later, with a tenth: &quot;0.2&quot;.</extracomment>
        <translation>%1 %2 segundos después</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 lo resolvió en %2 segundos, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Ganas %n punto como %1 a tiempo (el primero ganó %2).</numerusform>
            <numerusform>Ganas %n puntos como %1 a tiempo (el primero ganó %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Ganas %n punto como %1 a tiempo (el primero ganó %2).</numerusform>
            <numerusform>Ganas %n puntos como %1 a tiempo (el primero ganó %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A rank: 1st, 21st, 31st... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A rank: 2nd, 22nd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A rank: 3rd, 23rd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A rank: 4th, 11th, 12th, 13th... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>Ahora mismo no se pueden leer las estadísticas; inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 aún no tiene puntos.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 en esta sala: puntos %2, puesto %3, rondas ganadas %4, mejor racha %5, solución más rápida %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 aún no tiene puntos en esta sala.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 en todas las salas: puntos %2, puesto %3, rondas ganadas %4, mejor racha %5, solución más rápida %6.</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats te dice tus puntos, tu puesto y tus mejores marcas; /stats NAME los de otro jugador.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Estás mirando: tus líneas son charla, nunca intentos, y no sumas puntos; /play para volver a jugar.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Estás jugando: tus líneas vuelven a ser intentos.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Nadie ha oído esa línea: revelaría la respuesta. /play para adivinar.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch te hace espectador, que charla pero nunca adivina; /play te devuelve al juego.</translation>
    </message>
</context>
</TS>
