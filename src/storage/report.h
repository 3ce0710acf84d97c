// SPDX-License-Identifier: GPL-3.0-or-later
// How the storage calls hand back why they failed: through an optional error text.
#pragma once

#include <QString>

namespace zorbix::storage {

inline void report(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace zorbix::storage
