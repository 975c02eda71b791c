// The design record: the values of the 69 columns and their writing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "edition2014/mix/design_row.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "session/connection.h"
#include "storage/design_record.h"
#include "storage_fixture.h"

namespace storagetest {
namespace {

using session::DesignState;

// Looks a value up by column name: finds the name's position in the current edition's column list
// and returns the row entry at that position. A name not in that list throws std::runtime_error
// instead of reading some other column.
db::Value valore(const db::Params& row, std::string_view column) {
    const auto columns = storage::rigaMix().colonne();
    const auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.nome == column; });
    if (it == columns.end()) throw std::runtime_error("no column " + std::string(column));
    return row.at(static_cast<std::size_t>(it - columns.begin()));
}

// Each test runs with a comma as decimal separator and puts the point back after, so text values
// such as "4,5", "0,45" and "31,5mm" below depend on this fixture.
class DesignRecord : public ::testing::Test {
protected:
    void SetUp() override { basic::setDecimalSeparator(','); }
    // Restoring '.' keeps tests outside this fixture from seeing the comma.
    void TearDown() override { basic::setDecimalSeparator('.'); }
};

TEST_F(DesignRecord, StrengthsAndModuliFollowTheWorkedValues) {
    DesignState cube;
    cube.Cubici = "Cubici";
    cube.rckFinale = 38;
    cube.kDelta = 3.5;
    cube.rck28 = 38;
    const db::Params c = storage::rigaMix().valori(cube, storage::Scopo::salvataggio);
    // The cube strength is written as text after taking off kDelta and cutting: 38 − 3.5 = 34.5
    // gives "34". fck is 0.8 of that, 27.2, cut to 27.
    EXPECT_EQ(valore(c, "rckFinale"), db::Value("34"));
    EXPECT_EQ(valore(c, "fck"), db::Value(27));
    EXPECT_EQ(valore(c, "ModuloElasticoSec"), db::Value(33200));
    EXPECT_EQ(valore(c, "ModuloEuro28g"), db::Value(31100));

    // The cylinder value of a cube design is rounded, not cut: 37 × 0.8 = 29.6.
    cube.rckFinale = 41;
    // 41 − 3.5 = 37.5 cuts to 37 before the cylinder value is taken.
    EXPECT_EQ(valore(storage::rigaMix().valori(cube, storage::Scopo::salvataggio), "fck"), db::Value(30));

    // For a cylinder design the figure is fck: 33 − 2.8 = 30.2 gives 30. Its cube strength is 30 /
    // 0.8 = 37.5, halved up to "38".
    DesignState cylinder;
    cylinder.Cubici = "CILINDRICI";  // any letter case
    cylinder.rckFinale = 33;
    cylinder.kDelta = 2.8;
    const db::Params y = storage::rigaMix().valori(cylinder, storage::Scopo::salvataggio);
    EXPECT_EQ(valore(y, "fck"), db::Value(30));
    EXPECT_EQ(valore(y, "rckFinale"), db::Value("38"));
}

// The secant modulus is 5700 √Rck and the 28-day modulus 9500 ∛fcm with
// fcm = fck + 8, each cut to the hundred. A cube design has Rck and fck =
// 0.8 Rck; a cylinder design has fck, and the Rck of its class as its print
// row gives it (the earlier edition pairs fck 75 with 90, this one has no
// pair for it and takes 75 / 0.8 = 93.75, rounded). Saved and printed alike.
TEST_F(DesignRecord, ElasticModuliOfCubeAndCylinderDesigns) {
    struct Case {
        // The function that returns one edition's record, so each case picks the current or the
        // earlier row.
        const storage::RigaMix& (*record)();
        const char* specimens;
        // The same figure is also set as rck28.
        basic::Integer rckFinale;  // and rck28
        double kDelta;
        long long secant, at28;
    };
    const Case cases[] = {
        // Int(38 − 3.5) = 34: √34 × 57 = 332.4; (38 − 4) × 0.8 + 8 = 35.2: ∛ × 95 = 311.5.
        {storage::rigaMix, "Cubici", 38, 3.5, 33200, 31100},
        // Int(34 − 3.5) = 30: 312.2; (34 − 4) × 0.8 + 8 = 32: 301.6.
        {edition2014::rigaMix2014, "Cubici", 34, 3.5, 31200, 30100},
        // fck 33 − 3 = 30, C30/37: √37 × 57 = 346.7; 30 + 8 = 38: 319.4.
        {storage::rigaMix, "Cilindrici", 33, 2.8, 34600, 31900},
        {edition2014::rigaMix2014, "Cylinder", 33, 2.8, 34600, 31900},
        // The cube design of that class: Int(40 − 2.8) = 37; 37 × 0.8 + 8 = 37.6: 318.3.
        {storage::rigaMix, "Cubici", 40, 2.8, 34600, 31800},
        // C40/50 as cylinders and as cubes: √50 × 57 = 403.1; 40 + 8 = 50 × 0.8 + 8 = 48: 345.3.
        {storage::rigaMix, "Cilindrici", 43, 2.8, 40300, 34500},
        {edition2014::rigaMix2014, "Cubici", 53, 2.8, 40300, 34500},
        // fck 33 has no class: 33 / 0.8 = 41.25 gives 41: 365.0; 33 + 8 = 41: 327.6.
        {storage::rigaMix, "Cilindrici", 36, 2.8, 36400, 32700},
        {edition2014::rigaMix2014, "Cylinder", 36, 2.8, 36400, 32700},
        // fck 75: Rck 94 here, √94 × 57 = 552.6; the earlier's 90: 540.7; 75 + 8 = 83: 414.4.
        {storage::rigaMix, "Cilindrici", 78, 2.8, 55200, 41400},
        {edition2014::rigaMix2014, "Cylinder", 78, 2.8, 54000, 41400},
    };
    for (const Case& c : cases) {
        // Every case is checked both saved and printed, because the moduli must come out alike for
        // both purposes.
        for (storage::Scopo scopo : {storage::Scopo::salvataggio, storage::Scopo::stampa}) {
            // Comparing the function pointers tells the earlier edition's cases apart, for the
            // trace label only.
            const bool earlier = c.record == edition2014::rigaMix2014;
            SCOPED_TRACE(std::string(earlier ? "earlier " : "current ") + c.specimens + " " +
                         std::to_string(c.rckFinale) + (scopo == storage::Scopo::stampa ? " printed" : " saved"));
            DesignState state;
            state.Cubici = c.specimens;
            state.rckFinale = c.rckFinale;
            state.rck28 = c.rckFinale;
            state.kDelta = c.kDelta;
            const db::Params row = c.record().valori(state, scopo);
            // Compared as text against the expected whole number.
            EXPECT_EQ(valore(row, "ModuloElasticoSec").toText(), std::to_string(c.secant));
            EXPECT_EQ(valore(row, "ModuloEuro28g").toText(), std::to_string(c.at28));
        }
    }
}

// Each case changes a few fields and checks only the columns those fields feed. Some start from
// completeDesign(), others from a default DesignState.
TEST_F(DesignRecord, ColumnValuesOfTheEdgeCases) {
    using enum storage::Scopo;
    struct Case {
        const char* what;
        std::function<void(DesignState&)> set;
        storage::Scopo scopo;
        std::vector<std::pair<const char*, db::Value>> expected;
    };
    const Case cases[] = {
        {"no steam curing: blanks and zeros whatever the steam fields hold",
         [](DesignState& s) {
             // The steam fields of the complete design stay filled, so the blanks and zeros can
             // only come from the cleared Vapore flag.
             s = completeDesign();
             s.Vapore = false;
         },
         salvataggio,
         {{"prestagionatura", " "},
          {"velocitaRiscaldamento", " "},
          {"temperaturaRegime", " "},
          {"rcmv18sel", 0},
          {"rcmv28sel", 0},
          {"rcmv18", 0},
          {"rcmv28", 0}}},
        {"steam curing: the strengths from the percentages",
         [](DesignState& s) { s = completeDesign(); },
         salvataggio,
         {{"prestagionatura", "3 ore"}, {"rcmv18sel", 15}, {"rcmv18", 14}, {"rcmv28", 38}}},
        {"no formwork stripping",
         [](DesignState& s) {
             s = completeDesign();
             // No stripping days: the stripping strength and days become 0 and the temperature a
             // blank.
             s.ggScassero = 0;
         },
         salvataggio,
         {{"rckScassero", 0}, {"giorniScassero", 0}, {"temperaturaScassero", " "}}},
        {"cylinder stripping strength printed as cylinder value",
         [](DesignState& s) { s = completeDesign(); },
         stampa,
         {{"rckScassero", 20}, {"giorniScassero", 3}, {"temperaturaScassero", "11-17"}}},
        {"cylinder stripping strength kept in MIXFILE",
         [](DesignState& s) { s = completeDesign(); },
         salvataggio,
         {{"rckScassero", 25}}},
        {"cube stripping strength the same in stampa",
         [](DesignState& s) {
             s = completeDesign();
             // With cube specimens the printed stripping strength stays the saved 25.
             s.Cubici = "Cubici";
         },
         stampa,
         {{"rckScassero", 25}}},
        // fck 29 − intM(3) = 26 has no class pair: 26 / 0,8 = 32,5, halves up.
        {"cube strength of a cylinder figure printed",
         [](DesignState& s) {
             s = completeDesign();
             s.kDelta = 3;
             s.rckFinale = 29;
         },
         stampa,
         {{"rckFinale", "33"}, {"fck", 26}}},
        {"cube strength of a cylinder figure saved",
         [](DesignState& s) {
             // Same inputs as the printed case: the saved row gives the same cube strength "33".
             s = completeDesign();
             s.kDelta = 3;
             s.rckFinale = 29;
         },
         salvataggio,
         {{"rckFinale", "33"}}},
        {"strengths not required and required",
         [](DesignState& s) {
             // A zero strength is written as "non richiesta". A non-zero one is written as a
             // number with the fixture's comma.
             s.rckFlessioneSel = 0;
             s.rckTrazioneSel = 4.5;
         },
         salvataggio,
         {{"resistenzaFlessioneRic", "non richiesta"}, {"resistenzaTrazioneRic", "4,5"}}},
        {"all-blank aggregate type",
         [](DesignState& s) { s.Aggregato = "   "; },
         salvataggio,
         {{"tipoAggregati", "Naturale/Frantumato"}}},
        {"no water reducer",
         [](DesignState& s) { s.tpoAdditivo = ""; },
         salvataggio,
         {{"fluidificanti", " "}, {"valfluidificante", 0.0}}},
        {"water reducer with its dose",
         [](DesignState& s) { s.tpoAdditivo = "PL 0.36"; },
         salvataggio,
         {{"fluidificanti", "PL 0.36 "}, {"valfluidificante", 0.36}}},
        {"no aggressive agent", [](DesignState& s) { s.CodCompAgg = ""; }, salvataggio, {{"codCompostiScelti", ""}}},
        {"agents 1 and 3",
         [](DesignState& s) { s.CodCompAgg = "1;3;"; },
         salvataggio,
         {{"codCompostiScelti", "Acqua normale\rSolfati: 601- 3000 mg/l"}}},
        {"standards", [](DesignState& s) { s.TipoNorma = 0; }, salvataggio, {{"tipoNorma", ""}}},
        {"UNI 11104", [](DesignState& s) { s.TipoNorma = 1; }, salvataggio, {{"tipoNorma", "UNI 11104"}}},
        {"self-compacting", [](DesignState& s) { s.slumpGet = 6; }, salvataggio, {{"classeConsistenza", "S6"}}},
        {"cement type and class, admixture flags",
         [](DesignState& s) {
             s.tpoCemento = "CEM I";
             s.codCemento = "52.5 R";
             s.additivoAerante = true;
             s.additivoScassero = true;
             // The air content 45 is written as 4.5, one tenth of the field.
             s.ariaIntIng = 45;
         },
         salvataggio,
         {{"tipoClasseCemento", "CEM I 52.5 R"},
          {"aerante", " Aerante "},
          {"accelerante", " Additivo accelerante "},
          {"aria", 4.5}}},
        {"slump at mixing adds the loss left by the retarder",
         [](DesignState& s) {
             // The loss is reduced by the retarder's percentage: 5 × (100 − 40) / 100 = 3, added
             // to 16 gives "19".
             s.perdLavSlump = 5;
             s.valRidPRitardante = 40;
             s.slumpCent = 16;
         },
         salvataggio,
         {{"classeConsistenzaMiscela", "19"}}},
        {"maximum size and ratio in the user's notation",
         [](DesignState& s) {
             // The size gets the comma and a "mm" suffix, and the ratio the comma.
             s.dMax = 31.5;
             s.ACRiferimento = 0.45;
         },
         salvataggio,
         {{"dmax", "31,5mm"}, {"rapportoAC", "0,45"}}},
    };
    for (const Case& c : cases) {
        // A fresh default state each time, so no case inherits another's changes.
        DesignState state;
        c.set(state);
        const db::Params row = storage::rigaMix().valori(state, c.scopo);
        // Checking the count first stops the test before valore reads positions a shorter row
        // lacks.
        ASSERT_EQ(row.size(), 69u);
        for (const auto& [column, expected] : c.expected)
            EXPECT_EQ(valore(row, column), expected) << c.what << ": " << column;
    }
}

TEST_F(DesignRecord, ValuesTheRowCannotHoldAreErrors) {
    DesignState state;
    state.valRidPRitardante = -32700;  // 100 - (-32700) leaves the 16-bit range
    EXPECT_THROW(storage::rigaMix().valori(state, storage::Scopo::salvataggio), basic::OverflowError);
    // Reset so the second expectation fails only on the negative strength, not on the retarder
    // value left from the first.
    state = DesignState{};
    state.rckFinale = 2;
    state.kDelta = 4;  // no root of a negative strength
    EXPECT_THROW(storage::rigaMix().valori(state, storage::Scopo::salvataggio), basic::RuntimeError);
}

// The type each column is bound as, column for column (I whole number, R
// real number, T text): the stored rows and the summary sheet rely on them.
// The earlier edition's row has the same types without tipovaglio.
TEST_F(DesignRecord, ColumnTypesOfBothEditions) {
    // Turns a row into one letter per value. 'N' marks a value that is none of whole, real or
    // text.
    auto tipi = [](const db::Params& row) {
        std::string letters;
        for (const db::Value& v : row) letters += v.isInteger() ? 'I' : v.isReal() ? 'R' : v.isText() ? 'T' : 'N';
        return letters;
    };
    const std::string current = "ITTTTTTTTTTTTIIIIITTTTTTIITITRRTTIIIIIIIIITTRRTRTTIIIIIIIIIIIIIIITTII";
    for (storage::Scopo scopo : {storage::Scopo::salvataggio, storage::Scopo::stampa}) {
        EXPECT_EQ(tipi(storage::rigaMix().valori(completeDesign(), scopo)), current);
        // The earlier edition's row matches the first 68 letters, so tipovaglio is the last of the
        // 69 columns.
        EXPECT_EQ(tipi(edition2014::rigaMix2014().valori(completeDesign(), scopo)), current.substr(0, 68));
    }
}

// A variant of the record replaces columns by name, keeping the reading
// it leaves out; one naming no column, or another field, is refused.
TEST_F(DesignRecord, VariantReplacesColumnsByName) {
    using S = DesignState;
    // Only writing is given: reading falls back to the column being replaced.
    const storage::Conversione<std::string, std::string> maiuscolo{
        .scrivi = [](const std::string& v, const storage::Scrittura&) { return basic::upper(v); }};
    // Drops tipovaglio and replaces controlloTipo with an upper-casing column bound to the same
    // field.
    const storage::RigaMix variant =
        storage::rigaMix().variante({"tipovaglio"}, {storage::testo("controlloTipo", &S::tpoControllo, maiuscolo)}, 15);
    DesignState state;
    state.tpoControllo = "b";
    EXPECT_EQ(valore(variant.valori(state, storage::Scopo::salvataggio), "controlloTipo"), db::Value("B"));
    // 69 columns less the dropped one.
    EXPECT_EQ(variant.colonne().size(), 68u);
    db::Recordset row({"controlloTipo"}, {{db::Value("a")}});
    // Reading through the variant's column leaves "a" lower case, since the replaced column's
    // reading is kept.
    variant.colonna("controlloTipo").leggi(row.field("controlloTipo"), state);
    EXPECT_EQ(state.tpoControllo, "a");  // read as the current edition reads it

    // Dropping a name that matches no column is refused.
    EXPECT_THROW(storage::rigaMix().variante({"tipovagli"}, {}, 15), std::logic_error);
    // A replacement whose name matches no column is refused.
    EXPECT_THROW(storage::rigaMix().variante({}, {storage::testo("controllo", &S::tpoControllo)}, 15),
                 std::logic_error);
    // The right column name bound to a different field (Cubici) is refused.
    EXPECT_THROW(storage::rigaMix().variante({}, {storage::testo("controlloTipo", &S::Cubici)}, 15), std::logic_error);
    // The same field bound as a whole-number column instead of text is refused too.
    EXPECT_THROW(
        storage::rigaMix().variante(
            {}, {storage::intero("controlloTipo", &S::tpoControllo, storage::Conversione<std::string, long long>{})},
            15),
        std::logic_error);
}

// StorageTest provides the count and sql helpers that query the database afterwards.
class RecordWriting : public StorageTest {};

TEST_F(RecordWriting, WritesOneRowIntoTheTableOfItsPurpose) {
    DesignState state = completeDesign();
    // Quotes and lower case in the name show how each table keeps it: MIXFILE upper-cased, stampa
    // as given.
    state.nomeFile = "l'impasto \"A\"";
    db::Connection& connection = session::cnn1();
    storage::rigaMix().inserisci(connection, "MIXFILE", state, storage::Scopo::salvataggio);
    storage::rigaMix().inserisci(connection, "stampa", state, storage::Scopo::stampa);
    // The name is passed as a bound parameter, so its quotes need no escaping in the SQL.
    EXPECT_EQ(count("SELECT * FROM MIXFILE WHERE NOMEMIX = ?", {"L'IMPASTO \"A\""}), 1);
    EXPECT_EQ(sql("SELECT NOMEMIX FROM stampa"), "l'impasto \"A\"");
    // The print row holds fck, 34 here for the complete design.
    EXPECT_EQ(sql("SELECT fck FROM stampa"), "34");
    // Read back under the fixture's comma separator.
    EXPECT_EQ(sql("SELECT kDelta FROM MIXFILE"), "3,5");
    // The water reducer dose is bound as a real number, so the column stores SQLite type real.
    EXPECT_EQ(sql("SELECT typeof(valfluidificante) FROM MIXFILE"), "real");
}

}  // namespace
}  // namespace storagetest
