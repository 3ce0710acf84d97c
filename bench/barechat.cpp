// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-bare: the client benchmark's baseline, a bare Qt Widgets program of the main
// window's size with a list named ChatBox (uniform item sizes) above a line edit. It shows
// its window first; then, when ZORBIX_BENCH_PORT is set, it logs in to the host on that
// loopback port with ZORBIX_BENCH_USER and the remembered token ZORBIX_BENCH_TOKEN, enters
// the game, and puts every talk line into the list the way the chat log must: the oldest
// line goes beyond 501, the newest stays in view. Nothing else.
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QApplication>
#include <QHostAddress>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

namespace protocol = zorbix::protocol;

namespace {

constexpr QSize WindowSize(469, 238);
constexpr int ChatHeight = 67;
constexpr int LineLimit = 500;

class BareWindow : public QMainWindow
{
public:
    BareWindow()
    {
        auto* centre = new QWidget(this);
        auto* layout = new QVBoxLayout(centre);
        m_chat = new QListWidget(centre);
        m_chat->setObjectName(QStringLiteral("ChatBox"));
        m_chat->setUniformItemSizes(true);
        m_chat->setFixedHeight(ChatHeight);
        layout->addStretch();
        layout->addWidget(m_chat);
        layout->addWidget(new QLineEdit(centre));
        setCentralWidget(centre);
        resize(WindowSize);
    }

    void logIn(quint16 port, const QByteArray& user, const QByteArray& token)
    {
        connect(&m_socket, &QTcpSocket::readyRead, this, &BareWindow::readFrames);
        connect(&m_socket, &QTcpSocket::connected, this, [this, user, token] {
            m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_socket.write(protocol::toFrame(protocol::Hello{protocol::Magic, protocol::Version,
                                                             protocol::ZorbixApplication.toByteArray()})
                           + protocol::toFrame(protocol::Login{user, protocol::LoginMethod::Token, token, false})
                           + protocol::toFrame(protocol::Announce{1, "sau:entgam"}));
        });
        connect(&m_socket, &QTcpSocket::disconnected, qApp, &QApplication::quit);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

private:
    void readFrames()
    {
        m_decoder.feed(m_socket.readAll());
        while (const std::optional<QByteArray> body = m_decoder.take()) {
            const std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(*body);
            if (!message)
                continue;
            if (const auto* packet = std::get_if<protocol::Unsolicited>(&*message); packet && packet->name == "sa:tlking")
                addLine(QString::fromLatin1(packet->value));
            else if (const auto* ping = std::get_if<protocol::Ping>(&*message))
                m_socket.write(protocol::toFrame(protocol::Pong{ping->nonce}));
        }
    }

    void addLine(const QString& line)
    {
        if (m_chat->count() > LineLimit)
            delete m_chat->takeItem(0);
        m_chat->addItem(line);
        m_chat->scrollToBottom();
    }

    QListWidget* m_chat;
    QTcpSocket m_socket;
    protocol::FrameDecoder m_decoder{protocol::MaxFrameToClient};
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    const quint16 port = quint16(qEnvironmentVariableIntValue("ZORBIX_BENCH_PORT"));
    if (port != 0) {
        QTimer::singleShot(0, &window, [&window, port] {
            window.logIn(port, qgetenv("ZORBIX_BENCH_USER"), qgetenv("ZORBIX_BENCH_TOKEN"));
        });
    }
    return app.exec();
}
