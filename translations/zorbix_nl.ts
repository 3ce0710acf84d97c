<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CLIMSGBX</name>
    <message>
        <source>&amp;No</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Negeer</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Herhaal</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button of the message box; Esc presses it</extracomment>
        <translation>Terug</translation>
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
        <translation>Gesprekken en spelberichten, nieuwste onderaan. Nieuwste regel: %1</translation>
    </message>
    <message>
        <source>Chat log</source>
        <extracomment>Read out by a screen reader for the list of what the players said and the game told.</extracomment>
        <translation>Chatlogboek</translation>
    </message>
    <message>
        <source>Talk and game news, newest last.</source>
        <translation>Gesprekken en spelberichten, nieuwste onderaan.</translation>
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
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an exclamation mark.</extracomment>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an information sign.</extracomment>
        <translation>Informatie</translation>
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
        <translation>Quellmark, Inc. brengt...</translation>
    </message>
</context>
<context>
    <name>ZORADW</name>
    <message>
        <source>Sysop Add Word Function</source>
        <extracomment>The title of the window in which a sysop adds a word to the host&apos;s dictionary</extracomment>
        <translation>Sysop-functie: woord toevoegen</translation>
    </message>
    <message>
        <source>Please enter a word. Please note that the word must be between 4 and 15 characters.</source>
        <extracomment>Above the box for the word; it must fit two lines</extracomment>
        <translation>Voer een woord in. Let op: het woord moet 4 tot 15 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the word to the host</extracomment>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window</extracomment>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ZORHSC</name>
    <message>
        <source>Zorbix Frenzy High Scores</source>
        <extracomment>The title of the window with the table of the best players</extracomment>
        <translation>Zorbix Frenzy – Topscores</translation>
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
        <translation>Huidig antwoord</translation>
    </message>
    <message>
        <source>Waiting For Answer...</source>
        <extracomment>The answer&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Antwoord volgt...</translation>
    </message>
    <message>
        <source>Current Zorbix</source>
        <extracomment>The caption of the puzzle row, left of the puzzle&apos;s text field, in the little room there. A Zorbix is the game&apos;s scrambled word; keep the word</extracomment>
        <translation>Huidige Zorbix</translation>
    </message>
    <message>
        <source>Waiting For Zorbix...</source>
        <extracomment>The puzzle&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Zorbix volgt...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Sysop</source>
        <extracomment>The menu of the host&apos;s operators (sysops)</extracomment>
        <translation>&amp;Sysop</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <extracomment>Shows the players in the game</extracomment>
        <translation>&amp;Spelers</translation>
    </message>
    <message>
        <source>H&amp;igh Score</source>
        <extracomment>Shows the table of the best players</extracomment>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Question Fonts</source>
        <extracomment>Chooses the font of the puzzle row</extracomment>
        <translation>Lettertype &amp;vraag</translation>
    </message>
    <message>
        <source>&amp;Answer Fonts</source>
        <extracomment>Chooses the font of the answer row</extracomment>
        <translation>Lettertype ant&amp;woord</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Add Word</source>
        <extracomment>Adds a word to the host&apos;s dictionary</extracomment>
        <translation>Woord &amp;toevoegen</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Opens the help on its contents</extracomment>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <extracomment>Opens the help&apos;s index to look for a word</extracomment>
        <translation>Help doorzoeken op...</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the about box with the maker and the game&apos;s name</extracomment>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ZORUSR</name>
    <message>
        <source>Zorbix Frenzy Users</source>
        <extracomment>The title of the window that lists the players in the game</extracomment>
        <translation>Zorbix Frenzy – Spelers</translation>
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
        <translation>Help bij Zorbix Frenzy</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <translation>Het helpbestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Het helpbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2</source>
        <translation>Het helpbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Typ een woord om te zoeken</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Zoeken naar:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Inh&amp;oud</translation>
    </message>
</context>
<context>
    <name>zorbix::MainHandlers</name>
    <message>
        <source>The answer was %1</source>
        <extracomment>A line of the chat log after a round: %1 is the word, in capitals.</extracomment>
        <translation>Het antwoord was %1</translation>
    </message>
    <message>
        <source>Sorry, but no one got that Zorbix.</source>
        <extracomment>A line of the chat log: the round ended and nobody found the word. A Zorbix is the game&apos;s scrambled word.</extracomment>
        <translation>Helaas, niemand heeft deze Zorbix geraden.</translation>
    </message>
    <message>
        <source>%1 got the Zorbix correct.</source>
        <extracomment>A line of the chat log: %1 is the name, in capitals, of the player who found the word.</extracomment>
        <translation>%1 heeft de Zorbix geraden.</translation>
    </message>
    <message>
        <source>You got the answer correct!</source>
        <extracomment>A line of the chat log: the player&apos;s own line was the word of the round.</extracomment>
        <translation>Je hebt het goede antwoord!</translation>
    </message>
    <message>
        <source>--Message Sent--</source>
        <extracomment>A line of the chat log: the player&apos;s line went to the others as talk.</extracomment>
        <translation>--Bericht verzonden--</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAbt</name>
    <message>
        <source>About Zorbix Frenzy</source>
        <extracomment>Read out by a screen reader: the about box, which has no title of its own.</extracomment>
        <translation>Over Zorbix Frenzy</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Read out by a screen reader for the frame around the program&apos;s icon.</extracomment>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>The letters of ZORBIX in six colours</source>
        <extracomment>Read out by a screen reader: what the program&apos;s icon shows.</extracomment>
        <translation>De letters van ZORBIX in zes kleuren</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAdw</name>
    <message>
        <source>Word to add</source>
        <extracomment>Read out by a screen reader for the box the sysop types the new word into.</extracomment>
        <translation>Toe te voegen woord</translation>
    </message>
    <message>
        <source>Sorry, but the word MUST be between 4 and 15 characters long.</source>
        <extracomment>The message box after a word that is too short; the capitals stress the rule.</extracomment>
        <translation>Sorry, maar het woord MOET tussen 4 en 15 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Zorbix Add Word Error</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Zorbix – Fout bij woord toevoegen</translation>
    </message>
    <message>
        <source>Word %1 has been added to the dictionary.</source>
        <extracomment>A line of the chat log: %1 is the word the sysop added, in capitals.</extracomment>
        <translation>Woord %1 staat nu in het woordenboek.</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorHsc</name>
    <message>
        <source>High scores</source>
        <extracomment>Read out by a screen reader for the list of the best players and their scores.</extracomment>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Each player&apos;s name, then the score</source>
        <translation>De naam van elke speler, dan de score</translation>
    </message>
    <message>
        <source>High score graph</source>
        <extracomment>Read out by a screen reader for the bar chart of the scores.</extracomment>
        <translation>Grafiek van de topscores</translation>
    </message>
    <message>
        <source>One bar per score of the list, in its order</source>
        <translation>Eén balk per score van de lijst, in dezelfde volgorde</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorMain</name>
    <message>
        <source>The scrambled word of this round</source>
        <extracomment>Read out by a screen reader for the puzzle&apos;s text field.</extracomment>
        <translation>Het gehusselde woord van deze ronde</translation>
    </message>
    <message>
        <source>The hint, then the answer of the round</source>
        <extracomment>Read out by a screen reader for the answer&apos;s text field.</extracomment>
        <translation>De hint, daarna het antwoord van de ronde</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Read out by a screen reader: the panel that holds the chat log and the talk line.</extracomment>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>Talk line</source>
        <extracomment>Read out by a screen reader: the one-line box the player types talk and guesses into.</extracomment>
        <translation>Gespreksregel</translation>
    </message>
    <message>
        <source>Talk to the other players; a line that is the answer wins the round. Enter sends it, Page Up and Page Down scroll the chat log.</source>
        <translation>Praat met de andere spelers; een regel die het antwoord is, wint de ronde. Enter verstuurt hem, Page Up en Page Down scrollen door het chatlogboek.</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>Read out by a screen reader for the menu bar.</extracomment>
        <translation>Menu&apos;s</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorUsr</name>
    <message>
        <source>Players in the game</source>
        <extracomment>Read out by a screen reader for the list of players.</extracomment>
        <translation>Spelers in het spel</translation>
    </message>
    <message>
        <source>No one is currently in Quizmoot.</source>
        <extracomment>The only line of the list of players when nobody is in the game. Quizmoot is the name of the place where the game is played; keep it.</extracomment>
        <translation>Er is nu niemand in Quizmoot.</translation>
    </message>
</context>
</TS>
