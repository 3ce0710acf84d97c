// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour towards the host: start-up and shutdown, what the host
// sends, the talk line and the menu commands. The window shows and lays itself out; these
// handlers decide what it shows.
#pragma once

#include <QObject>
#include <QPointer>

namespace zorbix {

class ZorMain;
class ZorUsr;
class ZorHsc;
class ZorAdw;
class ZorAbt;
enum class MainCommand;
enum class RoundRow;

class MainHandlers : public QObject
{
    Q_OBJECT
public:
    explicit MainHandlers(ZorMain& window, QObject* parent = nullptr);
    ~MainHandlers() override;

    // The load handler; false when registration or connection failed and the
    // program must end at once without any further call to the host.
    bool load();
    // Unloads the main window (which runs the unload handler) and ends the program.
    void closeClient();

signals:
    // The program is to end now.
    void ended();

public slots:
    void notification(const QString& text, qint32 value);

private:
    void showSysopMenu();
    void unload();
    void dispatchUnsolicited();
    void talkLineEnter();
    void runCommand(MainCommand command);
    void fontCommand(RoundRow row);
    void showAbout();
    void showUsers();
    void showHighScores();
    void showAddWord();
    void closeDialogs();

    ZorMain& m_window;
    bool m_unloaded = false;
    QPointer<ZorUsr> m_users;
    QPointer<ZorHsc> m_highScores;
    QPointer<ZorAdw> m_addWord;
    QPointer<ZorAbt> m_about;
};

// The program-wide result of the latest readpk, Swrtdpk or cbkrsp.
qint16& sharedResult();

// The chat line that tells the answer of a round, in capitals.
QString answerLine(const QString& answer);

} // namespace zorbix
