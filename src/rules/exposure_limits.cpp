/*
 * Answers exposure-class questions from three fixed tables: each class's minimum cube strength and
 * maximum water/cement ratio under the two standards, the eight freeze-thaw pairs, and the
 * seventeen aggressive-agent texts. A combined class "A+B" is split at its first "+" and each side
 * is resolved by recursion, always with the UNI 11104 columns. Agent lists are strings of 1-based
 * numbers, each closed by ";". They are turned into joined texts or into one resulting class, and
 * agentiDaTesti builds them back from texts.
 */
#include "rules/exposure_limits.h"

#include <algorithm>
#include <array>

#include "platform/basic/text.h"

namespace rules {

namespace {

struct LimitiClasse {
    std::string_view classe;
    basic::Integer rck11104;
    basic::Integer rck206;
    double ac11104;
    double ac206;
};

// Rows are found by exact, case-sensitive text, so " XC1" or "xc1" finds no row and gets 0.
constexpr std::array<LimitiClasse, 17> kLimiti{{
    {"XC1", 30, 25, 0.60, 0.65},
    {"XC2", 30, 30, 0.60, 0.60},
    {"XC3", 35, 37, 0.55, 0.55},
    {"XC4", 40, 37, 0.50, 0.50},
    {"XD1", 35, 37, 0.55, 0.55},
    {"XD2", 40, 37, 0.50, 0.55},
    {"XD3", 45, 45, 0.45, 0.45},
    {"XS1", 40, 37, 0.50, 0.50},
    {"XS2", 45, 45, 0.45, 0.45},
    {"XS3", 45, 45, 0.45, 0.45},
    {"XF1", 40, 37, 0.50, 0.55},
    {"XF2", 30, 30, 0.50, 0.55},
    {"XF3", 30, 37, 0.50, 0.50},
    {"XF4", 35, 37, 0.45, 0.45},
    {"XA1", 35, 37, 0.55, 0.55},
    {"XA2", 40, 37, 0.50, 0.50},
    {"XA3", 45, 45, 0.45, 0.45},
}};

// Pairs are matched as whole texts without spaces: "XC2+XF3" is a pair, "XC2 + XF3" is not.
constexpr std::array<std::string_view, 8> kCoppieGelo{
    "XC2+XF3", "XC4+XF3", "XS1+XF3", "XF3+XS1", "XC2+XF4", "XC4+XF4", "XS1+XF4", "XF4+XS1",
};

// An agent's number is its position plus one, so reordering this table changes which text every
// stored number names.
constexpr std::array<std::string_view, 17> kAgenti{
    "Acqua normale",
    "Solfati: 200- 600 mg/l",
    "Solfati: 601- 3000 mg/l",
    "Solfati: > 3000 mg/l",
    "pH: 6.5 - 5.5",
    "pH: 5.5 - 4.5",
    "pH:4.5 - 4.0",
    "pH: < 4.0",
    "C02 aggressiva :15 - 40 mg/l",
    "C02 aggressiva :41 - 100mg/l",
    "C02 aggressiva : > 100 mr/l",
    "Ammonio: 15 -  30 mg/l",
    "Ammonio: 31 - 60 mg/l",
    "Ammonio: 61 - 100 mg/l",
    "Magnesio: 300 - 1000 mg/l",
    "Magnesio: 1001- 3000 mg/l",
    "Magnesio: > 3000 mg/l",
};

const LimitiClasse* rigaClasse(std::string_view classe) {
    const auto* it =
        std::find_if(kLimiti.begin(), kLimiti.end(), [&](const LimitiClasse& r) { return r.classe == classe; });
    return it == kLimiti.end() ? nullptr : &*it;
}

// A combined class split at its first "+"; the left part may be empty
// (a text starting with "+"), which is simply no class.
struct Parti {
    std::string_view sinistra;
    std::string_view destra;
};

Parti dividi(std::string_view classe) {
    auto piu = classe.find('+');
    // Called only when a "+" is present: "XC4+XF1" gives "XC4" and "XF1", and "XA3+" gives "XA3"
    // and "".
    return {classe.substr(0, piu), classe.substr(piu + 1)};
}

// The test is on upper case: " protezione antiacidi" becomes " PROTEZIONE ANTIACIDI", which
// contains " ANTI".
bool protettaAntiacidi(std::string_view destra) { return basic::upper(destra).find(" ANTI") != std::string::npos; }

// The agent of a whole number, 0 when it names none.
int agente(double numero) {
    // Numbers outside 1 to 17 give 0; the cast then drops any fraction, so 3.0 gives 3.
    if (numero < 1 || numero > static_cast<double>(kAgenti.size())) return 0;
    return static_cast<int>(numero);
}

}  // namespace

basic::Integer rckDaClasse(std::string_view classe, basic::Integer norma) {
    if (classe.find('+') != std::string_view::npos) {
        auto [sinistra, destra] = dividi(classe);
        // A coated right side fixes 45 before any table look-up.
        if (protettaAntiacidi(destra)) return 45;
        if (controllaClasseGelo(classe)) return rckDaClasse(destra, kUni11104);
        // "XC4+XF1" is not a pair, so it takes the larger of 40 and 40. The sides are read under
        // UNI 11104 whatever norma says, and an unknown side counts as 0.
        return std::max(rckDaClasse(sinistra, kUni11104), rckDaClasse(destra, kUni11104));
    }
    const LimitiClasse* riga = rigaClasse(classe);
    if (!riga) return 0;
    if (norma == kUni11104) return riga->rck11104;
    if (norma == kUniEn206) return riga->rck206;
    return 0;
}

double acDaClasse(std::string_view classe, basic::Integer norma) {
    if (classe.find('+') != std::string_view::npos) {
        auto [sinistra, destra] = dividi(classe);
        if (protettaAntiacidi(destra)) return 0.45;
        if (controllaClasseGelo(classe)) return acDaClasse(destra, kUni11104);
        // The stricter ratio is the lower one, so min is taken; an unknown side gives 0, which
        // then wins, as in "XC4+XZ" giving 0.
        return std::min(acDaClasse(sinistra, kUni11104), acDaClasse(destra, kUni11104));
    }
    const LimitiClasse* riga = rigaClasse(classe);
    if (!riga) return 0;
    if (norma == kUni11104) return riga->ac11104;
    if (norma == kUniEn206) return riga->ac206;
    return 0;
}

bool controllaClasseGelo(std::string_view classe) {
    return std::find(kCoppieGelo.begin(), kCoppieGelo.end(), classe) != kCoppieGelo.end();
}

std::string descriviAgentiAggressivi(std::string_view lista, std::string_view separatore) {
    std::string resto(lista);
    std::string testo;
    bool primo = true;
    // Only items closed by ";" count, as the list is written.
    while (resto.find(';') != std::string::npos) {
        // Each item's number is rounded and checked against 1 to 17; "3;12;" gives the texts of
        // agents 3 and 12.
        int numero = agente(basic::roundHalfEven(basic::val(basic::estraiElemento(resto, ";")) - 1) + 1);
        // A skipped number adds no separator, so "99;3;" gives only the text of agent 3.
        if (numero == 0) continue;
        if (!primo) testo += separatore;
        testo += kAgenti[static_cast<std::size_t>(numero - 1)];
        primo = false;
    }
    return testo;
}

std::optional<std::string> agentiDaTesti(std::string_view testi) {
    std::string lista;
    std::string_view resto = testi;
    while (!resto.empty()) {
        // Lines are split at '\r' only, so a "\r\n" join leaves "\n" at the start of the next line
        // and that line matches no text. A final '\r' ends the loop, and an empty input gives the
        // empty list.
        const std::size_t fine = resto.find('\r');
        const std::string_view riga = resto.substr(0, fine);
        resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
        const auto* trovato = std::find(kAgenti.begin(), kAgenti.end(), riga);
        // A single unknown line throws away the whole list.
        if (trovato == kAgenti.end()) return std::nullopt;
        // "Acqua normale\rpH: < 4.0" gives "1;8;".
        lista += std::to_string(trovato - kAgenti.begin() + 1) + ";";
    }
    return lista;
}

std::string classeDaAgente(basic::Integer numero) {
    switch (numero) {
    case 1: return "XC2";
    case 2:
    case 5:
    case 9:
    case 12:
    // The lowest band of sulphates, pH, CO2, ammonium and magnesium maps to XA1, the next band to
    // XA2 and the highest to XA3; pH below 4.0 alone gives "XA3+".
    case 15: return "XA1";
    case 3:
    case 6:
    case 10:
    case 13:
    case 16: return "XA2";
    case 4:
    case 7:
    case 11:
    case 14:
    case 17: return "XA3";
    case 8: return "XA3+";
    default: return "";
    }
}

std::string classeDaAgenti(std::string_view lista) {
    std::string resto(lista);
    std::string classe;
    std::string classeAgente;
    // An item without its ";" is never taken off the list: the scan ends
    // there instead of reading it forever.
    while (!resto.empty() && classeAgente != "XA3+" && resto.find(';') != std::string::npos) {
        int numero = agente(basic::roundHalfEven(basic::val(basic::estraiElemento(resto, ";"))));
        classeAgente = classeDaAgente(static_cast<basic::Integer>(numero));
        if (classeAgente == "XC2") {
            // Water only ever sets XC2 when no class has been set yet.
            if (classe.empty()) classe = "XC2";
        } else if (classeAgente == "XA1") {
            // A second XA1 agent raises the class one step, so "2;9;" gives "XA2".
            if (classe.empty() || classe == "XC2") classe = "XA1";
            else if (classe == "XA1") classe = "XA2";
        } else if (classeAgente == "XA2") {
            // A second XA2 raises to XA3; an XA1 or XA2 arriving after a higher class leaves it
            // unchanged.
            if (classe.empty() || classe == "XC2" || classe == "XA1") classe = "XA2";
            else if (classe == "XA2") classe = "XA3";
        } else if (classeAgente == "XA3" || classeAgente == "XA3+") {
            classe = classeAgente;
        }
    }
    return classe;
}

}  // namespace rules
