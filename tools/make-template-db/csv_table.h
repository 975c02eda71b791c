#pragma once

#include <string>
#include <string_view>
#include <vector>

// A comma-separated table: the first record names the columns.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Reads RFC 4180 text: fields may be quoted ("" stands for a quote), records
// end with LF or CR LF, blank lines and a leading UTF-8 byte-order mark are
// skipped. Throws std::runtime_error naming the line of a malformed record, a
// record whose field count differs from the header's, or an empty or repeated
// column name.
CsvTable parseCsv(std::string_view text);
