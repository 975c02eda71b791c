#pragma once
// The report viewer: shows a report document's sheets with a zoom, prints
// them (through the print dialog) and saves them as a PDF file. It fills
// the widget it is placed in and follows its size. The page takes the
// keyboard first (Page Up and Down, the arrows, Home and End); Tab goes on
// along the bar, where Enter presses a button, and the keyboard comes back
// to the page once the print or PDF dialog closes.

#include <memory>
#include <vector>

#include <QWidget>

#include "platform/qt/report_painter.h"
#include "platform/reports/document.h"

class QComboBox;
class QScrollArea;
class QVBoxLayout;

namespace qtui {

class ReportViewer : public QWidget {
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Shows the document (nullptr: nothing); the same document again
    // changes nothing.
    void setDocument(std::shared_ptr<const reports::Document> document);
    const reports::Document* document() const { return document_.get(); }
    int sheetCount() const { return static_cast<int>(sheets_.size()); }

    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The zoom every resize goes back to; 0 keeps the user's zoom.
    void setResizeZoom(int percent) { resizeZoom_ = percent; }

    // The print dialog, then the sheets on the chosen printer.
    void print();
    // Asks for a file name and writes the sheets into it as PDF.
    void saveAsPdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildPages();
    void showZoom();

    std::shared_ptr<const reports::Document> document_;
    std::vector<Sheet> sheets_;
    int zoom_ = 100;
    int resizeZoom_ = 0;
    QComboBox* zoomBox_;
    QScrollArea* scroll_;
    QWidget* pages_;
    QVBoxLayout* pagesLayout_;
};

}  // namespace qtui
