#pragma once
// The question-window template: one window class laid out and driven by a
// row of data. Load writes the window's code into TabForm and clears its
// panel lines; a click on an option fills the answer box, a double click
// answers at once; Enter and Conferma check the box and hand the answer to
// the dispatcher; Indietro steps back; Esci leaves the design.

#include <map>
#include <memory>
#include <string>

#include "platform/forms/window.h"
#include "wizard/answer_check.h"
#include "wizard/design_snapshot.h"
#include "wizard/form_stack.h"
#include "wizard/question_row.h"

namespace wizard {

class QuestionWindow : public forms::Window, public DesignMostrato {
public:
    explicit QuestionWindow(std::shared_ptr<const QuestionRow> riga);

    void onLoad() override;
    void onActivate() override;

    // The window's code, which its Load writes into TabForm.
    const std::string& codice() const { return riga_->codice; }

    // The window's number fields (a bound the code that shows it writes,
    // such as minimo); a field never written reads 0.
    void impostaCampo(const std::string& nome, double valore) { campi_[nome] = valore; }
    double campo(const std::string& nome) const;

    // The design as this window showed it, taken once, at the end of the
    // first event after which it is on screen; Back puts it back.
    std::shared_ptr<const Istantanea> comeMostrata() const override { return comeMostrata_; }
    void segnaMostrata();

    // The window is the start window, on screen before any design: its
    // answers would run without what Nuovo sets up, so it sends the user
    // to Nuovo instead.
    void attendiNuovo() { primaDelProgetto_ = true; }

    std::any memento() const override { return Memoria{campi_, comeMostrata_, primaDelProgetto_}; }
    void restoreMemento(const std::any& m) override;

private:
    struct Memoria {
        std::map<std::string, double> campi;
        std::shared_ptr<const Istantanea> comeMostrata;
        bool primaDelProgetto;
    };

    void componi();
    void aggiungiOpzioni(int y);  // y: the first row
    void aggiungiBarraInferiore();

    forms::Control& risposta() const { return control("txtResponse"); }
    std::string rispostaOpzione(std::size_t k) const;
    double limite(const Limite& l) const;
    // The confirmation Enter or Conferma asks for the answer, if any.
    const Conferma* confermaPer(const std::string& risposta, Via via) const;
    // The confirmation a double click on the answer's option asks, if any.
    const Conferma* confermaDoppioClick(const std::string& risposta) const;

    void clickOpzione(std::size_t k);
    void dblClickOpzione(std::size_t k);
    void clickCasella();
    void invia(int tasto);
    void consegna(Via via);
    void consegnaRisposta(const std::string& risposta);
    // Whether a design was started; if not, the user is told to start one.
    bool progettoAvviato();
    // No answer shown: the box empty and no option chosen.
    void svuotaRisposta();
    // The answer is refused: no answer shown when `svuota`, and the
    // keyboard in the box.
    void rifiuta(bool svuota);
    void indietro();
    void esci();

    std::shared_ptr<const QuestionRow> riga_;
    std::map<std::string, double> campi_;
    std::shared_ptr<const Istantanea> comeMostrata_;
    bool primaDelProgetto_ = false;
};

}  // namespace wizard
