// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/characterlimit.h"

namespace zorbix {

namespace {

// Where the character before the one at position starts: a pair of surrogates is one character.
qsizetype previousCharacter(const QString& text, qsizetype position)
{
    --position;
    if (position > 0 && text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate())
        --position;
    return position;
}

qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i)
        pairs += text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate() ? 1 : 0;
    return text.size() - pairs;
}

} // namespace

CharacterLimit::CharacterLimit(qsizetype limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

// The box has just put text in before the cursor: what goes over the limit is dropped from
// the end of that.
QValidator::State CharacterLimit::validate(QString& input, int& cursor) const
{
    qsizetype over = characterCount(input) - m_limit;
    if (over <= 0)
        return Acceptable;
    qsizetype from = cursor;
    for (; over > 0 && from > 0; --over)
        from = previousCharacter(input, from);
    if (over > 0)
        return Invalid;
    input.remove(from, cursor - from);
    cursor = int(from);
    return Acceptable;
}

} // namespace zorbix
