// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues are whole: lupdate, run on a copy of each over the sources as they
// are now, finds no text it has not got (unfinished) and none the sources have lost
// (vanished, obsolete), and every translation keeps the placeholders and the access key
// of its source. A catalogue joins by its zorbix_translations() line; a language by
// ZORBIX_LANGUAGES.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString type; // of the translation: "unfinished", "vanished", "obsolete", or empty
    QStringList translations; // one, or one per plural form
    bool numerus = false;
};

QJsonObject readProject(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QList<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!messages.last().numerus)
                messages.last().translations.append(xml.readElementText());
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// Brings a copy of the catalogue up to date with the sources, as update_translations would
// bring the catalogue itself, but keeping what the sources lost.
QString updatedCopy(const QJsonObject& project, const QString& catalogue, const QTemporaryDir& work, QString* report)
{
    const QString copy = work.filePath(QFileInfo(catalogue).fileName());
    QFile::remove(copy);
    if (!QFile::copy(catalogue, copy))
        return {};
    QJsonObject copyProject = project;
    copyProject.insert(QStringLiteral("translations"), QJsonArray{copy});
    const QString projectPath = work.filePath(QStringLiteral("project.json"));
    QFile projectFile(projectPath);
    if (!projectFile.open(QIODevice::WriteOnly) || projectFile.write(QJsonDocument(copyProject).toJson()) < 0)
        return {};
    projectFile.close();
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZORBIX_LUPDATE),
                  {QStringLiteral("-project"), projectPath, QStringLiteral("-locations"), QStringLiteral("none")});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return {};
    *report = QString::fromLocal8Bit(lupdate.readAllStandardOutput() + lupdate.readAllStandardError());
    return copy;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The number of access keys: an ampersand before a character, a doubled one being a
// plain ampersand.
int accessKeys(const QString& text)
{
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            ++keys;
        ++i;
    }
    return keys;
}

QString named(const Message& message)
{
    return message.context + QStringLiteral(" \"") + message.source + u'"';
}

QStringList faultsOf(const Message& message)
{
    QStringList faults;
    if (!message.type.isEmpty())
        faults << named(message) + QStringLiteral(" is ") + message.type;
    for (const QString& translation : message.translations) {
        if (translation.isEmpty())
            faults << named(message) + QStringLiteral(" has an empty translation");
        // A plural form may leave the number out ("one file" for %n == 1).
        const QSet<QString> kept = placeholders(translation) - QSet<QString>{QStringLiteral("%n")};
        if (kept != placeholders(message.source) - QSet<QString>{QStringLiteral("%n")})
            faults << named(message) + QStringLiteral(" lost or gained a placeholder: ") + translation;
        if (accessKeys(translation) != accessKeys(message.source))
            faults << named(message) + QStringLiteral(" lost or gained its access key: ") + translation;
    }
    return faults;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsWholeAndUpToDate_data();
    void catalogueIsWholeAndUpToDate();
};

void TestCatalogues::catalogueIsWholeAndUpToDate_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("catalogue");
    for (const QString& project : QStringLiteral(ZORBIX_LUPDATE_PROJECTS).split(u',', Qt::SkipEmptyParts)) {
        const QJsonArray catalogues = readProject(project).value(QStringLiteral("translations")).toArray();
        QVERIFY2(!catalogues.isEmpty(), qPrintable(project));
        for (const QJsonValue& catalogue : catalogues)
            QTest::newRow(qPrintable(QFileInfo(catalogue.toString()).completeBaseName())) << project << catalogue.toString();
    }
}

void TestCatalogues::catalogueIsWholeAndUpToDate()
{
    QFETCH(QString, project);
    QFETCH(QString, catalogue);
    QVERIFY2(QFileInfo::exists(catalogue), qPrintable(catalogue));
    QTemporaryDir work;
    QString report;
    const QString updated = updatedCopy(readProject(project), catalogue, work, &report);
    QVERIFY2(!updated.isEmpty(), qPrintable(report));

    const QList<Message> messages = readCatalogue(updated);
    QVERIFY2(!messages.isEmpty(), qPrintable(report));
    QStringList faults;
    for (const Message& message : messages)
        faults << faultsOf(message);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestCatalogues)
#include "test_catalogues.moc"
