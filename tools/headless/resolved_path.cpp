/*
 * Resolves a path through the longest leading part that canonical accepts, keeps the rest as
 * written, and tests containment lexically, so neither function throws.
 */
#include "resolved_path.h"

#include <system_error>
#include <vector>

namespace headless {

namespace fs = std::filesystem;

fs::path resolvedAsFarAsPossible(const fs::path& path) {
    std::error_code error;
    const fs::path whole = fs::absolute(path, error);
    if (error) return path.lexically_normal();
    std::vector<fs::path> parts;
    for (const fs::path& part : whole)
        if (!part.empty()) parts.push_back(part);
    // Tries the longest beginning first: for /a/link/missing/f, with /a/link resolving to /b, this
    // gives /b/missing/f.
    for (std::size_t resolvable = parts.size(); resolvable > 0; --resolvable) {
        fs::path beginning;
        for (std::size_t i = 0; i < resolvable; ++i) beginning /= parts[i];
        fs::path resolved = fs::canonical(beginning, error);
        if (error) continue;
        for (std::size_t i = resolvable; i < parts.size(); ++i) resolved /= parts[i];
        return resolved.lexically_normal();
    }
    return whole.lexically_normal();
}

bool within(const fs::path& path, const fs::path& folder) {
    const fs::path below = path.lexically_relative(folder);
    // The same path gives ".", which counts as within; a different root gives an empty path, which
    // does not.
    return !below.empty() && *below.begin() != "..";
}

}  // namespace headless
