// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/fontdialog.h"

#include "hostcli/fontdialogrunner.h"
#include "hostcli/fontmemory.h"
#include "hostcli/handles.h"
#include "hostcli/hostcli.h"
#include "hostcliui/accesskeys.h"
#include "hostcliui/fontrecordqt.h"
#include "hostcliui/menucommands.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QtDebug>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace hostcli {

namespace {

// Lets the user pick a font and writes the choice back to a font record. askWithFontDialog runs
// the cycle: readRecord loads the controls, the modal loop runs, and fillRecord stores the result
// on OK. Face and colour are held in m_face and m_colour, size and styles in the controls
// themselves; chosenFont joins face, size and styles for both the preview and the record. The
// upper bound of 999.9 points makes 9999 tenths, which fits the 16-bit size the record is given.
constexpr double MinimumPoints = 1.0;
constexpr double MaximumPoints = 999.9;
constexpr double DefaultPoints = 10.0;

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(24, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QCheckBox* checkBox(const QString& text, const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// The kept font a command carried out again is answered with, in place of the dialog.
std::optional<FontRecord>& keptAnswer()
{
    static std::optional<FontRecord> answer;
    return answer;
}

void keepChoice(const QAction* command, const FontRecord& record)
{
    const std::optional<FontMemory>& memory = fontMemoryInUse();
    if (!command || command->objectName().isEmpty() || !memory)
        return;
    QString error;
    if (!memory->keep(command->objectName(), record, error))
        qWarning().noquote() << QStringLiteral("hostcli: the font chosen is not kept for the next start: %1").arg(error);
}

// At its first showing a window's commands whose font is kept are carried out again, each
// answered with its font: after the window has shown, in a turn of the event loop of their own.
class KeptFonts : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return QObject::eventFilter(watched, event);
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow() && !window->property(Recalled).toBool()) {
            window->setProperty(Recalled, true);
            QMetaObject::invokeMethod(this, [window = QPointer<QWidget>(window)] { bringBack(window); },
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* Recalled = "hostcliFontsRecalled";

    static void bringBack(const QPointer<QWidget>& window)
    {
        const std::optional<FontMemory>& memory = fontMemoryInUse();
        if (!window || !memory)
            return;
        for (const QString& name : memory->commands()) {
            auto* command = window->findChild<QAction*>(name);
            if (!command || !command->isEnabled())
                continue;
            const QScopedValueRollback answering(keptAnswer(), memory->recall(name));
            command->trigger();
        }
    }
};

} // namespace

FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent), m_faceBox(new QFontComboBox(this)), m_sizeBox(new QDoubleSpinBox(this)),
      m_boldBox(checkBox(tr("&Bold"), QStringLiteral("boldBox"), this)),
      m_italicBox(checkBox(tr("&Italic"), QStringLiteral("italicBox"), this)),
      m_underlineBox(checkBox(tr("&Underline"), QStringLiteral("underlineBox"), this)),
      m_strikeBox(checkBox(tr("S&trikethrough"), QStringLiteral("strikeBox"), this)),
      m_colourButton(new QPushButton(tr("Co&lour..."), this)), m_preview(new QLabel(this))
{
    setWindowTitle(fontDialogTitle(nullptr));
    m_faceBox->setObjectName(QStringLiteral("faceBox"));
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setRange(MinimumPoints, MaximumPoints);
    m_sizeBox->setDecimals(1);
    m_sizeBox->setSingleStep(1.0);
    //: The unit after the font size: points.
    m_sizeBox->setSuffix(tr(" pt"));
    m_sizeBox->setValue(DefaultPoints);
    m_colourButton->setObjectName(QStringLiteral("colourButton"));
    m_preview->setObjectName(QStringLiteral("preview"));
    //: The preview of the font chosen: a few letters of the alphabet and digits.
    m_preview->setText(tr("AaBbYyZz 0123"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setMinimumSize(280, 80);
    m_preview->setAutoFillBackground(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Face:"), m_faceBox);
    form->addRow(tr("&Size:"), m_sizeBox);
    auto* effects = new QHBoxLayout;
    for (QWidget* box : {m_boldBox, m_italicBox, m_underlineBox, m_strikeBox})
        effects->addWidget(box);
    form->addRow(tr("Style:"), effects);
    form->addRow(tr("Colour:"), m_colourButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    giveAccessKeys(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colourButton, &QPushButton::clicked, this, &FontDialog::chooseColour);
    connect(m_faceBox, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        m_face = font.family();
        updatePreview();
    });
    connect(m_sizeBox, &QDoubleSpinBox::valueChanged, this, &FontDialog::updatePreview);
    for (QCheckBox* box : {m_boldBox, m_italicBox, m_underlineBox, m_strikeBox})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updatePreview);
    m_face = m_faceBox->currentFont().family();
    updatePreview();
}

void FontDialog::readRecord(const FontRecord& record)
{
    // The current choice is the base, so a record with no face or with size 0 keeps what the
    // controls already show.
    const QFont font = recordFont(record, chosenFont());
    if (!record.faceName().isEmpty())
        m_faceBox->setCurrentFont(font);
    // This has to follow setCurrentFont: that call can fire currentFontChanged, whose handler
    // stores the face the box settled on. Assigning afterwards puts the record's own face name
    // back.
    m_face = font.family();
    // The box rounds to one decimal and clamps to its range: 105 tenths show as 10.5, while 12000
    // tenths (1200 points) show as 999.9, and that is what fillRecord would then write.
    m_sizeBox->setValue(font.pointSizeF());
    m_colour = recordColour(record);
    m_colourButton->setIcon(swatch(m_colour));
    m_boldBox->setChecked(font.bold());
    m_italicBox->setChecked(font.italic());
    m_underlineBox->setChecked(font.underline());
    m_strikeBox->setChecked(font.strikeOut());
    // A new face name or colour set here may change no control and so send no signal; the preview
    // is therefore refreshed explicitly.
    updatePreview();
}

void FontDialog::fillRecord(FontRecord& record) const
{
    setRecordFont(record, chosenFont());
    setRecordColour(record, m_colour);
}

QFont FontDialog::chosenFont() const
{
    // Built from m_face rather than from the face box, whose current font may be a substitute.
    QFont font(m_face);
    font.setPointSizeF(m_sizeBox->value());
    font.setBold(m_boldBox->isChecked());
    font.setItalic(m_italicBox->isChecked());
    font.setUnderline(m_underlineBox->isChecked());
    font.setStrikeOut(m_strikeBox->isChecked());
    return font;
}

void FontDialog::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, tr("Colour"));
    // Cancelling the colour dialog yields an invalid colour; the previous one then stays.
    if (!chosen.isValid())
        return;
    m_colour = chosen;
    m_colourButton->setIcon(swatch(m_colour));
    updatePreview();
}

void FontDialog::updatePreview()
{
    m_preview->setFont(chosenFont());
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::WindowText, m_colour);
    palette.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(palette);
}

QString fontDialogTitle(const QAction* command)
{
    if (!command || command->iconText().isEmpty())
        return FontDialog::tr("Font");
    static const QRegularExpression fontWord(QStringLiteral("\\s+fonts?$"), QRegularExpression::CaseInsensitiveOption);
    QString subject = command->iconText();
    if (!subject.contains(fontWord))
        return subject;
    //: The font dialog's title, for the font of the thing named, as in "Question font".
    return FontDialog::tr("%1 font").arg(subject.remove(fontWord));
}

// The owner's state flags need no handling: the dialog is modal over the owner whatever
// state it is in.
qint16 askWithFontDialog(qint32 ownerHandle, [[maybe_unused]] qint16 ownerValue, FontRecord& record)
{
    if (const std::optional<FontRecord>& kept = keptAnswer()) {
        record = *kept;
        return True;
    }
    const QPointer<QAction> command = menucommands::current();
    FontDialog dialog(qobject_cast<QWidget*>(objectOf(ownerHandle)));
    dialog.setWindowTitle(fontDialogTitle(command));
    dialog.readRecord(record);
    if (dialog.exec() != QDialog::Accepted)
        return False;
    dialog.fillRecord(record);
    keepChoice(command, record);
    return True;
}

void installFontDialog()
{
    menucommands::watch();
    setFontDialogRunner(askWithFontDialog);
    static QPointer<KeptFonts> keptFonts;
    if (keptFonts)
        return;
    keptFonts = new KeptFonts(qApp);
    qApp->installEventFilter(keptFonts);
}

} // namespace hostcli
