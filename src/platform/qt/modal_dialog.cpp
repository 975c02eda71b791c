#include "platform/qt/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace qtui {

int execInFront(QDialog& dialog) {
    const QPointer<QWidget> before = QApplication::activeWindow();
    // Once shown, inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    const int result = dialog.exec();
    if (before && before->isVisible()) before->activateWindow();
    return result;
}

}  // namespace qtui
