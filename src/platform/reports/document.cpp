/*
 * Builds documents block by block. Each Page call appends one block in call order and returns the
 * page, so calls chain. newPage appends an empty page and returns a reference to it, which holds
 * only until the next newPage grows the vector. textLines walks pages and blocks in that order and
 * splits every string at its line breaks.
 */
#include "platform/reports/document.h"

namespace reports {

Page& Page::text(std::string text, TextStyle style, Align align) {
    blocks.emplace_back(Text{std::move(text), style, align});
    return *this;
}

Page& Page::table(Table table) {
    blocks.emplace_back(std::move(table));
    return *this;
}

Page& Page::chart(Chart chart) {
    blocks.emplace_back(std::move(chart));
    return *this;
}

Page& Page::space(double heightMm) {
    blocks.emplace_back(Space{heightMm});
    return *this;
}

namespace {

// "a\nb" gives "a" and "b"; an empty text or a trailing break gives an empty line.
void addLines(std::vector<std::string>& out, const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
}

}  // namespace

std::vector<std::string> textLines(const Document& document) {
    std::vector<std::string> out;
    for (const Page& page : document.pages) {
        for (const Block& block : page.blocks) {
            if (const auto* text = std::get_if<Text>(&block)) {
                addLines(out, text->text);
            } else if (const auto* table = std::get_if<Table>(&block)) {
                for (const std::string& cell : table->header) addLines(out, cell);
                for (const auto& row : table->rows)
                    for (const std::string& cell : row) addLines(out, cell);
            } else if (const auto* chart = std::get_if<Chart>(&block)) {
                // Empty chart and axis titles still give an empty line each, while Space blocks
                // give none.
                for (const std::string* text : {&chart->title, &chart->x.title, &chart->y.title}) addLines(out, *text);
                for (const Series& series : chart->series) addLines(out, series.name);
            }
        }
    }
    return out;
}

Page& Document::newPage() {
    pages.emplace_back();
    return pages.back();
}

}  // namespace reports
