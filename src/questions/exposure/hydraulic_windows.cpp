// Hydraulic, sanitary and industrial works, and the agents of aggressive
// water.

#include <array>

#include "platform/forms/application.h"
#include "questions/exposure/exposure_rows.h"

namespace questions::esposizione {

using wizard::Etichetta;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

namespace {

// This width is shared by the note, the red hint and options 2 to 4 of 1_6. Option 1 is cut to
// 8520 so that the red "*" at x 9120 stands beside it.
constexpr int larghezzaOpera = 14052;

// The agents' boxes: three columns, the first box reaching into the middle.
struct Casella {
    // The text of the checkbox.
    const char* caption;
    // The top-left corner of the box; opzioniAgenti supplies the width and height.
    int left, top;
};

// The array order is the checkbox index: opzioniAgenti builds the options in this order, and
// caricaAgenti addresses ckbScelta by the same index. The columns start at x 480, 5160 and 9120.
// The middle column starts at top 960 because the first box, at 480 and 7935 wide, ends at 8415,
// past 5160.
constexpr std::array<Casella, 17> caselle{{
    {"Acqua normale (priva degli agenti sotto indicati)", 480, 600},
    {"Solfati: 200- 600 mg/l", 480, 960},
    {"Solfati: 601- 3000 mg/l", 480, 1320},
    {"Solfati: > 3000 mg/l", 480, 1680},
    {"pH: 6.5 - 5.5", 480, 2040},
    {"pH: 5.5 - 4.5", 480, 2400},
    {"pH:4.5 - 4.0", 5160, 960},
    {"pH: < 4.0", 5160, 1320},
    {"C02 aggressiva :15 - 40 mg/l", 5160, 1680},
    {"C02 aggressiva :41 - 100mg/l", 5160, 2040},
    {"C02 aggressiva : > 100 mr/l", 5160, 2400},
    {"Ammonio: 15 -  30 mg/l", 9120, 600},
    {"Ammonio: 31 - 60 mg/l", 9120, 960},
    {"Ammonio: 61 - 100 mg/l", 9120, 1320},
    {"Magnesio: 300 - 1000 mg/l", 9120, 1680},
    {"Magnesio: 1001- 3000 mg/l", 9120, 2040},
    {"Magnesio: > 3000 mg/l", 9120, 2400},
}};

std::vector<Opzione> opzioniAgenti() {
    std::vector<Opzione> opzioni;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        const Casella& c = caselle[i];
        // Only box 0 gets the large 7935 by 405 size. For example, box 3 ("Solfati: > 3000 mg/l")
        // becomes Posto{480, 1680, 3900, 285}.
        const Posto posto = i == 0 ? Posto{c.left, c.top, 7935, 405} : Posto{c.left, c.top, 3900, 285};
        opzioni.emplace_back(c.caption, "", posto);
    }
    return opzioni;
}

// The boxes' captions are smaller than the template's, and the list of the
// ticked boxes needs a wider answer box.
void caricaAgenti() {
    // The class line is cleared first, as in the Loads of the other windows.
    svuotaRigaClasse();
    // This name is the one nomeDomanda gives code 1_6_4, so it finds the window of the 1_6_4 row,
    // whose Load this is.
    forms::Window& w = forms::form("frmQuery1_6_4");  // the window now loading
    forms::Font arial;
    arial.name = "Arial";
    arial.size = 12;
    arial.bold = true;
    // The loop runs over caselle.size(), so the font change covers exactly the 17 indexed
    // checkboxes the options created.
    for (std::size_t i = 0; i < caselle.size(); ++i) w.control("ckbScelta", static_cast<int>(i)).font = arial;
    w.control("txtResponse").width = 2775;
}

}  // namespace

// Builds four rows. 1_6 is the type question. 1_6_13 asks about freeze-thaw and loads with air
// entrainment switched off. 1_6_4 is the checklist of agents, answered as a list of ticked boxes.
// 1_6_4_x asks about freeze-thaw after the agents. opzioniAgenti runs each time this function
// runs, and finestreEsposizione calls this function only once.
std::vector<QuestionRow> finestreIdrauliche() {
    return {
        QuestionRow{
            .codice = "1_6",
            .caption = "Domanda 4",
            .titolo = "Immissione dati durabilità strutture idrauliche/sanitarie/industriali",
            .nota = "Nota : digitare il numero relativo al tipo di struttura idraulica",
            .postoNota = Posto{480, 2760, larghezzaOpera, 375},
            .opzioni =
                {
                    Opzione{"1)  Opere idrauliche per acqua normale (dighe, serbatoio,ecc.)", "",
                            Posto{480, 720, 8520, 375}},
                    Opzione{"2)  Opere fognarie", "", Posto{480, 1080, larghezzaOpera, 375}},
                    Opzione{"3)  Piscine natatorie (sottoposte a clorazione)", "",
                            Posto{480, 1440, larghezzaOpera, 375}},
                    Opzione{"4)  Depuratori, vasche, canali per acque industriali e/o aggressive", "",
                            Posto{480, 1800, larghezzaOpera, 375}},
                },
            .etichette =
                {
                    // The "*" after option 1 refers to the second hint; both in red.
                    Etichetta{"Label1", "*", Posto{9120, 600, 135, 375}, -1, forms::rosso},
                    Etichetta{"lblNote2",
                              "* Per tubazioni interrate (acquedotti) selezionare la tipologia strutturale  4) "
                              "strutture interrate",
                              Posto{480, 2280, larghezzaOpera, 375}, -1, forms::rosso},
                },
            .caricamento = svuotaRigaClasse,
        },
        domandaSiNo("1_6_13", "Immissione dati clima strutture idrauliche ",
                    "L'opera è esposta a cicli di gelo-disgelo? (S/N)", "Note: Digitare S o N",
                    svuotaRigaClasseSenzaAria),
        QuestionRow{
            .codice = "1_6_4",
            .caption = "Domanda 4",
            .titolo = "Immissione dati acqua depuratori/vasche/canali per acque industriali/aggressive",
            .nota = "Note : Selezionare gli agenti aggressivi  presenti nell'acqua.",
            .opzioni = opzioniAgenti(),
            .verifica = wizard::Verifica::ListaCaselle,
            .caricamento = caricaAgenti,
        },
        domandaSiNo("1_6_4_x", "Immissione dati clima depuratori/vasche/canali per acque aggressive",
                    "L'opera è esposta a cicli di gelo-disgelo? (S/N)", "Nota: Digitare S o N"),
    };
}

}  // namespace questions::esposizione
