#pragma once
// A report as a toolkit-free document: pages of blocks laid out top to
// bottom (texts, tables and charts). The Qt viewer draws it on screen, on
// paper and into PDF files; tests read its content.
//
// Texts use "\n" for a line break. Sizes are in millimetres of an A4 page.
// A heading never ends a sheet: it goes on the sheet of what follows it.

#include <string>
#include <variant>
#include <vector>

namespace reports {

enum class TextStyle { Title, Subtitle, Heading, Body, Note };
enum class Align { Left, Center, Right };

struct Text {
    std::string text;
    TextStyle style = TextStyle::Body;
    Align align = Align::Left;
};

// A grid of cells. An empty header means a table without a heading row;
// widths are relative (one per column), alignments default to Left.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<double> widths;
    std::vector<Align> aligns;
    bool firstColumnBold = false;
};

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class LineStyle { Solid, Dashed };

struct Series {
    std::string name;
    std::vector<Point> points;
    LineStyle style = LineStyle::Solid;
    bool markers = false;
};

struct Axis {
    std::string title;
    double min = 0;
    double max = 100;
    bool logarithmic = false;
};

struct Chart {
    std::string title;
    Axis x;
    Axis y;
    std::vector<Series> series;
    double heightMm = 120;
    // Drawn on the sheet of the blocks after it (a heading and its table).
    bool keepWithNext = false;
};

// Vertical room left empty.
struct Space {
    double heightMm = 4;
};

using Block = std::variant<Text, Table, Chart, Space>;

struct Page {
    std::vector<Block> blocks;

    Page& text(std::string text, TextStyle style = TextStyle::Body, Align align = Align::Left);
    Page& table(Table table);
    Page& chart(Chart chart);
    Page& space(double heightMm = 4);
};

struct Document {
    std::string title;  // the name a saved or printed copy takes
    std::vector<Page> pages;

    Page& newPage();
};

// What the document says, line by line in reading order: each text, each
// table's heading and cells row by row, each chart's title, axis titles and
// series names; a text of several lines gives each line.
std::vector<std::string> textLines(const Document& document);

inline constexpr double kPageWidthMm = 210;
inline constexpr double kPageHeightMm = 297;
inline constexpr double kPageMarginMm = 15;

}  // namespace reports
