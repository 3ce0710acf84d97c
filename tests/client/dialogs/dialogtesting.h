// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests share: the recording fake host, activation of a window, and the
// closing of a modal box that a dialog opens.
#pragma once

#include "support/fakebackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace dialogtesting {

// Installs a fresh recording fake as the host and returns it (the library owns it).
inline hostcli::FakeBackend* installFakeHost()
{
    auto fake = std::make_unique<hostcli::FakeBackend>();
    hostcli::FakeBackend* installed = fake.get();
    hostcli::setBackend(std::move(fake));
    return installed;
}

// The Sreadpkv calls made for one name.
inline qsizetype readsOf(const hostcli::FakeBackend& fake, const char* name)
{
    return fake.calls.count(QStringLiteral("Sreadpkv(\"%1\")").arg(QLatin1String(name)));
}

inline bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Arms a one-shot that, once a modal box is open, records its title and presses its OK
// button. A box opens inside the call that shows it, so arm this just before that call.
inline void acceptNextModalBox(QStringList* titles)
{
    QTimer::singleShot(0, qApp, [titles] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        titles->append(box->windowTitle());
        if (auto* ok = box->findChild<QAbstractButton*>())
            ok->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
}

// The keys that close a list dialog: Enter and keypad Enter press its default button (OK),
// and so does Esc.
inline void addClosingKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// A key pressed where the active window has its focus, as the player presses it.
inline void pressKey(int key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key));
}

// Closes the window if it is still there and waits for it to be deleted.
inline bool closeAndWait(QPointer<QWidget> window)
{
    if (window)
        window->close();
    return QTest::qWaitFor([&] { return window.isNull(); });
}

} // namespace dialogtesting
