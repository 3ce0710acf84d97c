// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/eventpoll.h"

#include <array>
#include <sys/epoll.h>
#include <unistd.h>

namespace zorbix::server {

namespace {
constexpr int EventsAtOnce = 512;
} // namespace

EventPoll::EventPoll(QObject* parent)
    : QObject(parent), m_descriptor(epoll_create1(EPOLL_CLOEXEC))
{
    if (m_descriptor < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EventPoll::ready);
}

EventPoll::~EventPoll()
{
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool EventPoll::watch(int descriptor, PollClient* client)
{
    epoll_event event{};
    event.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
    event.data.ptr = client;
    return epoll_ctl(m_descriptor, EPOLL_CTL_ADD, descriptor, &event) == 0;
}

void EventPoll::forget(int descriptor)
{
    epoll_ctl(m_descriptor, EPOLL_CTL_DEL, descriptor, nullptr);
}

void EventPoll::collect()
{
    std::array<epoll_event, EventsAtOnce> events;
    for (;;) {
        const int count = epoll_wait(m_descriptor, events.data(), EventsAtOnce, 0);
        for (int i = 0; i < count; ++i)
            static_cast<PollClient*>(events[std::size_t(i)].data.ptr)->pollEvents(events[std::size_t(i)].events);
        if (count < EventsAtOnce)
            return;
    }
}

} // namespace zorbix::server
