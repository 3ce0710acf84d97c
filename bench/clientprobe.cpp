// SPDX-License-Identifier: GPL-3.0-or-later
// The client benchmark's eyes inside a program under test: a Qt generic plugin that
// zorbix-bench-client loads into the real client (and into its bare baseline) with
// QT_QPA_GENERIC_PLUGINS=zorbixprobe. It changes nothing in the program; it watches:
// - the first window painted (the start-up time, stamped right after that paint pass);
// - the list named ChatBox: its first paint (the client's main window shows it only once its
//   splash has closed), each line inserted, and the paint that first shows it. A line
//   stamped by a bench bot ("NAME: index sendTimeNs") gives its line-to-screen delay;
// - the puzzle and answer panels (CurQLab, CurALab): each paint that shows a new caption,
//   which the bench matches with the moment a bot heard the host announce it;
// - a 10 ms timer of its own, whose lateness is the event loop's stall;
// - on request, every dialog of the main window opened and closed, with the heap in use
//   and the anonymous memory before and after.
// It talks to the bench over the local socket named in ZORBIX_PROBE, one text line each way.
#include "latencyhistogram.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <utility>
#include <vector>
#include <malloc.h>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds StallTick = 10ms;
constexpr std::chrono::milliseconds DialogShowTime = 300ms;
constexpr std::chrono::milliseconds DialogCloseTime = 150ms;
// The menu items that open a window, in the order a player would try them; the two font
// items open a modal dialog, and "MnuAdd!" is Add Word with a word too short, which brings
// the message box.
const char* const DialogItems[] = {"MnuUlist", "MnuHighScore", "MnuAdd", "MnuAdd!", "MnuAbout",
                                   "MnuContents", "MnuQFont", "MnuAFont"};
const QLatin1String TooShort("MnuAdd!");

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The send time a bench bot wrote at the end of its line, if any.
std::optional<qint64> stampOf(const QString& line)
{
    const qsizetype space = line.lastIndexOf(u' ');
    if (space < 0 || !line.contains(QLatin1String(": ")))
        return std::nullopt;
    bool ok = false;
    const qint64 stamp = line.sliced(space + 1).toLongLong(&ok);
    return ok ? std::optional(stamp) : std::nullopt;
}

qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').constFirst().toLongLong();
    return -1;
}

qint64 heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

void spinFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

class ClientProbe : public QObject
{
public:
    ClientProbe()
    {
        m_link.connectToServer(QString::fromLocal8Bit(qgetenv("ZORBIX_PROBE")));
        m_link.waitForConnected(5000);
        connect(&m_link, &QLocalSocket::readyRead, this, &ClientProbe::readCommands);
        qApp->installEventFilter(this);
        m_stallTimer.setTimerType(Qt::PreciseTimer);
        m_stallTimer.setInterval(StallTick);
        connect(&m_stallTimer, &QTimer::timeout, this, &ClientProbe::tick);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_chatLogOnScreen && isChatLogPart(watched))
            chatLogOnScreen();
        if (watched == m_viewport)
            shown();
        else if (const char panel = panelOf(watched))
            panelPainted(panel, watched);
        else if (!m_firstPaintSeen && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            firstPaint();
        return false;
    }

private:
    struct Pending
    {
        qint64 stamp;
        bool inWindow;
    };

    struct PanelShown
    {
        char panel;
        QString caption;
        qint64 atNs;
    };

    static char panelOf(const QObject* watched)
    {
        const QString& name = watched->objectName();
        return name == QLatin1String("CurQLab") ? 'Q' : name == QLatin1String("CurALab") ? 'A' : 0;
    }

    void panelPainted(char panel, const QObject* label)
    {
        const QString caption = label->property("caption").toString();
        QString& last = panel == 'Q' ? m_lastPuzzle : m_lastAnswer;
        if (caption == last)
            return;
        last = caption;
        m_panelsShown.push_back({panel, caption, nowNs()});
    }

    // "panels Q =TEXT NS A =TEXT NS ...", each caption percent-encoded after its "=".
    void reportPanels()
    {
        QByteArray report = "panels";
        for (const PanelShown& shown : m_panelsShown)
            report += ' ' + QByteArray(1, shown.panel) + " =" + shown.caption.toUtf8().toPercentEncoding() + ' '
                + QByteArray::number(shown.atNs);
        m_panelsShown.clear();
        say(report);
    }

    static bool isChatLogPart(const QObject* watched)
    {
        return watched->parent() && watched->parent()->objectName() == QLatin1String("ChatBox");
    }

    void chatLogOnScreen()
    {
        m_chatLogOnScreen = true;
        if (std::exchange(m_onScreenAsked, false))
            say("onscreen");
    }

    // Answered once the chat log has been painted: lines that come before are not on screen
    // however fast the program is.
    void askOnScreen()
    {
        if (m_chatLogOnScreen)
            say("onscreen");
        else
            m_onScreenAsked = true;
    }

    void firstPaint()
    {
        m_firstPaintSeen = true;
        // Stamped once the whole pass (window and children) has painted.
        QTimer::singleShot(0, this, [this] { say("painted " + QByteArray::number(nowNs())); });
    }

    void readCommands()
    {
        while (m_link.canReadLine()) {
            const QList<QByteArray> words = m_link.readLine().trimmed().split(' ');
            const QByteArray& command = words.constFirst();
            if (command == "start" && words.size() == 3)
                start(words.at(1).toLongLong(), words.at(2).toLongLong());
            else if (command == "onscreen")
                askOnScreen();
            else if (command == "status")
                say("status " + QByteArray::number(m_shownInWindow));
            else if (command == "stop")
                stop();
            else if (command == "panels")
                reportPanels();
            else if (command == "dialogs" && words.size() == 2)
                cycleDialogs(words.at(1).toInt());
        }
    }

    void say(const QByteArray& line)
    {
        m_link.write(line + '\n');
        m_link.flush();
    }

    bool hookChatLog()
    {
        if (m_view)
            return true;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* view = qobject_cast<QAbstractItemView*>(widget);
            if (view && view->objectName() == QLatin1String("ChatBox")) {
                m_view = view;
                m_viewport = view->viewport();
                m_viewport->installEventFilter(this);
                connect(view->model(), &QAbstractItemModel::rowsInserted, this, &ClientProbe::inserted);
                return true;
            }
        }
        return false;
    }

    // Lines sent from windowFrom to windowTo (steady-clock ns) are timed to the screen.
    void start(qint64 windowFrom, qint64 windowTo)
    {
        if (!hookChatLog()) {
            say("error no ChatBox");
            return;
        }
        m_windowFrom = windowFrom;
        m_windowTo = windowTo;
        m_toScreen = LatencyHistogram();
        m_stalls = LatencyHistogram();
        m_shownInWindow = 0;
        m_insertedInWindow = 0;
        m_lastTick = 0;
        m_stallTimer.start();
        say("started");
    }

    void stop()
    {
        m_stallTimer.stop();
        say("window inserted " + QByteArray::number(m_insertedInWindow) + " shown " + QByteArray::number(m_shownInWindow)
            + " p50 " + QByteArray::number(m_toScreen.percentile(0.50).count()) + " p99 "
            + QByteArray::number(m_toScreen.percentile(0.99).count()) + " stall99 "
            + QByteArray::number(m_stalls.percentile(0.99).count()) + " stallmax "
            + QByteArray::number(m_stalls.percentile(1.0).count()));
        m_windowFrom = m_windowTo = 0;
    }

    void inserted(const QModelIndex& parent, int first, int last)
    {
        const qint64 now = nowNs();
        const bool counting = now >= m_windowFrom && now < m_windowTo;
        for (int row = first; row <= last; ++row) {
            if (counting)
                ++m_insertedInWindow;
            const std::optional<qint64> stamp = stampOf(m_view->model()->index(row, 0, parent).data().toString());
            if (stamp)
                m_pending.push_back({*stamp, *stamp >= m_windowFrom && *stamp < m_windowTo});
        }
    }

    // Every line inserted since the last paint is on screen now.
    void shown()
    {
        const qint64 now = nowNs();
        for (const Pending& line : m_pending) {
            if (!line.inWindow)
                continue;
            m_toScreen.add(std::chrono::nanoseconds(now - line.stamp));
            ++m_shownInWindow;
        }
        m_pending.clear();
    }

    void tick()
    {
        const qint64 now = nowNs();
        if (m_lastTick != 0)
            m_stalls.add(std::chrono::nanoseconds(now - m_lastTick) - StallTick);
        m_lastTick = now;
    }

    QWidget* mainWindow() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->findChild<QAction*>(QStringLiteral("MnuUlist")))
                return widget;
        return nullptr;
    }

    void closeDialogs(QWidget* main)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != main && widget->isVisible())
                widget->close();
        spinFor(DialogCloseTime);
    }

    // A modal window runs its own event loop inside the call that opened it; it is closed
    // from there once it has shown.
    static void closeModalLater()
    {
        QTimer::singleShot(DialogShowTime, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    static void tryTooShortWord(QWidget* main)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* word = window != main ? window->findChild<QLineEdit*>(QStringLiteral("WordText")) : nullptr;
            auto* ok = window->findChild<QPushButton*>(QStringLiteral("OkBut"));
            if (word && ok && window->isVisible()) {
                word->setText(QStringLiteral("ab"));
                closeModalLater();
                ok->click();
            }
        }
    }

    void openAndClose(QWidget* main, const QString& name)
    {
        const bool tooShort = name == TooShort;
        auto* item = main->findChild<QAction*>(tooShort ? QStringLiteral("MnuAdd") : name);
        if (!item)
            return;
        closeModalLater();
        item->trigger();
        spinFor(DialogShowTime);
        if (tooShort)
            tryTooShortWord(main);
        closeDialogs(main);
    }

    // Each window on its own: a few rounds first, so that what is made once (fonts, caches
    // filled at first use) is not counted as growth, then the counted rounds.
    void cycleDialogs(int rounds)
    {
        QWidget* main = mainWindow();
        if (!main) {
            say("error no main window");
            return;
        }
        constexpr int WarmUpRounds = 3;
        QByteArray report = "dialogs";
        for (const char* item : DialogItems) {
            const QString name = QLatin1String(item);
            for (int i = 0; i < WarmUpRounds; ++i)
                openAndClose(main, name);
            malloc_trim(0);
            const qint64 heapBefore = heapInUseBytes();
            const qint64 anonBefore = statusKiB("RssAnon:");
            for (int i = 0; i < rounds; ++i)
                openAndClose(main, name);
            // Anonymous memory as the allocator leaves it, then with its free memory given back.
            const qint64 anonKept = statusKiB("RssAnon:");
            malloc_trim(0);
            report += ' ' + QByteArray(item) + ' ' + QByteArray::number(heapBefore) + ' '
                + QByteArray::number(heapInUseBytes()) + ' ' + QByteArray::number(anonBefore) + ' '
                + QByteArray::number(anonKept) + ' ' + QByteArray::number(statusKiB("RssAnon:"));
        }
        say(report);
    }

    QLocalSocket m_link;
    bool m_firstPaintSeen = false;
    bool m_chatLogOnScreen = false;
    bool m_onScreenAsked = false;
    QString m_lastPuzzle;
    QString m_lastAnswer;
    std::vector<PanelShown> m_panelsShown;
    QPointer<QAbstractItemView> m_view;
    QPointer<QWidget> m_viewport;
    std::deque<Pending> m_pending;
    qint64 m_windowFrom = 0;
    qint64 m_windowTo = 0;
    qint64 m_insertedInWindow = 0;
    qint64 m_shownInWindow = 0;
    LatencyHistogram m_toScreen;
    LatencyHistogram m_stalls;
    QTimer m_stallTimer;
    qint64 m_lastTick = 0;
};

} // namespace

class ClientProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "clientprobe.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("zorbixprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new ClientProbe;
    }
};

#include "clientprobe.moc"
