#include "platform/qt/pdf_file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/db/connection.h"
#include "platform/qt/file_icons.h"
#include "platform/qt/modal_dialog.h"

namespace qtui {

namespace {

class PdfFileDialog : public QFileDialog {
public:
    explicit PdfFileDialog(QWidget* parent) : QFileDialog(parent) {}

    // Also what Enter and a double click on a file do.
    void accept() override {
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && db::isFileOfOpenDatabase(QFile::encodeName(chosen).toStdString())) {
            QMessageBox::warning(this, QStringLiteral("Salva PDF"),
                                 QStringLiteral("Il file scelto fa parte del database in uso:\n%1\n\nSalvarvi il PDF "
                                                "cancellerebbe i dati. Scegliere un altro nome.")
                                     .arg(QDir::toNativeSeparators(chosen)));
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

QString askPdfFile(QWidget* parent, const QString& name) {
    PdfFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    identifyFilesByName(dialog);
    dialog.setWindowTitle(QStringLiteral("Salva come PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Documenti PDF (*.pdf)"));
    dialog.selectFile(name);
    if (execInFront(dialog) != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace qtui
