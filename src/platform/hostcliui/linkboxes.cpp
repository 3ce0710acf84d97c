// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/linkboxes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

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

// Plain text as paragraphs of rich text, with every fingerprint in a fixed-width face so
// that it can be compared digit by digit.
QString paragraphs(const QString& text)
{
    static const QRegularExpression fingerprint(QStringLiteral("(SHA256:[0-9A-Fa-f]+)"));
    QStringList html;
    // Empty parts are skipped, so a problem without advice leaves no blank paragraph: "Reason.",
    // "" and "detail" joined by blank lines become two paragraphs, not three.
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        // Escaping comes first, so markup in the text shows as plain characters while the tags
        // added afterwards still work. It changes neither the colon nor the hex digits, so
        // fingerprints still match.
        QString escaped = paragraph.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        escaped.replace(fingerprint, QStringLiteral("<code>\\1</code>"));
        html << QStringLiteral("<p>%1</p>").arg(escaped);
    }
    return html.join(QString());
}

// A path or a fingerprint in the box can be copied to act on it (a wrapped line copies whole).
void letTextBeCopied(QMessageBox& box)
{
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The informative text has a label of its own inside QMessageBox, which the call above does
    // not reach. It exists once setInformativeText has been given text, so this function must run
    // after that; if no label has this name, nothing more is done.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    // Problems that carry a detail text get the graver icon.
    box->setIcon(report.problem.detail.isEmpty() ? QMessageBox::Warning : QMessageBox::Critical);
    box->setWindowTitle(report.stage == LinkReport::Stage::Ended
                            ? QApplication::translate("hostcli", "Connection ended")
                            : QApplication::translate("hostcli", "Cannot connect"));
    box->setTextFormat(Qt::RichText);
    // The box is set to rich text, so the headline is escaped before it goes between the tags.
    box->setText(QStringLiteral("<b>%1</b>").arg(headline(report).toHtmlEscaped()));
    const LinkProblem& problem = report.problem;
    box->setInformativeText(
        paragraphs(QStringList{sentence(problem.reason), sentence(problem.advice), problem.detail}.join(
            QStringLiteral("\n\n"))));
    letTextBeCopied(*box);
    box->setStandardButtons(QMessageBox::Ok);
    if (report.stage == LinkReport::Stage::Ended) {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ok->setEnabled(false);
        // The button is the timer's context object: if the box is destroyed within the second, the
        // lambda is dropped and does not touch a dead button. The wait counts from the making of
        // the box, not from when it is shown.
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
    // Both values go in with one arg call, so a percent sign and digit inside the first cannot be
    // taken for the place of the second. The single line break before the fingerprint becomes a
    // <br>, the double one starts a new paragraph.
    box->setInformativeText(paragraphs(
        QApplication::translate("hostcli",
                                "The host's certificate has the fingerprint\n%1\n\n"
                                "If the host's operator told you a fingerprint, check that it is this one. "
                                "Trust this host from now on? The answer is kept in %2.")
            .arg(question.fingerprint, question.knownHosts)));
    letTextBeCopied(*box);
    QPushButton* trust = box->addButton(QApplication::translate("hostcli", "&Trust and connect"), QMessageBox::AcceptRole);
    trust->setObjectName(QStringLiteral("TrustButton"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    // Escape and closing the window count as Cancel, so neither can be read as trust.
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
