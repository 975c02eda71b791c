/*
 * Draws the program's own pictures with QPainter. paintBackdrop fills a sky gradient, then draws a
 * sieve chart with two grading curves, a band of grains and the title, in that order. programIcon
 * renders a small tile with grains and one curve at each icon size. Both pictures use curve, which
 * samples a power-law grading curve along the same logarithmic size axis the chart's sieve lines
 * use. The grains come from a sequence seeded afresh on every call, so each paint looks alike.
 */
#include "platform/qt/artwork.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace qtui {

namespace {

// Sieve openings in mm, spaced on the chart by their logarithm.
constexpr double sieves[] = {0.063, 0.125, 0.25, 0.5, 1, 2, 4, 8, 16, 31.5, 63};
constexpr double smallest = 0.063, largest = 63;

// Maps 0.063 mm to 0 and 63 mm to 1; 2 mm gives ln(31.75)/ln(1000) ≈ 3.46/6.91 ≈ 0.50, halfway
// across.
double logPosition(double size) { return std::log(size / smallest) / std::log(largest / smallest); }

// The passing fraction of a grading curve with exponent n (Fuller's is 0.5)
// and maximum size d.
double passing(double size, double n, double d) { return size >= d ? 1.0 : std::pow(size / d, n); }

// Takes 201 points, with t stepping through [0, 1] and each size spaced geometrically, so every
// point lands where logPosition puts that size. With n 0.5 and d 31.5, size 8 passes sqrt(8/31.5)
// ≈ 0.50 and is plotted at half height.
QPainterPath curve(const QRectF& chart, double n, double d) {
    QPainterPath path;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double size = smallest * std::pow(largest / smallest, t);
        const QPointF point(chart.left() + t * chart.width(), chart.bottom() - passing(size, n, d) * chart.height());
        // The first point starts the path; otherwise it would begin from the origin.
        if (i == 0) path.moveTo(point);
        else path.lineTo(point);
    }
    return path;
}

void paintChart(QPainter& painter, const QRectF& chart) {
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (double size : sieves) {
        const double x = chart.left() + logPosition(size) * chart.width();
        painter.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
    }
    // Six horizontal lines, from 0 to 100 percent in steps of 20.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = chart.bottom() - percent / 100.0 * chart.height();
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
    // The bright solid curve has exponent 0.5 and a 31.5 mm maximum; the faint dashed one is
    // flatter and stops at 16 mm.
    painter.drawPath(curve(chart, 0.5, 31.5));
    painter.setPen(QPen(QColor(40, 90, 160, 90), 3, Qt::DashLine, Qt::RoundCap));
    painter.drawPath(curve(chart, 0.35, 16));
}

// Grains of gravel and sand along the bottom edge, from a fixed sequence so
// the picture never changes.
void paintGrains(QPainter& painter, const QSize& size) {
    // A local seed, so each call repeats the same 120 grains.
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Keeps bits 16 to 30 of the seed and scales them into [0, 1].
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    const double band = size.height() * 0.14;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        // The power of 2.5 pushes most radii toward 3, with few near the maximum of 18.
        const double radius = 3 + 15 * std::pow(next(), 2.5);
        // Centres fall within the bottom 14 percent of the height.
        const QPointF centre(next() * size.width(), size.height() - next() * band);
        // The tone runs from 110 to 180, so the shades stay between 78 and 230.
        const int tone = 110 + static_cast<int>(next() * 70);
        const double stretch = 0.65 + 0.35 * next();
        const double turn = next() * 180;
        // The gradient's centre sits up and to the left of the grain, which gives it a highlight.
        QRadialGradient shade(QPointF(-radius / 3, -radius / 3), radius * 1.5);
        shade.setColorAt(0, QColor(tone + 50, tone + 48, tone + 45, 120));
        shade.setColorAt(1, QColor(tone - 30, tone - 32, tone - 30, 120));
        // Save and restore keep each grain's translation and rotation from carrying over to the
        // next.
        painter.save();
        painter.translate(centre);
        painter.rotate(turn);
        painter.setBrush(shade);
        painter.drawEllipse(QPointF(0, 0), radius, radius * stretch);
        painter.restore();
    }
}

void paintTitle(QPainter& painter, const QSize& size, const QString& title) {
    QFont font = painter.font();
    font.setBold(true);
    // At least 18 pixels; a 600-pixel-high window gives 37.
    font.setPixelSize(std::max(18, size.height() / 16));
    painter.setFont(font);
    // Top right, where child windows seldom sit.
    const QRectF box(size.width() * 0.30, size.height() * 0.04, size.width() * 0.66, font.pixelSize() * 1.6);
    painter.setPen(QColor(255, 255, 255, 160));
    // The pale copy, offset by 1.5, is drawn first so it shows as a shadow under the text.
    painter.drawText(box.translated(1.5, 1.5), Qt::AlignRight | Qt::AlignVCenter, title);
    painter.setPen(QColor(28, 64, 122, 220));
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, title);
    painter.setPen(QPen(QColor(28, 64, 122, 120), 2));
    const double y = box.bottom() + 4;
    // The rule is 30 percent of the width and ends at the box's right edge.
    painter.drawLine(QPointF(box.right() - size.width() * 0.3, y), QPointF(box.right(), y));
}

QPixmap iconPixmap(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(96, 150, 220));
    fill.setColorAt(1, QColor(30, 80, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, side * 0.18, side * 0.18);
    painter.setBrush(QColor(200, 205, 215));
    struct Grain {
        double x, y, r;
    };
    for (const Grain& g : {Grain{0.27, 0.74, 0.10}, Grain{0.47, 0.78, 0.07}, Grain{0.36, 0.58, 0.06}})
        painter.drawEllipse(QPointF(side * g.x, side * g.y), side * g.r, side * g.r);
    const QRectF chart(side * 0.16, side * 0.18, side * 0.68, side * 0.66);
    // A 16-pixel icon keeps the 1.5 floor; a 256-pixel one gets about 18.
    painter.setPen(QPen(Qt::white, std::max(1.5, side / 14.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve(chart, 0.5, 31.5));
    return pixmap;
}

}  // namespace

void paintBackdrop(QPainter& painter, const QSize& size, const QString& title) {
    // The helpers change the pen, brush and font; restore hands the caller's painter back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, QColor(226, 236, 248));
    sky.setColorAt(1, QColor(150, 182, 222));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    const QRectF chart(size.width() * 0.38, size.height() * 0.22, size.width() * 0.56, size.height() * 0.5);
    paintChart(painter, chart);
    paintGrains(painter, size);
    paintTitle(painter, size, title);
    painter.restore();
}

QIcon programIcon() {
    QIcon icon;
    // Each size is drawn at its own resolution instead of being scaled from one image.
    for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(iconPixmap(side));
    return icon;
}

}  // namespace qtui
