// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/fontdialog.h"

#include "hostcli/handles.h"
#include "hostcli/hostcli.h"
#include "hostcliui/accesskeys.h"
#include "hostcliui/fontrecordqt.h"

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

} // namespace

FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent), m_faceBox(new QFontComboBox(this)), m_sizeBox(new QDoubleSpinBox(this)),
      m_boldBox(checkBox(tr("&Bold"), QStringLiteral("boldBox"), this)),
      m_italicBox(checkBox(tr("&Italic"), QStringLiteral("italicBox"), this)),
      m_underlineBox(checkBox(tr("&Underline"), QStringLiteral("underlineBox"), this)),
      m_strikeBox(checkBox(tr("S&trikethrough"), QStringLiteral("strikeBox"), this)),
      m_colourButton(new QPushButton(tr("Co&lour..."), this)), m_preview(new QLabel(this))
{
    setWindowTitle(tr("Font"));
    m_faceBox->setObjectName(QStringLiteral("faceBox"));
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setRange(MinimumPoints, MaximumPoints);
    m_sizeBox->setDecimals(1);
    m_sizeBox->setSingleStep(1.0);
    m_sizeBox->setSuffix(tr(" pt"));
    m_sizeBox->setValue(DefaultPoints);
    m_colourButton->setObjectName(QStringLiteral("colourButton"));
    m_preview->setObjectName(QStringLiteral("preview"));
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
    const QFont font = recordFont(record, chosenFont());
    if (!record.faceName().isEmpty())
        m_faceBox->setCurrentFont(font);
    m_face = font.family();
    m_sizeBox->setValue(font.pointSizeF());
    m_colour = recordColour(record);
    m_colourButton->setIcon(swatch(m_colour));
    m_boldBox->setChecked(font.bold());
    m_italicBox->setChecked(font.italic());
    m_underlineBox->setChecked(font.underline());
    m_strikeBox->setChecked(font.strikeOut());
    updatePreview();
}

void FontDialog::fillRecord(FontRecord& record) const
{
    setRecordFont(record, chosenFont());
    setRecordColour(record, m_colour);
}

QFont FontDialog::chosenFont() const
{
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

// The owner's state flags need no handling: the dialog is modal over the owner whatever
// state it is in.
qint16 askWithFontDialog(qint32 ownerHandle, [[maybe_unused]] qint16 ownerValue, FontRecord& record)
{
    FontDialog dialog(qobject_cast<QWidget*>(objectOf(ownerHandle)));
    dialog.readRecord(record);
    if (dialog.exec() != QDialog::Accepted)
        return False;
    dialog.fillRecord(record);
    return True;
}

} // namespace hostcli
