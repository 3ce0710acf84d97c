// SPDX-License-Identifier: GPL-3.0-or-later
// A call to a host that answers after 3 s: the window goes on painting meanwhile, and
// nothing else of the program runs until the call returns: a key, an activation, a timer,
// another socket's data and a notification that came meanwhile all come after it. Keys and clicks from the
// desktop are held back by Qt itself while the window paints; the key here is posted to
// the program's widget from the host's thread, the way that goes on offscreen.
#include "hostcli/hostcli.h"
#include "support/scriptedconnection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace hostcli;
namespace protocol = zorbix::protocol;

namespace {

// A window that counts its paints while a call runs, asks to be painted again each time,
// and writes down what reaches it and its talk line, in order.
class Watched : public QWidget
{
public:
    Watched() : talk(new QLineEdit(this))
    {
        connect(talk, &QLineEdit::textEdited, this, [this](const QString& text) { seen << "typed " + text; });
    }

    QLineEdit* talk;
    bool callRunning = false;
    int paintsDuringCall = 0;
    QStringList seen;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!callRunning)
            return;
        ++paintsDuringCall;
        update();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            seen << QStringLiteral("activated");
        return QWidget::event(event);
    }
};

// A socket of the program's other than the host's: a pipe whose far end any thread writes.
class OtherSocket
{
public:
    explicit OtherSocket(QStringList& seen)
    {
        QVERIFY(::pipe(m_ends) == 0);
        m_ready = std::make_unique<QSocketNotifier>(m_ends[0], QSocketNotifier::Read);
        QObject::connect(m_ready.get(), &QSocketNotifier::activated, [this, &seen] {
            char byte;
            if (::read(m_ends[0], &byte, 1) == 1)
                seen << QStringLiteral("other socket");
        });
    }
    ~OtherSocket()
    {
        m_ready.reset();
        ::close(m_ends[0]);
        ::close(m_ends[1]);
    }

    void send() { QVERIFY(::write(m_ends[1], "x", 1) == 1); }

private:
    int m_ends[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_ready;
};

} // namespace

class TestResponsiveWait : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowPaintsWhileACallWaitsAndNothingElseRuns();
    void callMadeWhileAnotherWaitsFailsAtOnce();

private:
    QByteArray slowRead();

    std::unique_ptr<ScriptedConnection> m_connection;
    std::unique_ptr<Watched> m_window;
};

void TestResponsiveWait::init()
{
    m_connection = std::make_unique<ScriptedConnection>();
    QVERIFY(m_connection->connected());
    m_window = std::make_unique<Watched>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCoreApplication::processEvents();
    m_window->seen.clear();
}

void TestResponsiveWait::cleanup()
{
    m_window.reset();
    m_connection.reset();
}

QByteArray TestResponsiveWait::slowRead()
{
    m_window->callRunning = true;
    const QByteArray value = Sreadpkv(ScriptedHost::Slow.constData());
    m_window->callRunning = false;
    m_window->seen << QStringLiteral("returned");
    return value;
}

void TestResponsiveWait::windowPaintsWhileACallWaitsAndNothingElseRuns()
{
    QPointer<Watched> window = m_window.get();
    ScriptedHost& host = m_connection->host();
    // Made here: a key event made first on another thread would make the keyboard there.
    auto* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    OtherSocket other(m_window->seen);
    host.onSlowRead([window, &host, key, &other] {
        QCoreApplication::postEvent(window->talk, key);
        QCoreApplication::postEvent(window, new QEvent(QEvent::WindowActivate));
        host.push(protocol::toFrame(protocol::Unsolicited{"sa:tlking", "BOB: meanwhile"}), false);
        other.send();
    });
    // A timer due at once: a zero-time single shot would be a queued call, not a timer.
    QTimer::singleShot(1, m_window.get(), [this] { m_window->seen << QStringLiteral("timer"); });
    m_window->update();

    QCOMPARE(slowRead(), QByteArray("slow value"));

    QVERIFY2(m_window->paintsDuringCall > 1, qPrintable(QString::number(m_window->paintsDuringCall)));
    QCOMPARE(m_window->seen, QStringList{QStringLiteral("returned")});
    QVERIFY(m_connection->link().sequence.isEmpty());
    QTRY_COMPARE(m_window->seen.size(), 5);
    const QStringList afterwards = m_window->seen.mid(1);
    for (const char* expected : {"typed x", "activated", "timer", "other socket"})
        QVERIFY2(afterwards.contains(QLatin1String(expected)), expected);
    QTRY_COMPARE(m_connection->link().sequence, QStringList{QStringLiteral("sa:tlking BOB: meanwhile")});
}

void TestResponsiveWait::callMadeWhileAnotherWaitsFailsAtOnce()
{
    QPointer<Watched> window = m_window.get();
    QByteArray nested = "not called";
    m_connection->host().onSlowRead([window, &nested] {
        QMetaObject::invokeMethod(window, [&nested] { nested = Sreadpkv("x:next"); }, Qt::QueuedConnection);
    });
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("hostcli: a call made while another waits for "
                                                                 "127.0.0.1:%1 fails")
                                                      .arg(m_connection->port())));

    QCOMPARE(slowRead(), QByteArray("slow value"));

    QCOMPARE(nested, QByteArray());
    // The connection goes on.
    QCOMPARE(Sreadpkv("x:next"), QByteArray("x:next"));
}

QTEST_MAIN(TestResponsiveWait)
#include "test_responsivewait.moc"
