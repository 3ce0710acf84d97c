// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpbrowser.h"

#include <QHelpEngineCore>
#include <QUrl>

namespace help {

HelpBrowser::HelpBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine)
{
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

} // namespace help
