// SPDX-License-Identifier: GPL-3.0-or-later
// The accounts the host's tests play with, each with its password, defined once: Bob alone
// is a sysop. A test puts them into its host's database through the host's own commands
// (HostProcess::addAccounts) or, in the test's process, through the account store
// (support/accountstores.h).
#pragma once

#include <QByteArray>
#include <QList>

struct TestAccount
{
    QByteArray name;
    QByteArray password;
    bool sysop = false;
};

namespace testaccounts {

inline const TestAccount Ann{"ann", "ann's password"};
inline const TestAccount Bob{"bob", "bob's password", true};
inline const TestAccount Carl{"carl", "carl's password"};
inline const TestAccount Dave{"dave", "dave's password"};
inline const TestAccount Erin{"erin", "erin's password"};

} // namespace testaccounts
