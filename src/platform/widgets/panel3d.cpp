// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel3d.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace zorbix {

namespace {

constexpr int BevelWidth = 2;
constexpr int CaptionMargin = 4;

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DeepShadow(0, 0, 0);
const QColor LightFace(192, 192, 192);
const QColor FieldFace(255, 255, 255);
const QColor FieldText(128, 0, 128);

// One pixel wide edge: top and left in one colour, bottom and right in another.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

// Screen readers read a panel as the static text it shows.
class Panel3DAccessible : public QAccessibleWidget
{
public:
    explicit Panel3DAccessible(Panel3D* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Panel3D*>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* panelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Panel3D::staticMetaObject.className()) && object->isWidgetType())
        return new Panel3DAccessible(static_cast<Panel3D*>(object));
    return nullptr;
}

} // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(panelAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::NoFocus);
    // The face is filled edge to edge, so nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Panel3D::setTextField(bool textField)
{
    m_textField = textField;
    update();
}

QColor Panel3D::textColour() const
{
    if (m_textColour)
        return *m_textColour;
    return m_textField ? FieldText : palette().color(QPalette::WindowText);
}

void Panel3D::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

QColor Panel3D::faceColour() const
{
    if (m_faceColour)
        return *m_faceColour;
    return m_textField ? FieldFace : palette().color(QPalette::Window);
}

void Panel3D::setFaceColour(const QColor& colour)
{
    m_faceColour = colour;
    update();
}

QRect Panel3D::captionRect() const
{
    const QRect inside = rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    return m_textField ? inside : inside.adjusted(CaptionMargin, 0, -CaptionMargin, 0);
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), faceColour());
    drawBevel(painter);
    painter.setFont(font());
    painter.setPen(textColour());
    const Qt::Alignment across = m_textField ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(captionRect(), across | Qt::AlignVCenter, m_caption);
}

// A framed panel stands out of the window; a text field is sunk into its panel.
void Panel3D::drawBevel(QPainter& painter) const
{
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (m_textField) {
        drawEdge(painter, outer, Shadow, Highlight);
        drawEdge(painter, inner, DeepShadow, LightFace);
    } else {
        drawEdge(painter, outer, Highlight, DeepShadow);
        drawEdge(painter, inner, Highlight, Shadow);
    }
}

} // namespace zorbix
