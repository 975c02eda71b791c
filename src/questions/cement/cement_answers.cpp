/*
 * Handles the answers of the cement questions by table lookup. Each type or designation answer
 * hands its table to scegli, which picks the entry matching the session's FormResponse. If that
 * entry has a designation, scegli records it in tpoCemento and on the panel, then shows the next
 * window; an answer matching no entry does nothing. The strength-class answer records the class
 * code and, for 42.5 and 52.5, the steam-table code. It then moves on to the specimen window if
 * that window is registered.
 */
#include "questions/cement/cement_answers.h"

#include <span>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;

// One answer of a type or designation question: the designation it records
// (nullptr: none yet) and the window it opens.
struct Ramo {
    const char* risposta;
    // nullptr where the answer only narrows the choice: tpoCemento and the panel line stay as they
    // are, and the window it opens settles the designation.
    const char* tipo;
    const char* finestra;
};

void scegli(std::span<const Ramo> rami) {
    auto& s = designState();
    for (const Ramo& r : rami) {
        // The first matching entry wins, and the return means at most one window opens per answer.
        if (s.FormResponse != r.risposta) continue;
        if (r.tipo) {
            s.tpoCemento = r.tipo;
            panel::getTpoCemento(s.tpoCemento);
        }
        forms::form(r.finestra).show();
        return;
    }
}

constexpr Ramo tipi[] = {
    {"1", "CEM I", "frmQuery4_1"}, {"2", nullptr, "frmQuery4_2"}, {"3", nullptr, "frmQuery4_3"},
    {"4", nullptr, "frmQuery4_4"}, {"5", nullptr, "frmQuery4_5"},
};
// Answer 2 records CEM II/A-D at once and opens its class window, 4_2_2, which has no designation
// window of its own.
constexpr Ramo aggiunte[] = {
    {"1", nullptr, "frmQuery4_2_1"}, {"2", "CEM II/A-D", "frmQuery4_2_2"}, {"3", nullptr, "frmQuery4_2_3"},
    {"4", nullptr, "frmQuery4_2_4"}, {"5", nullptr, "frmQuery4_2_5"},      {"6", nullptr, "frmQuery4_2_6"},
    {"7", nullptr, "frmQuery4_2_7"},
};
constexpr Ramo loppa[] = {{"1", "CEM II/A-S", "frmQuery4_2_1_1"}, {"2", "CEM II/B-S", "frmQuery4_2_1_2"}};
constexpr Ramo pozzolana[] = {
    {"1", "CEM II/A-P", "frmQuery4_2_3_1"},
    {"2", "CEM II/B-P", "frmQuery4_2_3_2"},
    {"3", "CEM II/A-Q", "frmQuery4_2_3_3"},
    {"4", "CEM II/B-Q", "frmQuery4_2_3_4"},
};
constexpr Ramo cenere[] = {
    {"1", "CEM II/A-V", "frmQuery4_2_4_1"},
    {"2", "CEM II/B-V", "frmQuery4_2_4_2"},
    {"3", "CEM II/A-W", "frmQuery4_2_4_3"},
    {"4", "CEM II/B-W", "frmQuery4_2_4_4"},
};
constexpr Ramo scisto[] = {{"1", "CEM II/A-T", "frmQuery4_2_5_1"}, {"2", "CEM II/B-T", "frmQuery4_2_5_2"}};
constexpr Ramo calcare[] = {{"1", "CEM II/A-L", "frmQuery4_2_6_1"}, {"2", "CEM II/B-L", "frmQuery4_2_6_2"}};
constexpr Ramo composito[] = {{"1", "CEM II/A-M", "frmQuery4_2_7_1"}, {"2", "CEM II/B-M", "frmQuery4_2_7_2"}};
constexpr Ramo altoforno[] = {
    {"1", "CEM III/A", "frmQuery4_3_1"},
    {"2", "CEM III/B", "frmQuery4_3_2"},
    {"3", "CEM III/C", "frmQuery4_3_3"},
};
constexpr Ramo pozzolanico[] = {{"1", "CEM IV/A", "frmQuery4_4_1"}, {"2", "CEM IV/B", "frmQuery4_4_2"}};
constexpr Ramo compositoV[] = {{"1", "CEM V/A", "frmQuery4_5_1"}, {"2", "CEM V/B", "frmQuery4_5_2"}};

// A strength class and its code in the steam table; the 32.5 classes have
// none and leave the code as it was.
struct Classe {
    const char* risposta;
    const char* codice;
    basic::Integer conversione;  // 0: unchanged
};

// For example, answer "4" records "42.5 R" and convCemento 425, while answer "1" records "32.5 N"
// and leaves convCemento as an earlier choice left it.
constexpr Classe classi[] = {
    {"1", "32.5 N", 0},   {"2", "32.5 R", 0},   {"3", "42.5 N", 425},
    {"4", "42.5 R", 425}, {"5", "52.5 N", 525}, {"6", "52.5 R", 525},
};

constexpr const char* domandaProvini = "frmQuery5";

}  // namespace

void risposta4() { scegli(tipi); }
void risposta4_2() { scegli(aggiunte); }
void risposta4_2_1() { scegli(loppa); }
void risposta4_2_3() { scegli(pozzolana); }
void risposta4_2_4() { scegli(cenere); }
void risposta4_2_5() { scegli(scisto); }
void risposta4_2_6() { scegli(calcare); }
void risposta4_2_7() { scegli(composito); }
void risposta4_3() { scegli(altoforno); }
void risposta4_4() { scegli(pozzolanico); }
void risposta4_5() { scegli(compositoV); }

void rispostaClasseCemento() {
    auto& s = designState();
    for (const Classe& c : classi) {
        // The loop breaks after the first match; an unmatched answer records nothing but still
        // reaches the specimen window below.
        if (s.FormResponse != c.risposta) continue;
        s.codCemento = c.codice;
        if (c.conversione != 0) s.convCemento = c.conversione;
        panel::getCodCemento(s.codCemento);
        break;
    }
    // The specimen question comes with the strength questions; until it is
    // there the road stops at the recorded cement.
    if (forms::app().isRegistered(domandaProvini)) forms::form(domandaProvini).show();
}

}  // namespace questions
