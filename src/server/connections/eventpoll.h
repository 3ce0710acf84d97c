// SPDX-License-Identifier: GPL-3.0-or-later
// Readiness of many sockets through one epoll descriptor on Qt's event loop: the loop
// watches a single descriptor however many connections there are, and each turn learns
// only about the sockets that changed (edge-triggered), so a crowd of idle players costs
// nothing per turn.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zorbix::server {

class PollClient
{
public:
    // What changed, as epoll event bits. Called from collect(); it must not delete the
    // client or forget any descriptor.
    virtual void pollEvents(quint32 events) = 0;

protected:
    ~PollClient() = default;
};

class EventPoll : public QObject
{
    Q_OBJECT

public:
    explicit EventPoll(QObject* parent = nullptr);
    ~EventPoll() override;

    bool isValid() const { return m_descriptor >= 0; }
    // Reading, writing and the peer's end, each reported when it changes.
    bool watch(int descriptor, PollClient* client);
    void forget(int descriptor);
    // Tells every client whose socket changed, without waiting.
    void collect();

signals:
    // The epoll descriptor has news; collect() takes them.
    void ready();

private:
    int m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zorbix::server
