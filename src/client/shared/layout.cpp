// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/layout.h"

namespace zorbix {

namespace {

// Keeps a control's distance to a reference edge in two steps that must use the same rule:
// CaptureLayout measures the distance as a metric, and ApplyLayout later solves the same equation
// for the control's position or size. Both resolve the reference through referenceRect, so they
// agree on its origin. The caller holds the metric between the two calls, as nothing is stored
// here.
struct ReferenceRect
{
    double x0;
    double y0;
    double width;
    double height;
};

// A control inside the reference has coordinates that start at the reference's own corner, hence
// origin 0. Otherwise both rectangles must share one container for their coordinates to be
// comparable.
ReferenceRect referenceRect(const Geometry& control, const Geometry* reference, bool inside)
{
    if (!reference)
        return {0, 0, control.windowClientWidth(), control.windowClientHeight()};
    if (inside)
        return {0, 0, reference->width(), reference->height()};
    return {reference->left(), reference->top(), reference->width(), reference->height()};
}

bool isInside(qint32 rule)
{
    return (rule & InsideReference) != 0;
}

// The switches match one rule value exactly, so the flag has to go first. Two rules combined match
// no case: capture gives 0 and apply changes nothing.
qint32 withoutFlag(qint32 rule)
{
    return rule & ~qint32(InsideReference);
}

// A size never goes below 0; the size is worked out in single precision like the metric.
double clampedSize(float size)
{
    return size < 0 ? 0.0 : double(size);
}

} // namespace

float CaptureLayout(const Geometry& control, const Geometry* reference, qint32 rule)
{
    const bool inside = isInside(rule);
    const ReferenceRect r = referenceRect(control, reference, inside);
    const double left = control.left();
    const double top = control.top();
    const double right = left + control.width();
    const double bottom = top + control.height();
    switch (withoutFlag(rule)) {
    case MoveWithTop:
        return float(inside ? top : r.y0 - top);
    case MoveWithBottom:
        return float(r.y0 + r.height - top);
    case MoveWithRight:
        // With a reference 6000 wide and the control at 4500 the metric is 1500; once the
        // reference is 8000 wide, ApplyLayout puts the control at 6500.
        return float(r.x0 + r.width - left);
    case MoveWithLeft:
        return float(inside ? left : r.x0 - left);
    // The size rules measure from the control's far edge, because its near edge stays put when
    // they are applied.
    case SizeWithTop:
        return float(r.y0 - bottom);
    case SizeWithBottom:
        return float(r.y0 + r.height - bottom);
    case SizeWithLeft:
        return float(r.x0 - right);
    case SizeWithRight:
        return float(r.x0 + r.width - right);
    // The centring rules land here too, as they need no metric.
    default:
        return 0;
    }
}

void ApplyLayout(Geometry& control, const Geometry* reference, qint32 rule, float metric)
{
    const bool inside = isInside(rule);
    const ReferenceRect r = referenceRect(control, reference, inside);
    const double m = metric;
    const double left = control.left();
    const double top = control.top();
    switch (withoutFlag(rule)) {
    case MoveWithTop:
        control.setTop(inside ? m : r.y0 - m);
        break;
    case MoveWithBottom:
        control.setTop(r.y0 + r.height - m);
        break;
    case MoveWithRight:
        control.setLeft(r.x0 + r.width - m);
        break;
    case MoveWithLeft:
        control.setLeft(inside ? m : r.x0 - m);
        break;
    case SizeWithTop:
        control.setHeight(clampedSize(float(r.y0 - top - m)));
        break;
    case SizeWithBottom:
        control.setHeight(clampedSize(float(r.y0 + r.height - top - m)));
        break;
    case SizeWithLeft:
        control.setWidth(clampedSize(float(r.x0 - left - m)));
        break;
    case SizeWithRight:
        // With left 1000, metric 500 and a reference 8000 wide the width becomes 6500; at 1200
        // wide the result would be -300 and is held at 0.
        control.setWidth(clampedSize(float(r.x0 + r.width - left - m)));
        break;
    case CenterVertically:
        // Uses the control's current height, so a size rule for the same control has to be applied
        // before this one.
        control.setTop(r.y0 + (r.height - control.height()) / 2);
        break;
    case CenterHorizontally:
        control.setLeft(r.x0 + (r.width - control.width()) / 2);
        break;
    default:
        break;
    }
}

} // namespace zorbix
