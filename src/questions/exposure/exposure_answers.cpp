#include "questions/exposure/exposure_answers.h"

#include <span>
#include <string>

#include "panel/panel_steps.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "questions/openers.h"
#include "rules/exposure_limits.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;

void mostra(const char* finestra) { forms::form(finestra).show(); }

bool risposta(const char* attesa) { return designState().FormResponse == attesa; }

void fissa(const std::string& classe, double valore) {
    session::DesignState& s = designState();
    s.classeEsposizione = classe;
    s.valClasseEsposizione = valore;
}

// The end of the exposure questions. On the guided road exactly the classes
// with a freeze-thaw part entrain air, so air and its strength reduction
// follow the class settled: neither outlives an answer that Indietro took
// back.
void fineClasse(const EdizioneEsposizione& edizione) {
    session::DesignState& s = designState();
    s.additivoAerante = s.classeEsposizione.find("XF") != std::string::npos;
    s.valRiduzioneAerante = s.additivoAerante ? edizione.riduzioneAerante : 0;
    aperturaFinestra13oLumo3();
    panel::mostraRequisitiClasse(calcolaDatiClasseEsp(edizione));
}

// One answer of a window: a class settled, or the next window shown.
struct Esito {
    const char* risposta;
    const char* classe;  // nullptr: the answer only opens `finestra`
    double valore;
    const char* finestra;
};

// True when the answer settled a class, which the caller then ends.
bool scegli(std::span<const Esito> esiti) {
    for (const Esito& e : esiti) {
        if (!risposta(e.risposta)) continue;
        if (e.classe) {
            fissa(e.classe, e.valore);
            return true;
        }
        mostra(e.finestra);
        return false;
    }
    return false;
}

constexpr double nessunLimite = 2;

// ---- Soil ---------------------------------------------------------------

// The classes that the part above ground can reach, with their limits.
struct ClasseFuoriTerra {
    const char* classe;
    double valore;
};
constexpr ClasseFuoriTerra partiFuoriTerra[] = {{"XC4+XF4", 0.45}, {"XC4+XF3", 0.5}, {"XC1", 0.6}, {"XC4", 0.5}};

// The soil class joined before the part above ground, the lesser limit.
// The soil class is one code: a class joined on a pass that Indietro took
// back keeps only its soil code, so the part is never joined twice.
void fineTerreno(const EdizioneEsposizione& edizione) {
    session::DesignState& s = designState();
    if (!s.classeFuoriTerra.empty()) {
        s.classeEsposizione = basic::parteSinistra(s.classeEsposizione, "+") + "+" + s.classeFuoriTerra;
        s.valClasseEsposizione = basic::valoreMinore(s.valClasseEsposizione, s.valClasseFuoriTerra);
    }
    fineClasse(edizione);
}

// ---- Hydraulic works ----------------------------------------------------

struct ClasseIdraulica {
    const char* classe;
    double valore;
};
constexpr const char* protezioneAntiacidi = "XA3 + protezione antiacidi";
constexpr ClasseIdraulica classiIdrauliche[] = {{"XC2", 0.6},  {"XA1", 0.55}, {"XA2", 0.5},
                                                {"XA3", 0.45}, {"XD2", 0.5},  {protezioneAntiacidi, 0.45}};

const ClasseIdraulica* classeIdraulica(const std::string& classe) {
    for (const ClasseIdraulica& c : classiIdrauliche)
        if (classe == c.classe) return &c;
    return nullptr;
}

constexpr const char* prefissoGelo = "XF3+";

}  // namespace

// ---- Structure and interiors --------------------------------------------

void risposta1() {
    static constexpr Esito esiti[] = {
        {"1", nullptr, 0, "frmQuery1_1"}, {"2", nullptr, 0, "frmQuery1_2"}, {"3", nullptr, 0, "frmQuery1_3"},
        {"4", nullptr, 0, "frmQuery1_4"}, {"5", nullptr, 0, "frmQuery1_5"}, {"6", nullptr, 0, "frmQuery1_6"},
    };
    scegli(esiti);
}

void risposta1_1(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {
        {"1", "X0", nessunLimite, nullptr},
        {"2", "XC3", 0.55, nullptr},
        {"3", "XC1", 0.6, nullptr},
        {"4", nullptr, 0, "frmQuery1_1_4"},
    };
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_1_4(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"1", "XC3", 0.55, nullptr}, {"2", "XD3", 0.45, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_2(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {
        {"1", "X0", nessunLimite, nullptr}, {"2", "XC1", 0.6, nullptr}, {"3", "XD1", 0.55, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

// ---- External and marine structures -------------------------------------

void risposta1_3(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"S", "XC1", 0.6, nullptr}, {"N", nullptr, 0, "frmQuery1_3_n"}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_3_n(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"S", nullptr, 0, "frmQuery1_3_n_s"}, {"N", "XC4", 0.5, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_3_n_s(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"S", "XC4+XF4", 0.45, nullptr}, {"N", "XC4+XF3", 0.5, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_5(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {
        {"1", nullptr, 0, "frmQuery1_5_1"}, {"2", "XS2", 0.45, nullptr}, {"3", nullptr, 0, "frmQuery1_5_3"}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_5_1(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"S", "XS1+XF3", 0.5, nullptr}, {"N", "XC4+XS1", 0.5, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

void risposta1_5_3(const EdizioneEsposizione& edizione) {
    static constexpr Esito esiti[] = {{"S", "XF3+XS3", 0.45, nullptr}, {"N", "XC4+XS3", 0.45, nullptr}};
    if (scegli(esiti)) fineClasse(edizione);
}

// ---- Soil ---------------------------------------------------------------

void risposta1_4() {
    // A branch started afresh keeps no part above ground from a former pass.
    fissa("", 1.0);
    if (risposta("1")) mostra("frmQuery1_4_1");
    else if (risposta("2")) mostra("frmQuery1_4_2");
}

void risposta1_4_2() {
    if (risposta("S")) {
        mostra("frmQuery1_4_1");
        fissa("XC1", 0.6);
    } else {
        mostra("frmQuery1_4_2_n");
        fissa("XC4", 0.5);
    }
}

void risposta1_4_2_n(const EdizioneEsposizione& edizione) {
    session::DesignState& s = designState();
    if (risposta("N")) {
        mostra("frmQuery1_4_1");
        s.valRiduzioneAerante = 0;
    } else {
        mostra("frmQuery1_4_2_n_s");
        s.additivoAerante = true;
        s.valRiduzioneAerante = edizione.riduzioneAerante;
    }
}

void risposta1_4_2_n_s() {
    session::DesignState& s = designState();
    if (risposta("S")) fissa("XC4+XF4", 0.45);
    else fissa("XC4+XF3", basic::valoreMinore(0.5, s.valClasseEsposizione));
    mostra("frmQuery1_4_1");
}

void risposta1_4_1() {
    // The part above ground is the class that the questions before left. A
    // soil class held here comes from an answer of this branch that
    // Indietro took back: the part recorded then still stands.
    session::DesignState& s = designState();
    if (s.classeEsposizione.empty()) {
        s.classeFuoriTerra.clear();
        s.valClasseFuoriTerra = nessunLimite;
    } else {
        for (const ClasseFuoriTerra& p : partiFuoriTerra) {
            if (s.classeEsposizione != p.classe) continue;
            s.classeFuoriTerra = p.classe;
            s.valClasseFuoriTerra = p.valore;
        }
    }
    if (risposta("S")) mostra("frmQuery1_4_1_s");
    else if (risposta("N")) mostra("frmQuery1_4_1_n");
}

void risposta1_4_1_s() {
    session::DesignState& s = designState();
    if (risposta("1")) {
        fissa("XA1", 0.55);
        mostra("frmQuery1_4_1_s_1");
    } else if (risposta("2") || risposta("3")) {
        // The ratio stands for the sulphate; the permeability question turns
        // it into the class.
        s.valClasseEsposizione = risposta("2") ? 0.5 : 0.45;
        mostra("frmQuery1_4_1_s_x");
    }
}

void risposta1_4_1_s_1() {
    if (risposta("S")) designState().valClasseEsposizione = 0.5;
    mostra("frmQuery1_4_1_s_x");
}

void risposta1_4_1_s_x(const EdizioneEsposizione& edizione) {
    // Impermeable soil makes the attack one class milder.
    const double v = designState().valClasseEsposizione;
    if (risposta("S")) {
        if (v == 0.45) fissa("XA2", 0.5);
        else if (v == 0.5) fissa("XA1", 0.55);
    } else if (risposta("N")) {
        if (v == 0.45) fissa("XA3", 0.45);
        else if (v == 0.5) fissa("XA2", 0.5);
    }
    fineTerreno(edizione);
}

void risposta1_4_1_n(const EdizioneEsposizione& edizione) {
    if (risposta("S")) fissa("XA1", 0.55);
    else if (risposta("N")) fissa("XC2", 0.6);
    fineTerreno(edizione);
}

// ---- Hydraulic works ----------------------------------------------------

void risposta1_6() {
    static constexpr Esito opere[] = {
        {"1", "XC2", 0.6, "frmQuery1_6_13"},
        {"2", "XA3", 0.45, "frmQuery1_6_13"},
        {"3", "XD2", 0.5, "frmQuery1_6_13"},
        {"4", "XC2", 0.6, "frmQuery1_6_4"},
    };
    for (const Esito& e : opere) {
        if (!risposta(e.risposta)) continue;
        fissa(e.classe, e.valore);
        mostra(e.finestra);
    }
}

void risposta1_6_4() {
    session::DesignState& s = designState();
    s.CodCompAgg = s.FormResponse;
    const std::string classe = rules::classeDaAgenti(s.FormResponse);
    s.classeEsposizione = classe == "XA3+" ? protezioneAntiacidi : classe;
    if (const ClasseIdraulica* c = classeIdraulica(s.classeEsposizione)) s.valClasseEsposizione = c->valore;
    mostra("frmQuery1_6_4_x");
}

void rispostaGeloIdraulico(const EdizioneEsposizione& edizione) {
    session::DesignState& s = designState();
    // The work's own class, also when an earlier "S" taken back with
    // Indietro put XF3 in front of it and the class requirements lowered
    // its limit.
    std::string& classe = s.classeEsposizione;
    if (classe.starts_with(prefissoGelo)) classe.erase(0, std::char_traits<char>::length(prefissoGelo));
    if (const ClasseIdraulica* c = classeIdraulica(classe)) s.valClasseEsposizione = c->valore;
    if (risposta("S")) {
        classe = prefissoGelo + classe;
        if (s.valClasseEsposizione != 0.45) s.valClasseEsposizione = 0.5;
    }
    fineClasse(edizione);
}

}  // namespace questions
