// The aggregate archive's statements and the check of a stored row for a
// design, on rows as another program, an earlier release or a hand edit
// leaves them: which series a row is on, which of its figures keep it out
// of a design, and what a save does to the row stored under its code.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"
#include "storage/aggregate_archive.h"
#include "storage/archive_row_check.h"
#include "support/schema_database.h"

namespace {

using basic::Integer;
using grading::serieASTM;
using grading::serieUNIEN;
using storage::EsitoSalvataggio;
using storage::Idoneita;

// A gravel of Dmax 20: its cumulative figures on the twenty sieve
// positions, coarsest first.
constexpr std::array<double, grading::numeroVagli> kGhiaia{0,  0,  0,  0,   0,   0,   0,   0,   0,   5,
                                                           30, 70, 95, 100, 100, 100, 100, 100, 100, 100};

class AggregateArchive : public ::testing::Test {
protected:
    // G20 stored afresh with the figures of the gravel, its 14, 10 and
    // 6,3 mm sieves too, and `tipoVaglio`.
    void store(const db::Value& tipoVaglio) {
        conn().execute("DELETE FROM aggregati");
        std::string colonne = "codice, NomeAggregato, dMax, assorbimento, ModFinezza, massaVolumica, c14, c10, c6p3, "
                              "TipoVaglio",
                    segnaposto = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
        db::Params valori{"G20", "Ghiaia", 20, 1, 6.9, 2.65, 50, 85, 98, tipoVaglio};
        for (int i = 0; i < grading::numeroVagli; ++i) {
            colonne += ", " + grading::colonnaVaglio(i);
            segnaposto += ", ?";
            valori.emplace_back(kGhiaia[static_cast<std::size_t>(i)]);
        }
        conn().execute("INSERT INTO aggregati (" + colonne + ") VALUES (" + segnaposto + ")", valori);
    }
    void change(const std::string& colonna, const db::Value& valore) {
        conn().execute("UPDATE aggregati SET " + colonna + " = ? WHERE codice = 'G20'", {valore});
    }
    // A column of G20 as an SQL literal: NULL, 2, 50.0, '2x'.
    std::string stored(const std::string& colonna) {
        return conn().query("SELECT quote(" + colonna + ") AS v FROM aggregati WHERE codice = 'G20'")["v"].toText();
    }
    long long rows() { return conn().query("SELECT count(*) AS n FROM aggregati")["n"].toInt64(); }
    db::Connection& conn() { return database.connection(); }

    testing_support::SchemaDatabase database;
    storage::ArchivioAggregati archivio{database.connection()};
};

// Every statement takes a row on the series serieDellaRiga reads in its
// TipoVaglio, and none takes a row on no series.
TEST_F(AggregateArchive, EveryStatementTakesARowOnTheSeriesItsTipoVaglioReads) {
    const struct {
        const char* what;
        db::Value tipoVaglio;
        Integer serie;
    } cases[] = {
        {"ASTM", 1, serieASTM},
        {"UNI EN", 2, serieUNIEN},
        {"none, as the earlier edition stores it", db::Value(), serieUNIEN},
        {"0", 0, storage::nessunaSerie},
        {"1.5", 1.5, storage::nessunaSerie},
        {"3", 3, storage::nessunaSerie},
        {"a text that starts with 2", "2x", storage::nessunaSerie},
    };
    const std::vector<std::string> codici{"G20"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.tipoVaglio);
        EXPECT_EQ(storage::serieDellaRiga(conn().query("SELECT TipoVaglio FROM aggregati")["TipoVaglio"]), c.serie);
        for (const Integer serie : {serieASTM, serieUNIEN}) {
            SCOPED_TRACE(serie);
            const bool taken = serie == c.serie;
            EXPECT_EQ(archivio.elenco(serie).recordCount(), taken ? 1 : 0);
            EXPECT_EQ(archivio.elencoPerScelta(serie).recordCount(), taken ? 1 : 0);
            EXPECT_EQ(archivio.riga("G20", serie).recordCount(), taken ? 1 : 0);
            EXPECT_EQ(archivio.nomi(codici, serie).contains("G20"), taken);
            const storage::AggregatoPerProgetto checked = archivio.perProgetto("G20", serie);
            EXPECT_EQ(checked.serie, c.serie);
            EXPECT_EQ(checked.idoneita, taken ? Idoneita::Usabile : Idoneita::FuoriSerie);
        }
        for (const Integer serie : {serieASTM, serieUNIEN}) {
            const long long before = rows();
            archivio.cancella("G20", serie);
            EXPECT_EQ(rows(), serie == c.serie ? 0 : before) << "cancellato sulla serie " << serie;
        }
    }
}

// The first fault the check finds in a UNI EN row for a UNI EN design, one
// column changed at a time. The 14, 10 and 6,3 mm sieves are none of the
// twenty; an absorption that is empty or a text is none.
TEST_F(AggregateArchive, ARowEntersADesignOnlyWithEveryFigureTheCombinationReads) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* colonna;
        db::Value valore;
        Idoneita idoneita;
        std::vector<int> vuote;
    } cases[] = {
        {"dMax", db::Value(), Idoneita::SenzaDiametroMassimo, {}},
        {"dMax", 0, Idoneita::SenzaDiametroMassimo, {}},
        {"dMax", -20, Idoneita::SenzaDiametroMassimo, {}},
        {"dMax", "20 mm", Idoneita::ValoreNonAmmesso, {}},
        {"dMax", infinity, Idoneita::ValoreNonAmmesso, {}},
        {"c160", db::Value(), Idoneita::VagliVuoti, {0}},
        {"c0075", db::Value(), Idoneita::VagliVuoti, {19}},
        {"c160", "x", Idoneita::ValoreNonAmmesso, {}},
        {"c0075", "x", Idoneita::ValoreNonAmmesso, {}},
        {"ModFinezza", "x", Idoneita::ValoreNonAmmesso, {}},
        {"massaVolumica", db::Value(), Idoneita::ValoreNonAmmesso, {}},
        {"massaVolumica", 0.4, Idoneita::ValoreNonAmmesso, {}},
        {"massaVolumica", infinity, Idoneita::ValoreNonAmmesso, {}},
        {"assorbimento", 101, Idoneita::ValoreNonAmmesso, {}},
        {"assorbimento", db::Value(), Idoneita::Usabile, {}},
        {"assorbimento", "x", Idoneita::Usabile, {}},
        {"c14", db::Value(), Idoneita::Usabile, {}},
        {"c6p3", "x", Idoneita::Usabile, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.colonna) + " = '" + c.valore.toText() + "'");
        store(serieUNIEN);
        change(c.colonna, c.valore);
        const storage::AggregatoPerProgetto checked = archivio.perProgetto("G20", serieUNIEN);
        EXPECT_EQ(checked.idoneita, c.idoneita);
        EXPECT_EQ(checked.posizioniVuote, c.vuote);
        if (c.idoneita != Idoneita::Usabile) continue;
        EXPECT_EQ(checked.aggregato.trattenuti, kGhiaia);
        EXPECT_EQ(checked.aggregato.assorbimento.has_value(), std::string_view(c.colonna) != "assorbimento");
    }
}

// A save of G20 by each edition: the current one's record carries its
// series, the earlier one's neither a series nor the 14, 10 and 6,3 mm
// sieves. Nothing is written unless the save returns Salvato.
TEST_F(AggregateArchive, ASaveReplacesTheStoredRowOnlyAsItsEditionMay) {
    const struct {
        const char* what;
        bool archiviato;       // G20 is stored, with
        db::Value archiviata;  // this TipoVaglio
        bool conSerie;         // the record is the current edition's
        bool altraAnalisi;     // 60 % on 12 mm (position 11), where 70 is stored
        bool sostituisci;      // the user agreed to replace the stored code
        EsitoSalvataggio esito;
        const char *tipoVaglio, *c14;  // read back
    } cases[] = {
        {"a new code", false, db::Value(), false, false, false, EsitoSalvataggio::Salvato, "NULL", "NULL"},
        {"the question first", true, 2, true, false, false, EsitoSalvataggio::DaConfermare, "2", "50.0"},
        {"ASTM, before the question", true, 1, false, false, false, EsitoSalvataggio::SuSerieASTM, "1", "50.0"},
        {"ASTM, after the question", true, 1, false, false, true, EsitoSalvataggio::SuSerieASTM, "1", "50.0"},
        {"UNI EN, the same analysis", true, 2, false, false, true, EsitoSalvataggio::Salvato, "2", "50.0"},
        {"UNI EN, another analysis", true, 2, false, true, true, EsitoSalvataggio::Salvato, "2", "NULL"},
        {"no series, the same analysis", true, db::Value(), false, false, true, EsitoSalvataggio::Salvato, "NULL",
         "50.0"},
        {"on no series: 3", true, 3, false, false, true, EsitoSalvataggio::Salvato, "NULL", "NULL"},
        {"on no series: a text", true, "2x", false, false, true, EsitoSalvataggio::Salvato, "NULL", "NULL"},
        {"the current edition over ASTM", true, 1, true, false, true, EsitoSalvataggio::Salvato, "2", "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.archiviata);
        if (!c.archiviato) conn().execute("DELETE FROM aggregati");
        storage::RecordAggregato record{
            "G20",
            {"codice", "NomeAggregato", "dMax", "assorbimento", "ModFinezza", "massaVolumica"},
            {"G20", "Ghiaia", 20, 1, 6.9, 2.70},
            c.conSerie,
        };
        for (int i = 0; i < grading::numeroVagli; ++i) {
            record.colonne.push_back(grading::colonnaVaglio(i));
            record.valori.emplace_back(c.altraAnalisi && i == 11 ? 60 : kGhiaia[static_cast<std::size_t>(i)]);
        }
        if (c.conSerie) {
            record.colonne.emplace_back("TipoVaglio");
            record.valori.emplace_back(serieUNIEN);
        }

        EXPECT_EQ(archivio.salva(record, c.sostituisci), c.esito);
        const bool salvato = c.esito == EsitoSalvataggio::Salvato;
        EXPECT_EQ(stored("massaVolumica"), salvato ? "2.7" : "2.65");
        EXPECT_EQ(stored("c12"), salvato && c.altraAnalisi ? "60.0" : "70.0");
        EXPECT_EQ(stored("TipoVaglio"), c.tipoVaglio);
        EXPECT_EQ(stored("c14"), c.c14);
    }
}

}  // namespace
