// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the platform's own, except that the menu bar's and tool bars'
// extension buttons get their icon only when one is first painted. Making that icon reads
// image files, which loads every image-format plugin (and Qt SVG) at start-up for a button
// that shows only when a bar is too narrow for its items.
#pragma once

#include <QProxyStyle>

namespace zorbix {

class DeferredIconStyle : public QProxyStyle
{
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zorbix
