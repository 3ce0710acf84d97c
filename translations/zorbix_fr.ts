<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CLIMSGBX</name>
    <message>
        <source>&amp;No</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <extracomment>A button of the message box, pressed also by typing the letter after the ampersand alone; Abort, Retry, Ignore, Yes and No each need a letter of their own</extracomment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button of the message box; Esc presses it</extracomment>
        <translation>Retour</translation>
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
        <translation>Discussion et nouvelles du jeu, les plus récentes en dernier. Dernière ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chat log</source>
        <extracomment>Read out by a screen reader for the list of what the players said and the game told.</extracomment>
        <translation>Journal de discussion</translation>
    </message>
    <message>
        <source>Talk and game news, newest last.</source>
        <translation>Discussion et nouvelles du jeu, les plus récentes en dernier.</translation>
    </message>
</context>
<context>
    <name>MessageIcons</name>
    <message>
        <source>Stop</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a stop sign.</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of a question mark.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <extracomment>Read out by a screen reader for the message box&apos;s icon of an exclamation mark.</extracomment>
        <translation>Point d&apos;exclamation</translation>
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
        <translation>Quellmark, Inc. présente…</translation>
    </message>
</context>
<context>
    <name>ZORADW</name>
    <message>
        <source>Sysop Add Word Function</source>
        <extracomment>The title of the window in which a sysop adds a word to the host&apos;s dictionary</extracomment>
        <translation>Fonction sysop&#xa0;: ajouter un mot</translation>
    </message>
    <message>
        <source>Please enter a word. Please note that the word must be between 4 and 15 characters.</source>
        <extracomment>Above the box for the word; it must fit two lines</extracomment>
        <translation>Veuillez saisir un mot. Notez que le mot doit compter de 4 à 15 caractères.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the word to the host</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZORHSC</name>
    <message>
        <source>Zorbix Frenzy High Scores</source>
        <extracomment>The title of the window with the table of the best players</extracomment>
        <translation>Zorbix Frenzy – Meilleurs scores</translation>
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
        <translation>Réponse actuelle</translation>
    </message>
    <message>
        <source>Waiting For Answer...</source>
        <extracomment>The answer&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Réponse à venir...</translation>
    </message>
    <message>
        <source>Current Zorbix</source>
        <extracomment>The caption of the puzzle row, left of the puzzle&apos;s text field, in the little room there. A Zorbix is the game&apos;s scrambled word; keep the word</extracomment>
        <translation>Zorbix actuel</translation>
    </message>
    <message>
        <source>Waiting For Zorbix...</source>
        <extracomment>The puzzle&apos;s text field before the first round; it fits the field in its large font</extracomment>
        <translation>Zorbix à venir...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sysop</source>
        <extracomment>The menu of the host&apos;s operators (sysops)</extracomment>
        <translation>&amp;Sysop</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <extracomment>Shows the players in the game</extracomment>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>H&amp;igh Score</source>
        <extracomment>Shows the table of the best players</extracomment>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Question Fonts</source>
        <extracomment>Chooses the font of the puzzle row</extracomment>
        <translation>Police de la q&amp;uestion</translation>
    </message>
    <message>
        <source>&amp;Answer Fonts</source>
        <extracomment>Chooses the font of the answer row</extracomment>
        <translation>Police de la &amp;réponse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Add Word</source>
        <extracomment>Adds a word to the host&apos;s dictionary</extracomment>
        <translation>&amp;Ajouter un mot</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Opens the help on its contents</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <extracomment>Opens the help&apos;s index to look for a word</extracomment>
        <translation>Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Shows the about box with the maker and the game&apos;s name</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ZORUSR</name>
    <message>
        <source>Zorbix Frenzy Users</source>
        <extracomment>The title of the window that lists the players in the game</extracomment>
        <translation>Zorbix Frenzy – Joueurs</translation>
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
        <translation>Aide de Zorbix Frenzy</translation>
    </message>
    <message>
        <source>The help file %1 does not exist.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>S&amp;ommaire</translation>
    </message>
</context>
<context>
    <name>zorbix::MainHandlers</name>
    <message>
        <source>The answer was %1</source>
        <extracomment>A line of the chat log after a round: %1 is the word, in capitals.</extracomment>
        <translation>La réponse était %1</translation>
    </message>
    <message>
        <source>Sorry, but no one got that Zorbix.</source>
        <extracomment>A line of the chat log: the round ended and nobody found the word. A Zorbix is the game&apos;s scrambled word.</extracomment>
        <translation>Désolé, personne n&apos;a trouvé ce Zorbix.</translation>
    </message>
    <message>
        <source>%1 got the Zorbix correct.</source>
        <extracomment>A line of the chat log: %1 is the name, in capitals, of the player who found the word.</extracomment>
        <translation>%1 a trouvé le Zorbix.</translation>
    </message>
    <message>
        <source>You got the answer correct!</source>
        <extracomment>A line of the chat log: the player&apos;s own line was the word of the round.</extracomment>
        <translation>Vous avez trouvé la bonne réponse&#xa0;!</translation>
    </message>
    <message>
        <source>--Message Sent--</source>
        <extracomment>A line of the chat log: the player&apos;s line went to the others as talk.</extracomment>
        <translation>--Message envoyé--</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAbt</name>
    <message>
        <source>About Zorbix Frenzy</source>
        <extracomment>Read out by a screen reader: the about box, which has no title of its own.</extracomment>
        <translation>À propos de Zorbix Frenzy</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Read out by a screen reader for the frame around the program&apos;s icon.</extracomment>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>The letters of ZORBIX in six colours</source>
        <extracomment>Read out by a screen reader: what the program&apos;s icon shows.</extracomment>
        <translation>Les lettres de ZORBIX en six couleurs</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorAdw</name>
    <message>
        <source>Word to add</source>
        <extracomment>Read out by a screen reader for the box the sysop types the new word into.</extracomment>
        <translation>Mot à ajouter</translation>
    </message>
    <message>
        <source>Sorry, but the word MUST be between 4 and 15 characters long.</source>
        <extracomment>The message box after a word that is too short; the capitals stress the rule.</extracomment>
        <translation>Désolé, mais le mot DOIT compter entre 4 et 15 caractères.</translation>
    </message>
    <message>
        <source>Zorbix Add Word Error</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Zorbix – Erreur d&apos;ajout de mot</translation>
    </message>
    <message>
        <source>Word %1 has been added to the dictionary.</source>
        <extracomment>A line of the chat log: %1 is the word the sysop added, in capitals.</extracomment>
        <translation>Le mot %1 a été ajouté au dictionnaire.</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorHsc</name>
    <message>
        <source>High scores</source>
        <extracomment>Read out by a screen reader for the list of the best players and their scores.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Each player&apos;s name, then the score</source>
        <translation>Le nom de chaque joueur, puis son score</translation>
    </message>
    <message>
        <source>High score graph</source>
        <extracomment>Read out by a screen reader for the bar chart of the scores.</extracomment>
        <translation>Graphique des meilleurs scores</translation>
    </message>
    <message>
        <source>One bar per score of the list, in its order</source>
        <translation>Une barre par score de la liste, dans le même ordre</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorMain</name>
    <message>
        <source>The scrambled word of this round</source>
        <extracomment>Read out by a screen reader for the puzzle&apos;s text field.</extracomment>
        <translation>Le mot mélangé de cette manche</translation>
    </message>
    <message>
        <source>The hint, then the answer of the round</source>
        <extracomment>Read out by a screen reader for the answer&apos;s text field.</extracomment>
        <translation>L&apos;indice, puis la réponse de la manche</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>Read out by a screen reader: the panel that holds the chat log and the talk line.</extracomment>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Talk line</source>
        <extracomment>Read out by a screen reader: the one-line box the player types talk and guesses into.</extracomment>
        <translation>Ligne de discussion</translation>
    </message>
    <message>
        <source>Talk to the other players; a line that is the answer wins the round. Enter sends it, Page Up and Page Down scroll the chat log.</source>
        <translation>Parlez aux autres joueurs&#xa0;; une ligne qui est la réponse gagne la manche. Entrée l&apos;envoie, Page précédente et Page suivante font défiler le journal de discussion.</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>Read out by a screen reader for the menu bar.</extracomment>
        <translation>Menus</translation>
    </message>
</context>
<context>
    <name>zorbix::ZorUsr</name>
    <message>
        <source>Players in the game</source>
        <extracomment>Read out by a screen reader for the list of players.</extracomment>
        <translation>Joueurs de la partie</translation>
    </message>
    <message>
        <source>No one is currently in Quizmoot.</source>
        <extracomment>The only line of the list of players when nobody is in the game. Quizmoot is the name of the place where the game is played; keep it.</extracomment>
        <translation>Il n&apos;y a personne dans Quizmoot.</translation>
    </message>
</context>
</TS>
