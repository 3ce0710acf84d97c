// SPDX-License-Identifier: GPL-3.0-or-later
// The message box window CLIMSGBX: a text area, seven buttons and four icons that the
// builder arranges. The window records the code of the button pressed as its result text
// and hides itself; it presses Abort, Retry, Ignore, Yes and No by their plain letters.
#pragma once

#include "ui_climsgbx.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace zorbix {

// Result codes the buttons store.
enum MessageBoxResult : qint16 {
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
    ResultModeless = 8,
};

// Set false when a modeless box is built and true by that box's Cancel button.
bool& sharedCancelFlag();

class CliMsgBx : public QDialog
{
    Q_OBJECT
public:
    explicit CliMsgBx(QWidget* parent = nullptr);

    Ui::CLIMSGBX& ui() { return m_ui; }
    const Ui::CLIMSGBX& ui() const { return m_ui; }
    // The icon array's element 1 (stop) to 4 (information).
    QLabel* msgicons(int element) const;

    QString resultText() const { return m_resultText; }
    void setResultText(const QString& text) { m_resultText = text; }
    // The button Esc presses (cancbut unless changed); Esc does nothing while it is hidden.
    QPushButton* escapeButton() const { return m_escapeButton; }
    void setEscapeButton(QPushButton* button) { m_escapeButton = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(qint16 code);
    void cancel();
    bool pressHotKey(const QKeyEvent& event);

    Ui::CLIMSGBX m_ui;
    QString m_resultText;
    QPushButton* m_escapeButton;
};

} // namespace zorbix
