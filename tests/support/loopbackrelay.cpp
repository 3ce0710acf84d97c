// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/loopbackrelay.h"

#include <QAtomicInt>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

// Relays each client connection through a second socket to the target port, with the worker and
// its sockets living on the relay's own thread. LoopbackRelay is the handle on the test's thread:
// it starts the thread and passes its calls over as blocking queued ones, so each has taken effect
// when it returns. The count of connections taken is atomic and is read directly instead.
class RelayWorker : public QObject
{
public:
    explicit RelayWorker(quint16 target) : m_target(target) {}

    quint16 listen()
    {
        // Made here, not in the constructor, so that the server is created on the relay thread.
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &RelayWorker::take);
        return m_server->listen(QHostAddress::LocalHost) ? m_server->serverPort() : 0;
    }

    void cut()
    {
        // abort() leads to end(), which deletes later, so the pointers in this list stay valid
        // through the loop.
        for (QTcpSocket* socket : findChildren<QTcpSocket*>())
            socket->abort();
    }

    int taken() const { return m_taken.loadRelaxed(); }
    int carried() const { return int(m_clients.size()); }
    void hold(bool held) { m_held = held; }

private:
    // The client's bytes wait until the host's side is connected.
    void take()
    {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            m_taken.fetchAndAddRelaxed(1);
            client->setParent(this);
            if (m_held) {
                client->abort();
                client->deleteLater();
                continue;
            }
            m_clients.insert(client);
            auto* host = new QTcpSocket(this);
            // Bytes the client sent before this point are still in its buffer, and pass() forwards
            // them first.
            connect(host, &QTcpSocket::connected, this, [client, host] {
                pass(client, host);
                pass(host, client);
            });
            host->connectToHost(QHostAddress::LocalHost, m_target);
            connect(client, &QTcpSocket::disconnected, this, [this, client, host] { end(client, host); });
            connect(host, &QTcpSocket::disconnected, this, [this, client, host] { end(host, client); });
            // A refused connection gives an error but no disconnected signal, so both lead to
            // end().
            connect(host, &QTcpSocket::errorOccurred, this, [this, client, host] { end(host, client); });
        }
    }

    static void pass(QTcpSocket* from, QTcpSocket* to)
    {
        const auto forward = [from, to] { to->write(from->readAll()); };
        connect(from, &QTcpSocket::readyRead, to, forward);
        forward();
    }

    void end(QTcpSocket* one, QTcpSocket* other)
    {
        // Either side may be the one that ended, so both are removed; the set holds just the
        // client.
        m_clients.remove(one);
        m_clients.remove(other);
        other->abort();
        one->deleteLater();
        other->deleteLater();
    }

    quint16 m_target;
    QTcpServer* m_server = nullptr;
    QAtomicInt m_taken;
    QSet<QTcpSocket*> m_clients; // the client side of every connection carried now
    bool m_held = false;
};

LoopbackRelay::LoopbackRelay(quint16 target) : m_worker(new RelayWorker(target))
{
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Waits for the port, so that port() is right once the constructor returns.
    QMetaObject::invokeMethod(m_worker, &RelayWorker::listen, Qt::BlockingQueuedConnection, &m_port);
}

LoopbackRelay::~LoopbackRelay()
{
    // The worker is deleted as the thread finishes, and its server and sockets go with it as
    // children.
    m_thread.quit();
    m_thread.wait();
}

void LoopbackRelay::cut()
{
    QMetaObject::invokeMethod(m_worker, &RelayWorker::cut, Qt::BlockingQueuedConnection);
}

int LoopbackRelay::carried() const
{
    int count = 0;
    QMetaObject::invokeMethod(m_worker, &RelayWorker::carried, Qt::BlockingQueuedConnection, &count);
    return count;
}

void LoopbackRelay::hold(bool held)
{
    QMetaObject::invokeMethod(m_worker, [this, held] { m_worker->hold(held); }, Qt::BlockingQueuedConnection);
}

int LoopbackRelay::taken() const
{
    return m_worker->taken();
}
