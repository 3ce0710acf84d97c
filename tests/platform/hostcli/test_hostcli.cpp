// SPDX-License-Identifier: GPL-3.0-or-later
// The library routines over the recording fake: rooms, results, the call record, the
// callback control and the delivery of notifications.
#include "hostcli/callback.h"
#include "hostcli/handles.h"
#include "support/fakebackend.h"
#include "hostcli/hostcli.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

using namespace hostcli;

using Call = std::function<void()>;
using FlagReader = std::function<bool(const FontRecord&)>;
using FlagWriter = std::function<void(FontRecord&, bool)>;
// Declaring the metatype lets a std::function be stored in a test data column and read back by
// QFETCH; the two below serve the flag table.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(FlagReader)
Q_DECLARE_METATYPE(FlagWriter)

namespace {

// Buffers are filled with this byte before a call, so any byte that still holds it afterwards was
// not written.
constexpr char Untouched = '#';
// Larger than the rooms in the reply table, so bytes remain behind the room to check. The
// unsolicited test adds the same amount behind its room of 500.
constexpr int Backing = 64;

// A backend whose font dialog runs an event loop, as the real dialog does.
class LoopingFontBackend : public FakeBackend
{
public:
    // Must be set before dlgfont runs, because calling an empty std::function throws.
    std::function<void()> duringDialog;
    qint16 dlgfont(qint32, qint16, FontRecord&) override
    {
        // Events are processed before the callback looks, so a notification the library failed to
        // hold back would already have been delivered by then.
        QCoreApplication::processEvents();
        duringDialog();
        return 0;
    }
};

// What a handler saw: the notification, and namdpk/cbkrsp asked inside it.
struct Seen
{
    QString text;
    QByteArray name;
    QByteArray value;
    // Lets QCOMPARE compare whole lists of these, member by member.
    bool operator==(const Seen&) const = default;
};

// Asks the library for the packet's name and then its value, as a handler would. The buffer starts
// zeroed and the result of cbkrsp is ignored, so a notification without a packet yields two empty
// strings.
Seen askInside(const QString& text)
{
    std::array<char, 500> buffer{};
    const QByteArray name = namdpk();
    cbkrsp(True, buffer);
    return {text, name, textOf(buffer)};
}

} // namespace

namespace QTest {
// QTest picks up this specialisation to print the values when a comparison fails. It frees the
// returned text with delete[], which is why the text is copied with qstrdup.
template <> char* toString(const Seen& seen)
{
    return qstrdup(
        QStringLiteral("(%1, %2, %3)")
            .arg(seen.text, QString::fromLatin1(seen.name), QString::fromLatin1(seen.value))
            .toLocal8Bit()
            .constData());
}
} // namespace QTest

// Every test, and every row of a data table, runs between init and cleanup with its own fake
// backend and control. Tests script the fake's answers or raise notifications on it, call the
// library routines, and check the results, the buffers or the recorded calls. Raised notifications
// wait for the event loop, so tests that expect one spin it with the QTRY macros.
class TestHostcli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replyIsCutToTheRoom_data();
    void replyIsCutToTheRoom();
    void unsolicitedValueIsCutToTheRoom();
    void textEndsAtTheFirstNulOrTheRoom_data();
    void textEndsAtTheFirstNulOrTheRoom();
    void resultsComeBackUnchanged_data();
    void resultsComeBackUnchanged();
    void writeAnswersAreUsedInOrder();

    void callsAreRecorded_data();
    void callsAreRecorded();

    void notificationArrivesOnlyThroughTheEventLoop();
    void notificationsArriveInOrderWithTheirPackets();
    void packetIsAnsweredOnlyWhileHandled();
    void nestedEventLoopGetsLaterNotificationsWithoutLeaks();
    void deliveryWaitsUntilTheLibraryCallReturns();
    void unregisteredControlGetsNothing();
    void destroyedControlGetsNothing();

    void handlesAreUniqueAndForgotten();
    void windowsAndControlsShareOneRegistry();

    void faceNameIsBlankPadded_data();
    void faceNameIsBlankPadded();
    void numbersAreLittleEndian();
    void flagsWriteMinusOneAndReadAnyNonZero_data();
    void flagsWriteMinusOneAndReadAnyNonZero();

private:
    // Registers a fresh control with the fake and records what its handler saw.
    void registerRecorder(QList<Seen>& seen);

    // Not owned: setBackend takes the fake, and this pointer only serves to script and inspect it.
    // It no longer points to the backend in use once a test installs another.
    FakeBackend* m_fake = nullptr;
    // Its handle is what regapp is given, and its notification signal is where deliveries show up.
    std::unique_ptr<CallBack> m_control;
};

void TestHostcli::init()
{
    // The raw pointer has to be taken before the move, which leaves the local unique_ptr empty.
    auto fake = std::make_unique<FakeBackend>();
    m_fake = fake.get();
    setBackend(std::move(fake));
    m_control = std::make_unique<CallBack>();
}

void TestHostcli::cleanup()
{
    // The control goes first, while the backend it may be registered with is still installed.
    // m_fake is cleared before that backend is replaced, so it never outlasts it.
    m_control.reset();
    m_fake = nullptr;
    setBackend(std::make_unique<FakeBackend>());
}

// The handler keeps a reference to the list, so the list must live as long as notifications can
// still reach m_control. A failed QCOMPARE here leaves only this helper; the calling test goes on.
void TestHostcli::registerRecorder(QList<Seen>& seen)
{
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    QObject::connect(m_control.get(), &CallBack::notification, m_control.get(),
                     [&seen](const QString& text) { seen << askInside(text); });
}

void TestHostcli::replyIsCutToTheRoom_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty reply") << QByteArray() << 5 << QByteArray();
    QTest::newRow("shorter") << QByteArray("abc") << 5 << QByteArray("abc");
    QTest::newRow("exactly the room") << QByteArray("abcde") << 5 << QByteArray("abcde");
    QTest::newRow("longer") << QByteArray("abcdefgh") << 5 << QByteArray("abcde");
    QTest::newRow("room of one") << QByteArray("*") << 1 << QByteArray("*");
    QTest::newRow("room of one, longer") << QByteArray("no") << 1 << QByteArray("n");
    QTest::newRow("no room") << QByteArray("abc") << 0 << QByteArray();
    QTest::newRow("NUL inside") << QByteArray("ab\0cd", 5) << 10 << QByteArray("ab");
    QTest::newRow("UTF-8 that fits") << QByteArray("\xd0\xbc\xd0\xb8") << 4 << QByteArray("\xd0\xbc\xd0\xb8");
    QTest::newRow("a character across the room") << QByteArray("ab\xc3\xa9") << 3 << QByteArray("ab");
}

void TestHostcli::replyIsCutToTheRoom()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, room);
    QFETCH(QByteArray, text);
    m_fake->writeAnswers["sau:tlkout"].enqueue({0, reply});
    std::array<char, Backing> backing;
    backing.fill(Untouched);
    // The library sees only the first bytes of the backing array. With a room of 0 the span is
    // empty and nothing at all may be written.
    const std::span<char> buffer(backing.data(), std::size_t(room));

    Swrtdpk("sau:tlkout", True, "hello", True, buffer);

    QCOMPARE(textOf(buffer), text);
    // Only a reply shorter than the room is terminated: "abc" in a room of 5 puts the NUL at index
    // 3, while "abcde" has none.
    if (reply.size() < room)
        QCOMPARE(backing[std::size_t(reply.size())], '\0');
    // Everything from the room's end on must still hold the filler, which catches a terminator
    // written one byte too far.
    for (std::size_t i = std::size_t(room); i < backing.size(); ++i)
        QCOMPARE(backing[i], Untouched);
}

void TestHostcli::unsolicitedValueIsCutToTheRoom()
{
    // A value of 600 bytes meets a room of 500, so 100 are cut off, and the 64 bytes behind the
    // room show any overrun.
    constexpr std::size_t room = 500;
    const QByteArray value(600, 'v');
    std::array<char, room + Backing> backing;
    backing.fill(Untouched);
    bool handled = false;
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    // cbkrsp has to be called inside the handler, since the packet is available only while its
    // notification is being handled.
    QObject::connect(m_control.get(), &CallBack::notification, m_control.get(), [&] {
        cbkrsp(True, std::span<char>(backing.data(), room));
        handled = true;
    });

    m_fake->raiseUnsolicited("sa:tlking", value);
    // Runs the event loop until the handler has filled the buffer; without it the checks below
    // would see only filler.
    QTRY_VERIFY(handled);

    QCOMPARE(textOf(std::span<const char>(backing.data(), room)), value.left(room));
    for (std::size_t i = room; i < backing.size(); ++i)
        QCOMPARE(backing[i], Untouched);
}

void TestHostcli::textEndsAtTheFirstNulOrTheRoom_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");

    // The explicit length keeps the bytes after the NUL; without it the array would be empty and
    // the row would test nothing.
    QTest::newRow("NUL at the start") << QByteArray("\0abc", 4) << QByteArray();
    QTest::newRow("NUL in the middle") << QByteArray("ab\0c", 4) << QByteArray("ab");
    QTest::newRow("no NUL") << QByteArray("abcd") << QByteArray("abcd");
    QTest::newRow("empty room") << QByteArray() << QByteArray();
}

void TestHostcli::textEndsAtTheFirstNulOrTheRoom()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(textOf(std::span<const char>(bytes.constData(), std::size_t(bytes.size()))), text);
}

void TestHostcli::resultsComeBackUnchanged_data()
{
    QTest::addColumn<qint16>("result");
    QTest::newRow("true") << True;
    QTest::newRow("false") << False;
    // One is neither True (-1) nor False (0), so a routine that normalised the backend's result to
    // either would fail here.
    QTest::newRow("one") << qint16(1);
}

void TestHostcli::resultsComeBackUnchanged()
{
    QFETCH(qint16, result);
    m_fake->regappResult = result;
    m_fake->connectResult = result;
    m_fake->dlgfontResult = result;
    // Queued for a single Swrtdpk call, with an empty reply, as only the result matters here.
    m_fake->writeAnswers["sau:tlkout"].enqueue({result, {}});
    std::array<char, 100> reply{};
    FontRecord record;

    QCOMPARE(regapp("QLRZBM", m_control->handle()), result);
    QCOMPARE(hostcli::connect("default"), result);
    QCOMPARE(Swrtdpk("sau:tlkout", True, "guess", True, reply), result);
    QCOMPARE(dlgfont(1, 0, record), result);
}

// The queue holds two answers for three calls. The third finds it empty and gets False with an
// empty reply, which also shows that the "x" left in the buffer by the second call is overwritten.
void TestHostcli::writeAnswersAreUsedInOrder()
{
    m_fake->writeAnswers["sau:addwor"].enqueue({0, "*"});
    m_fake->writeAnswers["sau:addwor"].enqueue({True, "x"});
    std::array<char, 1> reply{};

    QCOMPARE(Swrtdpk("sau:addwor", True, "first", True, reply), False);
    QCOMPARE(textOf(reply), QByteArray("*"));
    QCOMPARE(Swrtdpk("sau:addwor", True, "second", True, reply), True);
    QCOMPARE(textOf(reply), QByteArray("x"));
    QCOMPARE(Swrtdpk("sau:addwor", True, "third", True, reply), False);
    QCOMPARE(textOf(reply), QByteArray());
}

// The rows hold lambdas rather than results, so each call is made inside the test itself and is
// recorded by the fake that init installed for that row.
void TestHostcli::callsAreRecorded_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("recorded");

    QTest::newRow("homedir") << Call([] { homedir(); }) << "homedir()";
    QTest::newRow("regapp") << Call([] { regapp("QLRZBM", 7); }) << R"(regapp("QLRZBM", 7))";
    // Qualified because inside a QObject subclass plain connect would find QObject::connect.
    QTest::newRow("connect") << Call([] { hostcli::connect("default"); })
                             << R"(connect("default"))";
    QTest::newRow("readpk") << Call([] { readpk("sau:entgam", 0); })
                            << R"(readpk("sau:entgam", 0))";
    QTest::newRow("Sreadpkv") << Call([] { Sreadpkv("sau:sysop"); }) << R"(Sreadpkv("sau:sysop"))";
    // The record shows the room, here the array's size of 100, and not the reply. True appears as
    // its number, -1.
    QTest::newRow("Swrtdpk") << Call([] {
        std::array<char, 100> reply{};
        Swrtdpk("sau:tlkout", True, "hello", True, reply);
    }) << R"(Swrtdpk("sau:tlkout", -1, "hello", -1, room 100))";
    // Blanks, quotes and a percent sign must be recorded as they were passed: no trimming, no
    // escaping, and no treating %1 as a placeholder.
    QTest::newRow("Swrtdpk, text as typed") << Call([] {
        std::array<char, 1> reply{};
        Swrtdpk("sau:addwor", True, " 50%1 \"q\"  ", True, reply);
    }) << R"(Swrtdpk("sau:addwor", -1, " 50%1 "q"  ", -1, room 1))";
    QTest::newRow("namdpk") << Call([] { namdpk(); }) << "namdpk()";
    QTest::newRow("cbkrsp") << Call([] {
        std::array<char, 500> value{};
        cbkrsp(True, value);
    }) << "cbkrsp(-1, room 500)";
    QTest::newRow("freeup") << Call([] { freeup(); }) << "freeup()";
    QTest::newRow("unrapp") << Call([] { unrapp(); }) << "unrapp()";
    // The record shows the face name and size held by the record at the time of the call, not the
    // whole 46 bytes.
    QTest::newRow("dlgfont") << Call([] {
        FontRecord record;
        record.setFaceName("Arial");
        record.setSizeTenths(120);
        dlgfont(12, 0, record);
    }) << R"(dlgfont(12, 0, "Arial", 120))";
}

void TestHostcli::callsAreRecorded()
{
    QFETCH(Call, call);
    QFETCH(QString, recorded);
    call();
    // Comparing with a list of one also proves that the call reached the backend once and that
    // init recorded nothing.
    QCOMPARE(m_fake->calls, QStringList{recorded});
}

void TestHostcli::notificationArrivesOnlyThroughTheEventLoop()
{
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    QSignalSpy spy(m_control.get(), &CallBack::notification);

    m_fake->raiseUnsolicited("sa:word", "ZORBIX\t6 letters");
    // No event loop has run since the raise, so a count above zero would mean a handler was called
    // straight from the backend.
    QCOMPARE(spy.count(), 0);

    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Unsolicited packet received"));
}

// All four are raised before any is delivered, so each packet has to be kept with its own
// notification. The third is raised without a packet and must show an empty name and value, not
// those of the one before it.
void TestHostcli::notificationsArriveInOrderWithTheirPackets()
{
    QList<Seen> seen;
    registerRecorder(seen);

    m_fake->raiseUnsolicited("sa:word", "ORBZIX\t6 letters");
    m_fake->raiseUnsolicited("sa:tlking", "ann: hello");
    m_fake->raise("Connection down");
    m_fake->raiseUnsolicited("sa:answer", "zorbix");

    const QList<Seen> expected{
        {"Unsolicited packet received", "sa:word", "ORBZIX\t6 letters"},
        {"Unsolicited packet received", "sa:tlking", "ann: hello"},
        {"Connection down", "", ""},
        {"Unsolicited packet received", "sa:answer", "zorbix"},
    };
    // Waits for the number first, then compares contents, so a wrong entry is reported as such and
    // not as a timeout.
    QTRY_COMPARE(seen.size(), expected.size());
    QCOMPARE(seen, expected);
}

void TestHostcli::packetIsAnsweredOnlyWhileHandled()
{
    QList<Seen> seen;
    registerRecorder(seen);
    m_fake->raiseUnsolicited("sa:word", "ORBZIX");
    QTRY_COMPARE(seen.size(), 1);

    std::array<char, 500> buffer;
    // Filled with a visible byte so that an empty text afterwards proves cbkrsp wrote a NUL even
    // though it had no packet to give.
    buffer.fill(Untouched);
    QCOMPARE(namdpk(), QByteArray());
    QCOMPARE(cbkrsp(True, buffer), False);
    QCOMPARE(textOf(buffer), QByteArray());
}

// The handler of the first notification opens a loop of its own, in which the second and third are
// delivered. The third ends that loop, and control returns to the first handler, which must still
// be answered with "sa:word" and "first" rather than with the packet handled last.
void TestHostcli::nestedEventLoopGetsLaterNotificationsWithoutLeaks()
{
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    QStringList events;
    QEventLoop modal;
    QObject::connect(m_control.get(), &CallBack::notification, m_control.get(), [&] {
        const QByteArray name = namdpk();
        events << "begin " + QString::fromLatin1(name);
        if (name == "sa:word") {
            // A fallback that ends the inner loop after five seconds. If "sa:answer" never
            // arrived, exec would otherwise block and the outer timeout could not take effect.
            QTimer::singleShot(5000, &modal, &QEventLoop::quit);
            modal.exec();
            // Asked again after the nested deliveries; the text argument is left empty because
            // only name and value are looked at.
            const Seen after = askInside({});
            events << "after modal " + QString::fromLatin1(after.name + " " + after.value);
        } else if (name == "sa:answer") {
            modal.quit();
        }
    });

    m_fake->raiseUnsolicited("sa:word", "first");
    m_fake->raiseUnsolicited("sa:tlking", "second");
    m_fake->raiseUnsolicited("sa:answer", "third");

    // The begin entries all come before the after entry, which proves that the later two were
    // handled inside the first handler's loop and not after it.
    const QStringList expected{"begin sa:word", "begin sa:tlking", "begin sa:answer",
                               "after modal sa:word first"};
    QTRY_COMPARE(events.size(), expected.size());
    QCOMPARE(events, expected);
}

void TestHostcli::deliveryWaitsUntilTheLibraryCallReturns()
{
    // This test needs a dialog that spins the event loop, so it replaces the backend from init and
    // works through its own pointer from here on.
    auto looping = std::make_unique<LoopingFontBackend>();
    LoopingFontBackend* backend = looping.get();
    setBackend(std::move(looping));
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    QSignalSpy spy(m_control.get(), &CallBack::notification);
    // Starts at -1 so that a callback that never ran is not mistaken for a count of zero.
    int deliveredDuringDialog = -1;
    backend->duringDialog = [&] { deliveredDuringDialog = int(spy.count()); };
    // Raised before the dialog opens, so it is already waiting when dlgfont processes events.
    backend->raiseUnsolicited("sa:tlking", "while choosing a font");

    FontRecord record;
    dlgfont(1, 0, record);

    // Zero means the library held the notification back although events were processed during its
    // call. The wait below then shows that it was postponed and not lost.
    QCOMPARE(deliveredDuringDialog, 0);
    QTRY_COMPARE(spy.count(), 1);
}

// Of four notifications only the last may arrive. The first and third are raised while nothing is
// registered. The second is raised for a registered control, but unrapp comes before the event
// loop runs, and registering the same control again must not bring it back.
void TestHostcli::unregisteredControlGetsNothing()
{
    QList<Seen> seen;
    m_fake->raiseUnsolicited("sa:tlking", "before regapp");
    registerRecorder(seen);
    m_fake->raiseUnsolicited("sa:tlking", "raised, then unregistered");
    unrapp();
    m_fake->raiseUnsolicited("sa:tlking", "after unrapp");
    QCOMPARE(regapp("QLRZBM", m_control->handle()), True);
    m_fake->raiseUnsolicited("sa:tlking", "registered again");

    QTRY_COMPARE(seen.size(), 1);
    // Checks which one came through, since the count alone would also be met by one of the three
    // that should be dropped.
    QCOMPARE(seen.at(0).value, QByteArray("registered again"));
}

void TestHostcli::destroyedControlGetsNothing()
{
    auto gone = std::make_unique<CallBack>();
    QCOMPARE(regapp("QLRZBM", gone->handle()), True);
    // Still undelivered when its control is destroyed in the next step; it must neither reach the
    // dead object nor pass to the control registered afterwards.
    m_fake->raiseUnsolicited("sa:tlking", "to a control that goes");
    gone.reset();
    QList<Seen> seen;
    registerRecorder(seen);
    m_fake->raiseUnsolicited("sa:tlking", "to the new control");

    QTRY_COMPARE(seen.size(), 1);
    // Notifications arrive in the order raised, so a leaked one would come first and be seen here.
    QCOMPARE(seen.at(0).value, QByteArray("to the new control"));
}

void TestHostcli::handlesAreUniqueAndForgotten()
{
    // Held by pointer so that it can be destroyed in the middle of the test while the second
    // control lives on.
    auto first = std::make_unique<CallBack>();
    CallBack second;
    QVERIFY(first->handle() != 0);
    QVERIFY(first->handle() != second.handle());
    QCOMPARE(CallBack::fromHandle(second.handle()), &second);

    const qint32 firstHandle = first->handle();
    first.reset();
    // The number is kept from before the destruction, and looking it up must give null rather than
    // the address of the dead control.
    QCOMPARE(CallBack::fromHandle(firstHandle), nullptr);
    // Zero stands for no control, which is why no live control may have it as its handle.
    QCOMPARE(CallBack::fromHandle(0), nullptr);
}

// A window (any object) gets its handle on first use, keeps it, and loses it when it goes;
// a control's handle comes from the same registry, so no window can be mistaken for it.
void TestHostcli::windowsAndControlsShareOneRegistry()
{
    QCOMPARE(handleOf(nullptr), 0);
    QCOMPARE(objectOf(0), nullptr);
    auto window = std::make_unique<QObject>();
    QObject other;
    CallBack control;
    const qint32 handle = handleOf(window.get());
    QVERIFY(handle != 0);
    QCOMPARE(handleOf(window.get()), handle);
    QVERIFY(handleOf(&other) != handle);
    QVERIFY(control.handle() != handle && control.handle() != handleOf(&other));
    // Asking the registry for a control's handle must return the one it already has, not issue a
    // second.
    QCOMPARE(handleOf(&control), control.handle());
    QCOMPARE(objectOf(handle), window.get());
    QCOMPARE(objectOf(control.handle()), &control);
    // The handle is valid but belongs to a plain object, so the lookup for controls has to check
    // the type and return null.
    QCOMPARE(CallBack::fromHandle(handle), nullptr);

    window.reset();
    QCOMPARE(objectOf(handle), nullptr);
}

void TestHostcli::faceNameIsBlankPadded_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("readBack");

    QTest::newRow("short") << QByteArray("Arial") << QByteArray("Arial").leftJustified(32)
                           << QByteArray("Arial");
    // A trailing blank looks the same as padding once stored, so it cannot survive: 14 characters
    // go in and 13 come back. Blanks between words are kept.
    QTest::newRow("trailing blank dropped, inner kept")
        << QByteArray("MS Sans Serif ") << QByteArray("MS Sans Serif").leftJustified(32)
        << QByteArray("MS Sans Serif");
    // Forty characters are cut to the 32 the field holds. The name then fills the field, with no
    // padding and no terminator.
    QTest::newRow("longer than the room")
        << QByteArray(40, 'f') << QByteArray(32, 'f') << QByteArray(32, 'f');
    QTest::newRow("empty") << QByteArray() << QByteArray(32, ' ') << QByteArray();
}

void TestHostcli::faceNameIsBlankPadded()
{
    QFETCH(QByteArray, face);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, readBack);
    FontRecord record;
    // Any name field byte that setFaceName failed to pad would keep 0x55, and so must every byte
    // behind the field.
    record.bytes.fill(0x55);

    record.setFaceName(face);

    const QByteArray bytes(reinterpret_cast<const char*>(record.bytes.data()), FontRecord::Size);
    QCOMPARE(bytes.left(FontRecord::FaceRoom), stored);
    // The 14 bytes after the name hold size, colour and flags, and setting the name must leave
    // them alone.
    QCOMPARE(bytes.mid(FontRecord::FaceRoom),
             QByteArray(FontRecord::Size - FontRecord::FaceRoom, 0x55));
    QCOMPARE(record.faceName(), readBack);
}

void TestHostcli::numbersAreLittleEndian()
{
    FontRecord record;
    record.setSizeTenths(0x0102);
    record.setColour(0x00123456);

    // Raw bytes are checked so that the layout is fixed whatever the machine's own byte order: the
    // size 0x0102 is stored as 02 01 at offset 32, and the colour follows in four bytes from 34,
    // lowest first.
    QCOMPARE(record.bytes[32], 0x02);
    QCOMPARE(record.bytes[33], 0x01);
    QCOMPARE(record.bytes[34], 0x56);
    QCOMPARE(record.bytes[35], 0x34);
    QCOMPARE(record.bytes[36], 0x12);
    QCOMPARE(record.bytes[37], 0x00);
    QCOMPARE(record.sizeTenths(), qint16(0x0102));
    QCOMPARE(record.colour(), qint32(0x00123456));
}

void TestHostcli::flagsWriteMinusOneAndReadAnyNonZero_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<FlagReader>("read");
    QTest::addColumn<FlagWriter>("write");

    // Each flag takes two bytes, from offset 38 to 44. Wrapping the member functions in
    // std::function lets one test body run for all four, with the record passed as the object.
    QTest::newRow("bold") << 38 << FlagReader(&FontRecord::bold)
                          << FlagWriter(&FontRecord::setBold);
    QTest::newRow("italic") << 40 << FlagReader(&FontRecord::italic)
                            << FlagWriter(&FontRecord::setItalic);
    QTest::newRow("underline") << 42 << FlagReader(&FontRecord::underline)
                               << FlagWriter(&FontRecord::setUnderline);
    QTest::newRow("strikethrough") << 44 << FlagReader(&FontRecord::strikethrough)
                                   << FlagWriter(&FontRecord::setStrikethrough);
}

void TestHostcli::flagsWriteMinusOneAndReadAnyNonZero()
{
    QFETCH(int, offset);
    QFETCH(FlagReader, read);
    QFETCH(FlagWriter, write);
    FontRecord record;

    write(record, true);
    // Reading the raw number at the offset catches a setter and getter that agree with each other
    // but use the wrong place.
    QCOMPARE(record.int16At(offset), True);
    QVERIFY(read(record));
    write(record, false);
    QCOMPARE(record.int16At(offset), False);
    QVERIFY(!read(record));
    // Stored past the setter, which writes only -1 or 0, to show that the getter tests for
    // non-zero and not for True.
    record.setInt16At(offset, 1);
    QVERIFY(read(record));
}

// Signals, timers and the event loop need only a core application, so these tests run without a
// display.
QTEST_GUILESS_MAIN(TestHostcli)
#include "test_hostcli.moc"
