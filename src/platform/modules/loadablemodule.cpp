// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/loadablemodule.h"

#include <QtGlobal>
#include <dlfcn.h>

namespace zorbix::modules {

void* entryPoint(const char* library, const char* entry)
{
    if (void* linked = dlsym(RTLD_DEFAULT, entry))
        return linked;
    // Never closed: what the library made (windows, charts) lives on after the call.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    void* found = handle ? dlsym(handle, entry) : nullptr;
    if (!found)
        qWarning("cannot load %s from %s: %s", entry, library, dlerror());
    return found;
}

} // namespace zorbix::modules
