/*
 * Lays out a report document on A4 sheets and paints them onto a paged device or into a PDF file.
 * layoutSheets runs a Layout over the blocks of each page from top to bottom, tracking a vertical
 * position and opening a new sheet when a block does not fit; tables are split by rows, with their
 * heading repeated on each part. Each placed block points into the document, so the document must
 * outlive the sheets. paintDocument scales the layout units to the device's dots sheet by sheet,
 * and writePdf paints into memory and hands the finished bytes to salvaPdf.
 */
#include "platform/qt/report_painter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QValueAxis>

#include "platform/basic/numbers.h"
#include "platform/qt/conversions.h"
#include "platform/qt/pdf_saving.h"

namespace qtui {

namespace {

using namespace reports;

// Sheet measures in layout units (millimetres times kUnitsPerMm), the unit of every position, gap
// and font size below.
constexpr double kSheetWidth = kPageWidthMm * kUnitsPerMm;
constexpr double kSheetHeight = kPageHeightMm * kUnitsPerMm;
constexpr double kMargin = kPageMarginMm * kUnitsPerMm;
constexpr double kContentWidth = kSheetWidth - 2 * kMargin;
// Cell padding in layout units, taken off each side of a cell before its text is measured or
// drawn.
constexpr double kCellPadX = 12;
constexpr double kCellPadY = 4;
// The space left below a chart and below a table.
constexpr double kChartGap = 20;
constexpr double kTableGap = 15;

// Letters drawn one by one: a saved sheet's text then reads as written,
// where "fi" and "fl" drawn as one glyph would read as another character.
QFont withoutLigatures(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont unitFont(double heightMm, bool bold) {
    // The style hint lets the font matcher fall back to some sans face when no font carries this
    // family name.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel size in layout units, rounded to a whole number: the painter is later scaled from
    // units to device dots, so the letters keep their millimetre height.
    font.setPixelSize(static_cast<int>(std::lround(heightMm * kUnitsPerMm)));
    font.setBold(bold);
    // The same glyph widths whatever the device, so measured text fits.
    font.setHintingPreference(QFont::PreferNoHinting);
    return withoutLigatures(font);
}

// Letter heights in millimetres; the return after the switch serves Body and any value outside the
// enum.
QFont textFont(TextStyle style) {
    switch (style) {
    case TextStyle::Title: return unitFont(5.6, true);
    case TextStyle::Subtitle: return unitFont(4.2, false);
    case TextStyle::Heading: return unitFont(3.9, true);
    case TextStyle::Note: return unitFont(2.8, false);
    case TextStyle::Body: break;
    }
    return unitFont(3.3, false);
}

// All cells share one size; bold goes to heading rows and, when firstColumnBold is set, to the
// first column.
QFont cellFont(bool bold) { return unitFont(3.0, bold); }

// Room above and below a text, by its style.
std::pair<double, double> textSpacing(TextStyle style) {
    // The pair is (before, after) in layout units; place() drops "before" when the text opens a
    // sheet.
    switch (style) {
    case TextStyle::Title: return {0, 20};
    case TextStyle::Subtitle: return {0, 40};
    case TextStyle::Heading: return {28, 12};
    default: return {0, 10};
    }
}

int alignFlags(Align align) {
    switch (align) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// The 1e6-tall box lets the wrapped text grow freely, so the result is the height it takes at that
// width; empty text still counts as one line.
double textHeight(const QFont& font, double width, const QString& text, int flags) {
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags | Qt::TextWordWrap, text).height();
}

// The height of a text block across the sheet, without its spacing.
double textBlockHeight(const Text& text) {
    return textHeight(textFont(text.style), kContentWidth, toQt(text.text), alignFlags(text.align));
}

// The column count is that of the widest of the header and the rows, and weights of 1 fill the
// columns given no width. Given widths are raised to at least 0.1 and the weights are then scaled
// to fill the content width. Example: widths {2, 1} for three columns give weights 2, 1, 1 (total
// 4), so the columns take half, a quarter and a quarter.
std::vector<double> columnWidths(const Table& table) {
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    std::vector<double> weights(columns, 1.0);
    for (std::size_t i = 0; i < columns && i < table.widths.size(); ++i) weights[i] = std::max(table.widths[i], 0.1);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& w : weights) w = w / total * kContentWidth;
    return weights;
}

// Columns beyond the listed aligns are left-aligned.
Align cellAlign(const Table& table, std::size_t column) {
    return column < table.aligns.size() ? table.aligns[column] : Align::Left;
}

// The tallest wrapped cell plus the vertical padding above and below it; a row shorter than the
// column count measures its missing cells as empty text, one line high.
double rowHeight(const Table& table, const std::vector<std::string>& cells, const std::vector<double>& widths,
                 bool heading) {
    double height = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const QString text = c < cells.size() ? toQt(cells[c]) : QString();
        const bool bold = heading || (c == 0 && table.firstColumnBold);
        height = std::max(height, textHeight(cellFont(bold), widths[c] - 2 * kCellPadX, text, 0));
    }
    return height + 2 * kCellPadY;
}

// Holds the sheets made so far and y_, the distance from the sheet's top edge to where the next
// block goes; room() is what is left above the bottom margin.
class Layout {
public:
    // Every page starts on a fresh sheet, which also guarantees that sheets_ is never empty when
    // back() is used. The result is moved out, so each Layout runs once.
    std::vector<Sheet> run(const Document& document) {
        for (const Page& page : document.pages) {
            newSheet();
            for (std::size_t i = 0; i < page.blocks.size(); ++i) {
                keepTogether(page.blocks, i);
                const Block& block = page.blocks[i];
                std::visit([&](const auto& b) { place(block, b); }, block);
            }
        }
        return std::move(sheets_);
    }

private:
    // Headings always stay with the block that follows; charts only when they are flagged.
    static bool keptWithNext(const Block& block) {
        if (const auto* text = std::get_if<Text>(&block)) return text->style == TextStyle::Heading;
        if (const auto* chart = std::get_if<Chart>(&block)) return chart->keepWithNext;
        return false;
    }

    // A block kept with the next starts a new sheet when it and the blocks
    // it keeps do not fit on this one but would on a sheet of their own;
    // when not even that, a heading at least takes the start of what it heads.
    void keepTogether(const std::vector<Block>& blocks, std::size_t first) {
        // A block that already opens a sheet gains nothing from a new one.
        if (!keptWithNext(blocks[first]) || sheetEmpty()) return;
        double whole = 0;
        // The run counts the first block and every following block while it is kept with the next,
        // including the first block that is not.
        for (std::size_t i = first; i < blocks.size(); ++i) {
            whole += height(blocks[i], false);
            if (!keptWithNext(blocks[i])) break;
        }
        const double sheet = kSheetHeight - 2 * kMargin;
        // Example: a run 300 units high with 200 of room left, on a sheet whose usable height is
        // 1000, moves to a new sheet. A run of 1500 fits on no sheet, so only the block plus the
        // start of the next one is checked.
        if (whole <= room()) return;
        if (whole <= sheet) return newSheet();
        const double start =
            height(blocks[first], false) + (first + 1 < blocks.size() ? height(blocks[first + 1], true) : 0);
        if (start > room()) newSheet();
    }

    // Room a block takes with the spacing around it; a table's start is its
    // heading row and first row.
    double height(const Block& block, bool startOnly) const {
        if (const auto* text = std::get_if<Text>(&block)) {
            const auto [before, after] = textSpacing(text->style);
            return before + after + textBlockHeight(*text);
        }
        if (const auto* space = std::get_if<Space>(&block)) return space->heightMm * kUnitsPerMm;
        if (const auto* chart = std::get_if<Chart>(&block)) return chart->heightMm * kUnitsPerMm + kChartGap;
        const auto& table = std::get<Table>(block);
        const std::vector<double> widths = columnWidths(table);
        double total = table.header.empty() ? 0 : rowHeight(table, table.header, widths, true);
        for (const auto& row : table.rows) {
            total += rowHeight(table, row, widths, false);
            if (startOnly) break;
        }
        return total + kTableGap;
    }

    void newSheet() {
        sheets_.emplace_back();
        y_ = kMargin;
    }
    double room() const { return kSheetHeight - kMargin - y_; }
    bool sheetEmpty() const { return sheets_.back().blocks.empty(); }

    // A block taller than the room left moves to a new sheet, unless the sheet is still empty:
    // there it overflows the bottom rather than open empty sheets without end.
    void put(const Block& block, double height) {
        if (height > room() && !sheetEmpty()) newSheet();
        PlacedBlock placed;
        placed.block = &block;
        placed.rect = QRectF(kMargin, y_, kContentWidth, height);
        sheets_.back().blocks.push_back(std::move(placed));
        y_ += height;
    }

    void place(const Block& block, const Text& text) {
        const auto [before, after] = textSpacing(text.style);
        // The spacing after is added even past the bottom, and the next put() then opens a new
        // sheet.
        if (!sheetEmpty()) y_ += before;
        put(block, textBlockHeight(text));
        y_ += after;
    }

    // A space only moves the position down; nothing is placed, so nothing is painted for it.
    void place(const Block&, const Space& space) { y_ += space.heightMm * kUnitsPerMm; }

    void place(const Block& block, const Chart& chart) {
        put(block, chart.heightMm * kUnitsPerMm);
        y_ += kChartGap;
    }

    // Each pass places one part covering the rows from firstRow up to endRow, with the heading
    // repeated. The do-while loop still places the heading of a table with no rows. Example: with
    // 100 of room, a heading of 20 and rows of 30, 20+30+30 = 80 fits and the next row would make
    // 110, so rows 0 and 1 stay here and row 2 starts the next sheet.
    void place(const Block& block, const Table& table) {
        const std::vector<double> widths = columnWidths(table);
        const bool heading = !table.header.empty();
        const double headingHeight = heading ? rowHeight(table, table.header, widths, true) : 0;
        const int rows = static_cast<int>(table.rows.size());
        int row = 0;
        do {
            // At least the heading and one row on a sheet; else a new sheet.
            const double first = row < rows ? rowHeight(table, table.rows[row], widths, false) : 0;
            if (headingHeight + first > room() && !sheetEmpty()) newSheet();
            PlacedBlock placed;
            placed.block = &block;
            placed.firstRow = row;
            double height = 0;
            if (heading) {
                placed.rowHeights.push_back(headingHeight);
                height += headingHeight;
            }
            while (row < rows) {
                const double h = rowHeight(table, table.rows[row], widths, false);
                // The check row > firstRow keeps at least one row in every part, even one taller
                // than the room, so the loop always advances.
                if (height + h > room() && row > placed.firstRow) break;
                placed.rowHeights.push_back(h);
                height += h;
                ++row;
            }
            placed.endRow = row;
            placed.rect = QRectF(kMargin, y_, kContentWidth, height);
            sheets_.back().blocks.push_back(std::move(placed));
            y_ += height;
            if (row < rows) newSheet();
        } while (row < rows);
        // The gap follows only the table's last part.
        y_ += kTableGap;
    }

    std::vector<Sheet> sheets_;
    double y_ = kMargin;
};

// The same font and flags that textBlockHeight measured with, so the text fits the height it was
// given.
void paintText(QPainter& painter, const Text& text, const QRectF& rect) {
    painter.setFont(textFont(text.style));
    painter.setPen(Qt::black);
    painter.drawText(rect, alignFlags(text.align) | Qt::TextWordWrap, toQt(text.text));
}

// rowHeights lists the heading's height first, when there is one, then the heights of this part's
// rows in order; `shown` walks through them.
void paintTable(QPainter& painter, const Table& table, const PlacedBlock& placed) {
    const std::vector<double> widths = columnWidths(table);
    const bool heading = !table.header.empty();
    double y = placed.rect.top();
    std::size_t shown = 0;
    auto drawRow = [&](const std::vector<std::string>& cells, bool isHeading, double h) {
        if (isHeading) painter.fillRect(QRectF(placed.rect.left(), y, placed.rect.width(), h), QColor(225, 230, 240));
        double x = placed.rect.left();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y, widths[c], h);
            painter.setPen(QPen(QColor(120, 120, 120), 2));
            painter.drawRect(cell);
            const bool bold = isHeading || (c == 0 && table.firstColumnBold);
            painter.setFont(cellFont(bold));
            painter.setPen(Qt::black);
            // Heading cells are always centred; body cells follow the table's aligns.
            const int align = isHeading ? Qt::AlignHCenter : alignFlags(cellAlign(table, c));
            // Cells missing from a short row still get their border, but no text.
            if (c < cells.size())
                painter.drawText(cell.adjusted(kCellPadX, kCellPadY, -kCellPadX, -kCellPadY),
                                 align | Qt::AlignVCenter | Qt::TextWordWrap, toQt(cells[c]));
            x += widths[c];
        }
        y += h;
    };
    if (heading) drawRow(table.header, true, placed.rowHeights[shown++]);
    for (int r = placed.firstRow; r < placed.endRow; ++r)
        drawRow(table.rows[static_cast<std::size_t>(r)], false, placed.rowHeights[shown++]);
}

// The axes are created without a parent; addAxis below makes the chart their owner.
QAbstractAxis* axisFor(const Axis& axis) {
    if (axis.logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%.6g"));
        log->setMinorTickCount(-1);
        log->setRange(axis.min, axis.max);
        log->setTitleText(toQt(axis.title));
        return log;
    }
    auto* linear = new QValueAxis;
    linear->setRange(axis.min, axis.max);
    // Eleven ticks divide the range into ten equal steps; %.6g prints at most six significant
    // digits.
    linear->setTickCount(11);
    linear->setLabelFormat(QStringLiteral("%.6g"));
    linear->setTitleText(toQt(axis.title));
    return linear;
}

void paintChart(QPainter& painter, const Chart& model, const QRectF& rect) {
    // Laid out as on a 96 dpi screen, then scaled into the place.
    constexpr double pixelsPerUnit = 96.0 / 25.4 / kUnitsPerMm;
    const QRectF source(0, 0, rect.width() * pixelsPerUnit, rect.height() * pixelsPerUnit);
    // The scene owns the chart once it is added, and the chart owns its axes and series, so all of
    // them are freed when the scene goes out of scope at return.
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setTitle(toQt(model.title));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    QAbstractAxis* x = axisFor(model.x);
    QAbstractAxis* y = axisFor(model.y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const QColor colours[] = {QColor(200, 40, 40), QColor(20, 70, 170), QColor(30, 130, 60), QColor(120, 60, 150)};
    std::size_t n = 0;
    for (const Series& series : model.series) {
        auto* line = new QLineSeries;
        line->setName(toQt(series.name));
        for (const Point& p : series.points)
            if (!model.x.logarithmic || p.x > 0) line->append(p.x, p.y);
        // The four colours repeat, so a fifth series takes the first colour again.
        QPen pen(colours[n++ % std::size(colours)], 2);
        if (series.style == LineStyle::Dashed) pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->setPointsVisible(series.markers);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    // Axis numbers in the notation of the sheet's tables.
    QLocale notation = basic::decimalSeparator() == ',' ? QLocale(QLocale::Italian, QLocale::Italy) : QLocale::c();
    notation.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(notation);
    chart->setLocalizeNumbers(true);
    chart->setTitleFont(withoutLigatures(chart->titleFont()));
    chart->legend()->setFont(withoutLigatures(chart->legend()->font()));
    for (QAbstractAxis* axis : {x, y}) {
        axis->setLabelsFont(withoutLigatures(axis->labelsFont()));
        axis->setTitleFont(withoutLigatures(axis->titleFont()));
    }
    chart->setGeometry(source);
    scene.setSceneRect(source);
    // The chart, laid out at its pixel size, is scaled to fill the block's rectangle in sheet
    // units.
    scene.render(&painter, rect, source);
}

}  // namespace

std::vector<Sheet> layoutSheets(const Document& document) { return Layout().run(document); }

void paintSheet(QPainter& painter, const Sheet& sheet) {
    // save() and restore() give the caller's painter state back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedBlock& placed : sheet.blocks) {
        if (const auto* text = std::get_if<Text>(placed.block)) paintText(painter, *text, placed.rect);
        else if (const auto* table = std::get_if<Table>(placed.block)) paintTable(painter, *table, placed);
        else if (const auto* chart = std::get_if<Chart>(placed.block)) paintChart(painter, *chart, placed.rect);
    }
    painter.restore();
}

bool paintDocument(const Document& document, QPagedPaintDevice& device) {
    // With zero margins, painting starts at the paper's corner, which matches the layout's own
    // margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const std::vector<Sheet> sheets = layoutSheets(document);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The printable area may start inside the paper's edge; the sheet is
    // drawn from the paper's corner all the same.
    const double scale = device.logicalDpiX() / 25.4 / kUnitsPerMm;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // begin() already opened the first page; each later sheet asks for a new one.
        if (i > 0) device.newPage();
        painter.resetTransform();
        painter.scale(scale, scale);
        paintSheet(painter, sheets[i]);
    }
    // The document counts as painted only if the painter also finishes without error.
    return painter.end();
}

QString writePdf(const Document& document, const QString& path) {
    // Laid out in memory first: what reaches the disk is a whole document.
    QBuffer bytes;
    // The block's scope ends the writer's life before the buffer's bytes are read.
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        // 300 dpi is the resolution that paintDocument reads back through logicalDpiX to work out
        // its scale.
        writer.setResolution(300);
        writer.setTitle(toQt(document.title));
        writer.setCreator(QStringLiteral("Korvane"));
        if (!paintDocument(document, writer))
            return QStringLiteral("Il PDF non è stato salvato: la memoria non basta per comporre il documento.\n\n"
                                  "Chiudere altri programmi, poi salvare di nuovo.");
    }
    // salvaPdf gets the path in the local file-name encoding and returns an empty string once the
    // file is saved, else the reason in words.
    return QString::fromStdString(salvaPdf(bytes.data().toStdString(), QFile::encodeName(path).toStdString()));
}

}  // namespace qtui
