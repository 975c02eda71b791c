#pragma once
// Draws report documents with a QPainter, the same way on screen, on paper
// and into PDF files. A document page that runs longer than a sheet goes
// on over the next sheets; a table split that way repeats its heading.
//
// Drawing works in tenths of a millimetre of an A4 sheet: the caller sets
// the painter's transform so that one unit is 0.1 mm on its device.

#include <variant>
#include <vector>

#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include "platform/reports/document.h"

class QPainter;

namespace qtui {

inline constexpr double kUnitsPerMm = 10;

// One block, or part of a table, at its place on a sheet.
struct PlacedBlock {
    const reports::Block* block = nullptr;
    QRectF rect;
    int firstRow = 0;  // tables: the rows drawn here, [firstRow, endRow)
    int endRow = 0;
    std::vector<double> rowHeights;  // tables: heading first when there is one
};

struct Sheet {
    std::vector<PlacedBlock> blocks;
};

// The document laid out on A4 sheets; the sheets point into the document,
// which must outlive them.
std::vector<Sheet> layoutSheets(const reports::Document& document);

// Draws one sheet; the painter's unit is 0.1 mm.
void paintSheet(QPainter& painter, const Sheet& sheet);

// Every sheet on a paged device (a printer or a PDF writer), one per page.
// False when the device cannot be painted on.
bool paintDocument(const reports::Document& document, QPagedPaintDevice& device);
// Saves the document as the PDF `path` (pdf_saving.h): "" once saved, else
// what the user is told.
QString writePdf(const reports::Document& document, const QString& path);

}  // namespace qtui
