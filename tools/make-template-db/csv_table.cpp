/*
 * Parses CSV text into a header and rows. CsvReader walks a string_view with a byte position and a
 * line counter, giving out one record per call. parseCsv takes the first record as the header and
 * checks its names, then collects the remaining records, skipping a record that is a single empty
 * field and rejecting one whose field count differs from the header's. Every malformed input ends
 * in std::runtime_error naming a line.
 */
#include "csv_table.h"

#include <set>
#include <stdexcept>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {
        // The mark is skipped by starting the position past it, so line_ still counts the first
        // line as 1.
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    int line() const { return line_; }

    // Reads one record and the line break that ends it.
    std::vector<std::string> nextRecord() {
        std::vector<std::string> fields;
        for (;;) {
            fields.push_back(nextField());
            // Text that ends without a line break ends its last record here, and line_ is not
            // advanced.
            if (atEnd()) return fields;
            const char c = text_[pos_++];
            if (c == ',') continue;
            // A lone CR is refused rather than taken as a break; CR LF and LF each end the record
            // and count one line.
            if (c == '\r') {
                if (atEnd() || text_[pos_] != '\n') fail("carriage return without line feed");
                ++pos_;
            }
            ++line_;
            return fields;
        }
    }

private:
    std::string nextField() {
        std::string field;
        if (!atEnd() && text_[pos_] == '"') {
            ++pos_;
            for (;;) {
                if (atEnd()) fail("quoted field not closed");
                const char c = text_[pos_++];
                if (c == '"') {
                    if (!atEnd() && text_[pos_] == '"') {
                        field += '"';
                        ++pos_;
                        continue;
                    }
                    break;
                }
                // Breaks inside a quoted field still advance line_, so later messages name the
                // line in the file where the record begins, not the record's position.
                if (c == '\n') ++line_;
                field += c;
            }
            // Only a separator, a line break or the end may follow a closing quote, so "a"b is
            // refused.
            if (!atEnd() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
                fail("text after a closing quote");
            return field;
        }
        while (!atEnd() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') {
            if (text_[pos_] == '"') fail("quote inside an unquoted field");
            field += text_[pos_++];
        }
        return field;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("line " + std::to_string(line_) + ": " + what);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

void checkHeader(const std::vector<std::string>& header) {
    std::set<std::string> seen;
    for (const auto& name : header) {
        if (name.empty()) throw std::runtime_error("line 1: empty column name");
        if (!seen.insert(name).second) throw std::runtime_error("line 1: column " + name + " named twice");
    }
}

}  // namespace

CsvTable parseCsv(std::string_view text) {
    CsvReader reader(text);
    CsvTable table;
    // Empty text, or text holding only a byte-order mark, has no header.
    if (reader.atEnd()) throw std::runtime_error("no header line");
    table.header = reader.nextRecord();
    checkHeader(table.header);
    while (!reader.atEnd()) {
        // Taken before the read so that the message names the line where the record starts.
        const int line = reader.line();
        auto record = reader.nextRecord();
        // With a one-column header, a row whose only field is empty is dropped the same way as a
        // blank line.
        if (record.size() == 1 && record.front().empty()) continue;  // blank line
        if (record.size() != table.header.size())
            throw std::runtime_error("line " + std::to_string(line) + ": " + std::to_string(record.size()) +
                                     " fields, the header has " + std::to_string(table.header.size()));
        table.rows.push_back(std::move(record));
    }
    return table;
}
