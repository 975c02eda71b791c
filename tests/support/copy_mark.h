#pragma once
// The mark a copy written under a name of its own bears beside its bytes,
// as an attribute of the user's, where the file system keeps them.

#include <sys/types.h>
#include <sys/xattr.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Whether the file system of `folder` keeps attributes of the user's.
inline bool keepsAttributes(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / "attributo";
    std::ofstream{probe};
    const bool kept = ::setxattr(probe.c_str(), "user.prova", "x", 1, 0) == 0;
    std::filesystem::remove(probe);
    return kept;
}

// The copy's mark beside the bytes of `file`; "" when it bears none.
inline std::string markBeside(const std::filesystem::path& file) {
    std::string mark(64, '\0');
    const ssize_t n = ::getxattr(file.c_str(), "user.korvane.copia", mark.data(), mark.size());
    return n < 0 ? "" : mark.substr(0, static_cast<std::size_t>(n));
}

}  // namespace testing_support
