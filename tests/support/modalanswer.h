// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the next modal dialog of a kind from inside the event loop its exec() runs, as
// a person at the screen would: for the library's dialogs, which open inside a routine.
#pragma once

#include <QApplication>
#include <QTimer>
#include <memory>

// Keep what it returns alive until the dialog has been answered.
template <typename Dialog, typename Answer>
std::unique_ptr<QTimer> answerNextModal(Answer answer)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QTimer* polling = timer.get();
    QObject::connect(polling, &QTimer::timeout, [polling, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            polling->stop();
            answer(*dialog);
        }
    });
    polling->start();
    return timer;
}
