#include "template_builder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "csv_table.h"
#include "help_text.h"
#include "template_database.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of `dir` with the extension, in name order so that builds are
// reproducible.
std::vector<fs::path> filesWithExtension(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void loadReferenceTables(TemplateDatabase& db, const fs::path& referenceDir) {
    for (const auto& file : filesWithExtension(referenceDir, ".csv")) {
        try {
            const CsvTable table = parseCsv(readFile(file));
            db.insertRows(file.stem().string(), table.header, table.rows);
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
}

void loadHelpTexts(TemplateDatabase& db, const fs::path& helpDir) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& file : filesWithExtension(helpDir, ".txt")) {
        try {
            rows.push_back({file.stem().string(), helpTextFromFile(readFile(file))});
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
    db.insertRows("Help", {"Finestra", "Help"}, rows);
}

void writeDatabase(const fs::path& file, const fs::path& schema, const fs::path& referenceDir,
                   const fs::path& helpDir) {
    const std::string script = readFile(schema);
    TemplateDatabase db(file);
    db.execute("BEGIN");
    try {
        db.execute(script);
    } catch (const std::exception& e) {
        throw std::runtime_error(schema.string() + ": " + e.what());
    }
    loadReferenceTables(db, referenceDir);
    loadHelpTexts(db, helpDir);
    db.execute("COMMIT");
}

// A database file of the build's with what the engine may have left beside
// it (a build or a program ended midway): a journal or a log left there
// would be read into the new file.
void removeWithItsJournals(const fs::path& file) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

}  // namespace

void buildTemplate(const fs::path& out, const fs::path& schema, const fs::path& referenceDir, const fs::path& helpDir) {
    // Written beside the target and renamed at the end, so that a failed build
    // never leaves a database that looks complete.
    fs::path partial = out;
    partial += ".part";
    removeWithItsJournals(out);
    removeWithItsJournals(partial);
    try {
        writeDatabase(partial, schema, referenceDir, helpDir);
        fs::rename(partial, out);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}
