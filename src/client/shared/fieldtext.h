// SPDX-License-Identifier: GPL-3.0-or-later
// Field and text routines: packed texts are fields separated by TAB, numbered from 0.
#pragma once

#include <QString>

namespace zorbix {

inline constexpr QChar FieldSeparator = QChar(9);

// Number of fields: TABs + 1, never less than 1.
int FieldCount(const QString& text);
// Non-overlapping occurrences of a non-empty separator, left to right, plus 1.
int CountParts(const QString& text, const QString& separator);
// Field n (a negative n counts as 0); empty when the text has fewer than n + 1 fields.
QString GetField(const QString& text, int n);
// Equal when letters are compared without regard to case.
bool SameText(const QString& a, const QString& b);
// The text without its trailing blanks; leading blanks stay.
QString trimTrailing(const QString& text);
// The text as one line: each character in it that would start a new line (line feed,
// carriage return, next line, ...) is a blank. Every line a list shows goes through it.
QString asOneLine(QString text);

} // namespace zorbix
