// The layers of src/ as the README's Layout gives them, checked on the
// sources themselves so that they stay true: no include goes up a layer or
// reaches a folder that is no layer, only the Qt adapter and the programs
// include Qt, the rules and the sheets work on what they are given, grading
// fills no window and runs no statement, the panel writes no design field,
// only the question families name question windows, only its storage
// unit runs statements on a table the programs share or on a work table,
// and the columns of the work tables behind the summary and the batch
// sheet are named in storage alone, in their units as data/schema.sql
// spells them. Each check is also run on small made-up sources that break
// it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// From the bottom up; a layer includes only from itself and those before it.
const std::vector<std::string> kLayers = {
    "platform/basic", "platform/files", "platform/db", "platform/reports", "platform/forms", "platform/qt",
    "session",        "rules",          "grading",     "storage",          "panel",          "sheets",
    "wizard",         "questions",      "aggregates",  "edition2014",      "shell",          "app",
};

// The layers that may include Qt.
const std::vector<std::string> kQtLayers = {"platform/qt", "app"};

const fs::path kSource = KORVANE_SOURCE_DIR;

struct Source {
    std::string path;  // relative to src/
    std::string text;
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Source> sources() {
    std::vector<Source> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const std::string ext = entry.path().extension().string();
        const bool build = entry.path().filename() == "CMakeLists.txt";
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in" && !build)) continue;
        found.push_back({fs::relative(entry.path(), kSource).generic_string(), fileText(entry.path())});
    }
    std::sort(found.begin(), found.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return found;
}

// The layer a path of src/ (or an include of ours) lies in; -1 for none.
int layerOf(const std::string& path) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (path.rfind(kLayers[i] + "/", 0) == 0) return static_cast<int>(i);
    return -1;
}

bool inFolder(const Source& s, const std::string& folder) { return s.path.rfind(folder + "/", 0) == 0; }
bool inAny(const Source& s, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return inFolder(s, f); });
}

// The lines of the sources whose code (the line without its comment) the
// check finds at fault, as "path:line: text".
template <class Check> std::vector<std::string> hits(const std::vector<Source>& all, Check check) {
    std::vector<std::string> found;
    for (const Source& s : all) {
        std::istringstream lines(s.text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            if (check(s, code)) found.push_back(s.path + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}

std::vector<std::string> filesInNoLayer(const std::vector<Source>& all) {
    std::vector<std::string> found;
    for (const Source& s : all)
        if (s.path.find('/') != std::string::npos && layerOf(s.path) < 0) found.push_back(s.path);
    return found;
}

// Our includes name a header by its path from src/: one that goes up a
// layer, or whose path lies in no layer (another folder, or none), fails.
std::vector<std::string> includesOutOfPlace(const std::vector<Source>& all) {
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    return hits(all, [&](const Source& s, const std::string& code) {
        std::smatch m;
        if (!std::regex_search(code, m, include)) return false;
        const int to = layerOf(m[1].str());
        return to < 0 || to > layerOf(s.path);
    });
}

std::vector<std::string> qtOutsideItsLayers(const std::vector<Source>& all) {
    const std::regex qt(R"(^\s*#\s*include\s+<Q)");
    return hits(all, [&](const Source& s, const std::string& code) {
        return !inAny(s, kQtLayers) && std::regex_search(code, qt);
    });
}

// Rules and grading reach neither the session's state nor its connections;
// nor do the sheets, but for the report windows and the steps that open
// them on the design at work.
std::vector<std::string> reachingTheSession(const std::vector<Source>& all) {
    const std::regex session(R"(designState\s*\(|slotAggregati\s*\(|\bconfig\s*\(|cnn1\s*\(|apriConnessione|)"
                             R"(ConnessioneOperazione|\bSession\b)");
    return hits(all, [&](const Source& s, const std::string& code) {
        const bool given =
            inAny(s, {"rules", "grading"}) || (inFolder(s, "sheets") && s.path.rfind("sheets/report_windows.", 0) != 0);
        return given && std::regex_search(code, session);
    });
}

// Grading computes and returns what it works out: it names neither the
// window model nor the database, and its library links neither, nor the
// session's, which links both (it uses only the session's structures).
std::vector<std::string> gradingFillingWindowsOrRunningStatements(const std::vector<Source>& all) {
    const std::regex reached(R"(^\s*#\s*include\s*["<](platform/(forms|db)/|sqlite3\.h)|\b(forms|db)::|\bsqlite3_)");
    const std::regex linked(R"(\bkorvane_(forms|db|session)\b)");
    return hits(all, [&](const Source& s, const std::string& code) {
        if (s.path == "grading/CMakeLists.txt") return std::regex_search(code.substr(0, code.find('#')), linked);
        return inFolder(s, "grading") && std::regex_search(code, reached);
    });
}

// The panel reads the design and writes only its own lines: the state is
// reached through a const reference, or for its lines record.
std::vector<std::string> panelWritingTheDesign(const std::vector<Source>& all) {
    const std::regex reference(R"((\bconst\s+)?(session::)?\bDesignState\s*&)");
    const std::regex reached(R"(designState\s*\(\))");
    const std::regex allowed(
        R"(const (session::)?DesignState& |designState\(\)\.righePannello|mostra\(designState\(\)\))");
    return hits(all, [&](const Source& s, const std::string& code) {
        if (!inFolder(s, "panel")) return false;
        for (auto r = std::sregex_iterator(code.begin(), code.end(), reference); r != std::sregex_iterator(); ++r)
            if (!(*r)[1].matched) return true;
        return std::regex_search(code, reached) && !std::regex_search(code, allowed);
    });
}

std::vector<std::string> questionWindowsNamedOutsideTheFamilies(const std::vector<Source>& all) {
    const std::regex window(R"("frmQuery)");
    return hits(all, [&](const Source& s, const std::string& code) {
        return inAny(s, {"session", "sheets", "wizard", "storage", "panel", "rules"}) &&
               std::regex_search(code, window);
    });
}

// The tables of the file are each reached through one storage unit: the
// tables the programs share, and the work tables whose rows each program
// keeps its own (the rows behind the summary sheet, the grading chart and
// the batch sheet). A statement on one (a text that names it after FROM,
// INTO, UPDATE or JOIN) stands in that unit's files alone, and so does a
// text that is the table's name alone, where no column shares the name:
// in any letter case, or as the table spells it where a caption or a
// design field is the same word spelt otherwise. The design connection's
// list of the work tables names them alone too.
enum class NameAlone { no, anyCase, asSpelt };
struct Table {
    const char* name;
    std::vector<std::string> unit;  // paths of src/
    NameAlone alone;                // whether a text of the name alone counts, and how
    bool workTable;
};
const Table kTables[] = {
    {"aggregati", {"storage/aggregate_archive.cpp"}, NameAlone::no, false},  // a column of MIXFILE too
    {"MIXFILE", {"storage/saved_designs.cpp"}, NameAlone::anyCase, false},
    {"MisceleSalvate", {"storage/saved_designs.cpp"}, NameAlone::anyCase, false},
    {"Help", {"storage/help_texts.cpp"}, NameAlone::no, false},          // a column of Help too
    {"stampa", {"storage/print_table.cpp"}, NameAlone::asSpelt, true},   // "Stampa", a caption
    {"Grafico", {"storage/chart_table.cpp"}, NameAlone::asSpelt, true},  // "grafico", a design field
    {"dosaggi", {"storage/batch_table.cpp"}, NameAlone::anyCase, true},
};
const char* const kWorkTableList = "session/connection.cpp";

std::vector<std::string> tablesOutsideTheirUnits(const std::vector<Source>& all) {
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::regex> statements;
    std::vector<std::regex> alone;
    for (const Table& table : kTables) {
        statements.emplace_back(std::string(R"(\b(from|into|update|join)\s+"?)") + table.name + R"(\b)",
                                std::regex::icase);
        alone.emplace_back(std::string(R"(^\s*)") + table.name + R"(\s*$)",
                           table.alone == NameAlone::anyCase ? std::regex::icase : std::regex::ECMAScript);
    }
    return hits(all, [&](const Source& s, const std::string& code) {
        for (auto m = std::sregex_iterator(code.begin(), code.end(), literal); m != std::sregex_iterator(); ++m) {
            const std::string text = (*m)[1].str();
            for (std::size_t t = 0; t < std::size(kTables); ++t) {
                const Table& table = kTables[t];
                if (std::find(table.unit.begin(), table.unit.end(), s.path) != table.unit.end()) continue;
                if (std::regex_search(text, statements[t])) return true;
                const bool listed = table.workTable && s.path == kWorkTableList;
                if (table.alone != NameAlone::no && !listed && std::regex_search(text, alone[t])) return true;
            }
        }
        return false;
    });
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Each table of data/schema.sql with its columns, as it spells them.
const std::map<std::string, std::vector<std::string>>& schemaColumns() {
    static const std::map<std::string, std::vector<std::string>> columns = [] {
        std::map<std::string, std::vector<std::string>> found;
        const std::regex table(R"(^CREATE TABLE (\w+) \()");
        const std::regex column(R"(^\s+(\w+)\s+(TEXT|INTEGER|REAL|BLOB)\b)");
        std::istringstream lines(fileText(KORVANE_SCHEMA_FILE));
        std::string line, current;
        std::smatch m;
        while (std::getline(lines, line)) {
            if (std::regex_search(line, m, table)) current = m[1].str();
            else if (std::regex_search(line, m, column)) found[current].push_back(m[1].str());
        }
        return found;
    }();
    return columns;
}

// The work tables whose rows the sheets lay out typed (platform/reports:
// summary_row.h, batch_rows.h). Their columns are named in storage alone:
// elsewhere a field read by such a name, in any letter case (row.field("X"),
// row["X"], hasField("X"), a helper given the row and the name: f(row,
// "X")), is a fault, unless the name is spelt as another table spells a
// column of its own and as no work table does (Dmax of a reference table).
// In a work table's unit every column of its table named in a text, in a
// statement or a look-up, is spelt as the schema spells it.
const char* const kTypedWorkTables[] = {"stampa", "dosaggi"};

std::vector<std::string> columnsOutsideTheirUnits(const std::vector<Source>& all) {
    std::map<std::string, std::set<std::string>> spelt;               // a work table's columns, lower case → as spelt
    std::set<std::string> otherTables;                                // the other tables' columns, as spelt
    std::map<std::string, std::map<std::string, std::string>> units;  // unit → its table's columns, lower → spelt
    for (const auto& [table, columns] : schemaColumns()) {
        const bool typed =
            std::find(std::begin(kTypedWorkTables), std::end(kTypedWorkTables), table) != std::end(kTypedWorkTables);
        for (const std::string& column : columns) {
            if (typed) spelt[lower(column)].insert(column);
            else otherTables.insert(column);
        }
        if (!typed) continue;
        for (const Table& t : kTables)
            if (table == t.name)
                for (const std::string& unit : t.unit)
                    for (const std::string& column : columns) units[unit][lower(column)] = column;
    }
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    const std::regex word(R"([A-Za-z_]\w*)");
    const std::regex lookUp(R"((\bfield\s*\(|\bhasField\s*\(|\[|[(,]\s*[\w:.]+\s*,)\s*$)");
    return hits(all, [&](const Source& s, const std::string& code) {
        const auto unit = units.find(s.path);
        for (auto m = std::sregex_iterator(code.begin(), code.end(), literal); m != std::sregex_iterator(); ++m) {
            const std::string text = (*m)[1].str();
            if (unit != units.end()) {
                for (auto w = std::sregex_iterator(text.begin(), text.end(), word); w != std::sregex_iterator(); ++w) {
                    const auto column = unit->second.find(lower(w->str()));
                    if (column != unit->second.end() && column->second != w->str()) return true;
                }
                continue;
            }
            const auto column = spelt.find(lower(text));
            if (inFolder(s, "storage") || column == spelt.end()) continue;
            if (otherTables.contains(text) && !column->second.contains(text)) continue;
            if (std::regex_search(code.substr(0, static_cast<std::size_t>(m->position())), lookUp)) return true;
        }
        return false;
    });
}

using Check = std::vector<std::string> (*)(const std::vector<Source>&);
const Check kChecks[] = {filesInNoLayer,
                         includesOutOfPlace,
                         qtOutsideItsLayers,
                         reachingTheSession,
                         gradingFillingWindowsOrRunningStatements,
                         panelWritingTheDesign,
                         questionWindowsNamedOutsideTheFamilies,
                         tablesOutsideTheirUnits,
                         columnsOutsideTheirUnits};

std::vector<std::string> faults(const std::vector<Source>& all) {
    std::vector<std::string> found;
    for (Check check : kChecks)
        for (std::string& hit : check(all)) found.push_back(std::move(hit));
    return found;
}

TEST(SourceLayers, TheSourcesKeepEveryRule) {
    const std::vector<Source> all = sources();
    ASSERT_GT(all.size(), 100u);
    for (const std::string& hit : faults(all)) ADD_FAILURE() << hit;
}

// One made-up source of one line each: whether the checks find a fault in it.
TEST(SourceLayers, EachRuleFindsWhatBreaksIt) {
    struct Case {
        const char* path;
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {"session/config.cpp", R"(#include "session/ini_text.h")", false},
        {"session/config.cpp", R"(#include "platform/db/error_text.h")", false},
        {"session/config.cpp", R"(#include "rules/rounding.h")", true},
        {"session/config.cpp", R"(#include "storage/working_database.h")", true},
        {"platform/db/connection.cpp", R"(#include "session/config.h")", true},
        {"rules/rounding.cpp", R"(#include "session/design_state.h")", false},
        {"shell/startup.cpp", R"(#include "app/main.h")", true},
        // Folders that are no layer, and a header named without its folder.
        {"session/config.cpp", R"(#include "tools/headless/headless_program.h")", true},
        {"session/config.cpp", R"(#include "platform/numbers.h")", true},
        {"session/config.cpp", R"(#include "config.h")", true},
        {"session/config.cpp", "#include <sqlite3.h>", false},
        {"misc/notes.cpp", "", true},
        {"session/config.cpp", "#include <QString>", true},
        {"platform/forms/window.h", "#include <QWidget>", true},
        {"platform/qt/main_frame.cpp", "#include <QWidget>", false},
        {"app/main.cpp", "#include <QApplication>", false},
        {"rules/rounding.cpp", "const auto& s = session::designState();", true},
        {"grading/combination.cpp", "db::Connection& c = session::cnn1();", true},
        {"rules/rounding.cpp", "// not session::designState(), which the caller reads", false},
        {"session/session.cpp", "return designState();", false},
        {"sheets/print_row.cpp", "db::Connection& c = session::cnn1();", true},
        {"sheets/summary_figures.cpp", "const session::ConnessioneOperazione connection;", true},
        {"sheets/print_row.cpp", "session::apriConnessioneDesign();", true},
        {"sheets/report_windows.cpp", "session::apriConnessioneDesign();", false},
        {"sheets/print_row.h", "void scriviRiepilogo(db::Connection& c, const session::DesignState& design);", false},
        {"grading/chart_rows.h", R"(#include "platform/db/connection.h")", true},
        {"grading/sheet_rows.h", R"(#include "platform/forms/window.h")", true},
        {"grading/chart_rows.cpp", "#include <sqlite3.h>", true},
        {"grading/chart_rows.cpp", "void scrivi(db::Connection& connection);", true},
        {"grading/chart_rows.cpp", R"(db::Recordset righe = connection.query("SELECT * FROM Grafico");)", true},
        {"grading/sheet_rows.cpp", R"(forms::Window& scheda = forms::form("frmQuery29");)", true},
        {"grading/chart_rows.cpp", "// no db::Connection: table Grafico stores the rows", false},
        {"grading/chart_rows.h", R"(#include "session/design_state.h")", false},
        {"storage/chart_table.h", R"(#include "platform/db/connection.h")", false},
        {"questions/completion/sheet_rows.h", R"(#include "platform/forms/window.h")", false},
        {"grading/CMakeLists.txt", "  DEPS korvane_sieves korvane_forms korvane_basic)", true},
        {"grading/CMakeLists.txt", "  DEPS korvane_sieves korvane_db)", true},
        {"grading/CMakeLists.txt", "  DEPS korvane_sieves korvane_session korvane_basic)", true},
        {"grading/CMakeLists.txt", "  DEPS korvane_sieves korvane_basic)", false},
        {"grading/CMakeLists.txt", "# runs no statement (korvane_db) and fills no window (korvane_forms)", false},
        {"storage/CMakeLists.txt", "  DEPS korvane_grading korvane_db)", false},
        {"panel/summary_panel.cpp", "void paint(session::DesignState& s);", true},
        {"panel/summary_panel.cpp", "void paint(const session::DesignState& s);", false},
        {"panel/summary_panel.cpp", "designState().rckFinale = 0;", true},
        {"wizard/dispatcher.cpp", R"(forms::form("frmQuery3").show();)", true},
        {"questions/cement/cement_answers.cpp", R"(forms::form("frmQuery3").show();)", false},
        // Statements on the shared tables, in their units and elsewhere.
        {"storage/saved_designs.cpp", R"x(query("SELECT * FROM MIXFILE WHERE NOMEMIX <> ''");)x", false},
        {"shell/design_list.cpp", R"x(query("SELECT * FROM MIXFILE WHERE NOMEMIX <> ''");)x", true},
        {"sheets/report_windows.cpp", R"x(query("Select * from MisceleSalvate where nome = ?", {nome});)x", true},
        {"storage/help_texts.cpp", R"x(execute("UPDATE Help SET Help = ? WHERE rowid = ?", {testo, riga});)x", false},
        {"shell/help_window.cpp", R"x(execute("INSERT INTO Help (Finestra, Help) VALUES (?, ?)", {code, text});)x",
         true},
        {"storage/aggregate_archive.cpp", R"x(query(" Select Codice From Aggregati where " + serie);)x", false},
        {"aggregates/list/archive_list.cpp", R"x(query(" Select Codice From Aggregati where " + serie);)x", true},
        {"storage/saved_designs.cpp", R"x(query("SELECT * FROM aggregati WHERE codice = ?", {codice});)x", true},
        {"storage/design_record.cpp", R"x(const char* tabella = salvato ? "MIXFILE" : "stampa";)x", true},
        {"storage/saved_designs.cpp", R"x(riga.inserisci(connection_, "MIXFILE", design, scopo);)x", false},
        // The work tables, each in its unit; the design connection lists them.
        {"platform/reports/summary_sheet.h", R"x(constexpr const char* kQuery = "SELECT * FROM stampa ORDER BY ID";)x",
         true},
        {"sheets/print_row.cpp", R"x(riga.inserisci(connection, "stampa", design, storage::Scopo::stampa);)x", true},
        {"storage/print_table.cpp", R"x(riga.inserisci(connection_, "stampa", design, Scopo::stampa);)x", false},
        {"questions/completion/batch_sheet_answer.cpp", R"x(c.execute("DELETE FROM dosaggi");)x", true},
        {"sheets/report_windows.cpp", R"x(svuota(session::cnn1(), "Dosaggi");)x", true},
        {"storage/batch_table.cpp", R"x(connection_.execute("INSERT INTO dosaggi (Titolo) VALUES (?)", {t});)x", false},
        {"sheets/report_windows.cpp", R"x(query("Select * from Grafico where nome = ?", {nome});)x", true},
        {"sheets/report_windows.cpp", R"x(const char* tabella = "Grafico";)x", true},
        {"storage/chart_table.cpp", R"x(query("Select * from Grafico where nome = ?", {nome});)x", false},
        {"session/connection.cpp", R"x(const std::vector<std::string> kLavoro = {"stampa", "Grafico", "dosaggi"};)x",
         false},
        {"session/connection.cpp", R"x(cnn1().execute("DELETE FROM dosaggi");)x", true},
        {"session/connection.cpp", R"x(const std::vector<std::string> kLavoro = {"MIXFILE"};)x", true},
        // The same words as a caption or a column are no statement.
        {"storage/design_record_table.cpp", R"x(intero("aggregati", &S::qtAggregato, kAggregati),)x", false},
        {"platform/reports/summary_sheet.cpp", R"x({"Aggregati", conUnita(cifra(r.aggregati), kKgM3)},)x", false},
        {"shell/help_window.cpp", R"x(title.caption = "Help dagli aggregati";)x", false},
        {"platform/qt/report_viewer.cpp", R"x(dialog.setWindowTitle(QStringLiteral("Stampa"));)x", false},
        {"sheets/report_windows.cpp", R"x(const char* const kCaption = "Stampa Provvigione";)x", false},
        {"session/design_fields.cpp", R"x({"grafico", &DesignState::grafico},)x", false},
        {"platform/reports/batch_sheet.cpp", R"x(table.header = {"Codice", "Dosaggio", "DosaggioA"};)x", false},
        {"storage/saved_designs.cpp", "riga.inserisci(connection_, tabella, design, Scopo::stampa);", false},
        // The columns of the work tables the sheets take typed: read by name
        // in storage alone, in their units as the schema spells them.
        {"platform/reports/batch_sheet.cpp", R"x(Aggregato a{campo(r, "codAggregato"), campo(r, "deAggregato")};)x",
         true},
        {"sheets/batch_figures.cpp", R"x(qtCemento = reports::numero(rows, "Cemento");)x", true},
        {"platform/reports/batch_sheet.cpp", R"x(const std::string u = r.field("umidita").toText();)x", true},
        {"sheets/summary_figures.cpp", R"x(return row["RCKFINALE"].isNull();)x", true},
        {"shell/design_list.cpp", R"x(forms::riempiLista(control("List1"), rows, "NOMEMIX");)x", true},
        {"storage/design_record_reading.cpp", R"x(return numeroDi(row, "rckFinale", kResistenza);)x", false},
        {"storage/batch_table.cpp", R"x(execute("INSERT INTO dosaggi (codaggregato,deAggregato) VALUES (?,?)", v);)x",
         true},
        {"storage/batch_table.cpp", R"x(execute("INSERT INTO dosaggi (codAggregato,deAggregato) VALUES (?,?)", v);)x",
         false},
        {"storage/batch_table.cpp", R"x(foglio.totale = intero(r["qtaggreatotot"]);)x", true},
        {"storage/print_table.cpp", R"x({"valFluidificante", &R::valfluidificante},)x", true},
        {"storage/print_table.cpp", R"x({"valfluidificante", &R::valfluidificante},)x", false},
        // Captions, design fields and other tables' columns of the same words.
        {"session/design_fields.cpp", R"x({"rckFinale", &DesignState::rckFinale},)x", false},
        {"rules/mix_quantities.cpp", R"x(chiave.chiave = "Dmax = " + testoChiave(numero(rs, "Dmax", chiave));)x",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.line);
        EXPECT_EQ(!faults({{c.path, c.line}}).empty(), c.fault);
    }
}

}  // namespace
