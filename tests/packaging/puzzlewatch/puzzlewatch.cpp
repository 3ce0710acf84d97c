// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin that the installed-client test loads into the real, installed zorbix
// (QT_QPA_GENERIC_PLUGINS=zorbixpuzzlewatch) to see what a player would see, without a
// line of test code in the program itself. It waits for the main window to show a puzzle,
// opens Help, Contents as a player would, waits for the help window to list its pages (for
// a while: a help file that cannot be read lists none), then closes the main window. Each
// step is one line on standard output:
//
//   desktop-file-name NAME
//   puzzle CAPTION
//   help-topics COUNT
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int PollMs = 100;
constexpr int HelpWaitMs = 30'000;
// What the puzzle panel says before the first round is dealt.
const QString Waiting = QStringLiteral("Waiting For Zorbix...");

void report(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

int rowsUnder(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int rows = model.rowCount(parent);
    for (int row = 0, count = rows; row < count; ++row)
        rows += rowsUnder(model, model.index(row, 0, parent));
    return rows;
}

// The most topics, at every level, that a contents tree of another visible window lists.
int helpTopicsShown()
{
    int topics = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->objectName() == QLatin1String("ZORMAIN"))
            continue;
        for (const QTreeView* tree : widget->findChildren<QTreeView*>())
            if (tree->model())
                topics = std::max(topics, rowsUnder(*tree->model(), {}));
    }
    return topics;
}

class PuzzleWatch : public QObject
{
public:
    PuzzleWatch()
    {
        connect(&m_poll, &QTimer::timeout, this, &PuzzleWatch::poll);
        m_poll.start(PollMs);
    }

private:
    void poll()
    {
        QWidget* main = topLevelNamed(QStringLiteral("ZORMAIN"));
        if (!main)
            return;
        if (!m_helpOpened.isValid()) {
            lookForPuzzle(*main);
            return;
        }
        const int topics = helpTopicsShown();
        if (topics > 0 || m_helpOpened.hasExpired(HelpWaitMs)) {
            report(QStringLiteral("help-topics %1").arg(topics));
            m_poll.stop();
            main->close();
        }
    }

    void lookForPuzzle(QWidget& main)
    {
        const QWidget* panel = main.findChild<QWidget*>(QStringLiteral("CurQLab"));
        const QString puzzle = panel ? panel->property("caption").toString() : QString();
        if (puzzle.isEmpty() || puzzle == Waiting)
            return;
        report(QStringLiteral("desktop-file-name %1").arg(QGuiApplication::desktopFileName()));
        report(QStringLiteral("puzzle %1").arg(puzzle));
        if (auto* contents = main.findChild<QAction*>(QStringLiteral("MnuContents")))
            contents->trigger();
        m_helpOpened.start();
    }

    QTimer m_poll;
    QElapsedTimer m_helpOpened;
};

} // namespace

class PuzzleWatchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "puzzlewatch.json")

public:
    QObject* create(const QString&, const QString&) override { return new PuzzleWatch; }
};

#include "puzzlewatch.moc"
