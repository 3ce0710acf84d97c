// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/linkproblem.h"

namespace hostcli {

// Joins reason and advice with a semicolon; without advice the reason stands alone.
QString LinkProblem::line() const
{
    return advice.isEmpty() ? reason : QStringLiteral("%1; %2").arg(reason, advice);
}

} // namespace hostcli
