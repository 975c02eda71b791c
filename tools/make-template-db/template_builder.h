#pragma once

#include <filesystem>

// Writes the supplied database to `out`: runs the schema, loads every
// <table>.csv of `referenceDir` into its table and every <code>.txt of
// `helpDir` into Help, all in one transaction. A missing folder loads
// nothing. On failure `out` does not exist and std::runtime_error says why.
void buildTemplate(const std::filesystem::path& out, const std::filesystem::path& schema,
                   const std::filesystem::path& referenceDir, const std::filesystem::path& helpDir);
