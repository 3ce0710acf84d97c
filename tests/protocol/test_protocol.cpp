// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/fingerprint.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "protocol/packets.h"

#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace zorbix::protocol;

// Takes the wire protocol through both of its ends: messages become length-prefixed frames, a
// FrameDecoder is fed those bytes whole or in pieces, and the bodies it gives back are decoded and
// compared with what went in. The frame tests build their input with header(), so they judge the
// decoder apart from the encoder, while the message tests go through encode() or toFrame() and
// then bodyOf(). Two tests hold the encoder to fixed bytes, because a round trip would not notice
// both ends changing together. The last test walks the packet table and holds its rooms against
// the message limits.
Q_DECLARE_METATYPE(ClientMessage)
Q_DECLARE_METATYPE(HostMessage)
Q_DECLARE_METATYPE(FrameDecoder::Error)

namespace {

QByteArray encode(const auto& message, quint16 version)
{
    return std::visit([version](const auto& m) { return toFrame(m, version); }, message);
}

// The body of the one frame in bytes, as the receiving side's decoder gives it.
QByteArray bodyOf(const QByteArray& bytes, qsizetype maxFrameSize)
{
    FrameDecoder decoder(maxFrameSize);
    decoder.feed(bytes);
    const std::optional<QByteArray> body = decoder.take();
    // An empty result stands for each way to fail: no whole frame yet, a refused length, or bytes
    // left behind the frame. It cannot be mistaken for a body, as a frame of length 0 is itself an
    // error.
    return body && decoder.pending() == 0 ? *body : QByteArray();
}

QByteArray header(quint32 length)
{
    // The array may start uninitialized because the conversion writes all of its four bytes:
    // header(3) gives 00 00 00 03.
    QByteArray bytes(FrameHeaderSize, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

QByteArray everyByteButNul()
{
    // NUL is left out because a text may not hold one: the decoder refuses it and the encoder cuts
    // there. The result is 255 bytes, 01 to ff.
    QByteArray bytes;
    for (int c = 1; c < 256; ++c)
        bytes.append(char(c));
    return bytes;
}

// Every Latin-1 character but NUL, in UTF-8: what version 1 can carry.
QByteArray everyLatin1Character()
{
    return QString::fromLatin1(everyByteButNul()).toUtf8();
}

// Letters of several scripts, and a character beyond the BMP, in UTF-8.
const QByteArray ManyScripts = QStringLiteral(u"Zażółć gęślą jaźń, Καλημέρα, Привіт, ґанок 😀").toUtf8();

// A Write of the talk line whose data field is these bytes, whatever they are.
QByteArray writeBody(const QByteArray& data)
{
    return QByteArray::fromHex("12" "00000001" "000a") + "sau:tlkout" + header(quint32(data.size())).last(2) + data;
}

} // namespace

class ProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void frameWaitsForItsHeaderAndBody();
    // Qt Test calls the slot with _data added to a test's name first, to fill the table, and then
    // runs the test once for each row.
    void frameSplitAcrossManyFeeds_data();
    void frameSplitAcrossManyFeeds();
    void severalFramesInOneFeed();
    void badLengthFailsBeforeAnyBody_data();
    void badLengthFailsBeforeAnyBody();
    void failedStreamTakesNoMore();
    void largestFrameIsAccepted();

    void clientMessagesRoundTrip_data();
    void clientMessagesRoundTrip();
    void hostMessagesRoundTrip_data();
    void hostMessagesRoundTrip();
    void helloIsTheDocumentedBytes();
    void writeIsTheDocumentedBytes();
    void malformedClientBodiesAreRefused_data();
    void malformedClientBodiesAreRefused();
    void messagesOnlyDecodeInTheirDirection();
    void encoderCutsTextsThePeerWouldRefuse_data();
    void encoderCutsTextsThePeerWouldRefuse();
    void textsTravelInTheirVersion_data();
    void textsTravelInTheirVersion();
    void textThatIsNoUtf8IsMalformedFromVersion2_data();
    void textThatIsNoUtf8IsMalformedFromVersion2();
    void passwordsAndTokensTravelAsTheyAre_data();
    void passwordsAndTokensTravelAsTheyAre();
    void roomOfALoginTravelsFromVersion3();
    void versionAgreedIsTheNewestBothSpeak_data();
    void versionAgreedIsTheNewestBothSpeak();
    void messageForManyIsEncodedOncePerVersion();
    void fingerprintIsTheHashOfTheCertificate();

    void everyPacketFitsTheWire();
};

void ProtocolTest::frameWaitsForItsHeaderAndBody()
{
    // Seven bytes, fed as 3, 2 and 2: the first piece leaves the header one byte short, the second
    // completes it and brings "a", and the third brings "bc".
    const QByteArray frame = header(3) + "abc";
    FrameDecoder decoder(MaxFrameToHost);
    decoder.feed(frame.first(3));
    QVERIFY(!decoder.take());
    decoder.feed(frame.sliced(3, 2));
    QVERIFY(!decoder.take());
    // Waiting for more is no error. A caller tells the two apart by error(), as take() gives
    // nothing in both cases.
    QCOMPARE(decoder.error(), FrameDecoder::Error::None);
    decoder.feed(frame.sliced(5));
    QCOMPARE(decoder.take(), QByteArray("abc"));
    QCOMPARE(decoder.pending(), 0);
}

void ProtocolTest::frameSplitAcrossManyFeeds_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("pairs") << 2;
    QTest::newRow("header cut in the middle") << 3;
    QTest::newRow("odd pieces") << 7;
}

void ProtocolTest::frameSplitAcrossManyFeeds()
{
    QFETCH(int, chunk);
    const QByteArray body = everyByteButNul();
    // The stream is 4 + 255 + 4 + 1 = 264 bytes. In pieces of 7 the last one has only 5 bytes,
    // which is why the length of each piece is capped below.
    const QByteArray stream = header(body.size()) + body + header(1) + "z";
    FrameDecoder decoder(MaxFrameToHost);
    QList<QByteArray> bodies;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        decoder.feed(QByteArrayView(stream).sliced(at, std::min<qsizetype>(chunk, stream.size() - at)));
        // take() gives one frame a call, so it is called until it has none; a piece may end one
        // frame and already hold the next.
        while (std::optional<QByteArray> taken = decoder.take())
            bodies.append(*taken);
    }
    QCOMPARE(bodies, QList<QByteArray>({body, "z"}));
    QCOMPARE(decoder.error(), FrameDecoder::Error::None);
}

void ProtocolTest::severalFramesInOneFeed()
{
    FrameDecoder decoder(MaxFrameToHost);
    // The fourth header promises 4 bytes but only 2 follow, so that frame has to stay in the
    // decoder until the next feed.
    decoder.feed(header(1) + "a" + header(2) + "bc" + header(3) + "def" + header(4) + "gh");
    QCOMPARE(decoder.take(), QByteArray("a"));
    QCOMPARE(decoder.take(), QByteArray("bc"));
    QCOMPARE(decoder.take(), QByteArray("def"));
    QVERIFY(!decoder.take());
    // The header of an unfinished frame still counts as pending, together with the 2 body bytes
    // that have come.
    QCOMPARE(decoder.pending(), FrameHeaderSize + 2);
    decoder.feed("ij");
    QCOMPARE(decoder.take(), QByteArray("ghij"));
}

void ProtocolTest::badLengthFailsBeforeAnyBody_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<FrameDecoder::Error>("error");
    QTest::newRow("empty") << 0u << FrameDecoder::Error::EmptyFrame;
    QTest::newRow("one over the limit") << quint32(MaxFrameToHost + 1) << FrameDecoder::Error::OversizedFrame;
    // From here on the top bit is set. Held in a signed 32-bit number these lengths would be
    // negative and slip under the limit.
    QTest::newRow("2 GiB") << 0x80000000u << FrameDecoder::Error::OversizedFrame;
    QTest::newRow("4 GiB - 1") << 0xFFFFFFFFu << FrameDecoder::Error::OversizedFrame;
}

void ProtocolTest::badLengthFailsBeforeAnyBody()
{
    QFETCH(quint32, length);
    QFETCH(FrameDecoder::Error, error);
    FrameDecoder decoder(MaxFrameToHost);
    decoder.feed(header(length));
    // Only the header was fed, so the error must come from the length alone, before room is made
    // for a body or any of it is awaited.
    QVERIFY(!decoder.take());
    QCOMPARE(decoder.error(), error);
    QCOMPARE(decoder.pending(), 0);
}

void ProtocolTest::failedStreamTakesNoMore()
{
    FrameDecoder decoder(MaxFrameToHost);
    // A sound frame stands right behind the bad length. It must not come out, since after a bad
    // length the decoder can't know where the next frame begins.
    decoder.feed(header(0) + header(1) + "a");
    QVERIFY(!decoder.take());
    decoder.feed(header(1) + "b");
    QVERIFY(!decoder.take());
    // The first error stays, and what is fed after it is not kept either.
    QCOMPARE(decoder.error(), FrameDecoder::Error::EmptyFrame);
    QCOMPARE(decoder.pending(), 0);
}

void ProtocolTest::largestFrameIsAccepted()
{
    // The limit counts the body without its header: a body of exactly the maximum passes, and one
    // byte more is the oversized case above.
    const QByteArray body(MaxFrameToClient, 'x');
    QCOMPARE(bodyOf(header(body.size()) + body, MaxFrameToClient), body);
}

// Each message in each version: the texts in the rows are what both versions carry, but
// for the rows marked with the version that carries them alone.
void ProtocolTest::clientMessagesRoundTrip_data()
{
    QTest::addColumn<ClientMessage>("message");
    QTest::addColumn<quint16>("version");
    for (const quint16 version : {quint16(1), quint16(2), quint16(3)}) {
        const auto row = [version](const char* name) { return &QTest::addRow("%s, version %d", name, version); };
        *row("hello") << ClientMessage(Hello{Magic, Version, "QLRZBM"}) << version;
        *row("hello, other magic and version") << ClientMessage(Hello{0xDEADBEEF, 0xFFFF, ""}) << version;
        *row("password login, remember") << ClientMessage(Login{"ann", LoginMethod::Password, "s3cret pass", true})
                                         << version;
        *row("token login, longest texts")
            << ClientMessage(Login{QByteArray(MaxUserLength, 'u'), LoginMethod::Token, QByteArray(MaxSecretLength, 's'),
                                   false})
            << version;
        *row("announce") << ClientMessage(Announce{1, "sau:entgam"}) << version;
        *row("read, highest id") << ClientMessage(Read{0xFFFFFFFF, "sa:usrsca"}) << version;
        *row("write, every Latin-1 character") << ClientMessage(Write{7, "sau:tlkout", everyLatin1Character()})
                                               << version;
        *row("write, longest data")
            << ClientMessage(Write{8, QByteArray(MaxNameLength, 'n'), QByteArray(MaxDataLength, 'd')}) << version;
        *row("write, empty data") << ClientMessage(Write{9, "sau:addwor", ""}) << version;
        *row("ping") << ClientMessage(Ping{42}) << version;
        *row("pong") << ClientMessage(Pong{0xFFFFFFFF}) << version;
    }
    QTest::newRow("write, many scripts, version 2") << ClientMessage(Write{10, "sau:tlkout", ManyScripts}) << quint16(2);
    QTest::newRow("login into a room, version 3")
        << ClientMessage(Login{"ann", LoginMethod::Token, "t", false, "friends"}) << quint16(3);
    QTest::newRow("login into the longest room name, version 3")
        << ClientMessage(Login{"ann", LoginMethod::Password, "p", true, QByteArray(MaxRoomLength, 'r')}) << quint16(3);
}

void ProtocolTest::clientMessagesRoundTrip()
{
    QFETCH(ClientMessage, message);
    QFETCH(quint16, version);
    const QByteArray body = bodyOf(encode(message, version), MaxFrameToHost);
    QCOMPARE(decodeClientMessage(body, version), message);
}

void ProtocolTest::hostMessagesRoundTrip_data()
{
    QTest::addColumn<HostMessage>("message");
    QTest::addColumn<quint16>("version");
    for (const quint16 version : {quint16(1), quint16(2), quint16(3)}) {
        const auto row = [version](const char* name) { return &QTest::addRow("%s, version %d", name, version); };
        *row("welcome") << HostMessage(Welcome{version}) << version;
        *row("login accepted with token")
            << HostMessage(LoginResult{LoginStatus::Accepted, QByteArray(MaxTokenLength, 'f')}) << version;
        *row("login refused") << HostMessage(LoginResult{LoginStatus::Refused, ""}) << version;
        *row("reply, negative result") << HostMessage(Reply{3, -1, "*"}) << version;
        *row("reply, longest text") << HostMessage(Reply{4, 1, QByteArray(MaxReplyLength, 'r')}) << version;
        *row("unsolicited, every Latin-1 character")
            << HostMessage(Unsolicited{"sa:tlking", everyLatin1Character()}) << version;
        *row("unsolicited, longest value") << HostMessage(Unsolicited{"sa:word", QByteArray(MaxValueLength, 'v')})
                                           << version;
        *row("shutdown") << HostMessage(Shutdown{ShutdownText.toByteArray()}) << version;
        *row("closing") << HostMessage(Closing{"idle timeout"}) << version;
        *row("ping") << HostMessage(Ping{0}) << version;
        *row("pong") << HostMessage(Pong{9}) << version;
    }
    QTest::newRow("unsolicited, many scripts, version 2") << HostMessage(Unsolicited{"sa:tlking", ManyScripts})
                                                          << quint16(2);
    QTest::newRow("placed, version 3") << HostMessage(Placed{"K7QX2MPA"}) << quint16(3);
}

// A version 2 client knows no rooms: its Login ends after remember, and it lands in the
// default room; so does a version 3 Login that names none, the same bytes.
void ProtocolTest::roomOfALoginTravelsFromVersion3()
{
    const QByteArray body = QByteArray::fromHex("02" "0003") + "ann" + QByteArray::fromHex("01" "0001") + "p"
        + QByteArray::fromHex("00");
    QCOMPARE(decodeClientMessage(body, 2), ClientMessage(Login{"ann", LoginMethod::Password, "p", false, {}}));
    QCOMPARE(decodeClientMessage(body, 3), ClientMessage(Login{"ann", LoginMethod::Password, "p", false, {}}));
    QCOMPARE(bodyOf(toFrame(Login{"ann", LoginMethod::Password, "p", false, {}}, 3), MaxFrameToHost), body);
    QVERIFY(!decodeClientMessage(body + QByteArray::fromHex("0003") + "fun", 2));
    QVERIFY(!decodeClientMessage(body + QByteArray::fromHex("0005") + "fun", 3));
    QCOMPARE(decodeClientMessage(body + QByteArray::fromHex("0003") + "fun", 3),
             ClientMessage(Login{"ann", LoginMethod::Password, "p", false, "fun"}));
    QCOMPARE(bodyOf(toFrame(Login{"ann", LoginMethod::Password, "p", false, "fun"}, 2), MaxFrameToHost), body);
}

void ProtocolTest::hostMessagesRoundTrip()
{
    QFETCH(HostMessage, message);
    QFETCH(quint16, version);
    const QByteArray body = bodyOf(encode(message, version), MaxFrameToClient);
    QCOMPARE(decodeHostMessage(body, version), message);
}

void ProtocolTest::helloIsTheDocumentedBytes()
{
    QCOMPARE(toFrame(Hello{Magic, Version, ZorbixApplication.toByteArray()}),
             QByteArray::fromHex("0000000f" "01" "5a524258" "0003" "0006" "514c525a424d"));
}

void ProtocolTest::writeIsTheDocumentedBytes()
{
    // Here 1 byte of type, 4 of id, 2 + 10 for the name and 2 + 2 for the data make 21, or 15 in
    // hex.
    QCOMPARE(toFrame(Write{3, "sau:tlkout", "hi"}),
             QByteArray::fromHex("00000015" "12" "00000003" "000a") + "sau:tlkout"
                 + QByteArray::fromHex("0002") + "hi");
}

void ProtocolTest::malformedClientBodiesAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("unknown type") << QByteArray::fromHex("7f00000001");
    QTest::newRow("number cut short") << QByteArray::fromHex("200000");
    // The four-byte number ends one byte early; a body must be used up to its last byte.
    QTest::newRow("byte left over") << QByteArray::fromHex("200000000100");
    QTest::newRow("text shorter than its count") << QByteArray::fromHex("1100000001" "0005") + "sa:";
    // All 17 bytes (0011) are there, so only the maximum can be the reason to refuse. The data row
    // at the end does the same with 501 bytes (01f5).
    QTest::newRow("name over its maximum")
        << QByteArray::fromHex("1100000001" "0011") + QByteArray(17, 'n');
    // The size is given because the constructor would otherwise stop at the NUL and leave "a"
    // alone.
    QTest::newRow("NUL inside a text") << QByteArray::fromHex("1100000001" "0003") + QByteArray("a\0b", 3);
    // The rest of this login is well formed, so the method byte 03 alone is at fault; in the next
    // row it is the last byte, 02.
    QTest::newRow("unknown login method")
        << QByteArray::fromHex("02" "0001") + "a" + QByteArray::fromHex("03" "0001") + "p" + QByteArray::fromHex("00");
    QTest::newRow("remember neither 0 nor 1")
        << QByteArray::fromHex("02" "0001") + "a" + QByteArray::fromHex("01" "0001") + "p" + QByteArray::fromHex("02");
    QTest::newRow("data over its maximum")
        << QByteArray::fromHex("1200000001" "0001") + "n" + QByteArray::fromHex("01f5") + QByteArray(501, 'd');
}

void ProtocolTest::malformedClientBodiesAreRefused()
{
    QFETCH(QByteArray, body);
    QVERIFY(!decodeClientMessage(body));
}

void ProtocolTest::messagesOnlyDecodeInTheirDirection()
{
    const QByteArray welcome = bodyOf(toFrame(Welcome{}), MaxFrameToClient);
    const QByteArray hello = bodyOf(toFrame(Hello{Magic, Version, "QLRZBM"}), MaxFrameToHost);
    // Both refusals mean something only because the same bodies decode in their own direction
    // below; an empty body would be refused as well.
    QVERIFY(!decodeClientMessage(welcome));
    QVERIFY(!decodeHostMessage(hello));
    QVERIFY(decodeHostMessage(welcome));
    QVERIFY(decodeClientMessage(hello));
}

// The limits are the wire's bytes: a text is cut to them, between two characters, and at
// a NUL.
void ProtocolTest::encoderCutsTextsThePeerWouldRefuse_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QByteArray>("received");
    const QByteArray ascii(MaxValueLength + 100, 'v');
    const QByteArray almostFull(MaxValueLength - 1, 'v');
    const QByteArray eAcute = "\xc3\xa9";
    QTest::newRow("ASCII, version 2") << ascii << quint16(2) << ascii.first(MaxValueLength);
    QTest::newRow("ASCII, version 1") << ascii << quint16(1) << ascii.first(MaxValueLength);
    QTest::newRow("a character across the limit, version 2") << almostFull + eAcute << quint16(2) << almostFull;
    QTest::newRow("a character within the limit in Latin-1, version 1")
        << almostFull + eAcute << quint16(1) << almostFull + eAcute;
    QTest::newRow("four-byte characters, version 2")
        << QByteArray("\xf0\x9f\x98\x80").repeated(200) << quint16(2)
        << QByteArray("\xf0\x9f\x98\x80").repeated(MaxValueLength / 4);
    QTest::newRow("at a NUL") << QByteArray("ann\0bob", 7) << quint16(2) << QByteArray("ann");
    QTest::newRow("bytes that are no UTF-8, version 2") << QByteArray("caf\xe9") << quint16(2)
                                                         << QByteArray("caf\xef\xbf\xbd");
}

void ProtocolTest::encoderCutsTextsThePeerWouldRefuse()
{
    QFETCH(QByteArray, value);
    QFETCH(quint16, version);
    QFETCH(QByteArray, received);
    const auto decoded = decodeHostMessage(bodyOf(toFrame(Unsolicited{"sa:tlking", value}, version), MaxFrameToClient),
                                           version);
    QCOMPARE(decoded, HostMessage(Unsolicited{"sa:tlking", received}));
}

// Inside, a text is UTF-8; version 2 carries it as it is, version 1 as Latin-1 with '?'
// for each character that Latin-1 lacks.
void ProtocolTest::textsTravelInTheirVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("ASCII, version 1") << QStringLiteral("hello") << quint16(1) << QByteArray("hello")
                                      << QStringLiteral("hello");
    QTest::newRow("French, version 1") << QStringLiteral(u"café") << quint16(1) << QByteArray("caf\xe9")
                                       << QStringLiteral(u"café");
    QTest::newRow("French, version 2") << QStringLiteral(u"café") << quint16(2) << QByteArray("caf\xc3\xa9")
                                       << QStringLiteral(u"café");
    QTest::newRow("Polish, version 1") << QStringLiteral(u"żółw") << quint16(1) << QByteArray("?\xf3?w")
                                       << QStringLiteral(u"?ó?w");
    QTest::newRow("Polish, version 2") << QStringLiteral(u"żółw") << quint16(2)
                                       << QByteArray("\xc5\xbc\xc3\xb3\xc5\x82w") << QStringLiteral(u"żółw");
    QTest::newRow("Greek, version 1") << QStringLiteral(u"γεια") << quint16(1) << QByteArray("????")
                                      << QStringLiteral("????");
    QTest::newRow("Cyrillic, version 2") << QStringLiteral(u"мир") << quint16(2) << QByteArray("\xd0\xbc\xd0\xb8\xd1\x80")
                                         << QStringLiteral(u"мир");
    QTest::newRow("beyond the BMP is one '?', version 1") << QStringLiteral(u"a😀b") << quint16(1) << QByteArray("a?b")
                                                          << QStringLiteral("a?b");
}

void ProtocolTest::textsTravelInTheirVersion()
{
    QFETCH(QString, text);
    QFETCH(quint16, version);
    QFETCH(QByteArray, wire);
    QFETCH(QString, readBack);
    const QByteArray frame = toFrame(Write{1, "sau:tlkout", text.toUtf8()}, version);
    QCOMPARE(bodyOf(frame, MaxFrameToHost), writeBody(wire));
    const std::optional<ClientMessage> read = decodeClientMessage(writeBody(wire), version);
    QVERIFY(read);
    QCOMPARE(QString::fromUtf8(std::get<Write>(*read).data), readBack);
}

// Any byte is Latin-1, so version 1 refuses none of these.
void ProtocolTest::textThatIsNoUtf8IsMalformedFromVersion2_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9");
    QTest::newRow("cut short") << QByteArray("caf\xc3");
    QTest::newRow("continuation without a start") << QByteArray("\x80" "abc");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
}

void ProtocolTest::textThatIsNoUtf8IsMalformedFromVersion2()
{
    QFETCH(QByteArray, data);
    QVERIFY(!decodeClientMessage(writeBody(data), 2));
    QVERIFY(!decodeHostMessage(QByteArray::fromHex("91" "0009") + "sa:tlking" + header(quint32(data.size())).last(2) + data,
                               2));
    QVERIFY(decodeClientMessage(writeBody(data), 1));
}

// A password is what the player typed, in the bytes the client sent (hostcli: UTF-8),
// hashed as they are; nothing converts it, in either version.
void ProtocolTest::passwordsAndTokensTravelAsTheyAre_data()
{
    QTest::addColumn<quint16>("version");
    QTest::newRow("version 1") << quint16(1);
    QTest::newRow("version 2") << quint16(2);
}

void ProtocolTest::passwordsAndTokensTravelAsTheyAre()
{
    QFETCH(quint16, version);
    const QByteArray secret = "p\xc3\xa4ss \xe9";
    const QByteArray login = bodyOf(toFrame(Login{"ann", LoginMethod::Password, secret, false}, version), MaxFrameToHost);
    QVERIFY(login.contains(secret));
    QCOMPARE(decodeClientMessage(login, version), ClientMessage(Login{"ann", LoginMethod::Password, secret, false}));
    const QByteArray token = "\xff\xfe";
    QCOMPARE(decodeHostMessage(bodyOf(toFrame(LoginResult{LoginStatus::Accepted, token}, version), MaxFrameToClient),
                               version),
             HostMessage(LoginResult{LoginStatus::Accepted, token}));
}

void ProtocolTest::versionAgreedIsTheNewestBothSpeak_data()
{
    QTest::addColumn<quint16>("offered");
    QTest::addColumn<int>("agreed"); // 0: none
    QTest::newRow("0") << quint16(0) << 0;
    QTest::newRow("1") << quint16(1) << 1;
    QTest::newRow("2") << quint16(2) << 2;
    QTest::newRow("3") << quint16(3) << 3;
    QTest::newRow("a newer one") << quint16(4) << 3;
    QTest::newRow("the highest") << quint16(0xFFFF) << 3;
}

void ProtocolTest::versionAgreedIsTheNewestBothSpeak()
{
    QFETCH(quint16, offered);
    QFETCH(int, agreed);
    QCOMPARE(agreedVersion(offered).value_or(0), agreed);
}

void ProtocolTest::messageForManyIsEncodedOncePerVersion()
{
    const Unsolicited talk{"sa:tlking", QStringLiteral(u"ANN: żółw").toUtf8()};
    FramePerVersion<Unsolicited> frame(talk);
    const QByteArray first = frame(2);
    QCOMPARE(first, toFrame(talk, 2));
    QCOMPARE(frame(1), toFrame(talk, 1));
    QVERIFY(frame(1) != first);
    // The same bytes, shared, for every later recipient of a version.
    QCOMPARE(frame(2).constData(), first.constData());
}

void ProtocolTest::fingerprintIsTheHashOfTheCertificate()
{
    // The bytes are hashed as they come and not parsed, so the well-known SHA-256 of "abc" will do
    // in place of a real certificate's.
    QCOMPARE(certificateFingerprint("abc"),
             QStringLiteral("SHA256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// Each of the eleven names once, each text its room allows within what a frame carries.
void ProtocolTest::everyPacketFitsTheWire()
{
    namespace packets = zorbix::packets;
    QSet<QByteArray> names;
    int unsolicited = 0;
    for (const packets::Packet& packet : packets::All) {
        const QByteArray name(packet.name.data(), qsizetype(packet.name.size()));
        QVERIFY2(!names.contains(name), name.constData());
        names.insert(name);
        QVERIFY2(name.size() <= MaxNameLength, name.constData());
        QCOMPARE(packet.sentRoom > 0, packet.kind == packets::Kind::Write);
        if (packet.kind == packets::Kind::Write) {
            // Characters of four bytes in UTF-8, the widest.
            const Write full{1, name, QByteArray("\xf0\x9f\x98\x80").repeated(packet.sentRoom)};
            QCOMPARE(decodeClientMessage(bodyOf(toFrame(full), MaxFrameToHost)), ClientMessage(full));
        }
        if (packets::directionOf(packet.kind) == packets::Direction::HostToClient) {
            ++unsolicited;
            const Unsolicited full{name, QByteArray(packet.receivedRoom, 'v')};
            QCOMPARE(decodeHostMessage(bodyOf(toFrame(full), MaxFrameToClient)), HostMessage(full));
        }
    }
    QCOMPARE(names.size(), 11);
    QCOMPARE(unsolicited, 4);
}

QTEST_GUILESS_MAIN(ProtocolTest)
#include "test_protocol.moc"
