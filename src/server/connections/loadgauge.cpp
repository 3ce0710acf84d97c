// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/loadgauge.h"

#include <ctime>

namespace zorbix::server {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace zorbix::server
