#pragma once
// Conversions between the window model's values and Qt's: twips to pixels,
// UTF-8 text, the model's carriage-return line breaks, colours.

#include <string>

#include <QColor>
#include <QRect>
#include <QString>

#include "platform/forms/control.h"

namespace qtui {

// The model's geometry assumes 96 dots per inch.
inline constexpr int twipsPerPixel = 15;

int pixels(int twips);
QRect pixelRect(int left, int top, int width, int height);

QString toQt(const std::string& text);
std::string fromQt(const QString& text);

// The model breaks lines with a lone CR or with CR LF; Qt with LF.
QString shownLines(const std::string& text);
// A multi-line text box's text back in the model's CR LF form.
std::string modelLines(const QString& text);

QColor toQColor(forms::Color color);

}  // namespace qtui
