#pragma once
// The Qt widget that shows each kind of control, and how it takes the
// control's properties. Syncing never emits the widget's signals.

#include <QWidget>

#include "platform/forms/control.h"

namespace qtui {

QWidget* createControlWidget(const forms::Control& control, QWidget* parent);
void syncControlWidget(QWidget& widget, const forms::Control& control);

// The text flags (alignment, word wrap, mnemonics) with which a control's
// widget draws its caption in the room its style leaves it.
int captionFlags(const QWidget& widget);

// Labels, lines and frames lie beneath the other controls, frames lowest.
enum class Layer { Frame, Graphic, Windowed };
Layer layerOf(forms::ControlKind kind);

}  // namespace qtui
