#include "platform/qt/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace qtui {

int execInFront(QDialog& dialog) {
    QPointer<QWidget> before = QApplication::activeWindow();
    // Right after another box has gone, no window has the keyboard until
    // the one that box gave it back to is active: that is the window of
    // the dialog's parent.
    if (!before && dialog.parentWidget()) before = dialog.parentWidget()->window();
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
