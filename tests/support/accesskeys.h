// SPDX-License-Identifier: GPL-3.0-or-later
// The access keys of a dialog's controls, as a player reaches them with Alt: a button or a
// check box by the "&" of its own text, any other control by the "&" of the label that is
// its buddy. A control that takes the keyboard focus and has none is listed as missing.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <algorithm>

struct AccessKeys
{
    QMap<QChar, QStringList> controls; // each key, and the object names of the controls it reaches
    QStringList missing;               // controls that take the focus and have no key

    // Every control has a key, and no key is shared.
    bool complete() const;
    // What is wrong, for a failing test's message.
    QString faults() const;
};

namespace accesskeys {

// The character after the first "&" that is not "&&"; none when there is none.
inline QChar keyOf(const QString& text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toLower();
    }
    return {};
}

inline QString nameOf(const QWidget& control)
{
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className()) : control.objectName();
}

// The key that reaches the control: its own, or its buddy label's.
inline QChar keyReaching(const QWidget& control, const QList<QLabel*>& labels)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return keyOf(button->text());
    const auto label = std::find_if(labels.begin(), labels.end(), [&](const QLabel* l) { return l->buddy() == &control; });
    return label != labels.end() ? keyOf((*label)->text()) : QChar();
}

} // namespace accesskeys

inline bool AccessKeys::complete() const
{
    return missing.isEmpty()
        && std::all_of(controls.begin(), controls.end(), [](const QStringList& names) { return names.size() == 1; });
}

inline QString AccessKeys::faults() const
{
    QStringList said;
    if (!missing.isEmpty())
        said << QStringLiteral("without a key: %1").arg(missing.join(QStringLiteral(", ")));
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it->size() > 1)
            said << QStringLiteral("%1 shared by %2").arg(it.key()).arg(it->join(QStringLiteral(", ")));
    return said.join(QStringLiteral("; "));
}

inline AccessKeys accessKeysOf(const QWidget& dialog)
{
    AccessKeys keys;
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const bool takesFocus = control->focusPolicy() & Qt::TabFocus;
        if (!takesFocus || control->focusProxy() || !control->isVisibleTo(&dialog))
            continue;
        const QChar key = accesskeys::keyReaching(*control, labels);
        if (key.isNull())
            keys.missing << accesskeys::nameOf(*control);
        else
            keys.controls[key] << accesskeys::nameOf(*control);
    }
    return keys;
}
