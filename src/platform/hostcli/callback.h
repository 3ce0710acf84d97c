// SPDX-License-Identifier: GPL-3.0-or-later
// The callback control: one event per host notification, carrying (text, value).
// Notifications are always delivered through the event loop, one at a time and in the
// order they were raised, never from inside a library call.
#pragma once

#include <QObject>
#include <QString>

namespace hostcli {

class CallBack : public QObject
{
    Q_OBJECT
public:
    explicit CallBack(QObject* parent = nullptr);
    ~CallBack() override;

    // The 32-bit value that identifies this control to regapp.
    qint32 handle() const { return m_handle; }
    static CallBack* fromHandle(qint32 handle);

signals:
    void notification(const QString& text, qint32 value);

private:
    qint32 m_handle;
};

} // namespace hostcli
