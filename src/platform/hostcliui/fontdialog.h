// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog the client installs behind dlgfont: face, size, bold, italic, underline,
// strikethrough and colour, read from and written back to the 46-byte font record, over the
// window whose handle (hostcli/handles.h) the caller gives. Its title says which font the
// menu command that opened it is about ("Question font"); the player's choice is kept under
// that command for the connection's profile (hostcli/fontmemory.h), and when the window shows
// at the next start the command is carried out again with it, so that the program applies it
// as it applies any choice.
#pragma once

#include "hostcli/fontrecord.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace hostcli {

class FontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    // Shows the record's font in the controls.
    void readRecord(const FontRecord& record);
    // Writes the controls' font into every field of the record.
    void fillRecord(FontRecord& record) const;

    // The chosen font as the preview shows it.
    QFont chosenFont() const;
    QColor colour() const { return m_colour; }

private:
    void chooseColour();
    void updatePreview();

    QFontComboBox* m_faceBox;
    QDoubleSpinBox* m_sizeBox;
    QCheckBox* m_boldBox;
    QCheckBox* m_italicBox;
    QCheckBox* m_underlineBox;
    QCheckBox* m_strikeBox;
    QPushButton* m_colourButton;
    QLabel* m_preview;
    // Kept apart from the face box so that a face this machine lacks survives unchanged.
    QString m_face;
    QColor m_colour = Qt::black;
};

// The title for the font of a command: "Question font" for "&Question Fonts", the command's
// words for any other, "Font" without one.
QString fontDialogTitle(const QAction* command);

// Runs the dialog over the owner's window on the record: -1 when the user chose OK (the
// record then holds the choice, and it is kept), 0 when cancelled (the record is untouched).
// It is the hostcli::FontDialogRunner that installFontDialog installs.
qint16 askWithFontDialog(qint32 ownerHandle, qint16 ownerValue, FontRecord& record);

// Installs the dialog behind dlgfont and the return of the kept fonts at each window's first
// showing; before the program makes its windows.
void installFontDialog();

} // namespace hostcli
