/*
 * Turns model fonts and colours into Qt terms. qtFont converts points to a pixel size. fittedFont
 * narrows and then shrinks a font until a caption fits its box. applyColors sets palette roles and
 * background fill, calling the widget's setters only when something differs.
 */
#include "platform/qt/appearance.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/conversions.h"

namespace qtui {

namespace {
QString availableFamily(const QString& family) {
    // A family that is not installed falls back to the application's default font family.
    if (QFontDatabase::hasFamily(family)) return family;
    return QFontInfo(QApplication::font()).family();
}
}  // namespace

QFont qtFont(const forms::Font& font) {
    QFont qt(availableFamily(toQt(font.name)));
    // A point is 20 twips, a pixel 15.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0 / twipsPerPixel))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

QFont fittedFont(QFont font, const QString& caption, QSize room, int flags, double smallestShare) {
    auto fits = [&caption, room, flags](const QFont& f) {
        // The caption is laid out inside the room using the given flags, so wrapped lines count
        // toward the height.
        const QSize needed = QFontMetrics(f).boundingRect(QRect(QPoint(), room), flags, caption).size();
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (fits(font)) return font;
    // A narrower face keeps the height of the neighbouring captions; only
    // then the size goes down, the normal face first at each size.
    QFont narrow = font;
    narrow.setStretch(QFont::SemiCondensed);
    if (fits(narrow)) return narrow;
    // For a 12-pixel font with share 0.75 the limit is ceil(9) = 9, so sizes 11, 10 and 9 are
    // tried.
    const int smallest = static_cast<int>(std::ceil(font.pixelSize() * smallestShare));
    for (int size = font.pixelSize() - 1; size >= smallest; --size) {
        font.setPixelSize(size);
        if (fits(font)) return font;
        narrow.setPixelSize(size);
        if (fits(narrow)) return narrow;
    }
    // When nothing fits, the narrow face comes back at the last size tried. If the loop never ran,
    // that is the original size.
    return narrow;
}

void applyColors(QWidget& widget, QPalette::ColorRole textRole, forms::Color fore, QPalette::ColorRole fillRole,
                 forms::Color back, bool fill) {
    QPalette palette = widget.palette();
    // The text colour is set for the Active and Inactive groups only. The fill colour is set for
    // every group.
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, textRole, toQColor(fore));
    palette.setColor(fillRole, toQColor(back));
    // Comparing first means an unchanged palette or fill setting makes no setter call.
    if (palette != widget.palette()) widget.setPalette(palette);
    if (widget.autoFillBackground() != fill) widget.setAutoFillBackground(fill);
}

void applyColors(QWidget& widget, forms::Color fore, forms::Color back, bool fill) {
    // Styles draw the labels of options and check boxes in WindowText,
    // whatever the button's own foreground role.
    if (widget.foregroundRole() != QPalette::WindowText) {
        QPalette palette = widget.palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::WindowText, toQColor(fore));
        if (palette != widget.palette()) widget.setPalette(palette);
    }
    // After that, the widget's own roles get the colours as usual.
    applyColors(widget, widget.foregroundRole(), fore, widget.backgroundRole(), back, fill);
}

}  // namespace qtui
