// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"

#include "help/helpbrowser.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace help {

namespace {

// One collection per help file path, so that copies of the client never share one.
QString collectionPathFor(const QString& helpFilePath)
{
    // Without a cache folder the collection goes to the system's temporary folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    folder += QStringLiteral("/help");
    QDir().mkpath(folder);
    // The first 16 hex digits of the path's hash tell apart help files of the same name in
    // different folders: guide.qch becomes guide-, those 16 digits and .qhc.
    const QByteArray key =
        QCryptographicHash::hash(helpFilePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return folder + u'/' + QFileInfo(helpFilePath).completeBaseName() + u'-' +
           QString::fromLatin1(key) + QStringLiteral(".qhc");
}

// A collection made before the help file was rebuilt would show the old contents and index.
void dropStaleCollection(const QString& collectionPath, const QString& helpFilePath)
{
    // Only a strictly older collection is removed; one with the same time as the help file is
    // kept.
    const QFileInfo collection(collectionPath);
    if (collection.exists() && collection.lastModified() < QFileInfo(helpFilePath).lastModified())
        QFile::remove(collectionPath);
}

} // namespace

// The order matters. The path is made absolute first, because the collection's name is derived
// from it and openHelpFile compares against it. A stale collection goes before the engine is made
// on that file. The widgets are built before the help file is opened, because showError writes to
// them and the signals of the background reading must already be connected.
HelpWindow::HelpWindow(const QString& helpFilePath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_helpFilePath(QFileInfo(helpFilePath).absoluteFilePath())
{
    setWindowTitle(tr("Zorbix Frenzy Help"));
    const QString collectionPath = collectionPathFor(m_helpFilePath);
    dropStaleCollection(collectionPath, m_helpFilePath);
    m_engine = new QHelpEngine(collectionPath, this);
    buildWindow();
    m_ready = openHelpFile();
    resize(760, 520);
}

// Registers the help file in the collection unless it is there already, so later starts can reuse
// what the collection holds. Each failure puts its reason in the page view and returns false,
// which becomes isReady.
bool HelpWindow::openHelpFile()
{
    if (!QFileInfo(m_helpFilePath).isFile()) {
        showError(tr("The help file %1 does not exist.").arg(m_helpFilePath));
        return false;
    }
    // Registering a help file writes to the collection, which a read-only engine refuses.
    m_engine->setReadOnly(false);
    // The namespace is read from the help file itself and comes back empty when that is not a
    // valid help file.
    const QString helpNamespace = QHelpEngineCore::namespaceName(m_helpFilePath);
    if (!m_engine->setupData() || helpNamespace.isEmpty()) {
        showError(tr("The help file %1 cannot be read.").arg(m_helpFilePath));
        return false;
    }
    // The collection knows a help file by its namespace. The name is empty when nothing is
    // registered under it, and that differs from our path too, so a fresh collection goes on to
    // register. Another file under the same namespace has to be unregistered first, since a
    // namespace can be registered only once.
    const QString registered = m_engine->documentationFileName(helpNamespace);
    if (QFileInfo(registered).absoluteFilePath() != m_helpFilePath) {
        if (!registered.isEmpty())
            m_engine->unregisterDocumentation(helpNamespace);
        if (!m_engine->registerDocumentation(m_helpFilePath)) {
            showError(
                tr("The help file %1 cannot be read: %2").arg(m_helpFilePath, m_engine->error()));
            return false;
        }
        // Reads the contents and the index of the newly registered file.
        m_engine->setupData();
    }
    return true;
}

void HelpWindow::buildWindow()
{
    QHelpContentWidget* contents = m_engine->contentWidget();
    QHelpIndexWidget* index = m_engine->indexWidget();
    m_indexSearch = new QLineEdit;
    m_indexSearch->setObjectName(QStringLiteral("indexSearch"));
    m_indexSearch->setPlaceholderText(tr("Type a word to look for"));
    m_indexSearch->setClearButtonEnabled(true);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* lookFor = new QLabel(tr("&Look for:"));
    lookFor->setBuddy(m_indexSearch);
    indexLayout->addWidget(lookFor);
    indexLayout->addWidget(m_indexSearch);
    indexLayout->addWidget(index, 1);

    // showContents and showIndex pick the tabs by number, 0 for the contents and 1 for the index,
    // so this order must stay.
    m_tabs = new QTabWidget;
    m_tabs->addTab(contents, tr("&Contents"));
    m_tabs->addTab(indexPage, tr("&Index"));

    m_pageView = new HelpBrowser(m_engine);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_pageView->setAccessibleName(tr("Help page"));
    contents->setAccessibleName(tr("Topics"));
    index->setAccessibleName(tr("Keywords"));
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_pageView);
    // Extra width goes to the page. The two starting widths, 240 and 520, add up to the window's
    // first width of 760.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 520});
    setCentralWidget(splitter);

    QToolBar* toolBar = addToolBar(tr("Navigation"));
    toolBar->setMovable(false);
    QAction* back = toolBar->addAction(tr("&Back"), m_pageView, &QTextBrowser::backward);
    QAction* forward = toolBar->addAction(tr("&Forward"), m_pageView, &QTextBrowser::forward);
    toolBar->addAction(tr("C&ontents"), this, &HelpWindow::showContents);
    // There is no history yet; from here on the browser's own signals switch the two actions.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_pageView, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_pageView, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // A topic opens at a single click, as the contents tell the reader.
    connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& topic) {
        if (QHelpContentItem* item = m_engine->contentModel()->contentItemAt(topic))
            showPage(item->url());
    });
    connect(m_indexSearch, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    // Return in the search field opens the index's current entry without leaving the field.
    connect(m_indexSearch, &QLineEdit::returnPressed, index,
            &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { showPage(document.url); });
    // A keyword filed under several pages opens the first of them, without asking.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents) { showPage(documents.first().url); });
    // The index is read in the background; a key typed before it is ready filters it then.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, index,
            [this, index] { index->filterIndices(m_indexSearch->text()); });
    // Opens the tree's top level, then serves a contents command that came before the tree was
    // ready. If a page was shown in the meantime the flag is down, and the reader stays on that
    // page.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_engine->contentWidget()->expandToDepth(0);
        if (m_contentsPending)
            showFirstContentsPage();
    });
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
    requestFirstContentsPage();
}

void HelpWindow::requestFirstContentsPage()
{
    const QHelpContentModel* model = m_engine->contentModel();
    // A model without rows counts as not read yet, even when no reading is under way; the page
    // then comes with the next contentsCreated signal.
    m_contentsPending = model->isCreatingContents() || model->rowCount() == 0;
    if (!m_contentsPending)
        showFirstContentsPage();
}

// The pending flag is not touched here: showPage lowers it.
void HelpWindow::showFirstContentsPage()
{
    QHelpContentModel* model = m_engine->contentModel();
    if (QHelpContentItem* first = model->contentItemAt(model->index(0, 0)))
        showPage(first->url());
}

// The first contents page is asked for before the key is looked at, so a page found afterwards by
// showKeyword replaces it or cancels the wait for it.
void HelpWindow::showIndex(const QString& key)
{
    m_tabs->setCurrentIndex(1);
    if (m_pageView->source().isEmpty())
        requestFirstContentsPage();
    m_indexSearch->setText(key);
    // Setting the text filters the index only when the text changes; this call covers a key that
    // is already in the field.
    m_engine->indexWidget()->filterIndices(key);
    m_indexSearch->setFocus();
}

// When the keyword is unknown, the page and a pending contents request stay as they were.
bool HelpWindow::showKeyword(const QString& keyword)
{
    const QList<QHelpLink> documents = m_engine->documentsForKeyword(keyword);
    if (documents.isEmpty())
        return false;
    showPage(documents.first().url);
    return true;
}

bool HelpWindow::showIdentifier(const QString& identifier)
{
    const QList<QHelpLink> documents = m_engine->documentsForIdentifier(identifier);
    if (documents.isEmpty())
        return false;
    showPage(documents.first().url);
    return true;
}

// A page asked for later wins over a first contents page still waited for.
void HelpWindow::showPage(const QUrl& url)
{
    m_contentsPending = false;
    // Asking for the page already on view leaves it alone, along with the place the reader
    // scrolled to.
    if (url != m_pageView->source())
        m_pageView->setSource(url);
}

void HelpWindow::showError(const QString& text)
{
    // Contents and index are of no use without a help file; the page view alone carries the
    // message.
    m_tabs->setEnabled(false);
    m_pageView->setPlainText(text);
}

} // namespace help
