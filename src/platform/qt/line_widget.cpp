/*
 * Draws a straight line in a widget just large enough to hold it. Mouse clicks and focus pass
 * through the widget to whatever lies beneath.
 */
#include "platform/qt/line_widget.h"

#include <algorithm>

#include <QPainter>

namespace qtui {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::setLine(QPoint from, QPoint to, int width, const QColor& color) {
    // Widths below 1 are drawn as 1.
    width = std::max(1, width);
    if (from == from_ && to == to_ && width == width_ && color == color_) return;
    from_ = from;
    to_ = to;
    width_ = width;
    color_ = color;
    // Half the pen width, rounded up, so a thick line's edges are not clipped. For example, width
    // 3 gives a margin of 2.
    const int margin = (width + 1) / 2;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    // The ends are kept in parent pixels, so the widget's own position is subtracted.
    painter.drawLine(from_ - pos(), to_ - pos());
}

}  // namespace qtui
