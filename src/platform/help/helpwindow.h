// SPDX-License-Identifier: GPL-3.0-or-later
// The window of one help file: a contents tree and a keyword index with a search field on
// the left, the page on the right. The help file is registered in a collection file of the
// user's cache folder, made anew whenever the help file is newer.
#pragma once

#include <QMainWindow>
#include <QString>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace help {

class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpFilePath, QWidget* parent = nullptr);

    // False when the help file could not be opened; the page then says why.
    bool isReady() const { return m_ready; }
    QString helpFilePath() const { return m_helpFilePath; }

    void showContents();
    // Opens the index with the key in its search field and the focus there; a window that
    // shows no page yet shows the first page of the contents beside it.
    void showIndex(const QString& key);
    // Shows the first page filed under the keyword or identifier; false when there is none.
    bool showKeyword(const QString& keyword);
    bool showIdentifier(const QString& identifier);

    QHelpEngine* engine() const { return m_engine; }
    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* indexSearch() const { return m_indexSearch; }
    QTextBrowser* pageView() const { return m_pageView; }

private:
    bool openHelpFile();
    void buildWindow();
    void showPage(const QUrl& url);
    // Shows the first page of the contents now, or once the contents have been read.
    void requestFirstContentsPage();
    void showFirstContentsPage();
    void showError(const QString& text);

    QString m_helpFilePath;
    QHelpEngine* m_engine;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_indexSearch = nullptr;
    QTextBrowser* m_pageView = nullptr;
    bool m_ready = false;
    // The contents are read in the background; a contents command waits for them.
    bool m_contentsPending = false;
};

} // namespace help
