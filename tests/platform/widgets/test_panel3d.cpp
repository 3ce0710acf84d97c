// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel3d.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using zorbix::Panel3D;

namespace {

const QColor Purple(128, 0, 128);
const QColor White(255, 255, 255);

// The box around every pixel of the panel's picture that is drawn in the text colour.
QRect textBox(Panel3D& panel)
{
    const QImage picture = panel.grab().toImage();
    const QRgb text = panel.textColour().rgb();
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == text)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPanel3D : public QObject
{
    Q_OBJECT

private slots:
    void captionIsAccessibleName();
    void colours_data();
    void colours();
    void captionPlacement_data();
    void captionPlacement();
    void neverTakesFocus();
};

void TestPanel3D::captionIsAccessibleName()
{
    Panel3D panel;
    panel.setCaption(QStringLiteral("Waiting For Zorbix..."));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Waiting For Zorbix..."));
    panel.setCaption(QStringLiteral("RDIEC"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("RDIEC"));
}

void TestPanel3D::colours_data()
{
    QTest::addColumn<bool>("textField");
    QTest::addColumn<QColor>("setText");
    QTest::addColumn<QColor>("setFace");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("face");
    const QPalette palette;
    QTest::newRow("framed panel") << false << QColor() << QColor()
                                  << palette.color(QPalette::WindowText)
                                  << palette.color(QPalette::Window);
    QTest::newRow("text field") << true << QColor() << QColor() << Purple << White;
    QTest::newRow("text field, colours changed")
        << true << QColor(Qt::blue) << QColor(Qt::yellow) << QColor(Qt::blue) << QColor(Qt::yellow);
}

// The colours are the ones the panel reports and paints: its face fills the inside and
// the caption is drawn in the text colour.
void TestPanel3D::colours()
{
    QFETCH(bool, textField);
    QFETCH(QColor, setText);
    QFETCH(QColor, setFace);
    QFETCH(QColor, text);
    QFETCH(QColor, face);
    Panel3D panel;
    panel.setTextField(textField);
    if (setText.isValid())
        panel.setTextColour(setText);
    if (setFace.isValid())
        panel.setFaceColour(setFace);
    panel.resize(200, 40);
    QFont big = panel.font();
    big.setPixelSize(24);
    panel.setFont(big);
    panel.setCaption(QStringLiteral("MW"));

    QCOMPARE(panel.textColour(), text);
    QCOMPARE(panel.faceColour(), face);
    const QImage picture = panel.grab().toImage();
    QCOMPARE(QColor(picture.pixel(190, 20)), face);
    QVERIFY(!textBox(panel).isEmpty());
}

void TestPanel3D::captionPlacement_data()
{
    QTest::addColumn<bool>("textField");
    QTest::newRow("framed panel: left") << false;
    QTest::newRow("text field: centred") << true;
}

void TestPanel3D::captionPlacement()
{
    QFETCH(bool, textField);
    Panel3D panel;
    panel.setTextField(textField);
    // A colour the bevel never uses, so that only the caption is found.
    panel.setTextColour(Qt::blue);
    panel.setFaceColour(Qt::white);
    panel.resize(300, 45);
    QFont big = panel.font();
    big.setPixelSize(20);
    panel.setFont(big);
    panel.setCaption(QStringLiteral("HHHH"));

    const QRect box = textBox(panel);
    QVERIFY(!box.isEmpty());
    QVERIFY(panel.captionRect().contains(box));
    QVERIFY2(qAbs(box.center().y() - panel.height() / 2) <= 2, qPrintable(QString::number(box.center().y())));
    if (textField)
        QVERIFY(qAbs(box.center().x() - panel.width() / 2) <= 2);
    else
        QVERIFY2(box.left() <= 10, qPrintable(QString::number(box.left())));
}

void TestPanel3D::neverTakesFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit;
    auto* panel = new Panel3D;
    panel->setMinimumSize(100, 30);
    layout->addWidget(line);
    layout->addWidget(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    line->setFocus();

    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), line);
    QTest::keyClick(line, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), line);
}

QTEST_MAIN(TestPanel3D)
#include "test_panel3d.moc"
