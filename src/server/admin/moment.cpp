// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/moment.h"

#include <QDateTime>

namespace zorbix::server {

QString utcText(qint64 secsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secsSinceEpoch, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral(" UTC");
}

} // namespace zorbix::server
