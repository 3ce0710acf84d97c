// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel3d.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPair>
#include <QTest>
#include <QVBoxLayout>

using zorbix::Panel3D;

namespace {

const QColor Purple(128, 0, 128);
const QColor White(255, 255, 255);

// The box around every pixel of the panel's picture that is drawn in the text colour, in
// device pixels.
QRect inkBox(const QImage& picture, QRgb text, int fromX = 0, int toX = -1)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = fromX; x <= (toX < 0 ? picture.width() - 1 : toX); ++x)
            if (picture.pixel(x, y) == text)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The same box in the panel's own (logical) pixels.
QRect textBox(Panel3D& panel)
{
    const QImage picture = panel.grab().toImage();
    const QRect box = inkBox(picture, panel.textColour().rgb());
    const qreal scale = picture.devicePixelRatio();
    return QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale)
        .toAlignedRect();
}

// The runs of picture columns that hold a pixel in the text colour: one per letter or bar.
QList<QPair<int, int>> inkColumns(const QImage& picture, QRgb text)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < picture.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; ++y)
            inked = picture.pixel(x, y) == text;
        if (inked && !runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else if (inked)
            runs.append({x, x});
    }
    return runs;
}

// The answer field as the main window has it: 313 x 29 pixels, 18-point bold.
void showInAnswerField(Panel3D& panel, const QString& caption)
{
    panel.setTextField(true);
    panel.resize(313, 29);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(18);
    font.setBold(true);
    panel.setFont(font);
    panel.setCaption(caption);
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
    void hintBlanksStandOnTheBaselineAsHeavyAsLetters();
    void hintLeavesNoInkBelowItsBaseline_data();
    void hintLeavesNoInkBelowItsBaseline();
    void bevelEdgesAreWholeDevicePixels_data();
    void bevelEdgesAreWholeDevicePixels();
    void captionTheFontHasNoLettersForIsDrawnInAStandIn();
};

// A framed panel is a group named by its caption; a text field is static text whose name and
// text are its caption.
void TestPanel3D::captionIsAccessibleName()
{
    Panel3D panel;
    panel.setCaption(QStringLiteral("Current Zorbix"));
    auto* field = new Panel3D(&panel);
    field->setTextField(true);
    field->setCaption(QStringLiteral("Waiting For Zorbix..."));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&panel);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(field);
    QVERIFY(frame && text);
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Current Zorbix"));
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Waiting For Zorbix..."));
    field->setCaption(QStringLiteral("RDIEC"));
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("RDIEC"));
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
             QStringLiteral("RDIEC"));
    const auto labels = text->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), &panel);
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

// A hint's blank in the answer field at its 18 points: inside the field, not cut by its
// bottom edge, standing on the baseline like the letters and drawn in their full colour.
void TestPanel3D::hintBlanksStandOnTheBaselineAsHeavyAsLetters()
{
    Panel3D panel;
    showInAnswerField(panel, QStringLiteral("D _ T"));
    const QImage picture = panel.grab().toImage();
    const QRgb text = panel.textColour().rgb();

    const QList<QPair<int, int>> runs = inkColumns(picture, text);
    QCOMPARE(runs.size(), 3);
    const QRect letter = inkBox(picture, text, runs.at(0).first, runs.at(0).second);
    const QRect blank = inkBox(picture, text, runs.at(1).first, runs.at(1).second);
    const int edge = 2 * qRound(picture.devicePixelRatio());
    QVERIFY2(blank.bottom() < picture.height() - edge, qPrintable(QString::number(blank.bottom())));
    QVERIFY2(qAbs(blank.bottom() - letter.bottom()) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(blank.bottom()).arg(letter.bottom())));
    QVERIFY2(blank.height() >= 2 * picture.devicePixelRatio(), qPrintable(QString::number(blank.height())));
    QVERIFY(blank.width() > blank.height());
}

void TestPanel3D::hintLeavesNoInkBelowItsBaseline_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("one blank") << "D _ T";
    QTest::newRow("first letter, five blanks") << "H _ _ _ _ _";
    QTest::newRow("first and last letter") << "H _ _ _ _ _ D";
}

// Letters with a flat foot stand on the baseline like the bars: below it the field shows only
// its face and its bevel's greys, no trace of the font's own underscore (which reaches below
// the line and past its cell, and at fractional scales showed beside the bars' ends).
void TestPanel3D::hintLeavesNoInkBelowItsBaseline()
{
    QFETCH(QString, hint);
    Panel3D panel;
    showInAnswerField(panel, hint);
    const QImage picture = panel.grab().toImage();
    const int baseline = inkBox(picture, panel.textColour().rgb()).bottom();
    QStringList tinted;
    for (int y = baseline + 1; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() != c.green() || c.green() != c.blue())
                tinted << QStringLiteral("(%1,%2)").arg(x).arg(y);
    QVERIFY2(tinted.isEmpty(), qPrintable(tinted.join(u' ')));
}

void TestPanel3D::bevelEdgesAreWholeDevicePixels_data()
{
    QTest::addColumn<bool>("textField");
    QTest::addColumn<QColor>("outerTopLeft");
    QTest::addColumn<QColor>("innerTopLeft");
    QTest::addColumn<QColor>("outerBottomRight");
    QTest::newRow("framed panel") << false << QColor(255, 255, 255) << QColor(255, 255, 255)
                                  << QColor(0, 0, 0);
    QTest::newRow("text field") << true << QColor(128, 128, 128) << QColor(0, 0, 0)
                                << QColor(255, 255, 255);
}

// Each edge of the bevel is one logical pixel drawn as whole device pixels in its own
// colour: sharp at any scale (two device pixels at 1.5 and at 2).
void TestPanel3D::bevelEdgesAreWholeDevicePixels()
{
    QFETCH(bool, textField);
    QFETCH(QColor, outerTopLeft);
    QFETCH(QColor, innerTopLeft);
    QFETCH(QColor, outerBottomRight);
    Panel3D panel;
    panel.setTextField(textField);
    panel.setFaceColour(QColor(10, 200, 10));
    panel.resize(120, 40);
    const QImage picture = panel.grab().toImage();
    const int edge = std::max(1, qRound(picture.devicePixelRatio()));
    const int x = picture.width() / 2;
    const int y = picture.height() / 2;
    for (int i = 0; i < edge; ++i) {
        QCOMPARE(picture.pixelColor(x, i), outerTopLeft);
        QCOMPARE(picture.pixelColor(i, y), outerTopLeft);
        QCOMPARE(picture.pixelColor(x, edge + i), innerTopLeft);
        QCOMPARE(picture.pixelColor(x, picture.height() - 1 - i), outerBottomRight);
        QCOMPARE(picture.pixelColor(picture.width() - 1 - i, y), outerBottomRight);
    }
    QCOMPARE(picture.pixelColor(x, 2 * edge), QColor(10, 200, 10));
}

// A symbol face has no Cyrillic letters, and Qt takes no other face for them: the panel
// draws the caption exactly as it does in the first stand-in face.
void TestPanel3D::captionTheFontHasNoLettersForIsDrawnInAStandIn()
{
    const QString symbols = QStringLiteral("Standard Symbols PS");
    if (!QFontDatabase::hasFamily(symbols))
        QSKIP("this machine has no symbol face");
    const QString caption = QStringLiteral(u"КШОКА");
    Panel3D inSymbols;
    showInAnswerField(inSymbols, caption);
    QFont font = inSymbols.font();
    font.setFamily(symbols);
    inSymbols.setFont(font);
    Panel3D inStandIn;
    showInAnswerField(inStandIn, caption);

    QCOMPARE(inSymbols.captionFont().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(inSymbols.captionFont().pointSize(), 18);
    QVERIFY(inSymbols.captionFont().bold());
    QCOMPARE(inSymbols.grab().toImage(), inStandIn.grab().toImage());
}

QTEST_MAIN(TestPanel3D)
#include "test_panel3d.moc"
