// The earlier edition's strength-class and standard-deviation windows.

#include <optional>
#include <string>

#include "edition2014/mix/strength_classes.h"
#include "edition2014/questions/current_rows.h"
#include "edition2014/questions/strength/strength_2014.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/strength/strength_rows.h"
#include "questions/strength/strength_windows.h"
#include "rules/acceptance_control.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using session::designState;
using wizard::QuestionRow;
using wizard::Via;

// ---- frmQuery11 -----------------------------------------------------------

const char* classiMostrate() {
    const session::DesignState& s = designState();
    if (session::provini(s) != session::Provini::cubi)
        return s.Armatura ? " 16 20 25 28 30 32 35 40 50 55 60 70 80 85 " : "    28 30 32 35 40 50 55 60 70 80 85 ";
    if (s.Armatura)
        return s.TipoNorma == 1 ? " 20 25 30 35 37 40 45 50 55 60 65 70 75 80 85 90 95 100 105 110 115"
                                : " 20 25 30 37 45 50 55 60 67 75 85 95 105 115";
    return s.TipoNorma == 1 ? "    35 40 45 50 55 60 65 70 75 80 85 90 95 100 105 110 115"
                            : "    37 45 50 55 60 67 75 85 95 105 115";
}

// A typed text as the platform converts it to a number: the decimal
// separator of the user's locale.
std::optional<double> numeroLocale(const std::string& testo) {
    return basic::wholeNumber(testo, {.point = basic::DecimalPoint::locale});
}

// The answer as a 16-bit whole number, as the window converts it.
std::optional<basic::Integer> interoDigitato(const std::string& testo) {
    const std::optional<double> numero = numeroLocale(testo);
    if (!numero) return std::nullopt;
    const double intero = basic::roundHalfEven(*numero);
    if (intero < -32768 || intero > 32767) return std::nullopt;
    return basic::toInteger(intero);
}

// A cube strength that the cement reaches only without entrained air:
// the user confirms it or types another. The strength reached with air is
// the share this edition's loss leaves; the message gives it cut to whole.
bool confermaSenzaAria(basic::Integer v) {
    constexpr session::Provini cubi = session::Provini::cubi;
    if (session::provini(designState()) != cubi) return true;
    const basic::Integer rckMax = designState().rckMax;
    const double conAria = rckMax * kQuotaAerante2014;
    if (v <= rules::resistenzaRichiestaMassima(conAria, cubi) || v > rules::resistenzaRichiestaMassima(rckMax, cubi))
        return true;
    const std::string limite =
        std::to_string(static_cast<long long>(rules::resistenzaRichiestaMassima(basic::intFloor(conAria), cubi)));
    return forms::msgBox("Il valore di resistenza selezionato per questo cemento non potrà essere utilizzato con una "
                         "classe di esposizione che preveda l'aria inglobata.\rCon aria inglobata selezionare una "
                         "resistenza inferiore a " +
                             limite +
                             " in caso non si preveda aria inglobata proseguire selezionando 'SI'.\rSi vuole "
                             "continuare con la resistenza selezionata ? ",
                         forms::MsgButtons::YesNo, forms::MsgIcon::None, "Attenzione") == forms::MsgResult::Yes;
}

QuestionRow classeResistenza() {
    QuestionRow r = rigaCorrente(questions::finestreResistenza(), "frmQuery11");
    for (wizard::Etichetta& e : r.etichette) {
        if (e.nome != "lblDesc") continue;
        e.posto = {120, 1440, 14655, 495};
        e.carattere = forms::Font{.name = "Arial", .size = 21.75};
    }
    r.verificaPropria = [corrente = r.verificaPropria](const std::string& testo, Via via, double minimo,
                                                       double massimo) -> std::optional<std::string> {
        if (const auto v = interoDigitato(testo); v && !confermaSenzaAria(*v)) return std::nullopt;
        return corrente(testo, via, minimo, massimo);
    };
    r.caricamento = [corrente = r.caricamento] {
        corrente();
        forms::Window& w = forms::form("frmQuery11");
        w.control("lblDesc").caption = classiMostrate();
        for (const char* nome : {"lblTitle", "lblTesto1", "lblTestoCilindri1"})
            w.control(nome).foreColor = forms::bianco;
    };
    return r;
}

// ---- frmQuery12_B ---------------------------------------------------------

// A number by the locale, checked against the cement unrounded, handed
// over as the whole number of its leading figures (Val reads "." only).
std::optional<std::string> scartoIntero(const std::string& testo, Via, double, double) {
    const std::optional<double> numero = numeroLocale(testo);
    if (!numero) return std::nullopt;
    const double n = basic::roundHalfEven(basic::valOrInfinity(testo));
    const bool raggiungibile = questions::controllaDatiScarto(*numero);
    if (!raggiungibile || n < 2 || n > 10) return std::nullopt;
    return std::to_string(static_cast<int>(n));
}

QuestionRow scarto() {
    QuestionRow r = rigaCorrente(questions::finestreResistenza(), "frmQuery12_B");
    r.verificaPropria = scartoIntero;
    return r;
}

}  // namespace

std::vector<QuestionRow> finestreResistenza2014() { return {classeResistenza(), scarto()}; }

}  // namespace edition2014
