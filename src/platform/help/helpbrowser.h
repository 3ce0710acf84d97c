// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's page view: a text browser that reads qthelp:// pages, style sheets and
// images from the help engine. A link to another page of the help file opens in the view;
// a link to the web (or a mail address) goes to the desktop's browser.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace help {

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore* engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& link);

    QHelpEngineCore* m_engine;
};

} // namespace help
