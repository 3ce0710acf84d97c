<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>notices</name>
    <message>
        <source>%1 solved it in %2 seconds.</source>
        <extracomment>%1 is the solver&apos;s name, %2 the time with a tenth: &quot;12.3&quot;. The name is never translated.</extracomment>
        <translation>%1 resolveu em %2 segundos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has solved %n in a row.</source>
        <extracomment>A streak: %1 (a name) has solved the last %n rounds, one after the other.</extracomment>
        <translation>
            <numerusform>%1 resolveu %n rodada seguida.</numerusform>
            <numerusform>%1 resolveu %n rodadas seguidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s streak ends at %n in a row.</source>
        <extracomment>Someone else solved the round, or nobody did: the streak of %1 (a name) is over.</extracomment>
        <translation>
            <numerusform>A sequência de %1 termina em %n rodada.</numerusform>
            <numerusform>A sequência de %1 termina em %n rodadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points.</source>
        <extracomment>Told to the solver alone.</extracomment>
        <translation>
            <numerusform>Você marca %n ponto.</numerusform>
            <numerusform>Você marca %n pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points (half of %1: a hint was shown).</source>
        <extracomment>Told to the solver alone: the points are halved because the answer&apos;s letters were being shown; %1 is the full points.</extracomment>
        <translation>
            <numerusform>Você marca %n ponto (metade de %1: uma dica foi mostrada).</numerusform>
            <numerusform>Você marca %n pontos (metade de %1: uma dica foi mostrada).</numerusform>
        </translation>
    </message>
    <message>
        <source>Your points could not be saved.</source>
        <translation>Não foi possível salvar seus pontos.</translation>
    </message>
    <message>
        <source>Too late: %1 got it first.</source>
        <extracomment>The player typed the answer after %1 (a name) had solved the round.</extracomment>
        <translation>Tarde demais: %1 acertou antes.</translation>
    </message>
    <message>
        <source>%1 is close!</source>
        <extracomment>%1 is the player&apos;s guess in capitals: nearly the answer.</extracomment>
        <translation>%1 está perto!</translation>
    </message>
    <message>
        <source>%1 has entered the game.</source>
        <translation>%1 entrou no jogo.</translation>
    </message>
    <message>
        <source>%1 has left the game.</source>
        <translation>%1 saiu do jogo.</translation>
    </message>
    <message>
        <source>The game is paused: say something to start the next round.</source>
        <extracomment>Nobody has talked for a few rounds, so no round is dealt until someone does.</extracomment>
        <translation>O jogo está pausado: diga algo para começar a próxima rodada.</translation>
    </message>
    <message>
        <source>Slow down: lines are being dropped.</source>
        <extracomment>The player sent too many lines too fast.</extracomment>
        <translation>Mais devagar: linhas estão sendo descartadas.</translation>
    </message>
    <message>
        <source>Slow down: the host is too busy to pass your line on.</source>
        <translation>Mais devagar: o host está ocupado demais para repassar sua linha.</translation>
    </message>
    <message numerus="yes">
        <source>That line is too long: %n characters at most.</source>
        <translation>
            <numerusform>Essa linha é longa demais: no máximo %n caractere.</numerusform>
            <numerusform>Essa linha é longa demais: no máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a sysop can add words.</source>
        <translation>Só um sysop pode adicionar palavras.</translation>
    </message>
    <message>
        <source>it is in the dictionary already</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>já está no dicionário</translation>
    </message>
    <message>
        <source>it could not be saved</source>
        <extracomment>Why a word was not added.</extracomment>
        <translation>não foi possível salvá-la</translation>
    </message>
    <message>
        <source>The word was not added: %1.</source>
        <extracomment>%1 is why the word was not added, a clause such as &quot;it is in the dictionary already&quot;.</extracomment>
        <translation>A palavra não foi adicionada: %1.</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <extracomment>%1 is the word in capitals, %2 why it was not added, a clause.</extracomment>
        <translation>%1 não foi adicionada: %2.</translation>
    </message>
    <message>
        <source>only the letters a to z make a word</source>
        <translation>só as letras de a a z formam uma palavra</translation>
    </message>
    <message>
        <source>only the letters of the %1 alphabet make a word</source>
        <extracomment>%1 is the name of the game&apos;s language, in English; in a translation, in that language itself (&quot;Deutsch&quot;, &quot;français&quot;).</extracomment>
        <translation>só as letras do alfabeto (%1) formam uma palavra</translation>
    </message>
    <message numerus="yes">
        <source>a word has at least %n letters</source>
        <translation>
            <numerusform>uma palavra tem pelo menos %n letra</numerusform>
            <numerusform>uma palavra tem pelo menos %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a word has at most %n letters</source>
        <translation>
            <numerusform>uma palavra tem no máximo %n letra</numerusform>
            <numerusform>uma palavra tem no máximo %n letras</numerusform>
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
        <translation>%1 %2 segundos depois</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players who solved the round in time: &quot;BOB 0.1 seconds later and CAROL 0.2 seconds later&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 solved it in %2 seconds, %3.</source>
        <extracomment>%1 is the first solver&apos;s name, %2 the time, %3 the list of those who solved it in time after them.</extracomment>
        <translation>%1 resolveu em %2 segundos, %3.</translation>
    </message>
    <message numerus="yes">
        <source>You score %n point as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Você marca %n ponto como %1 a tempo (o primeiro marcou %2).</numerusform>
            <numerusform>Você marca %n pontos como %1 a tempo (o primeiro marcou %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You score %n points as the %1 in time (the first scored %2).</source>
        <extracomment>Told to a player whose answer came within the solve window after the first: %1 is the rank (&quot;2nd&quot;), %2 the points of the first solver.</extracomment>
        <translation>
            <numerusform>Você marca %n ponto como %1 a tempo (o primeiro marcou %2).</numerusform>
            <numerusform>Você marca %n pontos como %1 a tempo (o primeiro marcou %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A rank: 1st, 21st, 31st... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A rank: 2nd, 22nd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A rank: 3rd, 23rd... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A rank: 4th, 11th, 12th, 13th... Translate to the language&apos;s way of writing a rank.</extracomment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <extracomment>The host&apos;s marker before each of its answers in the talk line; %1 is the answer. A player&apos;s line reads &quot;NAME: text&quot;, the name in capitals and without a blank: the marker must never read like one. Keep &quot;Host: &quot; unless its translation surely cannot.</extracomment>
        <translation>Host: %1</translation>
    </message>
    <message>
        <source>//text says a line that begins with /.</source>
        <extracomment>The answer to /help: a line that starts with two slashes is said with one, not taken as a command.</extracomment>
        <translation>//texto diz uma linha que começa com /.</translation>
    </message>
    <message>
        <source>%1 is no command; /help lists them.</source>
        <extracomment>%1 is the command as the player typed it, &quot;/planet&quot;; /help is typed as it is.</extracomment>
        <translation>%1 não é um comando; /help lista todos.</translation>
    </message>
    <message>
        <source>This game runs on your computer alone: rooms are for a game on a network host.</source>
        <extracomment>The answer to a room command in a game run on the player&apos;s own computer.</extracomment>
        <translation>Este jogo roda só no seu computador: salas são para um jogo em um host de rede.</translation>
    </message>
    <message>
        <source>Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands.</source>
        <extracomment>Said on entering a room and for /who: %1 is the room&apos;s name, %2 the host&apos;s name, %3 the player&apos;s name in capitals. /help is typed as it is.</extracomment>
        <translation>Bem-vindo a %1 em %2, %3. Digite uma palavra com todas as letras para vencer; /help para os comandos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 de %n jogador, pública</numerusform>
            <numerusform>%1 (%2): %3 de %n jogadores, pública</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %3 the players in it, %n how many it takes.</extracomment>
        <translation>
            <numerusform>%1 (%2): %3 de %n jogador, privada</numerusform>
            <numerusform>%1 (%2): %3 de %n jogadores, privada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, public</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n jogador, pública</numerusform>
            <numerusform>%1 (%2): %n jogadores, pública</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n players, private</source>
        <extracomment>A line of /rooms: %1 is the room&apos;s name, %2 its language&apos;s code (&quot;en&quot;), %n the players in it.</extracomment>
        <translation>
            <numerusform>%1 (%2): %n jogador, privada</numerusform>
            <numerusform>%1 (%2): %n jogadores, privada</numerusform>
        </translation>
    </message>
    <message>
        <source>The room %1 is closed; you are in %2 now.</source>
        <extracomment>The host&apos;s operator closed the room %1 the player was in; %2 is the room the player is in now.</extracomment>
        <translation>A sala %1 foi fechada; agora você está em %2.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in a minute.</source>
        <extracomment>The player&apos;s address tried too many private rooms&apos; codes that were not there.</extracomment>
        <translation>Códigos errados demais: tente de novo em um minuto.</translation>
    </message>
    <message>
        <source>No room has that code.</source>
        <translation>Nenhuma sala tem esse código.</translation>
    </message>
    <message>
        <source>There is no room %1; /rooms lists them.</source>
        <extracomment>%1 is the room&apos;s name as the player typed it; /rooms is typed as it is.</extracomment>
        <translation>Não há sala %1; /rooms lista todas.</translation>
    </message>
    <message>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the room&apos;s name.</extracomment>
        <translation>Você já está em %1.</translation>
    </message>
    <message>
        <source>%1 is full.</source>
        <extracomment>%1 is the room&apos;s name: it has all the players it takes.</extracomment>
        <translation>%1 está cheia.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n private rooms open already.</source>
        <extracomment>The player cannot open one more private room with /new.</extracomment>
        <translation>
            <numerusform>Você já tem %n sala privada aberta.</numerusform>
            <numerusform>Você já tem %n salas privadas abertas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host has no room for another room; try again later.</source>
        <extracomment>The host has all the rooms it may have, so /new cannot open one.</extracomment>
        <translation>O host não tem espaço para outra sala; tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>No room has that code; you are in %1.</source>
        <extracomment>At login, the private room&apos;s code asked for is no room&apos;s; %1 is the room the player is in instead.</extracomment>
        <translation>Nenhuma sala tem esse código; você está em %1.</translation>
    </message>
    <message>
        <source>There is no room %1; you are in %2.</source>
        <extracomment>At login: %1 is the room&apos;s name asked for, %2 the room the player is in instead.</extracomment>
        <translation>Não há sala %1; você está em %2.</translation>
    </message>
    <message>
        <source>%1 is full; you are in %2.</source>
        <extracomment>At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.</extracomment>
        <translation>%1 está cheia; você está em %2.</translation>
    </message>
    <message>
        <source>/rooms lists the rooms; /who says where you are.</source>
        <extracomment>The answer to /help. The commands /rooms and /who are typed as they are.</extracomment>
        <translation>/rooms lista as salas; /who diz onde você está.</translation>
    </message>
    <message>
        <source>/join NAME or /join CODE takes you into a room.</source>
        <extracomment>The answer to /help. /join is typed as it is; NAME and CODE stand for a room&apos;s name and a private room&apos;s code.</extracomment>
        <translation>/join NOME ou /join CÓDIGO leva você a uma sala.</translation>
    </message>
    <message>
        <source>/new opens a private room and gives its link.</source>
        <extracomment>The answer to /help. /new is typed as it is.</extracomment>
        <translation>/new abre uma sala privada e dá o link dela.</translation>
    </message>
    <message>
        <source>Your private room&apos;s code is %1. Its link:</source>
        <extracomment>The answer to /new, followed by a line with the room&apos;s link: %1 is the private room&apos;s code.</extracomment>
        <translation>O código da sua sala privada é %1. O link dela:</translation>
    </message>
    <message>
        <source>/stats tells your points, rank and bests; /stats NAME another player&apos;s.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/stats mostra seus pontos, sua posição e seus recordes; /stats NAME os de outro jogador.</translation>
    </message>
    <message>
        <source>/watch makes you a spectator, who talks but never guesses; /play plays again.</source>
        <extracomment>A line of /help: the commands&apos; names stay as they are.</extracomment>
        <translation>/watch torna você espectador, que conversa mas nunca dá palpites; /play volta ao jogo.</translation>
    </message>
    <message>
        <source>The statistics cannot be read just now; try again shortly.</source>
        <translation>As estatísticas não podem ser lidas agora; tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>%1 has no points yet.</source>
        <extracomment>%1 is a player&apos;s name, asked about with /stats.</extracomment>
        <translation>%1 ainda não tem pontos.</translation>
    </message>
    <message>
        <source>%1 in this room: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>A player&apos;s record in the room they are in. %1 is the name, %2 the points, %3 the place in the room&apos;s high scores (1 for the most points), %4 the rounds won, %5 the most won in a row, %6 the fastest solve in seconds with a tenth (&quot;3.2 s&quot;), or a dash when unknown.</extracomment>
        <translation>%1 nesta sala: pontos %2, posição %3, rodadas vencidas %4, melhor sequência %5, solução mais rápida %6.</translation>
    </message>
    <message>
        <source>%1 has no points in this room yet.</source>
        <extracomment>%1 is a player&apos;s name, who has points in other rooms only.</extracomment>
        <translation>%1 ainda não tem pontos nesta sala.</translation>
    </message>
    <message>
        <source>%1 in all rooms: points %2, rank %3, rounds won %4, best streak %5, fastest solve %6.</source>
        <extracomment>The same record over every room of the game&apos;s language, added up: %3 is the place among them all.</extracomment>
        <translation>%1 em todas as salas: pontos %2, posição %3, rodadas vencidas %4, melhor sequência %5, solução mais rápida %6.</translation>
    </message>
    <message>
        <source>You are watching: your lines are talk, never guesses, and you do not score; /play to play again.</source>
        <extracomment>Said on /watch. /play is a command and stays as it is.</extracomment>
        <translation>Você está assistindo: suas linhas são conversa, nunca palpites, e você não pontua; /play para voltar a jogar.</translation>
    </message>
    <message>
        <source>You are playing: your lines are guesses again.</source>
        <extracomment>Said on /play.</extracomment>
        <translation>Você está jogando: suas linhas voltam a ser palpites.</translation>
    </message>
    <message>
        <source>Nobody heard that line: it would give the answer away. /play to guess.</source>
        <extracomment>To a spectator who typed the round&apos;s answer: the line goes to nobody.</extracomment>
        <translation>Ninguém ouviu essa linha: ela entregaria a resposta. /play para dar palpites.</translation>
    </message>
    <message>
        <source>/kick NAME votes to remove a player from the room.</source>
        <extracomment>A line of /help: the command&apos;s name and NAME stay as they are.</extracomment>
        <translation>/kick NAME vota para tirar um jogador da sala.</translation>
    </message>
    <message>
        <source>Your vote to remove %1 is counted: %2 of %3.</source>
        <extracomment>To a player who voted with /kick: %1 is the player&apos;s name, %2 the votes so far, %3 the votes needed.</extracomment>
        <translation>Seu voto para tirar %1 foi contado: %2 de %3.</translation>
    </message>
    <message>
        <source>%1 was voted out of the room.</source>
        <extracomment>To the room: %1 is the player&apos;s name.</extracomment>
        <translation>%1 foi tirado da sala por votação.</translation>
    </message>
    <message>
        <source>The other players voted you out of the room.</source>
        <extracomment>To the player whom the others voted out with /kick.</extracomment>
        <translation>Os outros jogadores tiraram você da sala por votação.</translation>
    </message>
    <message>
        <source>A vote to remove a player needs more than two people in the room.</source>
        <extracomment>The answer to /kick in a room of two people or fewer.</extracomment>
        <translation>Uma votação para tirar um jogador precisa de mais de duas pessoas na sala.</translation>
    </message>
    <message>
        <source>Nobody named %1 is in this room.</source>
        <extracomment>The answer to /kick: %1 is the name as typed.</extracomment>
        <translation>Ninguém chamado %1 está nesta sala.</translation>
    </message>
    <message>
        <source>%1 cannot be voted out.</source>
        <extracomment>The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.</extracomment>
        <translation>%1 não pode ser tirado por votação.</translation>
    </message>
    <message>
        <source>Please wait a little before your next vote.</source>
        <extracomment>The answer to /kick typed again within a few seconds.</extracomment>
        <translation>Espere um pouco antes do seu próximo voto.</translation>
    </message>
    <message>
        <source>You were voted out of %1 and cannot come back yet.</source>
        <extracomment>The answer to /join: %1 is the room&apos;s name.</extracomment>
        <translation>Você foi tirado de %1 por votação e ainda não pode voltar.</translation>
    </message>
</context>
</TS>
