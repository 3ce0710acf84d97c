<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CLIMSGBX</name>
    <message>
        <source>&amp;No</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button of the message box; Esc presses it</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChatLog</name>
    <message>
        <source>Talk and game news, newest last. Newest line: %1</source>
        <extracomment>Read out by a screen reader whenever a line comes: %1 is that line.</extracomment>
        <translation>Rozmowa i komunikaty gry, najnowsze na końcu. Najnowszy wiersz: %1</translation>
    </message>
    <message>
        <source>Chat log</source>
        <extracomment>Read out by a screen reader for the list of what the players said and the game told.</extracomment>
        <translation>Dziennik czatu</translation>
    </message>
    <message>
        <source>Talk and game news, newest last.</source>
        <translation>Rozmowa i komunikaty gry, najnowsze na końcu.</translation>
    </message>
</context>
<context>
    <name>MessageIcons</name>
    <message>
        <source>Stop</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a stop sign.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a question mark.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an exclamation mark.</extracomment>
        <translation>Wykrzyknik</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an information sign.</extracomment>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction of the writing: RTL in a language written from right to left, LTR in every other. It turns the windows&apos; layout to match.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ZORABT</name>
    <message>
        <source>Quellmark, Inc. Presents...</source>
        <extracomment>The maker&apos;s line above the game&apos;s name; Quellmark, Inc. is the maker&apos;s name</extracomment>
        <translation>Quellmark, Inc. zaprasza…</translation>
    </message>
</context>
<context>
    <name>ZORADW</name>
    <message>
        <source>Sysop Add Word Function</source>
        <extracomment>The title of the window in which a sysop adds a word to the host&apos;s dictionary</extracomment>
        <translation>Funkcja sysopa: dodaj słowo</translation>
    </message>
    <message>
        <source>Please enter a word. Please note that the word must be between 4 and 15 characters.</source>
        <extracomment>Above the box for the word; it must fit two lines</extracomment>
        <translation>Wpisz słowo. Pamiętaj, że słowo musi mieć od 4 do 15 znaków.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the word to the host</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ZORHSC</name>
    <message>
        <source>Zorbix Frenzy High Scores</source>
        <extracomment>The title of the window with the table of the best players</extracomment>
        <translation>Zorbix Frenzy – Najlepsze wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZORMAIN</name>
    <message>
        <source>Current Answer</source>
        <extracomment>The caption of the answer row, left of the answer&apos;s text field, in the little room there</extracomment>
        <translation>Odpowiedź rundy</translation>
    </message>
    <message>
        <source>Waiting For Answer...</source>
        <extracomment>The answer&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Odpowiedź wkrótce...</translation>
    </message>
    <message>
        <source>Current Zorbix</source>
        <extracomment>The caption of the puzzle row, left of the puzzle&apos;s text field, in the little room there. A Zorbix is the game&apos;s scrambled word; keep the word</extracomment>
        <translation>Zorbix rundy</translation>
    </message>
    <message>
        <source>Waiting For Zorbix...</source>
        <extracomment>The puzzle&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Zorbix wkrótce...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Sysop</source>
        <extracomment>The menu of the host&apos;s operators (sysops)</extracomment>
        <translation>&amp;Sysop</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <extracomment>Shows the players in the game</extracomment>
        <translation>&amp;Gracze</translation>
    </message>
    <message>
        <source>H&amp;igh Score</source>
        <extracomment>Shows the table of the best players</extracomment>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Question Fonts</source>
        <extracomment>Chooses the font of the puzzle row</extracomment>
        <translation>Czcionka &amp;pytania</translation>
    </message>
    <message>
        <source>&amp;Answer Fonts</source>
        <extracomment>Chooses the font of the answer row</extracomment>
        <translation>Czcionka &amp;odpowiedzi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Add Word</source>
        <extracomment>Adds a word to the host&apos;s dictionary</extracomment>
        <translation>&amp;Dodaj słowo</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Opens the help on its contents</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <extracomment>Opens the help&apos;s index to look for a word</extracomment>
        <translation>Szukaj pomocy na temat...</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the about box with the maker and the game&apos;s name</extracomment>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>ZORUSR</name>
    <message>
        <source>Zorbix Frenzy Users</source>
        <extracomment>The title of the window that lists the players in the game</extracomment>
        <translation>Zorbix Frenzy – Gracze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Zorbix Frenzy Help</source>
        <translation>Pomoc programu Zorbix Frenzy</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <translation>Plik pomocy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Nie można odczytać pliku pomocy %1.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku pomocy %1: %2</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Wpisz szukane słowo</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>S&amp;zukaj:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Spis t&amp;reści</translation>
    </message>
</context>
<context>
    <name>zorbix::MainHandlers</name>
    <message>
        <source>The answer was %1</source>
        <extracomment>A line of the chat log after a round: %1 is the word, in capitals.</extracomment>
        <translation>Odpowiedź brzmiała: %1</translation>
    </message>
    <message>
        <source>Sorry, but no one got that Zorbix.</source>
        <extracomment>A line of the chat log: the round ended and nobody found the word. A Zorbix is the game&apos;s scrambled word.</extracomment>
        <translation>Niestety, nikt nie odgadł słowa Zorbix.</translation>
    </message>
    <message>
        <source>%1 got the Zorbix correct.</source>
        <extracomment>A line of the chat log: %1 is the name, in capitals, of the player who found the word.</extracomment>
        <translation>Słowo Zorbix odgadnięte przez: %1.</translation>
    </message>
    <message>
        <source>You got the answer correct!</source>
        <extracomment>A line of the chat log: the player&apos;s own line was the word of the round.</extracomment>
        <translation>Twoja odpowiedź jest poprawna!</translation>
    </message>
    <message>
        <source>--Message Sent--</source>
        <extracomment>A line of the chat log: the player&apos;s line went to the others as talk.</extracomment>
        <translation>--Wiadomość wysłana--</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAbt</name>
    <message>
        <source>About Zorbix Frenzy</source>
        <extracomment>Read out by a screen reader: the about box, which has no title of its own.</extracomment>
        <translation>O programie Zorbix Frenzy</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Read out by a screen reader for the frame around the program&apos;s icon.</extracomment>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>The letters of ZORBIX in six colours</source>
        <extracomment>Read out by a screen reader: what the program&apos;s icon shows.</extracomment>
        <translation>Litery słowa ZORBIX w sześciu kolorach</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAdw</name>
    <message>
        <source>Word to add</source>
        <extracomment>Read out by a screen reader for the box the sysop types the new word into.</extracomment>
        <translation>Słowo do dodania</translation>
    </message>
    <message>
        <source>Sorry, but the word MUST be between 4 and 15 characters long.</source>
        <extracomment>The message box after a word that is too short; the capitals stress the rule.</extracomment>
        <translation>Przykro mi, ale słowo MUSI mieć od 4 do 15 znaków.</translation>
    </message>
    <message>
        <source>Zorbix Add Word Error</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Zorbix – Błąd dodawania słowa</translation>
    </message>
    <message>
        <source>Word %1 has been added to the dictionary.</source>
        <extracomment>A line of the chat log: %1 is the word the sysop added, in capitals.</extracomment>
        <translation>Słowo %1 dodano do słownika.</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorHsc</name>
    <message>
        <source>High scores</source>
        <extracomment>Read out by a screen reader for the list of the best players and their scores.</extracomment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Each player&apos;s name, then the score</source>
        <translation>Nazwa każdego gracza, a potem wynik</translation>
    </message>
    <message>
        <source>High score graph</source>
        <extracomment>Read out by a screen reader for the bar chart of the scores.</extracomment>
        <translation>Wykres najlepszych wyników</translation>
    </message>
    <message>
        <source>One bar per score of the list, in its order</source>
        <translation>Jeden słupek na każdy wynik z listy, w tej samej kolejności</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorMain</name>
    <message>
        <source>The scrambled word of this round</source>
        <extracomment>Read out by a screen reader for the puzzle&apos;s text field.</extracomment>
        <translation>Pomieszane słowo tej rundy</translation>
    </message>
    <message>
        <source>The hint, then the answer of the round</source>
        <extracomment>Read out by a screen reader for the answer&apos;s text field.</extracomment>
        <translation>Podpowiedź, a potem odpowiedź rundy</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Read out by a screen reader: the panel that holds the chat log and the talk line.</extracomment>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Talk line</source>
        <extracomment>Read out by a screen reader: the one-line box the player types talk and guesses into.</extracomment>
        <translation>Wiersz rozmowy</translation>
    </message>
    <message>
        <source>Talk to the other players; a line that is the answer wins the round. Enter sends it, Page Up and Page Down scroll the chat log.</source>
        <translation>Rozmawiaj z innymi graczami; wiersz, który jest odpowiedzią, wygrywa rundę. Enter go wysyła, Page Up i Page Down przewijają dziennik czatu.</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>Read out by a screen reader for the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorUsr</name>
    <message>
        <source>Players in the game</source>
        <extracomment>Read out by a screen reader for the list of players.</extracomment>
        <translation>Gracze w grze</translation>
    </message>
    <message>
        <source>No one is currently in Quizmoot.</source>
        <extracomment>The only line of the list of players when nobody is in the game. Quizmoot is the name of the place where the game is played; keep it.</extracomment>
        <translation>Nikogo nie ma teraz w Quizmoot.</translation>
    </message>
</context>
</TS>
