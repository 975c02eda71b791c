#pragma once
// A file with holes, as `cp --sparse=always` or a downloader that sizes a
// file before it writes it leaves one.

#include <filesystem>
#include <fstream>

namespace testing_support {

// 200,007 bytes at `file`, of which only the first and the last few are on
// disk: two blocks, the rest a hole that reads as zeros.
inline void makeSparseFile(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << "%PDF-1.4 il vecchio";
    std::ofstream end(file, std::ios::binary | std::ios::in);
    end.seekp(200'000);
    end << "\n%%EOF\n";
}

}  // namespace testing_support
