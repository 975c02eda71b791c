// The direct choice of a known exposure class: whether it is known, its
// family, the class and the freeze-thaw class.

#include "platform/forms/application.h"
#include "questions/exposure/exposure_rows.h"
#include "session/design_state.h"

namespace questions::esposizione {

using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

namespace {

constexpr const char* titoloClasse = "Selezionare la Classe di esposizione";
constexpr int larghezzaScelta = 6132, altezzaScelta = 492;

Posto posto(int left, int top) { return {left, top, larghezzaScelta, altezzaScelta}; }

// A class window: the codes one under the other in the first column.
QuestionRow classi(std::string nome, std::string caption, std::vector<std::string> codici) {
    std::vector<Opzione> opzioni;
    int top = 840;
    for (const std::string& codice : codici) {
        opzioni.emplace_back("  " + codice, codice, posto(480, top));
        top += 600;
    }
    return QuestionRow{
        .codice = "1B_X",
        .nome = std::move(nome),
        .caption = std::move(caption),
        .titolo = titoloClasse,
        .opzioni = std::move(opzioni),
        .verifica = wizard::Verifica::CodiceLettere,
        .codici = std::move(codici),
        .caricamento = svuotaRigaClasse,
    };
}

// The carbonation window has no fourth button: XC4 is the fifth, alone at
// the top of a second column. The fourth stands in hidden for the gap.
QuestionRow classiCarbonatazione() {
    QuestionRow r = classi("frmQuery1B_C", "Domanda 4", {"XC1", "XC2", "XC3"});
    r.opzioni.emplace_back("", "", posto(6720, 1440));
    r.opzioni.emplace_back("  XC4", "XC4", posto(6720, 840));
    r.codici.emplace_back("XC4");
    r.caricamento = [] {
        svuotaRigaClasse();
        forms::form("frmQuery1B_C").control("optScelta4").visible = false;
    };
    return r;
}

// Air entrainment is off until a freeze-thaw class is chosen.
void caricaGelo() {
    session::DesignState& s = session::designState();
    s.additivoAerante = false;
    s.valRiduzioneAerante = 0;
    svuotaRigaClasse();
}

// After the freeze-thaw family the option N is hidden and one of XF1..XF4
// must be chosen: "N" is then refused like any text not in the list.
bool nessunGeloEscluso(const std::string& risposta) {
    forms::Window* w = forms::app().loaded("frmQuery1B_X_F");
    return risposta == "N" && w && !w->control("optScelta1").visible;
}

}  // namespace

std::vector<QuestionRow> finestreSceltaDiretta() {
    QuestionRow gelo{
        .codice = "1B_X_F",
        .caption = "Domanda 4",
        .titolo = "Si richiede la resistenza ai cicli di gelo-disgelo ?",
        .opzioni =
            {
                Opzione{" N)  ( non richiesta)", "N", posto(480, 840)},
                Opzione{"  XF1", "XF1", posto(7440, 960)},
                Opzione{"  XF2", "XF2", posto(7440, 1560)},
                Opzione{"  XF3", "XF3", posto(480, 1440)},
                Opzione{"  XF4", "XF4", posto(480, 2040)},
            },
        .verifica = wizard::Verifica::CodiceLettere,
        .codici = {"N", "XF1", "XF2", "XF3", "XF4"},
        .esclusa = nessunGeloEscluso,
        .caricamento = caricaGelo,
    };
    return {
        QuestionRow{
            .codice = "0_5",
            .caption = "Domanda 4",
            .titolo = "Si conosce già la classe d'esposizione?",
            .opzioni =
                {
                    Opzione{"S)  SI", "S", Posto{480, 840, larghezzaScelta, 732}},
                    Opzione{"N)  NO", "N", Posto{480, 1560, larghezzaScelta, 732}},
                },
            .verifica = wizard::Verifica::SiNo,
            // The only window of the choice that leaves the class line alone.
        },
        QuestionRow{
            .codice = "1B",
            .caption = "Domanda 4",
            .titolo = titoloClasse,
            .opzioni =
                {
                    Opzione{"  X0", "X0", posto(480, 840)},
                    Opzione{"  XC", "XC", posto(480, 1440)},
                    Opzione{"  XS", "XS", posto(480, 2040)},
                    Opzione{"  XA", "XA", posto(6840, 840)},
                    Opzione{"  XD", "XD", posto(6840, 1440)},
                    Opzione{"  XF", "XF", posto(6840, 2040)},
                },
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"X0", "XC", "XS", "XA", "XD", "XF"},
            .caricamento = svuotaRigaClasse,
        },
        classi("frmQuery1B_A", "Domanda 4", {"XA1", "XA2", "XA3"}),
        classiCarbonatazione(),
        classi("frmQuery1B_D", "Domanda 4", {"XD1", "XD2", "XD3"}),
        classi("frmQuery1B_S", "", {"XS1", "XS2", "XS3"}),
        gelo,
    };
}

}  // namespace questions::esposizione
