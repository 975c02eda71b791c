/*
 * Answers the earlier edition's exposure questions by writing the class, its limit and the
 * entrained-air flag into the shared design state, then closing the class with this edition's
 * settling rules. The direct choice runs from metodo1b through the freeze-thaw question
 * (metodo1b_x_f) to the de-icing-salts question (metodo1b_x_f_x), which adds XF3 or XF4. Both
 * yes/no windows are built by siNoGelo and reset the air and any earlier XF3 or XF4 class when
 * they load, so going down the path again does not stack frost classes. finestreEsposizione2014
 * returns those two rows and a copy of the current frmQuery1_4, whose loader also calls getArm.
 */
#include "edition2014/questions/exposure/exposure_2014.h"

#include <string>

#include "edition2014/questions/current_rows.h"
#include "panel/panel_lines.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "questions/exposure/direct_choice_answers.h"
#include "questions/exposure/exposure_windows.h"
#include "session/design_state.h"
#include "wizard/dispatcher.h"

namespace edition2014 {

namespace {

using session::designState;

// Each frost class set here needs entrained air, and the loss it records is this edition's, not
// the current edition's.
void conAria() {
    session::DesignState& s = designState();
    s.additivoAerante = true;
    s.valRiduzioneAerante = kEsposizione2014.riduzioneAerante;
}

// The class table's limit, then the class closes.
void chiudiClasseDaTabella() {
    session::DesignState& s = designState();
    s.valClasseEsposizione = questions::limiteClasse(s);
    questions::chiudiClasse(kEsposizione2014);
}

// Both yes/no windows start without entrained air; a class that a former
// pass completed with XF3 or XF4 is dropped whole, so the next answer
// starts from an empty class.
void caricaSiNoGelo() {
    session::DesignState& s = designState();
    s.additivoAerante = false;
    s.valRiduzioneAerante = 0;
    // The panel's class line is emptied along with the state.
    panel::getClasseEsp("", 0);
    if (s.classeEsposizione.find("XF3") != std::string::npos || s.classeEsposizione.find("XF4") != std::string::npos)
        s.classeEsposizione.clear();
}

wizard::QuestionRow siNoGelo(std::string codice, std::string titolo) {
    return wizard::QuestionRow{
        .codice = std::move(codice),
        .caption = "Domanda 4",
        .titolo = std::move(titolo),
        .opzioni =
            {
                wizard::Opzione{" N)  No ( non richiesta)", "N", wizard::Posto{480, 840, 6132, 480}},
                wizard::Opzione{" S)   Si   (Richiesta)", "S", wizard::Posto{480, 1440, 6132, 480}, std::nullopt,
                                "optScelta4"},
            },
        .verifica = wizard::Verifica::SiNo,
        .caricamento = caricaSiNoGelo,
    };
}

}  // namespace

void risposta1_3_n_s() {
    session::DesignState& s = designState();
    // Any other response leaves the class as it stands, and it is still closed below.
    if (s.FormResponse == "S" || s.FormResponse == "N") {
        const bool sali = s.FormResponse == "S";
        s.classeEsposizione = sali ? "XF4" : "XF3";
        s.valClasseEsposizione = sali ? 0.45 : 0.5;
        conAria();
    }
    questions::chiudiClasse(kEsposizione2014);
}

void metodo1b() {
    wizard::prologo("frmQuery1B");
    session::DesignState& s = designState();
    const std::string risposta = s.FormResponse;
    const char lettera = questions::letteraFamiglia(risposta);
    // A '0' letter stores the response itself as the class and closes it. An F goes straight to
    // the de-icing-salts question and skips freeze-thaw. Any other letter opens its family window,
    // and a letter with no window opens nothing.
    if (lettera == '0') {
        s.classeEsposizione = risposta;
        questions::chiudiClasse(kEsposizione2014);
    } else if (lettera == 'F') {
        forms::form("frmQuery1B_X_F_X").show();
    } else if (const std::string finestra = questions::finestraFamiglia(lettera); !finestra.empty()) {
        forms::form(finestra).show();
    }
}

void metodo1b_x_f() {
    wizard::prologo("frmQuery1B_X_F");
    // N to freeze-thaw closes the class as it stands with the table's limit and no air; any other
    // answer goes on to the de-icing-salts question.
    if (designState().FormResponse == "N") chiudiClasseDaTabella();
    else forms::form("frmQuery1B_X_F_X").show();
}

void metodo1b_x_f_x() {
    wizard::prologo("frmQuery1B_X_F_X");
    session::DesignState& s = designState();
    const std::string gelo = s.FormResponse == "N" ? "XF3" : "XF4";
    // A blank class becomes the frost class alone; otherwise the frost class is joined with "+",
    // so "XC3" with salts becomes "XC3+XF4".
    s.classeEsposizione = basic::trim(s.classeEsposizione).empty() ? gelo : s.classeEsposizione + "+" + gelo;
    conAria();
    chiudiClasseDaTabella();
}

std::vector<wizard::QuestionRow> finestreEsposizione2014() {
    wizard::QuestionRow interrate = rigaCorrente(questions::finestreEsposizione(), "frmQuery1_4");
    // The current loader is kept and runs first if it is set, and the wrapper then also empties
    // the structure line.
    interrate.caricamento = [corrente = interrate.caricamento] {
        if (corrente) corrente();
        panel::getArm("");
    };
    return {
        siNoGelo("1B_X_F", "Si richiede la resistenza ai cicli di gelo-disgelo ?"),
        siNoGelo("1B_X_F_X", "le strutture sono esposte ai sali disgelanti nei periodi invernali?"),
        interrate,
    };
}

}  // namespace edition2014
