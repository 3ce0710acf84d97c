<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CLIMSGBX</name>
    <message>
        <source>&amp;No</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Förbigå</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button of the message box; Esc presses it</extracomment>
        <translation>Avbryt</translation>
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
        <translation>Samtal och spelnyheter, nyaste sist. Nyaste raden: %1</translation>
    </message>
    <message>
        <source>Chat log</source>
        <extracomment>Read out by a screen reader for the list of what the players said and the game told.</extracomment>
        <translation>Chattlogg</translation>
    </message>
    <message>
        <source>Talk and game news, newest last.</source>
        <translation>Samtal och spelnyheter, nyaste sist.</translation>
    </message>
</context>
<context>
    <name>MessageIcons</name>
    <message>
        <source>Stop</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a stop sign.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a question mark.</extracomment>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an exclamation mark.</extracomment>
        <translation>Utropstecken</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an information sign.</extracomment>
        <translation>Information</translation>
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
        <translation>Quellmark, Inc. visar…</translation>
    </message>
</context>
<context>
    <name>ZORADW</name>
    <message>
        <source>Sysop Add Word Function</source>
        <extracomment>The title of the window in which a sysop adds a word to the host&apos;s dictionary</extracomment>
        <translation>Sysopfunktion: lägg till ord</translation>
    </message>
    <message>
        <source>Please enter a word. Please note that the word must be between 4 and 15 characters.</source>
        <extracomment>Above the box for the word; it must fit two lines</extracomment>
        <translation>Skriv ett ord. Observera att ordet måste ha mellan 4 och 15 tecken.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the word to the host</extracomment>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window</extracomment>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ZORHSC</name>
    <message>
        <source>Zorbix Frenzy High Scores</source>
        <extracomment>The title of the window with the table of the best players</extracomment>
        <translation>Zorbix Frenzy – Topplista</translation>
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
        <translation>Aktuellt svar</translation>
    </message>
    <message>
        <source>Waiting For Answer...</source>
        <extracomment>The answer&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Väntar på svar...</translation>
    </message>
    <message>
        <source>Current Zorbix</source>
        <extracomment>The caption of the puzzle row, left of the puzzle&apos;s text field, in the little room there. A Zorbix is the game&apos;s scrambled word; keep the word</extracomment>
        <translation>Aktuell Zorbix</translation>
    </message>
    <message>
        <source>Waiting For Zorbix...</source>
        <extracomment>The puzzle&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Väntar på Zorbix...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Sysop</source>
        <extracomment>The menu of the host&apos;s operators (sysops)</extracomment>
        <translation>&amp;Sysop</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <extracomment>Shows the players in the game</extracomment>
        <translation>&amp;Spelare</translation>
    </message>
    <message>
        <source>H&amp;igh Score</source>
        <extracomment>Shows the table of the best players</extracomment>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>&amp;Question Fonts</source>
        <extracomment>Chooses the font of the puzzle row</extracomment>
        <translation>Typsnitt för &amp;fråga</translation>
    </message>
    <message>
        <source>&amp;Answer Fonts</source>
        <extracomment>Chooses the font of the answer row</extracomment>
        <translation>Typsnitt för s&amp;var</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Add Word</source>
        <extracomment>Adds a word to the host&apos;s dictionary</extracomment>
        <translation>&amp;Lägg till ord</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Opens the help on its contents</extracomment>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <extracomment>Opens the help&apos;s index to look for a word</extracomment>
        <translation>Sök hjälp om...</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the about box with the maker and the game&apos;s name</extracomment>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>ZORUSR</name>
    <message>
        <source>Zorbix Frenzy Users</source>
        <extracomment>The title of the window that lists the players in the game</extracomment>
        <translation>Zorbix Frenzy – Spelare</translation>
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
        <translation>Hjälp för Zorbix Frenzy</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <translation>Hjälpfilen %1 finns inte.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Hjälpfilen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2</source>
        <translation>Hjälpfilen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Skriv ett ord att söka efter</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Sök efter:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hjälpsida</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Ämnen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Inne&amp;håll</translation>
    </message>
</context>
<context>
    <name>zorbix::MainHandlers</name>
    <message>
        <source>The answer was %1</source>
        <extracomment>A line of the chat log after a round: %1 is the word, in capitals.</extracomment>
        <translation>Svaret var %1</translation>
    </message>
    <message>
        <source>Sorry, but no one got that Zorbix.</source>
        <extracomment>A line of the chat log: the round ended and nobody found the word. A Zorbix is the game&apos;s scrambled word.</extracomment>
        <translation>Tyvärr var det ingen som löste denna Zorbix.</translation>
    </message>
    <message>
        <source>%1 got the Zorbix correct.</source>
        <extracomment>A line of the chat log: %1 is the name, in capitals, of the player who found the word.</extracomment>
        <translation>%1 löste denna Zorbix.</translation>
    </message>
    <message>
        <source>You got the answer correct!</source>
        <extracomment>A line of the chat log: the player&apos;s own line was the word of the round.</extracomment>
        <translation>Du hade rätt svar!</translation>
    </message>
    <message>
        <source>--Message Sent--</source>
        <extracomment>A line of the chat log: the player&apos;s line went to the others as talk.</extracomment>
        <translation>--Meddelande skickat--</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAbt</name>
    <message>
        <source>About Zorbix Frenzy</source>
        <extracomment>Read out by a screen reader: the about box, which has no title of its own.</extracomment>
        <translation>Om Zorbix Frenzy</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Read out by a screen reader for the frame around the program&apos;s icon.</extracomment>
        <translation>Programikon</translation>
    </message>
    <message>
        <source>The letters of ZORBIX in six colours</source>
        <extracomment>Read out by a screen reader: what the program&apos;s icon shows.</extracomment>
        <translation>Bokstäverna i ZORBIX i sex färger</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAdw</name>
    <message>
        <source>Word to add</source>
        <extracomment>Read out by a screen reader for the box the sysop types the new word into.</extracomment>
        <translation>Ord att lägga till</translation>
    </message>
    <message>
        <source>Sorry, but the word MUST be between 4 and 15 characters long.</source>
        <extracomment>The message box after a word that is too short; the capitals stress the rule.</extracomment>
        <translation>Tyvärr, men ordet MÅSTE vara mellan 4 och 15 tecken långt.</translation>
    </message>
    <message>
        <source>Zorbix Add Word Error</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Zorbix – Fel när ord läggs till</translation>
    </message>
    <message>
        <source>Word %1 has been added to the dictionary.</source>
        <extracomment>A line of the chat log: %1 is the word the sysop added, in capitals.</extracomment>
        <translation>Ordet %1 har lagts till i ordlistan.</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorHsc</name>
    <message>
        <source>High scores</source>
        <extracomment>Read out by a screen reader for the list of the best players and their scores.</extracomment>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Each player&apos;s name, then the score</source>
        <translation>Varje spelares namn och sedan poängen</translation>
    </message>
    <message>
        <source>High score graph</source>
        <extracomment>Read out by a screen reader for the bar chart of the scores.</extracomment>
        <translation>Diagram över topplistan</translation>
    </message>
    <message>
        <source>One bar per score of the list, in its order</source>
        <translation>En stapel per poäng i listan, i samma ordning</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorMain</name>
    <message>
        <source>The scrambled word of this round</source>
        <extracomment>Read out by a screen reader for the puzzle&apos;s text field.</extracomment>
        <translation>Det omkastade ordet i den här omgången</translation>
    </message>
    <message>
        <source>The hint, then the answer of the round</source>
        <extracomment>Read out by a screen reader for the answer&apos;s text field.</extracomment>
        <translation>Ledtråden, sedan svaret i omgången</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Read out by a screen reader: the panel that holds the chat log and the talk line.</extracomment>
        <translation>Samtal</translation>
    </message>
    <message>
        <source>Talk line</source>
        <extracomment>Read out by a screen reader: the one-line box the player types talk and guesses into.</extracomment>
        <translation>Samtalsrad</translation>
    </message>
    <message>
        <source>Talk to the other players; a line that is the answer wins the round. Enter sends it, Page Up and Page Down scroll the chat log.</source>
        <translation>Prata med de andra spelarna; en rad som är svaret vinner omgången. Retur skickar den, Page Up och Page Down rullar chattloggen.</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>Read out by a screen reader for the menu bar.</extracomment>
        <translation>Menyer</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorUsr</name>
    <message>
        <source>Players in the game</source>
        <extracomment>Read out by a screen reader for the list of players.</extracomment>
        <translation>Spelare i spelet</translation>
    </message>
    <message>
        <source>No one is currently in Quizmoot.</source>
        <extracomment>The only line of the list of players when nobody is in the game. Quizmoot is the name of the place where the game is played; keep it.</extracomment>
        <translation>Ingen är i Quizmoot just nu.</translation>
    </message>
</context>
</TS>
