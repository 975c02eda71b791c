#pragma once
// The pictures the program draws itself: the main window's background and
// the program's icon.

#include <QIcon>
#include <QPainter>
#include <QSize>
#include <QString>

namespace qtui {

// A soft blue backdrop with a sieve-analysis chart, two grading curves, a
// band of aggregate grains and the program's name.
void paintBackdrop(QPainter& painter, const QSize& size, const QString& title);

QIcon programIcon();

}  // namespace qtui
