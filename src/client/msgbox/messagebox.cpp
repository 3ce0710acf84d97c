// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgbox/messagebox.h"

#include "msgbox/msgicons.h"
#include "msgbox/msgtext.h"
#include "shared/beep.h"
#include "shared/placement.h"
#include "shared/twips.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <cmath>
#include <utility>

namespace zorbix {

namespace {

// Layout constants, in twips.
constexpr double OuterMargin = 240;
constexpr double IconTextGap = 600;
constexpr double IconRightMargin = 360;
constexpr double TextButtonGap = 120;
constexpr double BottomMargin = 120;
constexpr double OneLineLimit = 6900;
constexpr double ScreenMargin = 480;
constexpr double IconScreenMargin = 1080;

constexpr qsizetype ShortLimit = 255;
constexpr qsizetype LongLimit = 1024;
constexpr int IconStep = 16;
constexpr int IconElements = 4;

const QString ApplicationTitle = QStringLiteral("Zorbix Frenzy");
const QString LineBreak = QStringLiteral("\r\n");

struct ButtonSet
{
    QList<QPushButton*> buttons;
    double minimumWidth;
    double rowWidth;
    double gap;
    int menuStyle;
};

// Sets outside 0-5 and 8 are not to be passed; they get the OK box so the user can close it.
ButtonSet buttonSetFor(int set, Ui::CLIMSGBX& ui)
{
    switch (set) {
    case 1:
        return {{ui.okbut, ui.cancbut}, 2640, 2100, 300, 1};
    case 2:
        return {{ui.abortbut, ui.retrybut, ui.ignorebut}, 3780, 3240, 270, 0};
    case 3:
        return {{ui.yesbut, ui.nobut, ui.cancbut}, 3780, 3240, 270, 1};
    case 4:
        return {{ui.yesbut, ui.nobut}, 2640, 2100, 300, 0};
    case 5:
        return {{ui.retrybut, ui.cancbut}, 2640, 2100, 300, 1};
    case ModelessSet:
        return {{ui.cancbut}, 2040, 900, 0, 0};
    default:
        return {{ui.okbut}, 2040, 900, 0, 0};
    }
}

// The beep of an icon value: information sounds the default beep.
int beepTypeOf(int icon)
{
    return icon == IconInformation ? 0 : icon;
}

QString limitText(const QString& text)
{
    if (text.size() <= ShortLimit)
        return text;
    if (text.left(ShortLimit).contains(u' '))
        return text.left(LongLimit);
    return text.left(ShortLimit);
}

// Measures texts in the text area's font, in twips.
class TextMeasure
{
public:
    explicit TextMeasure(const MsgText& area)
        : m_area(area), m_twipsX(twipsPerPixelX(&area)), m_twipsY(twipsPerPixelY(&area))
    {
    }
    double width(const QString& text) const { return m_area.textWidth(text) * m_twipsX; }
    double height(const QString& text) const { return m_area.textHeight(text) * m_twipsY; }

private:
    const MsgText& m_area;
    double m_twipsX;
    double m_twipsY;
};

// The most leading characters of the text that fit within the limit, at least one; a longer
// beginning of a text is never narrower, so the search halves the range.
qsizetype fittingLength(const QString& text, double limit, const TextMeasure& measure)
{
    qsizetype fits = 1;
    qsizetype tooLong = text.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (measure.width(text.left(middle)) <= limit)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

QString withoutLeadingSpaces(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

// Breaks the text into lines within the limit, at the last space that ends a fitting line,
// or inside a word that has no such space.
QString breakLines(const QString& text, double limit, const TextMeasure& measure)
{
    QString rest = text;
    QString shown;
    while (measure.width(rest) > limit) {
        const qsizetype fits = fittingLength(rest, limit, measure);
        qsizetype cut = fits;
        // The character just after the fitting part counts too: a space there ends the
        // line as well as one inside it.
        for (qsizetype position = fits + 1; position >= 1; --position) {
            if (rest.at(position - 1) == u' ') {
                cut = position - 1;
                break;
            }
        }
        shown += rest.left(cut) + LineBreak;
        rest = withoutLeadingSpaces(rest.mid(cut));
    }
    return shown + rest;
}

struct TextBlock
{
    QString shown;
    double width;
    double height;
    bool oneLine;
};

TextBlock layOutText(const QString& text, double iconWidth, double screenWidth,
                     const TextMeasure& measure)
{
    const double width = measure.width(text);
    const bool hasSpace = text.contains(u' ');
    const double screenMargin = iconWidth > 0 ? IconScreenMargin + iconWidth : ScreenMargin;
    if (width <= OneLineLimit || (!hasSpace && width + screenMargin <= screenWidth))
        return {text, width, measure.height(text), true};
    const double limit = hasSpace ? OneLineLimit : screenWidth - screenMargin;
    const QString shown = breakLines(text, limit, measure);
    return {shown, measure.width(shown), measure.height(shown), false};
}

struct IconSize
{
    double width = 0;
    double height = 0;
};

// Shows the icon array's element (none for 0) at 32 x 32 pixels, in whole twips.
IconSize showIcon(CliMsgBx& box, int element)
{
    if (element == 0)
        return {};
    const IconSize size{double(std::lround(MessageIconSize * twipsPerPixelX(&box))),
                        double(std::lround(MessageIconSize * twipsPerPixelY(&box)))};
    QLabel* icon = box.msgicons(element);
    WidgetGeometry geometry(icon);
    geometry.setWidth(size.width);
    geometry.setHeight(size.height);
    icon->setVisible(true);
    return size;
}

struct Rows
{
    double textTop;
    double buttonTop;
};

// The text and the buttons below the top margin; with an icon, the shorter of text and icon
// is centred on the taller, and the buttons go below the taller.
Rows layOutRows(QLabel* icon, const IconSize& iconSize, double blockHeight)
{
    if (!icon || blockHeight > iconSize.height) {
        if (icon)
            WidgetGeometry(icon).setTop(OuterMargin + (blockHeight - iconSize.height) / 2);
        return {OuterMargin, OuterMargin + blockHeight + TextButtonGap};
    }
    const double iconTop = WidgetGeometry(icon).top();
    return {iconTop + std::floor((iconSize.height - blockHeight) / 2),
            iconTop + iconSize.height + TextButtonGap};
}

void placeText(MsgText* area, double left, double top, const TextBlock& block)
{
    WidgetGeometry geometry(area);
    geometry.setLeft(left);
    geometry.setTop(top);
    geometry.setWidth(block.width);
    geometry.setHeight(block.height);
}

void setInnerWidth(WindowGeometry& window, double width)
{
    window.setWidth(window.width() + (width - window.clientWidth()));
}

void setInnerHeight(WindowGeometry& window, double height)
{
    window.setHeight(window.height() + (height - window.clientHeight()));
}

// The default button is the Enter button and comes first in the tab order; the others
// follow in the set's order.
void makeDefault(QPushButton* chosen, const QList<QPushButton*>& buttons)
{
    chosen->setDefault(true);
    QList<QPushButton*> order{chosen};
    for (QPushButton* button : buttons) {
        if (button != chosen)
            order << button;
    }
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order.at(k - 1), order.at(k));
    chosen->setFocus();
}

void placeButtons(const ButtonSet& set, double innerWidth, double top)
{
    double left = (innerWidth - set.rowWidth) / 2;
    for (QPushButton* button : set.buttons) {
        WidgetGeometry geometry(button);
        geometry.setLeft(left);
        geometry.setTop(top);
        button->setVisible(true);
        left += geometry.width() + set.gap;
    }
}

qint16 showModeless(std::unique_ptr<CliMsgBx> box)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box.get() && window->isVisible())
            window->setEnabled(false);
    }
    box->setResultText(QString::number(ResultModeless));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box.release()->show();
    return ResultModeless;
}

} // namespace

BuiltMessageBox buildMessageBox(const QString& text, qint16 flags, const QString& title)
{
    BuiltMessageBox built;
    built.box = std::make_unique<CliMsgBx>();
    CliMsgBx& box = *built.box;
    Ui::CLIMSGBX& ui = box.ui();
    const int bits = quint16(flags);

    built.buttonSet = bits & ButtonSetMask;
    const int icon = bits & IconMask;
    const int element = icon / IconStep <= IconElements ? icon / IconStep : 0;
    if (!(bits & NoBeep) && element != 0)
        built.beep = beepTypeOf(icon);
    const int defaultPosition = (bits & ThirdButtonDefault)    ? 2
                                : (bits & SecondButtonDefault) ? 1
                                                               : 0;
    const IconSize iconSize = showIcon(box, element);

    const ButtonSet set = buttonSetFor(built.buttonSet, ui);
    if (built.buttonSet == 0)
        box.setEscapeButton(ui.okbut);
    if (built.buttonSet == ModelessSet)
        sharedCancelFlag() = false;

    const bool hasIcon = element != 0;
    const double textLeft = hasIcon ? IconTextGap + iconSize.width : OuterMargin;
    const double minimumWidth = set.minimumWidth + (hasIcon ? iconSize.width + OuterMargin : 0);
    const double rightMargin = hasIcon ? IconRightMargin : OuterMargin;

    TopLevelGeometry window(&box);
    const TextBlock block =
        layOutText(limitText(text), iconSize.width, window.screenWidth(), TextMeasure(*ui.msgtext));
    built.oneLine = block.oneLine;
    setInnerWidth(window, textLeft + block.width + rightMargin);
    if (block.oneLine && window.width() < minimumWidth)
        window.setWidth(minimumWidth);

    const Rows rows = layOutRows(hasIcon ? box.msgicons(element) : nullptr, iconSize, block.height);
    placeText(ui.msgtext, textLeft, rows.textTop, block);
    placeButtons(set, window.clientWidth(), rows.buttonTop);
    const bool hasDefault = set.buttons.size() > defaultPosition;
    makeDefault(set.buttons.at(hasDefault ? defaultPosition : 0), set.buttons);
    setInnerHeight(window,
                   rows.buttonTop + WidgetGeometry(set.buttons.first()).height() + BottomMargin);

    TrimSystemMenu(&box, set.menuStyle);
    box.setWindowTitle(title.isEmpty() ? ApplicationTitle : title);
    CenterForm(&box, nullptr);
    // A fixed frame: the user cannot resize the box.
    box.setFixedSize(box.size());
    ui.msgtext->setText(block.shown);
    return built;
}

qint16 ShowMessageBox(const QString& text, qint16 flags, const QString& title)
{
    BuiltMessageBox built = buildMessageBox(text, flags, title);
    if (built.buttonSet == ModelessSet)
        return showModeless(std::move(built.box));
    if (built.beep)
        MessageBeep(*built.beep);
    built.box->exec();
    const QString result = built.box->resultText();
    return result.isEmpty() ? qint16(ResultCancel) : static_cast<qint16>(result.toInt());
}

} // namespace zorbix
