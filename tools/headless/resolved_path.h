#pragma once
// Paths compared as the file system leads them, without ever failing: a
// folder that may not be looked into, a loop of links or a missing folder
// still give a path to compare.

#include <filesystem>

namespace headless {

// The path from the root, its links resolved as far as it can be looked
// into (its longest beginning that resolves), the rest as written;
// normalised.
std::filesystem::path resolvedAsFarAsPossible(const std::filesystem::path& path);

// Whether `path` is `folder` or lies below it, as written.
bool within(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace headless
