// SPDX-License-Identifier: GPL-3.0-or-later
// A text box's limit in characters as the player sees them (code points), where the box's
// own length limit counts UTF-16 units and would stop a line of emoji at half its length.
// Typing stops at the limit; a text put in whole (pasted, or set) keeps the start of what
// was put in, as the box's own limit does.
#pragma once

#include <QValidator>

namespace zorbix {

class CharacterLimit : public QValidator
{
public:
    CharacterLimit(qsizetype limit, QObject* parent);

    State validate(QString& input, int& cursor) const override;

private:
    qsizetype m_limit;
};

} // namespace zorbix
