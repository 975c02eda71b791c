/*
 * Builds and drives the completion tests' fixture. SetUp creates a fresh session of the edition
 * that edizione() names, writes a scratch database from the schema, shows the main window and
 * summary panel, opens the design connection, and seeds a finished design. store writes aggregate
 * rows through that connection. answer, confirm and the click helpers act on question windows
 * through the user-action layer, while codesQuestion and combination set the design state and
 * slots directly so a test can start partway through the wizard.
 */
#include "completion_fixture.h"

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/user_actions.h"
#include "session/aggregate_slots.h"
#include "session/config.h"
#include "shell/editions.h"
#include "shell/main_window.h"
#include "support/scratch_database.h"
#include "wizard/form_stack.h"

namespace completiontest {

namespace {

// The twenty combination sieve columns, 160 mm first, in the order of a Trattenuti vector; store
// pairs index i with colonne[i].
const char* const colonne[] = {"c160", "c125", "c100", "c80", "c63", "c50", "c40",   "c32",   "c25",   "c20",
                               "c16",  "c12",  "c8",   "c4",  "c2",  "c1",  "c0500", "c0250", "c0125", "c0075"};

// Zero down to the first sieve given, then the values, finest last.
Trattenuti dalVaglio(int primo, std::vector<double> valori) {
    // Each grading below comes to twenty entries: sabbia is 13 zeros plus 7 values, ghiaia20 is 9
    // zeros plus 11 values.
    Trattenuti t(static_cast<std::size_t>(primo), 0.0);
    t.insert(t.end(), valori.begin(), valori.end());
    return t;
}

}  // namespace

Trattenuti sabbia() { return dalVaglio(13, {5, 25, 45, 65, 82, 93, 97}); }
Trattenuti ghiaietto() { return dalVaglio(12, {8, 70, 95, 98, 99, 99, 99, 99}); }
Trattenuti ghiaia16() { return dalVaglio(10, {5, 40, 80, 97, 99, 99, 99, 99, 99, 99}); }
Trattenuti ghiaia20() { return dalVaglio(9, {5, 30, 60, 88, 98, 99, 99, 99, 99, 99, 99}); }

void CompletionTest::SetUp() {
    // edizione() is virtual, so a parameterised subclass picks the edition before anything is
    // loaded; port_ can only be read once the session exists.
    session_.emplace(edizione());
    port_ = session_->port();
    testing_support::writeDatabase(folder_, "completamento", testing_support::schemaScript());

    shell::registerEdition();
    shell::mdi().show();
    testing_support::openDesignConnection();
    panel::sfondo().show();

    // A finished UNI EN design of Dmax 20.
    session::DesignState& s = state();
    // Series 2 is the default serie of store, so stored rows match this design unless a test gives
    // another series, as A20 does with 1.
    s.TipoVagli = 2;
    s.dMax = 20;
    s.slumpGet = 4;
    s.Aggregato = "Naturale";
    s.qtAcqua = 190;
    s.qtCemento = 350;
    s.qtAggregato = 1800;
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
}

void CompletionTest::TearDown() { session_.reset(); }

void CompletionTest::store(const Aggregato& a) {
    std::string campi = "codice, NomeAggregato, TipoVaglio, TipoColonna, dMax, assorbimento, ModFinezza, massaVolumica";
    // TipoColonna and massaVolumica are literals here (2 and 2.65), so the six placeholders take
    // code, name, series, dMax, absorption and fineness modulus in that order; an absent dMax or
    // absorption becomes an empty db::Value.
    std::string segni = "?, ?, ?, 2, ?, ?, ?, 2.65";
    db::Params valori{a.codice,
                      "Aggregato " + a.codice,
                      a.serie,
                      a.dMax ? db::Value(*a.dMax) : db::Value(),
                      a.assorbimento ? db::Value(*a.assorbimento) : db::Value(),
                      a.moduloFinezza};
    // A grading shorter than twenty leaves the remaining sieves at 0, so an empty one stores every
    // sieve as 0.
    auto trattenuto = [&](std::size_t i) { return i < a.trattenuti.size() ? a.trattenuti[i] : 0.0; };
    for (std::size_t i = 0; i < 20; ++i) {
        campi += std::string(", ") + colonne[i];
        segni += ", ?";
        valori.emplace_back(trattenuto(i));
    }
    // The UNI EN sheet also stores the 14, 10 and 6,3 mm sieves: here each
    // retains what the sieve above it does (16, 12 and 8 mm).
    if (a.serie == 2) {
        campi += ", c14, c10, c6p3";
        segni += ", ?, ?, ?";
        // Indices 10, 11 and 12 of colonne are c16, c12 and c8.
        for (std::size_t sopra : {10u, 11u, 12u}) valori.emplace_back(trattenuto(sopra));
    }
    database().execute("INSERT INTO aggregati (" + campi + ") VALUES (" + segni + ")", valori);
}

std::string CompletionTest::sql(const std::string& query, const db::Params& params) {
    db::Recordset rows = database().query(query, params);
    // Only the first column of the first row is returned, as text; a query with no rows gives an
    // empty string.
    return rows.empty() ? "" : rows.rows().front().front().toText();
}

long long CompletionTest::count(const std::string& query, const db::Params& params) {
    return database().query(query, params).recordCount();
}

bool CompletionTest::shown(const std::string& name) { return testing_support::isShown(name); }

forms::Control& CompletionTest::control(const std::string& form, const std::string& name, int index) {
    forms::Window* w = loaded(form);
    // A window that is not loaded is reported by throwing, which fails the test with the form's
    // name.
    if (!w) throw std::runtime_error(form + " is not open");
    return w->control(name, index);
}

std::vector<std::string> CompletionTest::openQuestions() {
    std::vector<std::string> names;
    for (forms::Window* w : forms::app().loadedWindows())
        if (w->name().starts_with("frmQuery")) names.push_back(w->name());
    return names;
}

void CompletionTest::answer(const std::string& form, const std::string& text) {
    forms::userType(control(form, "txtResponse"), text);
    forms::userKey(control(form, "txtResponse"), forms::keyEnter);
}

void CompletionTest::confirm(const std::string& form, const std::string& text) {
    forms::userType(control(form, "txtResponse"), text);
    forms::userClick(control(form, "cmdConferm"));
}

void CompletionTest::click(const std::string& form, const std::string& name, int index) {
    forms::userClick(control(form, name, index));
}

void CompletionTest::dblClick(const std::string& form, const std::string& name) {
    forms::userDblClick(control(form, name));
}

void CompletionTest::show(const std::string& form) {
    forms::app().runEvent([&] { forms::form(form).show(); });
}

// contaAggregati 1 means the next code fills the first slot; 26 is loaded without being shown, so
// Back from 27 can return to it.
void CompletionTest::codesQuestion(int n) {
    state().numeroDiAggregati = static_cast<basic::Integer>(n);
    state().contaAggregati = 1;
    wizard::caricaForm("frmQuery26");
    show("frmQuery27");
}

void CompletionTest::combination(const std::vector<std::string>& codes, const std::vector<int>& percPeso,
                                 const std::vector<int>& order) {
    session::SlotAggregati& slot = session::slotAggregati();
    state().numeroDiAggregati = static_cast<basic::Integer>(codes.size());
    // One past the count marks the list complete, as question 27 leaves it after its last code:
    // two codes give 3.
    state().contaAggregati = static_cast<basic::Integer>(codes.size() + 1);
    // Slots past the given codes keep slotCombinato in the order array.
    slot.ordineAggregati.fill(session::slotCombinato);
    for (std::size_t s = 0; s < codes.size(); ++s) {
        slot.codiciAggregati[s] = codes[s];
        slot.percPeso[s] = static_cast<basic::Integer>(percPeso[s]);
        slot.ordineAggregati[s] = static_cast<basic::Integer>(order[s]);
    }
}

}  // namespace completiontest
