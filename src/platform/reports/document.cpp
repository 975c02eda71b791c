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

Page& Document::newPage() {
    pages.emplace_back();
    return pages.back();
}

} // namespace reports
