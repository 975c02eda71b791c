#pragma once
// What a document says, for checking its content rather than its looks.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/reports/document.h"

namespace reporttest {

// Every text of the page: texts, table headings and cells, chart titles.
inline std::vector<std::string> testi(const reports::Page& page) {
    std::vector<std::string> out;
    for (const reports::Block& block : page.blocks) {
        if (const auto* text = std::get_if<reports::Text>(&block)) out.push_back(text->text);
        if (const auto* table = std::get_if<reports::Table>(&block)) {
            out.insert(out.end(), table->header.begin(), table->header.end());
            for (const auto& row : table->rows) out.insert(out.end(), row.begin(), row.end());
        }
        if (const auto* chart = std::get_if<reports::Chart>(&block)) out.push_back(chart->title);
    }
    return out;
}

inline bool contiene(const reports::Page& page, const std::string& text) {
    return std::ranges::any_of(testi(page), [&](const std::string& t) { return t == text; });
}

// The value beside a caption in the page's two-column tables ("" if none).
inline std::string valoreDi(const reports::Page& page, const std::string& caption) {
    for (const reports::Block& block : page.blocks)
        if (const auto* table = std::get_if<reports::Table>(&block))
            for (const auto& row : table->rows)
                if (row.size() == 2 && row[0] == caption) return row[1];
    return "";
}

template <class T> std::vector<const T*> blocchi(const reports::Page& page) {
    std::vector<const T*> out;
    for (const reports::Block& block : page.blocks)
        if (const auto* b = std::get_if<T>(&block)) out.push_back(b);
    return out;
}

}  // namespace reporttest
