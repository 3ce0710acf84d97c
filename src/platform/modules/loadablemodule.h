// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own libraries that are loaded only when first used (the graph control's
// chart, the help engine), so that start-up neither maps nor relocates them nor the Qt
// modules they bring. A library is found as the dynamic linker finds it for the program
// (its run path), loaded once and kept for the life of the process.
#pragma once

namespace zorbix::modules {

// The address of the entry point of the library ("libzorbix_help.so"); an entry that is
// already in the process (a program linked with the library) is taken from there. nullptr,
// with one line on standard error, when the library or the entry cannot be had.
void* entryPoint(const char* library, const char* entry);

template <typename Function>
Function* entryFunction(const char* library, const char* entry)
{
    return reinterpret_cast<Function*>(entryPoint(library, entry));
}

} // namespace zorbix::modules
