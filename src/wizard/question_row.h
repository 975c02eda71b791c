#pragma once
// A question window as data: what the template needs to lay it out, check
// its answer and hand it to the dispatcher. Each window of the wizard is one
// such row; a hook is set only where a window does more than the template.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/frame_size.h"

namespace wizard {

// How a window tests the text of its answer box.
enum class Verifica {
    NumeroOpzione,  // exactly one of "1".."N" (N = the options), no trimming
    SiNo,           // "S" or "N" in either case
    CodiceLettere,  // the box is upper-cased, then one of `codici`
    NumeroInRange,  // the number read from the text within `minimo`..`massimo`
    TestoLibero,    // anything, or (with `nonVuoto`) anything not blank
    ListaCaselle,   // check boxes build the answer; Conferma takes it when not empty
};

// What a valid answer hands over in FormResponse.
enum class Forma {
    DelTipo,          // the kind's own: the text, upper-cased for S/N and letter codes
    ComeDigitata,     // the text as typed
    Maiuscola,        // the text upper-cased
    NumeroRiscritto,  // the number read from the text, written back as text
};

struct Posto {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Opzione {
    Opzione(std::string caption_, std::string risposta_ = "", Posto posto_ = {},
            std::optional<forms::Color> colore_ = std::nullopt, std::string nome_ = "")
        : caption(std::move(caption_)), risposta(std::move(risposta_)), posto(posto_), colore(colore_),
          nome(std::move(nome_)) {}

    std::string caption;
    std::string risposta;                // written into the box by a click; "" = the option's number
    Posto posto;                         // width 0: laid out by the template
    std::optional<forms::Color> colore;  // caption colour, when not the template's
    std::string nome;                    // control name where the numbering skips ("optScelta5"); "" = optSceltaN
};

// A label beyond the template's ones ("*" marks and the like).
struct Etichetta {
    std::string nome{};
    std::string caption{};
    Posto posto{};
    int indice = -1;                         // element of a control array
    std::optional<forms::Color> colore{};    // when not the template's
    std::optional<forms::Font> carattere{};  // when not the template's
};

// How the answer reached the check: Enter in the box or Conferma.
enum class Via { Invio, Conferma };

// A bound of a number answer: fixed, or the number the code that showed the
// window wrote into one of its labels or into one of its number fields.
struct Limite {
    double valore = 0;
    std::string etichetta{};  // when set, the bound is read from its caption
    std::string campo{};      // when set, the window's number field of that name
};

// A window's own answer check, in place of its kind: the text, the way it
// came and the bounds in force give the answer handed over, or nothing when
// the text is refused (it may tell the user why first).
using VerificaPropria =
    std::function<std::optional<std::string>(const std::string& testo, Via via, double minimo, double massimo)>;

// An answer that needs a Yes before it is handed over.
struct Conferma {
    std::string risposta{};
    std::string messaggio{};  // lines joined by a lone carriage return
    // The handlers that ask it: some windows ask in one and not another.
    bool invio = true;
    bool conferma = true;
    int doppioClick = 1;  // times the option's double click asks; 0 never
};

struct QuestionRow {
    std::string codice{};                        // written into TabForm by the Load: "3_V"
    std::string nome{};                          // window name; the families name their rows by code as a rule
    std::string caption{};                       // never shown: the window has no title bar
    std::string titolo{};                        // lblTitle
    std::string testo{};                         // lblTesto1, "" for none
    std::string nota{};                          // lblNote, "" for none
    std::string nota2{};                         // lblNote2, "" for none
    std::optional<forms::Color> coloreNota{};    // when not the paler hint colour
    Posto postoNota{};                           // width 0: below the options
    std::string etichettaRisposta = "Risposta";  // lblRensponse
    std::vector<Opzione> opzioni{};              // optScelta1..N, or the check boxes of a ListaCaselle
    std::vector<Etichetta> etichette{};

    Verifica verifica = Verifica::NumeroOpzione;
    std::vector<std::string> codici{};  // CodiceLettere
    Limite minimo{}, massimo{};         // NumeroInRange, both included
    VerificaPropria verificaPropria{};  // replaces the kind's check when set
    bool virgola = false;               // NumeroInRange: "," counts as the decimal point
    bool nonVuoto = false;              // TestoLibero: a blank answer is refused
    std::string messaggioVuoto{};       // shown (box kept) when a blank free text is refused
    Forma formaInvio = Forma::DelTipo;
    Forma formaConferma = Forma::DelTipo;
    std::vector<Conferma> conferme{};
    // An answer the check accepts and the window still refuses, box cleared
    // (the classes the curing rules out, say).
    std::function<bool(const std::string& risposta)> esclusa{};
    bool confermaNasconde = false;  // Conferma and a confirmed double click hide the window as Enter does

    bool indietro = true;  // has the Indietro button
    int top = 5130, left = forms::kSinistraDomanda;
    int altezza = 4410;

    // Load beyond the template: the window's own panel lines and state.
    std::function<void()> caricamento{};
    // Indietro beyond the template: runs after TabForm is "IND", before the
    // dispatcher steps back.
    std::function<void()> primaDiIndietro{};
    // Side windows that Esci closes too, after the summary panel.
    std::vector<std::string> chiudeConEsci{};
};

}  // namespace wizard
