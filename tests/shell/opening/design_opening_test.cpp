// Reloading a saved design: the row back into the state, the panel, the
// print row and the summary sheet.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/forms/user_actions.h"
#include "session/connection.h"
#include "session/design_fields.h"
#include "shell/design_opening.h"
#include "storage/design_record.h"
#include "storage/storage_fixture.h"
#include "support/painted_panel.h"

namespace storagetest {
namespace {

using session::DesignState;

// Reads a field by its name through findField as text, so fields of any type compare the same way.
std::string campo(const DesignState& state, std::string_view name) { return session::findField(name)->get(state); }

// The row the writer makes of a state, as a MIXFILE result with one row.
db::Recordset rigaDi(const DesignState& state) {
    std::vector<std::string> columns;
    // The column names come from the MIXFILE writer and the values from saving the state, giving
    // the one row the writer would store.
    for (const storage::ColonnaRiga& c : storage::rigaMix().colonne()) columns.emplace_back(c.nome);
    return db::Recordset(columns, {storage::rigaMix().valori(state, storage::Scopo::salvataggio)});
}

void cambia(db::Recordset& rows, const std::string& column, db::Value value) {
    // Copies the rows, changes the named column in the first row and builds a new Recordset; a
    // name that is not found gives an index one past the end, and at() then throws
    // std::out_of_range.
    auto data = rows.rows();
    const auto& columns = rows.columns();
    const auto at = std::find(columns.begin(), columns.end(), column) - columns.begin();
    data.at(0).at(static_cast<std::size_t>(at)) = std::move(value);
    rows = db::Recordset(columns, data);
}

class DesignLoading : public StorageTest {};

TEST_F(DesignLoading, SavedDesignComesBackFieldByField) {
    // A complete design is saved as a MIXFILE row through cnn1, the way the program saves one.
    const DesignState saved = completeDesign();
    storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", saved, storage::Scopo::salvataggio);

    // What an earlier design left in memory must not reach the print row.
    session::designState().perdLavSlump = 5;
    session::designState().CodCompAgg = "2;";
    shell::caricaDati("ponte a", storage::rigaMix());  // names are compared without regard to case
    // loaded refers to the shared state that caricaDati replaced; each listed field is compared as
    // text with the saved one.
    const DesignState& loaded = session::designState();
    // Fields the record carries as they were.
    for (const char* name : {"nomeFile",
                             "rckSel",
                             "tpoControllo",
                             "Cubici",
                             "kDelta",
                             "rckFlessioneSel",
                             "rckTrazioneSel",
                             "classeEsposizione",
                             "CodCompAgg",
                             "Impermeabile",
                             "deVaporePres",
                             "deVaporeVelo",
                             "deVaporeTemp",
                             "rck18hSel",
                             "rck1ggSel",
                             "rck3ggSel",
                             "rck7ggSel",
                             "rck28ggSel",
                             "slumpGet",
                             "timeSlump",
                             "deTempSlump",
                             "Aggregato",
                             "dMax",
                             "mvAggregato",
                             "qtAcqua",
                             "qtCemento",
                             "ACRiferimento",
                             "qtAggregato",
                             "slumpCent",
                             "rckFlessioneFinale",
                             "rckTrazioneFinale",
                             "rckFinale",
                             "rck1",
                             "rck3",
                             "rck7",
                             "rck28",
                             "additivoAerante",
                             "valRiduzioneAerante",
                             "valAdditivo",
                             "additivoScassero",
                             "ariaIntIng",
                             "valRitardantePerc",
                             "ritiroStandard",
                             "maxRiscaldamento",
                             "modTemp1gg5",
                             "modTemp28gg35",
                             "Scassero",
                             "ggScassero",
                             "tempScassero",
                             "rckScassero",
                             "TipoNorma",
                             "CenereOFumo",
                             "TipoVagli",
                             "Vapore"})
        EXPECT_EQ(campo(loaded, name), campo(saved, name)) << name;
    // Fields the record keeps otherwise.
    EXPECT_EQ(loaded.tpoCemento, "CEM II/A-L 42.5 R");
    // These come back in the form the record keeps rather than as saved: an empty cement code, and
    // additive and retarder texts with a trailing blank.
    EXPECT_EQ(loaded.codCemento, "");
    EXPECT_EQ(loaded.tpoAdditivo, "PL 0.36 ");
    EXPECT_EQ(loaded.ritardante, "Ritardante ");
    // The percentages come back from the stored strengths: 14 / 38 is 36.8 %.
    EXPECT_EQ(loaded.modRck18h, 37);
    // The 28-day strength is the reference, so its percentage is 100.
    EXPECT_EQ(loaded.modRck28gg, 100);
    EXPECT_TRUE(loaded.dettagliAggregati);

    // The print row holds the reloaded design, and the sheet shows it.
    EXPECT_EQ(count("SELECT * FROM stampa"), 1);
    // The name is stored upper case in the print row, though it was loaded as "ponte a".
    EXPECT_EQ(sql("SELECT NOMEMIX FROM stampa"), "PONTE A");
    EXPECT_EQ(sql("SELECT fck FROM stampa"), "34");
    EXPECT_EQ(sql("SELECT classeConsistenzaMiscela FROM stampa"), "18");
    EXPECT_EQ(sql("SELECT codCompostiScelti FROM stampa"), "Acqua normale\rSolfati: 601- 3000 mg/l");
    EXPECT_TRUE(open("frmStampaVapore"));
    EXPECT_NE(reportText("frmStampaVapore").find("Mix Design: PONTE A"), std::string::npos);
    // Loading ends on the summary sheet "STV", with the background window and the design
    // connection open.
    EXPECT_EQ(loaded.TabForm, "STV");
    EXPECT_TRUE(open("frmSfondo"));
    EXPECT_TRUE(session::designConnectionOpen());
}

TEST_F(DesignLoading, ColumnsWithSpecialReadings) {
    struct Case {
        const char* what;
        std::function<void(db::Recordset&)> change;
        std::function<void(const DesignState&)> check;
    };
    const Case cases[] = {
        {"'non richiesta' and a number in the user's notation",
         [](db::Recordset& r) {
             cambia(r, "resistenzaFlessioneRic", "non richiesta");
             // A comma decimal, as the user writes it, is read as 4.5.
             cambia(r, "resistenzaTrazioneRic", "4,5");
         },
         [](const DesignState& s) {
             EXPECT_EQ(s.rckFlessioneSel, 0);
             EXPECT_EQ(s.rckTrazioneSel, 4.5);
         }},
        {"impermeability not required", [](db::Recordset& r) { cambia(r, "impermeabilita", "non richiesta"); },
         [](const DesignState& s) { EXPECT_FALSE(s.Impermeabile); }},
        {"impermeability required",
         [](db::Recordset& r) { cambia(r, "impermeabilita", "secondo norma UNI EN 12390-8"); },
         [](const DesignState& s) { EXPECT_TRUE(s.Impermeabile); }},
        {"no steam curing: blank pre-curing and no strengths",
         [](db::Recordset& r) {
             cambia(r, "prestagionatura", " ");
             // A blank pre-curing with no 18-hour strength reads as not steam cured.
             cambia(r, "rcmv18", 0);
         },
         [](const DesignState& s) { EXPECT_FALSE(s.Vapore); }},
        {"steam strengths alone make it steam cured",
         [](db::Recordset& r) {
             cambia(r, "prestagionatura", " ");
             cambia(r, "rcmv18", 15);
         },
         [](const DesignState& s) {
             EXPECT_TRUE(s.Vapore);
             EXPECT_EQ(s.modRck18h, 39);  // 15 / 38 x 100 = 39.47
         }},
        {"consistency class", [](db::Recordset& r) { cambia(r, "classeConsistenza", "S3"); },
         [](const DesignState& s) { EXPECT_EQ(s.slumpGet, 3); }},
        {"rows older than the last three columns",
         [](db::Recordset& r) {
             // Nulls in the three newest columns give the defaults 2, 0 and 2.
             cambia(r, "tipoNorma", nullptr);
             cambia(r, "tipoCenere", nullptr);
             cambia(r, "tipovaglio", nullptr);
         },
         [](const DesignState& s) {
             EXPECT_EQ(s.TipoNorma, 2);
             EXPECT_EQ(s.CenereOFumo, 0);
             EXPECT_EQ(s.TipoVagli, 2);
         }},
        {"an unknown standard leaves the one in memory", [](db::Recordset& r) { cambia(r, "tipoNorma", ""); },
         [](const DesignState& s) { EXPECT_EQ(s.TipoNorma, 7); }},
        {"no stripping strength clears the stripping requirement",
         [](db::Recordset& r) {
             cambia(r, "rckScassero", 0);
             // A zero removal strength clears the requirement even with 5 days stored, and the
             // days and temperature are cleared with it.
             cambia(r, "giorniScassero", 5);
         },
         [](const DesignState& s) {
             EXPECT_FALSE(s.Scassero);
             EXPECT_EQ(s.ggScassero, 0);
             EXPECT_EQ(s.tempScassero, "");
         }},
        {"what no figure needs may be empty: fck of cubes, a removal age without its strength, steam "
         "strengths without one at 18 hours, the columns never read",
         [](db::Recordset& r) {
             cambia(r, "provini", "Cubici");
             cambia(r, "rckFinale", "33");
             cambia(r, "fck", nullptr);
             cambia(r, "rckScassero", 0);
             cambia(r, "giorniScassero", nullptr);
             cambia(r, "rcmv18", 0);
             cambia(r, "rcmv1", nullptr);
             for (const char* column : {"codCompostiScelti", "valfluidificante", "ModuloElasticoSec", "ModuloEuro28g"})
                 cambia(r, column, nullptr);
         },
         [](const DesignState& s) {
             EXPECT_FALSE(s.Scassero);
             EXPECT_EQ(s.rckFinale, 37);  // 33 + intM(3.5)
         }},
        {"a retarder of one blank is none",
         [](db::Recordset& r) {
             cambia(r, "ritardante", " ");
             // The quantity is dropped along with the blank retarder name, so "0,3" becomes 0.
             cambia(r, "valRitardante", "0,3");
         },
         [](const DesignState& s) {
             EXPECT_EQ(s.ritardante, "");
             EXPECT_EQ(s.valRitardantePerc, 0);
         }},
        {"air entrainer and accelerator by their trimmed texts",
         [](db::Recordset& r) {
             cambia(r, "aerante", " ");
             // A blank air entrainer clears the entrainer and its reduction; this accelerator text
             // sets additivoScassero.
             cambia(r, "accelerante", "Additivo accelerante");
         },
         [](const DesignState& s) {
             EXPECT_FALSE(s.additivoAerante);
             EXPECT_EQ(s.valRiduzioneAerante, 0);
             EXPECT_TRUE(s.additivoScassero);
         }},
        {"a cube design's strength back from its characteristic value",
         [](db::Recordset& r) {
             // For cubes the stored fck of 99 changes nothing: the strength follows rckFinale, 33
             // + 4 = 37.
             cambia(r, "provini", "Cubici");
             cambia(r, "rckFinale", "33");
             cambia(r, "fck", 99);
         },
         [](const DesignState& s) { EXPECT_EQ(s.rckFinale, 37); }},  // 33 + intM(3.5)
        {"cylinders in the earlier edition's word get their strength back from fck",
         [](db::Recordset& r) {
             // With "Cylinder" the stored rckFinale of 40 is ignored, and the strength comes from
             // fck: 30 + 4 = 34.
             cambia(r, "provini", "Cylinder");
             cambia(r, "rckFinale", "40");
             cambia(r, "fck", 30);
         },
         [](const DesignState& s) { EXPECT_EQ(s.rckFinale, 34); }},  // 30 + intM(3.5)
    };
    for (const Case& c : cases) {
        db::Recordset row = rigaDi(completeDesign());
        c.change(row);
        DesignState state;
        // TipoNorma is preset to 7, so a column that leaves the standard untouched is seen keeping
        // it.
        state.TipoNorma = 7;
        // leggi reads the row straight into this fresh state, without the shell's loading step.
        storage::rigaMix().leggi(row, state);
        SCOPED_TRACE(c.what);
        c.check(state);
    }
}

// What a row holds that no design gives one of its figures (nothing, a
// text, an infinity, a figure beyond any window) is refused naming the
// design and the column, by the reader of either edition; the design in
// memory stays as it was (caricaDati reads into a copy).
TEST_F(DesignLoading, AFigureNoDesignHasIsRefusedNamingTheDesignAndTheColumn) {
    struct Case {
        std::function<void(db::Recordset&)> change;
        const char* refusal;  // after "tra i dati salvati "
    };
    // set builds a change that puts one value into one column, capturing copies so each case's
    // change stands alone.
    auto set = [](const char* column, const db::Value& value) {
        return [column, value](db::Recordset& r) { cambia(r, column, value); };
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Malformed text is read two ways: "0mm" and "S0" are read as 0 and refused for their range,
    // while "31,5" and "fluida" are refused as values not admitted; an empty text is not a number.
    const Case cases[] = {
        {set("acqua", nullptr), "manca l'acqua (acqua)"},
        {set("acqua", "molta"), "l'acqua (acqua) non è un numero: \"molta\""},
        {set("acqua", inf), "l'acqua (acqua) non è un numero finito"},
        {set("acqua", 0), "l'acqua (acqua) vale 0, fuori dai valori ammessi da 1 a 1000 l/m³"},
        {set("cemento", 40000),
         "la massa del legante (cemento) vale 40000, fuori dai valori ammessi da 1 a 3100 kg/m³"},
        {set("aggregati", -1820),
         "la massa degli aggregati (aggregati) vale -1820, fuori dai valori ammessi da 1 a 4500 kg/m³"},
        {set("fck", 0),
         "la resistenza caratteristica cilindrica (fck) vale 0, fuori dai valori ammessi da 1 a 150 N/mm²"},
        {set("fck", nullptr), "manca la resistenza caratteristica cilindrica (fck)"},
        {set("rapportoAC", "0"),
         "il rapporto acqua/cemento (rapportoAC) vale 0, fuori dai valori ammessi oltre 0 fino a 2"},
        {set("rapportoAC", "0,45 circa"), "il rapporto acqua/cemento (rapportoAC) non è un numero: \"0,45 circa\""},
        {set("massaVolumica", "26,5"), "la massa volumica media degli aggregati (massaVolumica) vale 26,5, fuori dai "
                                       "valori ammessi da 2,4 a 4,5 kg/l"},
        {set("kDelta", "1e999"), "il margine del controllo di accettazione (kDelta) non è un numero finito"},
        {set("dmax", "31,5"), "il diametro massimo dell'aggregato (dmax) non è un valore ammesso: \"31,5\""},
        {set("dmax", "0mm"),
         "il diametro massimo dell'aggregato (dmax) vale 0, fuori dai valori ammessi oltre 0 fino a 160 mm"},
        {set("classeConsistenza", "S0"),
         "la classe di consistenza (classeConsistenza) vale 0, fuori dai valori ammessi da 1 a 6"},
        {set("classeConsistenza", "fluida"),
         "la classe di consistenza (classeConsistenza) non è un valore ammesso: \"fluida\""},
        {set("resistenzaFlessioneRic", ""),
         "la resistenza a flessione richiesta (resistenzaFlessioneRic) non è un numero: \"\""},
        {set("rckRichiesta", 0),
         "la resistenza caratteristica richiesta (rckRichiesta) vale 0, fuori dai valori ammessi da 1 a 150 N/mm²"},
        {set("aria", -4.5), "l'aria inglobata o intrappolata (aria) vale -4,5, fuori dai valori ammessi da 0 a 100 %"},
        {set("modTemp7gg35", nullptr), "manca lo sviluppo della resistenza nella fascia di temperatura (modTemp7gg35)"},
        {set("tipoCenere", 9), "l'aggiunta minerale (tipoCenere) vale 9, fuori dai valori ammessi da 0 a 4"},
        // Read only with the column that asks for them.
        {set("rcmv1", nullptr), "manca la resistenza prevista a 1 giorno (rcmv1)"},
        {set("giorniScassero", 0),
         "l'età al disarmo (giorniScassero) vale 0, fuori dai valori ammessi da 1 a 7 giorni"},
        {[](db::Recordset& r) {
             // For cubes rckFinale is read, so an empty one is refused there.
             cambia(r, "provini", "Cubici");
             cambia(r, "rckFinale", "");
         },
         "la resistenza caratteristica (rckFinale) non è un numero: \"\""},
    };
    for (const Edition& e : kEditions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.refusal);
            // A stripping strength and age are set so the row carries giorniScassero, which is
            // read only then.
            DesignState before = completeDesign();
            before.rckScassero = 25;
            before.ggScassero = 3;
            db::Recordset row = rigaDi(before);
            c.change(row);
            DesignState state;
            try {
                e.record().leggi(row, state);
                // leggi must throw; reaching this line means the row was accepted, so the case
                // fails.
                ADD_FAILURE() << "loaded";
            } catch (const basic::RuntimeError& error) {
                // Each refusal starts with the design's name upper case, then names the figure and
                // its column, and ends with a full stop; numbers carry a comma decimal, e.g. -4,5
                // and 26,5.
                EXPECT_EQ(error.what(),
                          std::string("Il mix PONTE A non si può caricare: tra i dati salvati ") + c.refusal + ".");
            }
        }
    }
}

TEST_F(DesignLoading, PanelShowsTheSplitBinder) {
    // The cement share of fly ash 20-25 % is 0.775, as everywhere else
    // (0.785 would show 314 and 274 kg); the ash is the rest of the binder.
    struct Case {
        basic::Integer binder;
        const char* cement;
        const char* ash;
    };
    for (const Case& c :
         {Case{400, "Cemento : 310 kg/mc", "CV = 90 kg/mc"}, Case{350, "Cemento : 271 kg/mc", "CV = 79 kg/mc"}}) {
        SCOPED_TRACE(c.binder);
        DesignState saved = completeDesign();
        saved.qtCemento = c.binder;
        // Clearing MIXFILE means each run loads only the row it has just saved.
        session::cnn1().execute("DELETE FROM MIXFILE");
        storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", saved, storage::Scopo::salvataggio);
        shell::caricaDati("PONTE A", storage::rigaMix());
        ASSERT_NE(forms::app().loaded("frmSfondo"), nullptr);
        // The panel as painted, whose labels show the split.
        const forms::Window& panel = testing_support::pannelloDipinto();
        EXPECT_EQ(panel.control("lblVolCemento").caption, c.cement);
        EXPECT_EQ(panel.control("lblCV").caption, c.ash);
    }
}

TEST_F(DesignLoading, DesignListOpensTheSelectedNameAndClosesFirst) {
    storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", completeDesign(), storage::Scopo::salvataggio);
    forms::Window& list = forms::form("frmElenco");
    // The list is built by hand with a single name, PONTE A.
    forms::Control& names = list.add(forms::ControlKind::ListBox, "List1");
    names.items = {"PONTE A"};
    list.show();

    // Without a selection nothing is loaded and the list stays.
    forms::app().runEvent([] { shell::caricaDati("", storage::rigaMix()); });
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown().back().text, "Selezionare il Mix da aprire");
    EXPECT_TRUE(open("frmElenco"));
    EXPECT_FALSE(open("frmStampaVapore"));
    EXPECT_EQ(session::designState().nomeFile, "");

    // With a name given, the list closes and the sheet opens.
    forms::app().runEvent([] { shell::caricaDati("PONTE A", storage::rigaMix()); });
    EXPECT_FALSE(open("frmElenco"));
    EXPECT_TRUE(open("frmStampaVapore"));
}

// A row that holds no design is a state of the file, not a fault of the
// program: told without "Errore:", with what to do from the list, which
// stays open with the design in memory as it was. Either edition's reader.
TEST_F(DesignLoading, ARefusedRowIsASituationThatLeavesTheListOpen) {
    storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", completeDesign(), storage::Scopo::salvataggio);
    // Every MIXFILE row gets water 0, outside its range of 1 to 1000.
    sql("UPDATE MIXFILE SET acqua = 0");
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.name);
        // The state, the open list and the message queue are reset for each edition, so each
        // edition's reload is judged on its own.
        session::designState() = designBefore();
        forms::app().runEvent([] { forms::form("frmElenco").show(); });
        messages().clear();
        forms::app().runEvent([&e] { e.reload("PONTE A"); });
        ASSERT_EQ(messages().shown().size(), 1u);
        EXPECT_EQ(messages().shown()[0].text,
                  "Il mix PONTE A non si può caricare: tra i dati salvati l'acqua (acqua) vale 0, fuori dai valori "
                  "ammessi da 1 a 1000 l/m³.\rScegliere un altro mix dall'elenco, oppure correggere il dato salvato e "
                  "premere di nuovo Conferma.");
        // The exclamation icon and the missing "Errore:" prefix mark a situation, not a program
        // fault.
        EXPECT_EQ(messages().shown()[0].icon, forms::MsgIcon::Exclamation);
        EXPECT_TRUE(open("frmElenco"));
        EXPECT_FALSE(open("frmStampaVapore"));
        // The water in memory keeps the value it had before the reload.
        EXPECT_EQ(session::designState().qtAcqua, designBefore().qtAcqua);
    }
}

TEST_F(DesignLoading, ClosingTheSheetLeadsToTheCurveQuestion) {
    storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", completeDesign(), storage::Scopo::salvataggio);
    // Loading opens the sheet; closing it as the user would must lead on to frmQuery24.
    forms::app().runEvent([] { shell::caricaDati("PONTE A", storage::rigaMix()); });
    forms::Window* sheet = forms::app().loaded("frmStampaVapore");
    ASSERT_NE(sheet, nullptr);
    forms::userClose(*sheet);
    EXPECT_FALSE(open("frmStampaVapore"));
    EXPECT_TRUE(open("frmQuery24"));  // no chart stored under its name
}

}  // namespace
}  // namespace storagetest
