#pragma once
// Qt's own texts in Italian: the standard buttons ("Sì", "No"), the file
// and print dialogs. They come from the translations that the system's Qt
// installs (Debian: qt6-translations-l10n); nothing is translated here.

class QTranslator;

namespace qtui {

// Installs them in the application; the translator the application now
// owns, or nullptr (Qt's English texts stay) when none is installed.
QTranslator* installItalianQtTexts();

}  // namespace qtui
