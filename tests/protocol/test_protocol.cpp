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

// The message is a variant, and the visit picks the toFrame() overload of the type it holds, so
// one data table can carry every message of a direction.
QByteArray encode(const auto& message)
{
    return std::visit([](const auto& m) { return toFrame(m); }, message);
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
    void encoderCutsTextsThePeerWouldRefuse();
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

void ProtocolTest::clientMessagesRoundTrip_data()
{
    QTest::addColumn<ClientMessage>("message");
    QTest::newRow("hello") << ClientMessage(Hello{Magic, Version, "QLRZBM"});
    // Decoding gives back whatever magic and version were sent, so judging them is left to the
    // code that receives the message.
    QTest::newRow("hello, other magic and version") << ClientMessage(Hello{0xDEADBEEF, 0xFFFF, ""});
    QTest::newRow("password login, remember")
        << ClientMessage(Login{"ann", LoginMethod::Password, "s3cret pass", true});
    // Texts of exactly the maximum length show an encoder that cuts, or a decoder that refuses,
    // one byte too early.
    QTest::newRow("token login, longest texts")
        << ClientMessage(Login{QByteArray(MaxUserLength, 'u'), LoginMethod::Token,
                               QByteArray(MaxSecretLength, 's'), false});
    QTest::newRow("announce") << ClientMessage(Announce{1, "sau:entgam"});
    QTest::newRow("read, highest id") << ClientMessage(Read{0xFFFFFFFF, "sa:usrsca"});
    QTest::newRow("write, 8-bit data") << ClientMessage(Write{7, "sau:tlkout", everyByteButNul()});
    QTest::newRow("write, longest data")
        << ClientMessage(Write{8, QByteArray(MaxNameLength, 'n'), QByteArray(MaxDataLength, 'd')});
    QTest::newRow("write, empty data") << ClientMessage(Write{9, "sau:addwor", ""});
    QTest::newRow("ping") << ClientMessage(Ping{42});
    QTest::newRow("pong") << ClientMessage(Pong{0xFFFFFFFF});
}

void ProtocolTest::clientMessagesRoundTrip()
{
    QFETCH(ClientMessage, message);
    const QByteArray body = bodyOf(encode(message), MaxFrameToHost);
    // A frame that failed in bodyOf() arrives here as an empty body, which does not decode, so it
    // fails this comparison too.
    QCOMPARE(decodeClientMessage(body), message);
}

void ProtocolTest::hostMessagesRoundTrip_data()
{
    QTest::addColumn<HostMessage>("message");
    QTest::newRow("welcome") << HostMessage(Welcome{Version});
    QTest::newRow("login accepted with token")
        << HostMessage(LoginResult{LoginStatus::Accepted, QByteArray(MaxTokenLength, 'f')});
    QTest::newRow("login refused") << HostMessage(LoginResult{LoginStatus::Refused, ""});
    QTest::newRow("reply, negative result") << HostMessage(Reply{3, -1, "*"});
    QTest::newRow("reply, longest text") << HostMessage(Reply{4, 1, QByteArray(MaxReplyLength, 'r')});
    // first() needs a count no larger than the array, so half of MaxValueLength must stay within
    // 255.
    QTest::newRow("unsolicited, 8-bit value")
        << HostMessage(Unsolicited{"sa:tlking", everyByteButNul().first(MaxValueLength / 2)});
    QTest::newRow("unsolicited, longest value")
        << HostMessage(Unsolicited{"sa:word", QByteArray(MaxValueLength, 'v')});
    QTest::newRow("shutdown") << HostMessage(Shutdown{ShutdownText.toByteArray()});
    QTest::newRow("closing") << HostMessage(Closing{"idle timeout"});
    QTest::newRow("ping") << HostMessage(Ping{0});
    QTest::newRow("pong") << HostMessage(Pong{9});
}

void ProtocolTest::hostMessagesRoundTrip()
{
    QFETCH(HostMessage, message);
    const QByteArray body = bodyOf(encode(message), MaxFrameToClient);
    QCOMPARE(decodeHostMessage(body), message);
}

void ProtocolTest::helloIsTheDocumentedBytes()
{
    // The length counts all that follows it: 1 byte of type, 4 of magic, 2 of version, 2 of text
    // count and 6 of text make 15, or 0f.
    QCOMPARE(toFrame(Hello{Magic, Version, ZorbixApplication.toByteArray()}),
             QByteArray::fromHex("0000000f" "01" "5a524258" "0001" "0006" "514c525a424d"));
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

void ProtocolTest::encoderCutsTextsThePeerWouldRefuse()
{
    // The value is 100 bytes too long. The encoder shortens it to the maximum, so the peer gets a
    // usable message where it would have refused the whole body.
    const QByteArray longValue(MaxValueLength + 100, 'v');
    const auto cut = decodeHostMessage(bodyOf(toFrame(Unsolicited{"sa:tlking", longValue}), MaxFrameToClient));
    QCOMPARE(cut, HostMessage(Unsolicited{"sa:tlking", longValue.first(MaxValueLength)}));

    // Of the 7 bytes only the 3 before the NUL are sent.
    const auto atNul = decodeHostMessage(bodyOf(toFrame(Reply{1, 0, QByteArray("ann\0bob", 7)}), MaxFrameToClient));
    QCOMPARE(atNul, HostMessage(Reply{1, 0, "ann"}));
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
        // Copying by pointer and size gives an array that ends in NUL, as the failure messages
        // below need for constData().
        const QByteArray name(packet.name.data(), qsizetype(packet.name.size()));
        QVERIFY2(!names.contains(name), name.constData());
        names.insert(name);
        QVERIFY2(name.size() <= MaxNameLength, name.constData());
        // Room for sending is set for writes and for no other kind.
        QCOMPARE(packet.sentRoom > 0, packet.kind == packets::Kind::Write);
        if (packet.kind == packets::Kind::Write) {
            // The fullest write must come back whole. A room above the data limit would be cut by
            // the encoder and fail the comparison.
            const Write full{1, name, QByteArray(packet.sentRoom, 'd')};
            QCOMPARE(decodeClientMessage(bodyOf(toFrame(full), MaxFrameToHost)), ClientMessage(full));
        }
        if (packets::directionOf(packet.kind) == packets::Direction::HostToClient) {
            ++unsolicited;
            const Unsolicited full{name, QByteArray(packet.receivedRoom, 'v')};
            QCOMPARE(decodeHostMessage(bodyOf(toFrame(full), MaxFrameToClient)), HostMessage(full));
        }
    }
    // A packet added to or taken from the table has to change these two counts as well.
    QCOMPARE(names.size(), 11);
    QCOMPARE(unsolicited, 4);
}

QTEST_GUILESS_MAIN(ProtocolTest)
#include "test_protocol.moc"
