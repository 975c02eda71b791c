/*
 * Converts the window model's values into Qt's and back: twips to pixels, UTF-8 strings, line
 * breaks and colours. The pixel rectangle converts each of its four values on its own.
 */
#include "platform/qt/conversions.h"

#include <cmath>

namespace qtui {

// Rounds to the nearest pixel instead of truncating. For example, 22 twips is 1.47 pixels and
// gives 1, while 23 twips is 1.53 and gives 2.
int pixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(twipsPerPixel))); }

QRect pixelRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

QString toQt(const std::string& text) { return QString::fromStdString(text); }

std::string fromQt(const QString& text) { return text.toStdString(); }

QString shownLines(const std::string& text) {
    QString shown = toQt(text);
    // CR LF pairs must be replaced before lone CRs, or each pair would turn into two LFs.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string modelLines(const QString& text) {
    QString model = text;
    model.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(model);
}

QColor toQColor(forms::Color color) { return QColor(color.r, color.g, color.b); }

}  // namespace qtui
