#pragma once
// A line control: a widget spanning the line's bounding box that paints the
// line and lets the mouse through.

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace qtui {

class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent = nullptr);
    // Ends in the parent's pixels; width in pixels.
    void setLine(QPoint from, QPoint to, int width, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;  // in the parent's pixels
    int width_ = 1;
    QColor color_;
};

}  // namespace qtui
