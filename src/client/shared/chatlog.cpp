// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include "shared/fieldtext.h"

#include <QAccessible>
#include <QApplication>
#include <QCache>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <chrono>

namespace zorbix {

namespace {

// The main window's list; cleared by itself when the list is destroyed.
QPointer<QListWidget>& chatLog()
{
    static QPointer<QListWidget> list;
    return list;
}

constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);

// A row's text as the row shows it, elided to the room for it.
QString shownText(const QStyleOptionViewItem& row, int room)
{
    return row.fontMetrics.elidedText(row.text, row.textElideMode, room);
}

// Each row's text elided and laid out once for its font and room, not at every paint:
// every line repaints every row in view, and shaping a row's text (to elide it, then to lay
// it out) costs more than drawing it. The texts last drawn are kept, more than a screen
// shows rows.
class ShapedLines
{
public:
    const QTextLayout& layoutOf(const QStyleOptionViewItem& row, int room)
    {
        Shaped* shaped = m_lines.object(row.text);
        if (!shaped || !shaped->fits(row, room)) {
            shaped = new Shaped(row, room);
            m_lines.insert(row.text, shaped);
        }
        return shaped->layout;
    }

private:
    static constexpr qsizetype Rows = 128;

    struct Shaped
    {
        Shaped(const QStyleOptionViewItem& row, int room)
            : font(row.font), elideMode(row.textElideMode), width(room),
              layout(withNameIsolated(shownText(row, room)), row.font)
        {
            QTextOption textOption(row.displayAlignment);
            textOption.setWrapMode(QTextOption::ManualWrap);
            textOption.setTextDirection(row.direction);
            layout.setTextOption(textOption);
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(room);
            line.setPosition(QPointF());
            layout.endLayout();
        }

        bool fits(const QStyleOptionViewItem& row, int room) const
        {
            return font == row.font && elideMode == row.textElideMode && width == room;
        }

        QFont font;
        Qt::TextElideMode elideMode;
        int width;
        QTextLayout layout;
    };

    QCache<QString, Shaped> m_lines{Rows};
};

// Rows claim no width of their own, so each is as wide as the list and a longer line is
// elided there; hovering such a line shows it whole. Every row is as high as one line of
// the list's font, measured once per font rather than laid out again for each layout.
class ChatLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_rowHeight < 0 || option.font != m_rowFont) {
            m_rowFont = option.font;
            m_rowHeight = QStyledItemDelegate::sizeHint(option, index).height();
        }
        return {0, m_rowHeight};
    }

    // A row of plain text is drawn as the style draws it (its panel, then its text elided to
    // the row in the text colour) without the style's general item layout, which lays the
    // text out three times more to place an icon and a check box that a log line never has;
    // every line repaints every row in view. Any other row (selected, with the focus frame,
    // laid out otherwise) is left to the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        if (!drawnHere(row))
            return QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setClipRect(row.rect);
        styleOf(row)->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, row.widget);
        drawText(painter, row);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data().toString();
        if (isElided(option, index))
            QToolTip::showText(event->globalPos(), text, view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    static const QStyle* styleOf(const QStyleOptionViewItem& row)
    {
        return row.widget ? row.widget->style() : QApplication::style();
    }

    // The room the style keeps on either side of a row's text.
    static int textMargin(const QStyleOptionViewItem& row)
    {
        return styleOf(row)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    }

    // Where the row's text goes: the row less the style's text margin on either side.
    static QRect textArea(const QStyleOptionViewItem& row)
    {
        const int margin = textMargin(row);
        return row.rect.adjusted(margin, 0, -margin, 0);
    }

    static bool drawnHere(const QStyleOptionViewItem& row)
    {
        constexpr QStyle::State styleDrawn = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
        return row.features == QStyleOptionViewItem::HasDisplay && !(row.state & styleDrawn)
            && row.direction == Qt::LeftToRight && row.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter);
    }

    static QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& row)
    {
        if (!(row.state & QStyle::State_Enabled))
            return QPalette::Disabled;
        return (row.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
    }

    // The text's own height centred in the row, its one line centred in that, from the
    // left margin the style keeps.
    void drawText(QPainter* painter, const QStyleOptionViewItem& row) const
    {
        painter->setPen(row.palette.color(colourGroup(row), QPalette::Text));
        const QRect area = textArea(row);
        const QTextLayout& layout = m_shaped.layoutOf(row, area.width());
        const qreal lineHeight = layout.lineAt(0).height();
        const QSize textSize(area.width(), std::min(qCeil(lineHeight), row.rect.height()));
        const QRect textBox = QStyle::alignedRect(row.direction, row.displayAlignment, textSize, area);
        const QRect lineArea = QStyle::alignedRect(row.direction, row.displayAlignment,
                                                   QSize(area.width(), int(lineHeight)), textBox);
        layout.draw(painter, QPointF(area.x(), lineArea.top()));
    }

    // Whether the row shows its text cut short.
    bool isElided(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem shown(option);
        initStyleOption(&shown, index);
        return shownText(shown, textArea(shown).width()) != shown.text;
    }

    mutable QFont m_rowFont;
    mutable int m_rowHeight = -1;
    mutable ShapedLines m_shaped;
};

// The talk line overlaps the list's bottom edge by a few pixels in the window's design.
// What lies under a later sibling is never seen, so the list's parts (the viewport and
// the scroll bar) leave it out: their repaints then stay off the sibling, which would
// otherwise repaint with every line.
class CoveredStrip : public QObject
{
public:
    explicit CoveredStrip(QListWidget* list) : QObject(list), m_list(list)
    {
        const QObjectList& siblings = list->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(list) + 1; i < siblings.size(); ++i) {
            if (auto* sibling = qobject_cast<QWidget*>(siblings.at(i))) {
                m_above.append(sibling);
                sibling->installEventFilter(this);
            }
        }
        // The parts' own sizes follow the list's only after the list's resize.
        for (QWidget* part : parts())
            part->installEventFilter(this);
        list->installEventFilter(this);
        uncover();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            uncover();
        return false;
    }

private:
    QList<QWidget*> parts() const
    {
        return m_list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void uncover()
    {
        for (QWidget* part : parts()) {
            const QRect shown(part->mapTo(m_list->parentWidget(), QPoint()), part->size());
            QRegion visible(part->rect());
            for (const QWidget* sibling : std::as_const(m_above))
                if (sibling && !sibling->isHidden())
                    visible -= QRegion(sibling->geometry().intersected(shown).translated(-shown.topLeft()));
            if (visible == QRegion(part->rect()))
                part->clearMask();
            else
                part->setMask(visible);
        }
    }

    QListWidget* m_list;
    QList<QPointer<QWidget>> m_above;
};

// Repaints the log at most once a frame however fast lines come: the first line after a
// quiet frame shows at once; lines within a frame of the last repaint wait, with the
// list's repaints held, until the frame is over and then show together. Nothing else
// waits: every line is in the list, current and scrolled to as it comes.
class RepaintPacer : public QObject
{
public:
    static constexpr std::chrono::milliseconds Frame{16};

    explicit RepaintPacer(QListWidget* list) : QObject(list), m_viewport(list->viewport())
    {
        m_sincePaint.start();
        m_release.setSingleShot(true);
        connect(&m_release, &QTimer::timeout, this, [this] { m_viewport->setUpdatesEnabled(true); });
        m_viewport->installEventFilter(this);
    }

    void lineAdded()
    {
        if (m_release.isActive())
            return;
        const auto since = std::chrono::milliseconds(m_sincePaint.elapsed());
        if (since >= Frame)
            return;
        m_viewport->setUpdatesEnabled(false);
        m_release.start(Frame - since);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint)
            m_sincePaint.restart();
        return false;
    }

private:
    QWidget* m_viewport;
    QElapsedTimer m_sincePaint;
    QTimer m_release;
};

QPointer<RepaintPacer>& chatPacer()
{
    static QPointer<RepaintPacer> pacer;
    return pacer;
}

QString describeNewest(const QString& line)
{
    //: Read out by a screen reader whenever a line comes: %1 is that line.
    return QCoreApplication::translate("ChatLog", "Talk and game news, newest last. Newest line: %1")
        .arg(line);
}

// The newest line reaches assistive technology as the log's description, which changes
// with every line and says it. Setting a description does not tell assistive technology
// by itself, so the change is sent here.
void announce(QListWidget* list, const QString& line)
{
    list->setAccessibleDescription(describeNewest(line));
    QAccessibleEvent changed(list, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

void setChatLog(QListWidget* list)
{
    chatLog() = list;
    if (!list)
        return;
    list->setUniformItemSizes(true);
    list->setItemDelegate(new ChatLineDelegate(list));
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    //: Read out by a screen reader for the list of what the players said and the game told.
    list->setAccessibleName(QCoreApplication::translate("ChatLog", "Chat log"));
    list->setAccessibleDescription(QCoreApplication::translate("ChatLog", "Talk and game news, newest last."));
    // A resize changes how many lines fit; the newest stays in view as after every line.
    QScrollBar* bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, list, [bar](int, int maximum) { bar->setValue(maximum); });
    chatPacer() = new RepaintPacer(list);
    if (list->parentWidget())
        new CoveredStrip(list);
}

// A line in left-to-right scripts alone is drawn as it is: an isolate there would change
// nothing but the shaping (its kerning across the name's end).
QString withNameIsolated(const QString& line)
{
    const bool mixed = std::any_of(line.begin(), line.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
    if (!mixed)
        return line;
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    const qsizetype blank = line.indexOf(u' ');
    const qsizetype end = colon > 0 && (blank < 0 || colon <= blank) ? colon : blank;
    if (end <= 0)
        return line;
    return FirstStrongIsolate + line.left(end) + PopDirectionalIsolate + line.mid(end);
}

void AddChatLine(QListWidget* list, const QString& text)
{
    if (!list)
        return;
    if (list->count() > ChatLogLimit)
        delete list->takeItem(0);
    const QString line = asOneLine(text);
    list->addItem(line);
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
    if (list != chatLog())
        return;
    announce(list, line);
    if (RepaintPacer* pacer = chatPacer())
        pacer->lineAdded();
}

void AddChatLine(const QString& text)
{
    AddChatLine(chatLog().data(), text);
}

} // namespace zorbix
