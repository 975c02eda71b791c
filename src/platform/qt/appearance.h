#pragma once
// Fonts and colours of the model as Qt applies them.

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/forms/control.h"

namespace qtui {

// The model's font at the model's 96 dots per inch, so text keeps its size
// against the twip geometry. A family the system lacks (the old "MS Sans
// Serif" above all) becomes the default sans font.
QFont qtFont(const forms::Font& font);

// The font at which caption, drawn with the given text flags (alignment,
// word wrap, mnemonics), stands whole in a room of that size: the font
// itself, else its semi-condensed face, else the largest smaller size at
// which either face fits. The system's fonts run wider and taller than the
// one the layouts were drawn with. Shrinking stops at smallestShare of the
// size (three quarters unless the caller says otherwise): a caption that
// does not fit there is clipped rather than made unreadable.
QFont fittedFont(QFont font, const QString& caption, QSize room, int flags, double smallestShare = 0.75);

// Sets the text colour on textRole and the fill colour on fillRole; the
// widget paints its background only when fill is true. Disabled text keeps
// the style's grey.
void applyColors(QWidget& widget, QPalette::ColorRole textRole, forms::Color fore, QPalette::ColorRole fillRole,
                 forms::Color back, bool fill);
// The same in the roles the widget paints its own text and background with.
void applyColors(QWidget& widget, forms::Color fore, forms::Color back, bool fill);

}  // namespace qtui
