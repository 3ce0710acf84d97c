// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QUrl>

namespace help {

namespace {

constexpr QLatin1StringView HelpScheme("qthelp");

} // namespace

HelpBrowser::HelpBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine)
{
    // The browser's own link handling would give qthelp: pages to the desktop, which has
    // no program for them: every link is followed here.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == HelpScheme)
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::followLink(const QUrl& link)
{
    const QUrl target = source().resolved(link);
    if (target.scheme() == HelpScheme)
        setSource(target);
    else
        QDesktopServices::openUrl(target);
}

} // namespace help
