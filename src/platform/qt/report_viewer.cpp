#include "platform/qt/report_viewer.h"

#include <algorithm>
#include <initializer_list>

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/conversions.h"
#include "platform/qt/file_icons.h"
#include "platform/qt/modal_dialog.h"
#include "platform/qt/pdf_file_dialog.h"

namespace qtui {

namespace {

constexpr int kZoomMin = 10;
constexpr int kZoomMax = 400;
constexpr int kZoomSteps[] = {25, 50, 75, 80, 100, 125, 150, 200, 300, 400};

// One sheet at the viewer's zoom.
class SheetWidget : public QWidget {
public:
    SheetWidget(const Sheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setScale(double scale) {
        scale_ = scale;
        setFixedSize(static_cast<int>(reports::kPageWidthMm * kUnitsPerMm * scale),
                     static_cast<int>(reports::kPageHeightMm * kUnitsPerMm * scale));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.scale(scale_, scale_);
        paintSheet(painter, sheet_);
    }

private:
    const Sheet& sheet_;
    double scale_ = 1;
};

}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The page has the keyboard, as in a document viewer: made before the
    // bar, it comes first in the Tab chain, so a window opening gives it
    // the focus, and Tab goes on to the buttons.
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->installEventFilter(this);
    pages_ = new QWidget;
    pagesLayout_ = new QVBoxLayout(pages_);
    pagesLayout_->setSpacing(12);
    pagesLayout_->setContentsMargins(12, 12, 12, 12);
    pagesLayout_->setAlignment(Qt::AlignHCenter);
    scroll_->setWidget(pages_);
    scroll_->setWidgetResizable(false);

    // The bar's controls are made in the order they stand, which is the
    // order Tab goes through them.
    auto* bar = new QWidget(this);
    auto* tools = new QHBoxLayout(bar);
    tools->setContentsMargins(6, 4, 6, 4);
    tools->addWidget(new QLabel(QStringLiteral("Zoom"), bar));
    auto* smaller = new QToolButton(bar);
    smaller->setText(QStringLiteral("−"));
    smaller->setToolTip(QStringLiteral("Riduci"));
    tools->addWidget(smaller);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setEditable(true);
    // A typed zoom is read below as typed: it never becomes an entry of
    // the list, nor is it completed into one ("10" into "100%").
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    zoomBox_->setCompleter(nullptr);
    for (int step : kZoomSteps) zoomBox_->addItem(QStringLiteral("%1%").arg(step), step);
    tools->addWidget(zoomBox_);
    auto* larger = new QToolButton(bar);
    larger->setText(QStringLiteral("+"));
    larger->setToolTip(QStringLiteral("Ingrandisci"));
    tools->addWidget(larger);
    tools->addStretch();
    auto* printButton = new QPushButton(QStringLiteral("Stampa..."), bar);
    tools->addWidget(printButton);
    auto* pdfButton = new QPushButton(QStringLiteral("Salva PDF..."), bar);
    tools->addWidget(pdfButton);
    layout->addWidget(bar);
    layout->addWidget(scroll_, 1);
    // Enter presses the focused button, as Space does and as it does on
    // every other button of the program.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{smaller, larger, printButton, pdfButton})
        button->installEventFilter(this);

    connect(smaller, &QToolButton::clicked, this, [this] { setZoom(zoom_ - (zoom_ > 100 ? 25 : 10)); });
    connect(larger, &QToolButton::clicked, this, [this] { setZoom(zoom_ + (zoom_ >= 100 ? 25 : 10)); });
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) { setZoom(zoomBox_->itemData(index).toInt()); });
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // A whole percentage within the viewer's range, "%" or not; anything
        // else is refused and the box shows the zoom in force again.
        bool ok = false;
        const int typed = zoomBox_->currentText().remove(QLatin1Char('%')).trimmed().toInt(&ok);
        if (ok && typed >= kZoomMin && typed <= kZoomMax) setZoom(typed);
        else showZoom();
    });
    // Once the dialog has closed, the keyboard is on the page again.
    connect(printButton, &QPushButton::clicked, this, [this] {
        print();
        scroll_->setFocus(Qt::OtherFocusReason);
    });
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        saveAsPdf();
        scroll_->setFocus(Qt::OtherFocusReason);
    });

    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    showZoom();
}

ReportViewer::~ReportViewer() {
    // The bar goes after this class is gone: the zoom box, losing the
    // keyboard then, would finish its editing on a viewer that no longer is.
    zoomBox_->lineEdit()->disconnect(this);
}

void ReportViewer::setDocument(std::shared_ptr<const reports::Document> document) {
    if (document == document_) return;
    document_ = std::move(document);
    sheets_ = document_ ? layoutSheets(*document_) : std::vector<Sheet>();
    rebuildPages();
}

void ReportViewer::rebuildPages() {
    while (QLayoutItem* item = pagesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Sheet& sheet : sheets_) pagesLayout_->addWidget(new SheetWidget(sheet, pages_));
    setZoom(zoom_);
}

void ReportViewer::setZoom(int percent) {
    zoom_ = std::clamp(percent, kZoomMin, kZoomMax);
    const double scale = zoom_ / 100.0 * logicalDpiX() / 25.4 / kUnitsPerMm;
    for (int i = 0; i < pagesLayout_->count(); ++i)
        if (auto* sheet = dynamic_cast<SheetWidget*>(pagesLayout_->itemAt(i)->widget())) sheet->setScale(scale);
    pages_->adjustSize();
    showZoom();
}

void ReportViewer::showZoom() { zoomBox_->setEditText(QStringLiteral("%1%").arg(zoom_)); }

void ReportViewer::print() {
    if (!document_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(toQt(document_->title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    // PDF files are saved through askPdfFile: the print dialog's own file
    // output browses with a file dialog of Qt's that reads the files it lists.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // Its box for that file name still completes it from the home folder.
    identifyFilesByName(dialog);
    if (execInFront(dialog) != QDialog::Accepted) return;
    // Without a printer to choose the dialog ends on the PDF output it no
    // longer offers.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        QMessageBox::warning(this, QStringLiteral("Stampa"),
                             QStringLiteral("Nessuna stampante disponibile.\nPer avere il documento in un file PDF "
                                            "usare \"Salva PDF...\"."));
        return;
    }
    if (!paintDocument(*document_, printer))
        QMessageBox::warning(this, QStringLiteral("Stampa"), QStringLiteral("Impossibile stampare il documento."));
}

void ReportViewer::saveAsPdf() {
    if (!document_) return;
    QString name = toQt(document_->title).trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\[\\]]")), QStringLiteral("_"));
    const QString path = askPdfFile(this, name + ".pdf");
    if (path.isEmpty()) return;
    // The viewer stays open: the same save goes through once the cause is gone.
    if (const QString failure = writePdf(*document_, path); !failure.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Salva PDF"), failure);
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
    if (auto* button = qobject_cast<QAbstractButton*>(watched); button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->click();
            return true;
        }
    }
    // The scroll area has the arrows and the pages of its own; Home and
    // End go to the top and the bottom of the document.
    if (watched == scroll_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            scroll_->verticalScrollBar()->triggerAction(key == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                            : QAbstractSlider::SliderToMaximum);
            return true;
        }
    }
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        if (resizeZoom_ > 0) setZoom(resizeZoom_);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qtui
