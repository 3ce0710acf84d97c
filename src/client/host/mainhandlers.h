// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour: start-up and shutdown, the layout upkeep, what the host
// sends, the talk line and the menu commands. The window itself only holds the controls.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

namespace zorbix {

class ZorMain;
class Panel3D;
class ZorUsr;
class ZorHsc;
class ZorAdw;
class ZorAbt;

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
    bool layoutReady() const { return m_layoutReady; }

signals:
    // The program is to end now.
    void ended();

public slots:
    void resize();
    void notification(const QString& text, qint32 value);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void captureLayout();
    void showSysopMenu();
    void unload();
    void dispatchUnsolicited();
    void talkLineEnter();
    void connectCommands();
    void fontCommand(Panel3D* label, Panel3D* panel, bool panelFirst);
    void applyVerticalChain(bool fromPuzzle);
    void showAbout();
    void showUsers();
    void showHighScores();
    void showAddWord();
    void closeDialogs();

    ZorMain& m_window;
    bool m_layoutReady = false;
    bool m_unloaded = false;
    std::array<float, 12> m_metrics{};
    QPointer<ZorUsr> m_users;
    QPointer<ZorHsc> m_highScores;
    QPointer<ZorAdw> m_addWord;
    QPointer<ZorAbt> m_about;
};

// The program-wide result of the latest readpk, Swrtdpk or cbkrsp.
qint16& sharedResult();

} // namespace zorbix
