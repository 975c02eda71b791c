/*
 * Loads the Italian catalogue named "qt" from Qt's own translations folder and installs it, with
 * the application as its parent so that it lives as long as the application.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

QTranslator* installItalianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qt_it" gathers the catalogues of the Qt modules (qtbase_it, ...).
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // Reached when loading or installing fails: the translator is freed and dropped from the
    // application's children, so nothing stays installed.
    delete translator;
    return nullptr;
}

}  // namespace qtui
