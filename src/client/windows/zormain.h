// SPDX-License-Identifier: GPL-3.0-or-later
// ZorMain: the client's main window ZORMAIN with its panels, chat log, talk line, menus and
// the host callback control Maincbk. It keeps its own layout (the metrics captured at load,
// applied again on every resize), keeps the chat log unselected and repaints the text
// fields, list and talk line whenever it paints. Its handlers reach it only through the
// methods below: what to show, what the player typed, and the commands the menus give.
#pragma once

#include "ui_zormain.h"

#include <QImage>
#include <QMainWindow>
#include <array>

namespace hostcli {
class CallBack;
}

namespace zorbix {

// The two rows that show a round, each a text field (label) inside its framed panel.
enum class RoundRow { Puzzle, Answer };

// One command per menu item.
enum class MainCommand {
    Users,
    HighScore,
    PuzzleFont,
    AnswerFont,
    Exit,
    AddWord,
    HelpContents,
    HelpSearch,
    About,
};

class ZorMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit ZorMain(QWidget* parent = nullptr);
    ~ZorMain() override;

    // The callback control through which every host notification arrives.
    hostcli::CallBack* Maincbk() const { return m_maincbk; }

    // The puzzle panel's text, and the answer panel's: a hint, the answer, or a guess.
    void showPuzzle(const QString& puzzle);
    void showAnswer(const QString& answer);

    // The talk line's text exactly as typed, and emptying it once it has been sent.
    QString talkLine() const;
    void clearTalkLine();

    void setSysopMenuShown(bool shown);
    bool sysopMenuShown() const;

    // Measures the twelve layout metrics against the window as it stands; until then a
    // resize moves nothing.
    void captureLayout();
    bool layoutReady() const { return m_layoutReady; }
    // Metric M1 to M12 as it is kept (M6 and M9 as whole numbers).
    float layoutMetric(int number) const { return m_metrics.at(std::size_t(number - 1)); }

    // The font and text colour of a row's label.
    QFont rowFont(RoundRow row) const;
    QColor rowTextColour(RoundRow row) const;
    // Gives the row's label a new font and colour, fits the label and its panel to the
    // caption's height in it, moves the rows below and lays the window out again.
    void setRowFont(RoundRow row, const QFont& font, const QColor& colour);

    // Opens the help file with a help command, for the Help menu.
    void showHelp(int command);

signals:
    // Enter was pressed in the talk line; the key itself does not reach the line.
    void talkLineEntered();
    // The player chose a menu item.
    void commandChosen(zorbix::MainCommand command);
    // The window is being closed; closing is never cancelled.
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectMenus();
    void describeControls();
    bool scrollChat(const QEvent* event);
    void giveDesignClientSize();
    void keepEveryControlInSight();
    void clearChatSelection();
    void repaintControls();
    Panel3D* rowLabel(RoundRow row) const;
    Panel3D* rowPanel(RoundRow row) const;
    void applyLayout();
    void applyVerticalChain(RoundRow changed);
    void fitRowToCaption(RoundRow row);

    Ui::ZORMAIN m_ui;
    hostcli::CallBack* m_maincbk;
    QImage m_backgroundPicture;
    bool m_controlRepaintDue = false;
    bool m_repaintingControls = false;
    bool m_layoutReady = false;
    std::array<float, 12> m_metrics{};
    int m_designTalkTop; // the talk area's top in the window definition, in pixels
};

} // namespace zorbix
