// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/linkboxes.h"

#include "hostcliui/accesskeys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace hostcli {

namespace {

// A box about an ended connection comes up while the player may be typing a guess: an
// Enter meant for the talk line must not close it unread.
constexpr std::chrono::milliseconds UnreadGrace{1000};

// A clause of the library's as a sentence of the box: capital first, full stop at the end.
QString sentence(const QString& clause)
{
    // Reading the first character below needs a non-empty clause; an empty one stays empty, so
    // that paragraphs can drop it.
    if (clause.isEmpty())
        return {};
    QString text = clause.at(0).toUpper() + clause.mid(1);
    return text.endsWith(u'.') ? text : text + u'.';
}

const QRegularExpression& fingerprintPattern()
{
    static const QRegularExpression fingerprint(QStringLiteral("SHA256:([0-9A-Fa-f]+)"));
    return fingerprint;
}

// A path, as the library writes them: from a "/" after a blank (or the start) to the next blank.
const QRegularExpression& pathPattern()
{
    static const QRegularExpression path(QStringLiteral("(?:^|(?<=\\s))/\\S+"));
    return path;
}

// The blank before a path within a line.
const QRegularExpression& blankBeforePath()
{
    static const QRegularExpression blank(QStringLiteral("(?<=\\S) (?=/\\S)"));
    return blank;
}

// A fingerprint in a fixed-width face, its digits in groups of four for the eye. The groups
// are set apart by the spacing after each group's last digit, not by blanks, so that the
// fingerprint copied from the box is the one the host's operator has.
QString fingerprintHtml(const QString& digits)
{
    QString html = QStringLiteral("<code>SHA256:");
    for (qsizetype at = 0; at < digits.size(); at += 4) {
        const QString group = digits.mid(at, 4);
        if (at + 4 >= digits.size()) {
            html += group;
            break;
        }
        html += group.chopped(1) + QStringLiteral("<span style=\"letter-spacing:0.6em\">%1</span>").arg(group.back());
    }
    return html + QStringLiteral("</code>");
}

// A paragraph's HTML: line breaks kept, fingerprints grouped, and each path on a line of its
// own, where it is never broken (text wraps after a "/", which splits a path at its root).
QString paragraphHtml(const QString& paragraph)
{
    QString escaped = paragraph.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    escaped.replace(blankBeforePath(), QStringLiteral("<br>"));
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : fingerprintPattern().globalMatch(escaped)) {
        html += escaped.mid(done, match.capturedStart() - done) + fingerprintHtml(match.captured(1));
        done = match.capturedEnd();
    }
    return QStringLiteral("<p>%1</p>").arg(html + escaped.mid(done));
}

// Plain text as paragraphs of rich text.
QString paragraphs(const QString& text)
{
    QStringList html;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html << paragraphHtml(paragraph);
    return html.join(QString());
}

// The room on one line of the label that each path and each fingerprint needs whole.
int widestWholeItem(const QLabel& label, const QString& text)
{
    int widest = 0;
    for (const QRegularExpressionMatch& path : pathPattern().globalMatch(text))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(path.captured()));
    for (const QRegularExpressionMatch& fingerprint : fingerprintPattern().globalMatch(text)) {
        QTextDocument shown;
        shown.setDocumentMargin(0);
        shown.setDefaultFont(label.font());
        shown.setHtml(fingerprintHtml(fingerprint.captured(1)));
        widest = std::max(widest, int(std::ceil(shown.idealWidth())));
    }
    return widest;
}

// A path or a fingerprint in the box can be copied to act on it (a wrapped line copies
// whole), and the box is wide enough for each to stand whole on one line.
void letTextBeCopied(QMessageBox& box, const QString& text)
{
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!informative)
        return;
    informative->setTextInteractionFlags(Qt::TextSelectableByMouse);
    informative->setMinimumWidth(widestWholeItem(*informative, text));
}

QString headline(const LinkReport& report)
{
    // A host text that starts with a quotation mark gets the wording about an unusable connection
    // instead of a failed connect. An ended connection is reported the same way with or without
    // the mark.
    const bool named = !report.host.startsWith(u'"');
    if (report.stage == LinkReport::Stage::Ended)
        return QApplication::translate("hostcli", "The connection to %1 has ended.").arg(report.host);
    return named ? QApplication::translate("hostcli", "Cannot connect to %1.").arg(report.host)
                 : QApplication::translate("hostcli", "Cannot use the connection %1.").arg(report.host);
}

} // namespace

bool linkBoxesWanted()
{
    // The cast gives null when there is no application object or it is not a widget one; message
    // boxes need a QApplication, and the platform name is then not asked for.
    return qobject_cast<QApplication*>(QCoreApplication::instance())
        && linkBoxesWanted(QGuiApplication::platformName(), qgetenv("HOSTCLI_NO_BOXES"));
}

bool linkBoxesWanted(QStringView platform, QByteArrayView noBoxes)
{
    // An unset variable arrives as empty and counts like "0": boxes are shown. Any other value,
    // such as "1" or "no", turns them off.
    return platform != u"offscreen" && (noBoxes.isEmpty() || noBoxes == "0");
}

std::unique_ptr<QMessageBox> makeLinkBox(const LinkReport& report)
{
    auto box = std::make_unique<QMessageBox>();
    box->setObjectName(QStringLiteral("LinkBox"));
    box->setIcon(report.problem.detail.isEmpty() ? QMessageBox::Warning : QMessageBox::Critical);
    box->setWindowTitle(report.stage == LinkReport::Stage::Ended
                            ? QApplication::translate("hostcli", "Connection ended")
                            : QApplication::translate("hostcli", "Cannot connect"));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>%1</b>").arg(headline(report).toHtmlEscaped()));
    const LinkProblem& problem = report.problem;
    const QString said =
        QStringList{sentence(problem.reason), sentence(problem.advice), problem.detail}.join(QStringLiteral("\n\n"));
    box->setInformativeText(paragraphs(said));
    letTextBeCopied(*box, said);
    box->setStandardButtons(QMessageBox::Ok);
    giveAccessKeys(*box);
    if (report.stage == LinkReport::Stage::Ended) {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ok->setEnabled(false);
        QTimer::singleShot(UnreadGrace, ok, [ok] { ok->setEnabled(true); });
    }
    return box;
}

std::unique_ptr<QMessageBox> makeTrustBox(const TrustQuestion& question)
{
    auto box = std::make_unique<QMessageBox>();
    box->setObjectName(QStringLiteral("TrustBox"));
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QApplication::translate("hostcli", "New game host"));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>%1</b>")
                     .arg(QApplication::translate("hostcli", "This computer has not connected to %1 before.")
                              .arg(question.host)
                              .toHtmlEscaped()));
    const QString said = QApplication::translate("hostcli",
                                                 "The host's certificate has the fingerprint\n%1\n\n"
                                                 "If the host's operator told you a fingerprint, check that it is "
                                                 "this one. Trust this host from now on? The answer is kept in %2.")
                             .arg(question.fingerprint, question.knownHosts);
    box->setInformativeText(paragraphs(said));
    letTextBeCopied(*box, said);
    QPushButton* trust = box->addButton(QApplication::translate("hostcli", "&Trust and connect"), QMessageBox::AcceptRole);
    trust->setObjectName(QStringLiteral("TrustButton"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    giveAccessKeys(*box);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

void showLinkBox(const LinkReport& report)
{
    if (!linkBoxesWanted())
        return;
    // The temporary box lives until exec returns, then is destroyed with its labels and buttons.
    makeLinkBox(report)->exec();
}

bool askWithTrustBox(const TrustQuestion& question)
{
    if (!linkBoxesWanted())
        return true;
    const std::unique_ptr<QMessageBox> box = makeTrustBox(question);
    box->exec();
    // The buttons are compared because exec's return value has no defined meaning for a custom
    // button such as this one.
    return box->clickedButton() == box->findChild<QPushButton*>(QStringLiteral("TrustButton"));
}

} // namespace hostcli
