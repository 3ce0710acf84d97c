// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and box of the client and of its host library in English and in every shipped
// language, made as the player meets it: each label's, button's, panel's, tab's and list line's text fits its
// control in the control's own font, neither cut nor elided nor running into the control
// beside it. The windows' geometry is fixed, so a translation that does not fit is worded
// shorter. A window joins the check by a row of windows(); a language by ZORBIX_LANGUAGES.
#include "dialogs/zorabt.h"
#include "dialogs/zoradw.h"
#include "dialogs/zorhsc.h"
#include "dialogs/zorusr.h"
#include "help/helpwindow.h"
#include "host/mainhandlers.h"
#include "hostcli/linkproblem.h"
#include "hostcliui/connectiondialog.h"
#include "hostcliui/fontdialog.h"
#include "hostcliui/linkboxes.h"
#include "hostcliui/logindialog.h"
#include "msgbox/messagebox.h"
#include "shared/beep.h"
#include "shared/help.h"
#include "shared/translations.h"
#include "support/fakebackend.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace zorbix;

namespace {

const QString TranslationsFolder = QStringLiteral(ZORBIX_TRANSLATIONS_DIR);

// What a window shows its player with, such as the longest word a round deals.
const QByteArray LongWord = "crystallisation";
const QByteArray PlayerName = "Marie-Christine";

// A window made as the player meets it, and what keeps it company (the main window of a
// dialog, the host behind it).
struct ShownWindow
{
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<MainHandlers> handlers;
};

// --- the texts and their rooms ----------------------------------------------------------

QString describe(const QWidget* control, const QString& text, const QSizeF& needed, const QSizeF& room)
{
    return QStringLiteral("%1 (%2) \"%3\": needs %4 x %5, has %6 x %7")
        .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()), text)
        .arg(needed.width(), 0, 'f', 1).arg(needed.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1).arg(room.height(), 0, 'f', 1);
}

bool within(const QSizeF& needed, const QSizeF& room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The text as drawn, its access key's ampersand left out.
QString drawnText(const QString& text)
{
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        drawn += text.at(i);
    }
    return drawn;
}

// A line of text fits where its ink, placed in the room as the control places it (by its
// alignment, indent pixels in from the room's sides, vertically centred), lies inside the
// room: the glyphs' own bearings may reach past the line's advance, and the room's edge
// cuts what does.
void checkOneLine(const QWidget* control, const QString& text, const QRectF& room, Qt::Alignment alignment,
                  QStringList& misfits, qreal indent = 0)
{
    const QString drawn = drawnText(text);
    if (drawn.trimmed().isEmpty())
        return;
    const QFontMetricsF metrics(control->font());
    const qreal advance = metrics.horizontalAdvance(drawn);
    const Qt::Alignment horizontal = QStyle::visualAlignment(control->layoutDirection(), alignment) & Qt::AlignHorizontal_Mask;
    const QRectF line = room.adjusted(indent, 0, -indent, 0);
    const qreal left = horizontal & Qt::AlignHCenter ? line.left() + (line.width() - advance) / 2
                       : horizontal & Qt::AlignRight ? line.right() - advance
                                                     : line.left();
    const qreal baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRectF ink = metrics.tightBoundingRect(drawn).translated(left, baseline);
    constexpr qreal Tolerance = 1.0; // the ink's bounds come rounded out to whole pixels
    if (!room.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(ink))
        misfits << describe(control, text, QSizeF(advance, ink.height()), room.size());
}

// Rich text is laid out as the label lays it out, in a document of the label's width: a
// word or a path too long for a line makes the document wider than the room.
void checkRichLabel(const QLabel* label, const QRectF& room, QStringList& misfits)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    if (label->wordWrap())
        document.setTextWidth(room.width());
    const QSizeF needed(document.idealWidth(), document.size().height());
    if (!within(needed, room.size()))
        misfits << describe(label, label->text(), needed, room.size());
}

void checkLabel(const QLabel* label, QStringList& misfits)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRectF room = label->contentsRect();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return checkRichLabel(label, room, misfits);
    if (!label->wordWrap())
        return checkOneLine(label, label->text(), room, label->alignment(), misfits);
    const QFontMetricsF metrics(label->font());
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6),
                                               int(label->alignment()) | Qt::TextWordWrap, label->text());
    if (!within(needed.size(), room.size()))
        misfits << describe(label, label->text(), needed.size(), room.size());
}

// A framed panel's caption lies left of its text field; a text field's caption fills it
// from bevel to bevel, and its large font's descenders may reach into the bevel below.
void checkPanel(const Panel3D* panel, QStringList& misfits)
{
    const QRect caption = panel->captionRect();
    QRectF room(caption.left(), 0, caption.width(), panel->height());
    for (const QWidget* field : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (field->isVisibleTo(panel))
            room.setRight(std::min(room.right(), qreal(field->x())));
    checkOneLine(panel, panel->caption(), room, panel->isTextField() ? Qt::AlignCenter : Qt::AlignLeft, misfits);
}

void checkButton(const QAbstractButton* button, QStringList& misfits)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QPushButton*>(button)) {
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        checkOneLine(button, button->text(), room, Qt::AlignCenter, misfits);
    } else if (qobject_cast<const QCheckBox*>(button)) {
        const QRect room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        checkOneLine(button, button->text(), room, Qt::AlignLeft, misfits);
    } else {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        checkOneLine(button, button->text(), button->rect().adjusted(frame, frame, -frame, -frame), Qt::AlignCenter,
                     misfits);
    }
}

void checkTabs(const QTabBar* tabs, QStringList& misfits)
{
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        const QRectF tab = tabs->tabRect(i);
        checkOneLine(tabs, tabs->tabText(i), tab.adjusted(padding / 2.0, 0, -padding / 2.0, 0), Qt::AlignCenter,
                     misfits);
    }
}

// The room of a list's line is the line less the style's text margin on either side.
void checkListLines(const QListWidget* list, QStringList& misfits)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        const QRectF line = list->visualItemRect(list->item(i));
        checkOneLine(list, list->item(i)->text(), line.adjusted(margin, 0, -margin, 0), Qt::AlignLeft, misfits);
    }
}

void checkPlaceholder(const QLineEdit* edit, QStringList& misfits)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    constexpr int TextMargin = 2; // the line edit's own, on either side
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    for (const QToolButton* side : edit->findChildren<QToolButton*>())
        room.setRight(room.right() - side->width());
    checkOneLine(edit, edit->placeholderText(), room, Qt::AlignLeft, misfits, TextMargin);
}

// Every text that does not fit its control, one line each; menus are the system's and
// lay themselves out.
QStringList misfitsIn(QWidget* window)
{
    QStringList misfits;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            checkLabel(label, misfits);
        else if (auto* panel = qobject_cast<Panel3D*>(control))
            checkPanel(panel, misfits);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            checkButton(button, misfits);
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            checkTabs(tabs, misfits);
        else if (auto* list = qobject_cast<QListWidget*>(control))
            checkListLines(list, misfits);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            checkPlaceholder(edit, misfits);
    }
    return misfits;
}

// --- access keys ------------------------------------------------------------------------

// The letter after the text's access-key ampersand, in capitals; nothing without one.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&' && text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        if (text.at(i) == u'&')
            ++i;
    }
    return {};
}

// The texts that share an access key with another of the same group, one line per clash.
QStringList clashes(const QString& group, const QStringList& texts)
{
    QHash<QChar, QString> taken;
    QStringList found;
    for (const QString& text : texts) {
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        if (taken.contains(key))
            found << QStringLiteral("%1: \"%2\" and \"%3\" both take %4").arg(group, taken.value(key), text, key);
        taken.insert(key, text);
    }
    return found;
}

// A window's access keys are pressed with Alt anywhere in it, each menu's while it is open,
// and the message box's letters alone: each group needs keys of its own.
QStringList accessKeyClashesIn(QWidget* window)
{
    QStringList controls;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible())
            controls << button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->buddy())
            controls << label->text();
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            controls << tabs->tabText(i);
    QStringList found = clashes(window->objectName(), controls);
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QStringList titles;
        for (const QAction* menu : bar->actions())
            titles << menu->text();
        found << clashes(QStringLiteral("menu bar"), titles);
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList items;
        for (const QAction* item : menu->actions())
            items << item->text();
        found << clashes(menu->title(), items);
    }
    return found;
}

// --- the windows --------------------------------------------------------------------------

hostcli::FakeBackend* installFakeHost(const QString& home)
{
    auto fake = std::make_unique<hostcli::FakeBackend>();
    fake->home = QFile::encodeName(home);
    fake->values.insert("sau:sysop", "1");
    fake->values.insert("sa:hihsco", PlayerName + "\t120\tbob\t95");
    hostcli::FakeBackend* installed = fake.get();
    hostcli::setBackend(std::move(fake));
    return installed;
}

void sendTalkLine(ZorMain& window, const QString& line)
{
    auto* talk = window.findChild<QLineEdit*>(QStringLiteral("TalkText"));
    talk->setText(line);
    QTest::keyClick(talk, Qt::Key_Return);
}

// The main window as it opens, waiting for the first round.
ShownWindow mainWindow()
{
    ShownWindow shown;
    shown.window = std::make_unique<ZorMain>();
    return shown;
}

// The main window with every line the client itself writes into the chat log: the ends of
// two rounds, a correct guess, talk and a sysop's new word.
ShownWindow mainWindowAfterRounds(hostcli::FakeBackend& host)
{
    ShownWindow shown;
    auto window = std::make_unique<ZorMain>();
    shown.handlers = std::make_unique<MainHandlers>(*window);
    if (!shown.handlers->load())
        return {};
    host.raiseUnsolicited("sa:answer", LongWord);
    host.raiseUnsolicited("sa:gotans", PlayerName + '\t' + LongWord);
    auto* chat = window->findChild<QListWidget*>(QStringLiteral("ChatBox"));
    if (!QTest::qWaitFor([chat] { return chat->count() == 4; }))
        return {};
    host.writeAnswers["sau:tlkout"].enqueue({1, {}});
    sendTalkLine(*window, QString::fromLatin1(LongWord));
    sendTalkLine(*window, QStringLiteral("hello"));
    host.writeAnswers["sau:addwor"].enqueue({0, "*"});
    ZorAdw addWord(window.get());
    auto* word = addWord.findChild<QLineEdit*>(QStringLiteral("WordText"));
    word->setText(QString::fromLatin1(LongWord));
    QTest::keyClick(word, Qt::Key_Return);
    shown.window = std::move(window);
    return shown;
}

template <typename Dialog>
ShownWindow dialogOverMainWindow()
{
    ShownWindow shown;
    shown.owner = std::make_unique<ZorMain>();
    shown.window = std::make_unique<Dialog>(shown.owner.get());
    shown.window->setAttribute(Qt::WA_DeleteOnClose, false);
    return shown;
}

ShownWindow messageBox(int buttonSet)
{
    // The text the add-word window shows, as that window translates it.
    const QString text = ZorAdw::tr("Sorry, but the word MUST be between 4 and 15 characters long.");
    BuiltMessageBox built = buildMessageBox(text, qint16(buttonSet | IconInformation), ZorAdw::tr("Zorbix Add Word Error"));
    ShownWindow shown;
    shown.window = std::move(built.box);
    return shown;
}

ShownWindow helpWindow()
{
    const QString english = QStringLiteral(ZORBIX_HELP_FILE);
    const QString file = languageHelpFile(TranslationsFolder, shownLanguage(), QFileInfo(english).fileName());
    ShownWindow shown;
    shown.window = std::make_unique<help::HelpWindow>(QFileInfo(file).isAbsolute() ? file : english);
    static_cast<help::HelpWindow*>(shown.window.get())->showIndex(QString());
    return shown;
}

// --- the host library's windows ---------------------------------------------------------

const QString HostName = QStringLiteral("games.example.org:7780");

ShownWindow loginDialog()
{
    const hostcli::LoginQuestion question{HostName, QString::fromLatin1(PlayerName), true,
                                          QCoreApplication::translate("hostcli", "The host refused that user name or password. Please try again.")};
    ShownWindow shown;
    shown.window = std::make_unique<hostcli::LoginDialog>(question);
    return shown;
}

ShownWindow connectionDialog()
{
    hostcli::HostQuestion question;
    for (const QString& address : {QStringLiteral("zorbix://games.example.org/Wortschatzkammer"),
                                   QStringLiteral("zorbix://127.0.0.1:7781")})
        question.recent.append({*hostcli::parseHostAddress(address), QString::fromLatin1(PlayerName)});
    question.user = QString::fromLatin1(PlayerName);
    question.remembered = [](const hostcli::HostAddress&, const QString&) { return true; };
    ShownWindow shown;
    shown.window = std::make_unique<hostcli::ConnectionDialog>(question);
    return shown;
}

ShownWindow trustBox()
{
    const hostcli::TrustQuestion question{HostName, QStringLiteral("SHA256:") + QString(64, u'a'),
                                          QStringLiteral("/home/marie-christine/.local/share/hostcli/known_hosts")};
    ShownWindow shown;
    shown.window = hostcli::makeTrustBox(question);
    return shown;
}

// The box about a connection ended by a ban, the library's longest reason and advice.
ShownWindow linkBox()
{
    const hostcli::LinkReport report{hostcli::LinkReport::Stage::Ended, HostName,
                                     *hostcli::banOf("kicked: banned until 2027-03-14 16:30:00 UTC")};
    ShownWindow shown;
    shown.window = hostcli::makeLinkBox(report);
    return shown;
}

ShownWindow fontDialog()
{
    ShownWindow shown;
    shown.window = std::make_unique<hostcli::FontDialog>();
    return shown;
}

struct WindowRow
{
    QString name;
    std::function<ShownWindow(hostcli::FakeBackend&)> make;
};

QList<WindowRow> windows()
{
    QList<WindowRow> rows{
        {"main window", [](hostcli::FakeBackend&) { return mainWindow(); }},
        {"chat log", mainWindowAfterRounds},
        {"about box", [](hostcli::FakeBackend&) { return dialogOverMainWindow<ZorAbt>(); }},
        {"users", [](hostcli::FakeBackend&) { return dialogOverMainWindow<ZorUsr>(); }},
        {"high scores", [](hostcli::FakeBackend&) { return dialogOverMainWindow<ZorHsc>(); }},
        {"add word", [](hostcli::FakeBackend&) { return dialogOverMainWindow<ZorAdw>(); }},
        {"help", [](hostcli::FakeBackend&) { return helpWindow(); }},
        {"login dialog", [](hostcli::FakeBackend&) { return loginDialog(); }},
        {"connection dialog", [](hostcli::FakeBackend&) { return connectionDialog(); }},
        {"trust box", [](hostcli::FakeBackend&) { return trustBox(); }},
        {"link box", [](hostcli::FakeBackend&) { return linkBox(); }},
        {"font dialog", [](hostcli::FakeBackend&) { return fontDialog(); }},
    };
    for (const int set : {0, 1, 2, 3, 4, 5, ModelessSet})
        rows.append({QStringLiteral("message box %1").arg(set), [set](hostcli::FakeBackend&) { return messageBox(set); }});
    return rows;
}

QStringList shippedLanguages()
{
    return QStringLiteral(ZORBIX_LANGUAGES).split(u',');
}

} // namespace

class TestTranslationsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void accessKeysDifferWithinEachWindowAndMenu_data();
    void accessKeysDifferWithinEachWindowAndMenu();

private:
    QTemporaryDir m_home;
    QString m_startFolder;
    hostcli::FakeBackend* m_host = nullptr;
};

void TestTranslationsFit::initTestCase()
{
    QVERIFY(m_home.isValid());
    setMessageBeep([](int) {});
    // The help windows' collections are made in the cache folder, the test's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTranslationsFit::init()
{
    m_startFolder = QDir::currentPath();
    m_host = installFakeHost(m_home.path());
}

void TestTranslationsFit::cleanup()
{
    QDir::setCurrent(m_startFolder);
    installTranslations(TranslationsFolder, {QStringLiteral("en")});
}

void TestTranslationsFit::cleanupTestCase()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestTranslationsFit::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    const QList<WindowRow> rows = windows();
    for (const QString& language : QStringList{QStringLiteral("en")} + shippedLanguages())
        for (qsizetype i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(language + u' ' + rows.at(i).name)) << language << int(i);
}

void TestTranslationsFit::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    const QString installed = installTranslations(TranslationsFolder, {language});
    QCOMPARE(installed, language == u"en" ? QString() : language);

    ShownWindow shown = windows().at(window).make(*m_host);
    QVERIFY(shown.window);
    shown.window->show();
    // A list window fills its list when it becomes the active window.
    shown.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    const QStringList misfits = misfitsIn(shown.window.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

void TestTranslationsFit::accessKeysDifferWithinEachWindowAndMenu_data()
{
    everyTextFitsItsControl_data();
}

void TestTranslationsFit::accessKeysDifferWithinEachWindowAndMenu()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    installTranslations(TranslationsFolder, {language});
    ShownWindow shown = windows().at(window).make(*m_host);
    QVERIFY(shown.window);
    shown.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    const QStringList found = accessKeyClashesIn(shown.window.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestTranslationsFit)
#include "test_translationsfit.moc"
