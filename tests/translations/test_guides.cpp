// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped language has its player's guide, help/<language>/, and it is the English
// guide translated: the same pages, each of them there, and the same help contexts, so that
// a window's help button opens its page in every language.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QDir EnglishGuide(QStringLiteral(ZORBIX_HELP_SOURCES));

struct Guide
{
    QSet<QString> files;
    QSet<QString> contexts; // keyword identifier and the page it opens
    QSet<QString> pages;    // the pages of the contents
};

Guide readGuide(const QString& project)
{
    QFile file(project);
    Guide guide;
    if (!file.open(QIODevice::ReadOnly))
        return guide;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"file")
            guide.files.insert(xml.readElementText());
        else if (xml.name() == u"keyword" && attributes.hasAttribute(QStringLiteral("id")))
            guide.contexts.insert(attributes.value(QStringLiteral("id")).toString() + u' '
                                  + attributes.value(QStringLiteral("ref")).toString());
        else if (xml.name() == u"section")
            guide.pages.insert(attributes.value(QStringLiteral("ref")).toString());
    }
    return guide;
}

} // namespace

class TestGuides : public QObject
{
    Q_OBJECT

private slots:
    void guideIsTheEnglishOneTranslated_data();
    void guideIsTheEnglishOneTranslated();
};

void TestGuides::guideIsTheEnglishOneTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(ZORBIX_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void TestGuides::guideIsTheEnglishOneTranslated()
{
    QFETCH(QString, language);
    const Guide english = readGuide(EnglishGuide.filePath(QStringLiteral("zorbix.qhp")));
    QVERIFY(!english.contexts.isEmpty());
    const QDir folder(EnglishGuide.filePath(language));
    QVERIFY2(QFileInfo::exists(folder.filePath(QStringLiteral("zorbix.qhp"))), qPrintable(folder.path()));
    const Guide translated = readGuide(folder.filePath(QStringLiteral("zorbix.qhp")));
    QCOMPARE(translated.files, english.files);
    QCOMPARE(translated.contexts, english.contexts);
    QCOMPARE(translated.pages, english.pages);
    // The style sheet is the English guide's, copied in as it is built.
    for (const QString& page : translated.files - QSet<QString>{QStringLiteral("help.css")})
        QVERIFY2(QFileInfo::exists(folder.filePath(page)), qPrintable(folder.filePath(page)));
}

QTEST_APPLESS_MAIN(TestGuides)
#include "test_guides.moc"
