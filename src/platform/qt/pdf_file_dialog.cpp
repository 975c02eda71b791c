#include "platform/qt/pdf_file_dialog.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/db/connection.h"
#include "platform/db/path_reach.h"
#include "platform/qt/file_icons.h"
#include "platform/qt/modal_dialog.h"

namespace qtui {

namespace {

// Characters that file patterns read as wildcards: a name with them may
// stand for other files than the one saved.
bool hasWildcards(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return QStringLiteral("*?[]").contains(c); });
}

void refuse(QWidget* parent, const QString& text) { QMessageBox::warning(parent, QStringLiteral("Salva PDF"), text); }

// A name typed with double quotes, from the folder shown. Qt's dialog reads
// such a name as a list of quoted names ("a" "b") and would hand back only
// what stands between the first two quotes; a save takes one name, which
// may hold quotes, so it is taken as typed.
QString quotedName(const QFileDialog& dialog, QString typed) {
    if (typed.startsWith(QStringLiteral("~/"))) typed = QDir::homePath() + typed.mid(1);
    return QDir::cleanPath(dialog.directory().absoluteFilePath(typed));
}

class PdfFileDialog : public QFileDialog {
public:
    explicit PdfFileDialog(QWidget* parent) : QFileDialog(parent) {}

    // Also what Enter and a double click on a file do.
    void accept() override {
        // The box of the name, as Qt's dialog names it (a test types into
        // it, and would fail were that name to change).
        auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool quoted = typed && typed->text().contains(QLatin1Char('"'));
        const QString chosen = quoted ? quotedName(*this, typed->text()) : selectedFiles().value(0);
        // A folder is opened, as the dialog does.
        if (chosen.isEmpty() || QFileInfo(chosen).isDir()) {
            if (!quoted) {
                QFileDialog::accept();
                return;
            }
            setDirectory(chosen);
            typed->clear();
            return;
        }
        const QString name = QFileInfo(chosen).fileName();
        if (hasWildcards(name)) {
            // No-break spaces: the list never wraps apart.
            refuse(this, QStringLiteral("Il nome \"%1\" contiene caratteri non ammessi in un nome di file "
                                        "(*\u00A0?\u00A0[\u00A0]).\n\nScegliere un altro nome.")
                             .arg(name));
            return;
        }
        const QString pdf =
            chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".pdf");
        for (const QString& file : {chosen, pdf})
            if (db::isFileOfOpenDatabase(QFile::encodeName(file).toStdString())) {
                refuse(this, QStringLiteral("Il file scelto fa parte del database in uso:\n%1\n\nSalvarvi il PDF "
                                            "cancellerebbe i dati. Scegliere un altro nome.")
                                 .arg(QDir::toNativeSeparators(file)));
                return;
            }
        // Only a file is written: a FIFO would keep the program waiting, and
        // through a link that leads nowhere the PDF would land elsewhere.
        if (const std::string cosa = db::cosaAlPostoDiUnFile(QFile::encodeName(pdf).toStdString()); !cosa.empty()) {
            refuse(this, QStringLiteral("Al posto del file \"%1\" c'è %2.\n\nScegliere un altro nome.")
                             .arg(QDir::toNativeSeparators(pdf), QString::fromStdString(cosa)));
            return;
        }
        // Qt's dialog would ask about, and hand back, the name without ".pdf".
        if (QFileInfo::exists(pdf) &&
            QMessageBox::warning(
                this, QStringLiteral("Salva PDF"),
                QStringLiteral("Il file \"%1\" esiste già.\nSostituirlo?").arg(QDir::toNativeSeparators(pdf)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        pdf_ = pdf;
        done(QDialog::Accepted);
    }

    // The file chosen, once the dialog is accepted.
    const QString& pdf() const { return pdf_; }

private:
    QString pdf_;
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
    return dialog.pdf();
}

}  // namespace qtui
