// The schema of the supplied database: every table and column the programs
// name, with the types their statements imply.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/test_database.h"

namespace {

using testdata::templateDatabase;
using testdata::TestDatabase;

struct Column {
    std::string name;
    std::string type;
    bool operator==(const Column&) const = default;
};
using Columns = std::vector<Column>;

// Lets gtest print a mismatched Column as "name TYPE" in its failure message.
std::ostream& operator<<(std::ostream& out, const Column& c) { return out << c.name << ' ' << c.type; }

// Takes the left list by value, appends the right one and returns the copy, so kCounter +
// kDesignRow gives ID followed by the 69 design columns and leaves both constants unchanged.
Columns operator+(Columns a, const Columns& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The leading ID column of the tables built as kCounter + a row list (stampa, MisceleSalvate,
// Grafico).
const Columns kCounter = {{"ID", "INTEGER"}};

// One finished design, as both the design list and the print row hold it.
const Columns kDesignRow = {
    {"rckRichiesta", "INTEGER"},
    {"tipoClasseCemento", "TEXT"},
    {"controlloTipo", "TEXT"},
    {"provini", "TEXT"},
    {"kDelta", "TEXT"},
    {"resistenzaFlessioneRic", "TEXT"},
    {"resistenzaTrazioneRic", "TEXT"},
    {"classeEsposizione", "TEXT"},
    {"codCompostiScelti", "TEXT"},
    {"impermeabilita", "TEXT"},
    {"prestagionatura", "TEXT"},
    {"velocitaRiscaldamento", "TEXT"},
    {"temperaturaRegime", "TEXT"},
    {"rcmv18sel", "INTEGER"},
    {"rcmv1sel", "INTEGER"},
    {"rcmv3sel", "INTEGER"},
    {"rcmv7sel", "INTEGER"},
    {"rcmv28sel", "INTEGER"},
    {"classeConsistenza", "TEXT"},
    {"tempoTrasporto", "TEXT"},
    {"temperaturaTrasporto", "TEXT"},
    {"tipoAggregati", "TEXT"},
    {"dmax", "TEXT"},
    {"massaVolumica", "TEXT"},
    {"acqua", "INTEGER"},
    {"cemento", "INTEGER"},
    {"rapportoAC", "TEXT"},
    {"aggregati", "INTEGER"},
    {"classeConsistenzaMiscela", "TEXT"},
    {"resistenzaFlessione", "REAL"},
    {"resistenzaTrazione", "REAL"},
    {"NOMEMIX", "TEXT"},
    {"rckFinale", "TEXT"},
    {"rcmv18", "INTEGER"},
    {"rcmv1", "INTEGER"},
    {"rcmv3", "INTEGER"},
    {"rcmv7", "INTEGER"},
    {"rcmv28", "INTEGER"},
    {"rck1", "INTEGER"},
    {"rck3", "INTEGER"},
    {"rck7", "INTEGER"},
    {"rck28", "INTEGER"},
    {"aerante", "TEXT"},
    {"fluidificanti", "TEXT"},
    {"valfluidificante", "REAL"},
    {"valRidfluidificante", "REAL"},
    {"accelerante", "TEXT"},
    {"aria", "REAL"},
    {"ritardante", "TEXT"},
    {"valRitardante", "TEXT"},
    {"ModuloElasticoSec", "INTEGER"},
    {"ModuloEuro28g", "INTEGER"},
    {"fck", "INTEGER"},
    {"ritiroStandard", "INTEGER"},
    {"maxRiscaldamento", "INTEGER"},
    {"modTemp1gg5", "INTEGER"},
    {"modTemp3gg5", "INTEGER"},
    {"modTemp7gg5", "INTEGER"},
    {"modTemp28gg5", "INTEGER"},
    {"modTemp1gg35", "INTEGER"},
    {"modTemp3gg35", "INTEGER"},
    {"modTemp7gg35", "INTEGER"},
    {"modTemp28gg35", "INTEGER"},
    {"rckScassero", "INTEGER"},
    {"giorniScassero", "INTEGER"},
    {"temperaturaScassero", "TEXT"},
    {"tipoNorma", "TEXT"},
    {"tipoCenere", "INTEGER"},
    {"tipovaglio", "INTEGER"},
};

// One line of a grading chart, as the chart table and its stored copies hold it.
const Columns kChartRow = {
    {"Nome", "TEXT"},          {"Ordine", "INTEGER"},       {"CodiceAggregato", "TEXT"},
    {"QtAggregato", "TEXT"},   {"QtAggregatoPeso", "TEXT"}, {"Peso", "TEXT"},
    {"descrizione", "TEXT"},   {"TitoloIdeale", "TEXT"},    {"TitoloReale", "TEXT"},
    {"TitoloScarto", "TEXT"},  {"TitoloVagli", "TEXT"},     {"diametro", "REAL"},
    {"Ideale", "REAL"},        {"Reale", "REAL"},           {"NomeGrafico", "TEXT"},
    {"rigaVagli", "INTEGER"},  {"RealeVero", "REAL"},       {"IdealeVero", "REAL"},
    {"IdealeGrafico", "REAL"}, {"RealeGrafico", "REAL"},
};

// The aggregate record: head, four sieve families of 23 UNI EN sieves, tail.
Columns aggregateRecord() {
    // Eight head columns come first, so the sieve columns start at position 9.
    Columns columns = {{"codice", "TEXT"},     {"NomeAggregato", "TEXT"}, {"Totale", "REAL"},
                       {"serie", "TEXT"},      {"dMax", "REAL"},          {"assorbimento", "REAL"},
                       {"ModFinezza", "REAL"}, {"massaVolumica", "REAL"}};
    // Each family letter is followed by these 23 suffixes in this order, and the table's column
    // order follows the list.
    const char* suffixes[] = {"160", "125", "100", "80",  "63", "50", "40", "32",   "25",   "20",   "16",  "14",
                              "12",  "10",  "8",   "6p3", "4",  "2",  "1",  "0500", "0250", "0125", "0075"};
    // Four families of 23 give 92 columns, and with the 8 head and 2 tail columns that makes 102.
    // Only family "i" spells the "125" suffix as "120". For example, family "g" gives g160, g125,
    // g100, while "i" gives i160, i120, i100. Binding each literal to a std::string makes +
    // concatenate text.
    for (const std::string family : {"g", "p", "c", "i"})
        for (const std::string suffix : suffixes)
            columns.push_back({family + (family == "i" && suffix == "125" ? "120" : suffix), "REAL"});
    // The two tail columns close the record after the 92 sieve columns.
    columns.push_back({"TipoColonna", "INTEGER"});
    columns.push_back({"TipoVaglio", "INTEGER"});
    return columns;
}

// Builds the map once, on the first call, and returns it by reference. Because it is a std::map,
// the tests visit tables in name order, not in database order. Each value lists its table's
// columns in declaration order.
const std::map<std::string, Columns>& expectedTables() {
    static const std::map<std::string, Columns> tables = {
        {"MIXFILE", kDesignRow},
        {"stampa", kCounter + kDesignRow},
        {"MisceleSalvate", kCounter + kChartRow},
        {"Grafico", kCounter + kChartRow},
        {"Help", {{"Finestra", "TEXT"}, {"Help", "TEXT"}}},
        {"dosaggi", {{"ID", "INTEGER"},         {"Titolo", "TEXT"},           {"Acqua", "INTEGER"},
                     {"Cemento", "INTEGER"},    {"aerante", "TEXT"},          {"ritardante", "TEXT"},
                     {"fluidificante", "TEXT"}, {"valFluidificante", "REAL"}, {"accelerante", "TEXT"},
                     {"tpoCemento", "TEXT"},    {"codAggregato", "TEXT"},     {"deAggregato", "TEXT"},
                     {"DosaggioA", "TEXT"},     {"Assorbimento", "TEXT"},     {"Umidita", "TEXT"},
                     {"titoloAgg", "TEXT"},     {"qtAggreatoTot", "INTEGER"}, {"qtAerante", "REAL"},
                     {"qtRitardante", "REAL"},  {"valAccelerante", "REAL"}}},
        {"aggregati", aggregateRecord()},
        {"DatiFinali", {{"ID", "INTEGER"}, {"Nome", "TEXT"}}},
        {"tpCemento",
         {{"deCemento", "TEXT"},
          {"ccCemento", "TEXT"},
          {"ggStagionatura", "INTEGER"},
          {"coAcquaCemento", "REAL"},
          {"vaRck", "REAL"}}},
        {"acquaSlumpDmax",
         {{"Dmax", "REAL"},
          {"slump1", "REAL"},
          {"slump2", "REAL"},
          {"slump3", "REAL"},
          {"slump4", "REAL"},
          {"slump5", "REAL"},
          {"AriaIngl", "REAL"},
          {"Ariaint", "REAL"}}},
        {"ClasEspCopriferro", {{"ClassEsp", "TEXT"}, {"ca", "REAL"}, {"cap", "REAL"}}},
        {"ritiroStandard",
         {{"AC", "REAL"},
          {"r3", "REAL"},
          {"r4", "REAL"},
          {"r5", "REAL"},
          {"r6", "REAL"},
          {"r7", "REAL"},
          {"r8", "REAL"},
          {"r9", "REAL"},
          {"r10", "REAL"}}},
        {"maxRiscaldamento", {{"tpoCemento", "TEXT"}, {"codCemento", "TEXT"}, {"Q7", "REAL"}}},
        {"vapCemento",
         {{"tpoCemento", "TEXT"},
          {"tvMax", "INTEGER"},
          {"v", "INTEGER"},
          {"tv", "INTEGER"},
          {"v18h", "REAL"},
          {"v1gg", "REAL"},
          {"v3gg", "REAL"},
          {"v7gg", "REAL"},
          {"v28gg", "REAL"}}},
        {"tempScassero", {{"Temp", "TEXT"}, {"gg1", "REAL"}, {"gg3", "REAL"}, {"gg7", "REAL"}, {"gg28", "REAL"}}},
        {"perditaLavor",
         {{"tempTrasporto", "TEXT"},
          {"temp1", "REAL"},
          {"temp2", "REAL"},
          {"temp3", "REAL"},
          {"temp4", "REAL"},
          {"temp5", "REAL"},
          {"temp6", "REAL"}}},
    };
    return tables;
}

// Holds the three column properties the tests check: the collation name and the primary-key and
// autoincrement flags.
struct ColumnMetadata {
    std::string collation;
    bool primaryKey = false;
    bool autoIncrement = false;
};

// Asks SQLite for the declaration of table.column in the template database. The null database name
// lets SQLite search every attached database. The declared type and NOT NULL flag are fetched but
// dropped. Any non-OK result throws with the table and column named, so a misspelt key in a test
// fails loudly.
ColumnMetadata metadata(const std::string& table, const std::string& column) {
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    const int rc = sqlite3_table_column_metadata(templateDatabase().handle(), nullptr, table.c_str(), column.c_str(),
                                                 &type, &collation, &notNull, &primaryKey, &autoIncrement);
    if (rc != SQLITE_OK) throw std::runtime_error("no column " + table + "." + column);
    return {collation, primaryKey != 0, autoIncrement != 0};
}

// Lists user tables and excludes SQLite's own tables, such as the sequence table that
// AUTOINCREMENT creates. Comparing sets ignores order, so only an extra or a missing table fails.
TEST(Schema, HoldsExactlyTheTablesTheProgramsUse) {
    const auto names =
        templateDatabase().texts("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    std::set<std::string> expected;
    for (const auto& [table, columns] : expectedTables()) expected.insert(table);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

// Reads each table's columns in declaration order and checks the count first. It then compares
// only up to the shorter length, so a missing column reports the size difference and the first
// shifted position without indexing past the end. Types are compared as declared text, so "INT"
// would not match "INTEGER". Positions in the message are 1-based: index 2 is reported as column
// 3.
TEST(Schema, EveryTableHasItsColumnsInOrderWithTheirTypes) {
    for (const auto& [table, expected] : expectedTables()) {
        Columns actual;
        for (const auto& row : templateDatabase().rows("SELECT name, type FROM pragma_table_info(?)", {table}))
            actual.push_back({std::get<std::string>(row[0]), std::get<std::string>(row[1])});
        EXPECT_EQ(actual.size(), expected.size()) << table;
        for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
            EXPECT_EQ(actual[i], expected[i]) << table << ", column " << i + 1;
    }
}

// Pins the list lengths themselves: 69 design columns, and 8 + 4×23 + 2 = 102 aggregate columns.
// An edit that changes either length fails here as well as against the database.
TEST(Schema, DesignRowHas69ColumnsAndTheAggregateRecord102) {
    EXPECT_EQ(kDesignRow.size(), 69u);
    EXPECT_EQ(aggregateRecord().size(), 102u);
}

// These name and code columns must declare the NOCASE collation, which makes SQLite compare and
// constrain them ignoring ASCII letter case.
TEST(Schema, NamesUsersTypeIgnoreLetterCase) {
    const std::pair<const char*, const char*> keys[] = {
        {"MIXFILE", "NOMEMIX"}, {"stampa", "NOMEMIX"},      {"aggregati", "codice"},
        {"Grafico", "Nome"},    {"MisceleSalvate", "Nome"}, {"DatiFinali", "Nome"},
    };
    // Each table is checked separately, and its name is streamed so a failure says which one.
    for (const auto& [table, column] : keys) EXPECT_EQ(metadata(table, column).collation, "NOCASE") << table;
}

// Each ID must be both PRIMARY KEY and AUTOINCREMENT, so SQLite assigns the numbers itself.
TEST(Schema, CountersNumberTheirRowsThemselves) {
    for (const char* table : {"stampa", "MisceleSalvate", "Grafico", "dosaggi", "DatiFinali"}) {
        const auto id = metadata(table, "ID");
        EXPECT_TRUE(id.primaryKey && id.autoIncrement) << table;
    }
}

// Works on an in-memory copy so the shared read-only template stays unchanged. The first insert
// leaves every other column out and must succeed, because rows() throws on failure. The second
// value differs only in case and must be rejected, which shows a uniqueness rule applied without
// regard to case.
TEST(Schema, DesignNamesAndAggregateCodesAreUniqueWhateverTheirCase) {
    const auto db = TestDatabase::copyInMemory(templateDatabase());
    db.rows("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {std::string("Ponte Nord")});
    EXPECT_THROW(db.rows("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {std::string("PONTE NORD")}), std::runtime_error);
    db.rows("INSERT INTO aggregati (codice) VALUES (?)", {std::string("sab1")});
    EXPECT_THROW(db.rows("INSERT INTO aggregati (codice) VALUES (?)", {std::string("SAB1")}), std::runtime_error);
}

}  // namespace
