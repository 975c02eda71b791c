#include "wizard/question_window.h"

#include <algorithm>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/frame_size.h"
#include "platform/forms/messages.h"
#include "session/design_state.h"
#include "wizard/answer_check.h"
#include "wizard/dispatcher.h"

namespace wizard {

namespace {

using forms::Control;
using forms::ControlKind;

constexpr int margine = 480;
constexpr int larghezzaRiga = 14052;
constexpr int altezzaRiga = 375;
constexpr int passoRiga = 420;

forms::Font carattere(double size = 13.5, bool bold = false) {
    forms::Font f;
    f.size = size;
    f.bold = bold;
    return f;
}

void colloca(Control& c, const Posto& p) {
    c.left = p.left;
    c.top = p.top;
    c.width = p.width;
    c.height = p.height;
}

Control& etichetta(forms::Window& w, const std::string& nome, const std::string& caption, const Posto& posto,
                   forms::Color colore = forms::azzurro, int indice = -1) {
    Control& c = w.add(ControlKind::Label, nome, indice);
    c.caption = caption;
    colloca(c, posto);
    c.foreColor = colore;
    c.backColor = forms::blu;
    c.font = carattere();
    return c;
}

// The warning box of an answer that needs a Yes; no title of its own.
bool confermato(const Conferma& c) {
    return forms::msgBox(c.messaggio, forms::MsgButtons::YesNo, forms::MsgIcon::Exclamation) == forms::MsgResult::Yes;
}

}  // namespace

QuestionWindow::QuestionWindow(std::shared_ptr<const QuestionRow> riga)
    : forms::Window(riga->nome), riga_(std::move(riga)) {
    ofDesign = true;
    componi();
}

void QuestionWindow::segnaMostrata() {
    if (!comeMostrata_ && visible()) comeMostrata_ = fotografaDesign();
}

void QuestionWindow::restoreMemento(const std::any& m) {
    const auto& memoria = std::any_cast<const Memoria&>(m);
    campi_ = memoria.campi;
    comeMostrata_ = memoria.comeMostrata;
    primaDelProgetto_ = memoria.primaDelProgetto;
    // A menu comes back with no answer, as a refused answer leaves it:
    // after a step that failed on its answer, the answer typed next is the
    // whole answer, not one written after the refused one, and no option
    // chosen by the click before a double click stays beside the empty
    // box. (Back puts a window back as it was shown, with no answer
    // already.)
    if (eUnMenu(*riga_)) svuotaRisposta();
}

void QuestionWindow::componi() {
    const QuestionRow& r = *riga_;
    caption = r.caption;
    borderless = true;
    backColor = forms::blu;
    width = forms::kLarghezzaDomanda;
    height = r.altezza;

    Control& titolo = etichetta(*this, "lblTitle", r.titolo, {margine, 0, larghezzaRiga, 492});
    titolo.alignment = forms::Alignment::Center;
    titolo.font = carattere(18, true);

    int y = 600;
    if (!r.testo.empty()) {
        etichetta(*this, "lblTesto1", r.testo, {margine, y, larghezzaRiga, altezzaRiga});
        y += 480;
    }
    aggiungiOpzioni(y);

    int sotto = y;
    for (const auto& c : controls())
        if (c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox)
            sotto = std::max(sotto, c->top + c->height + 120);
    if (!r.nota.empty())
        etichetta(*this, "lblNote", r.nota,
                  r.postoNota.width > 0 ? r.postoNota : Posto{margine, sotto, larghezzaRiga, altezzaRiga},
                  r.coloreNota.value_or(forms::azzurroChiaro));
    if (!r.nota2.empty())
        etichetta(*this, "lblNote2", r.nota2, {margine, sotto + passoRiga, larghezzaRiga, altezzaRiga},
                  forms::azzurroChiaro);
    for (const Etichetta& e : r.etichette) {
        Control& c = etichetta(*this, e.nome, e.caption, e.posto, e.colore.value_or(forms::azzurro), e.indice);
        if (e.carattere) c.font = *e.carattere;
    }

    aggiungiBarraInferiore();
}

void QuestionWindow::aggiungiOpzioni(int y) {
    const QuestionRow& r = *riga_;
    const bool caselle = r.verifica == Verifica::ListaCaselle;
    for (std::size_t k = 1; k <= r.opzioni.size(); ++k) {
        const Opzione& o = r.opzioni[k - 1];
        Control& c = caselle
                         ? add(ControlKind::CheckBox, "ckbScelta", static_cast<int>(k - 1))
                         : add(ControlKind::OptionButton, o.nome.empty() ? "optScelta" + std::to_string(k) : o.nome);
        c.caption = o.caption;
        colloca(c, o.posto.width > 0 ? o.posto : Posto{margine, y, larghezzaRiga, altezzaRiga});
        y += passoRiga;
        c.foreColor = o.colore.value_or(forms::azzurro);
        c.backColor = forms::blu;
        c.font = carattere();
        if (caselle) {
            c.onClick = [this] { clickCasella(); };
        } else {
            c.onClick = [this, k] { clickOpzione(k); };
            c.onDblClick = [this, k] { dblClickOpzione(k); };
        }
    }
}

void QuestionWindow::aggiungiBarraInferiore() {
    const QuestionRow& r = *riga_;
    const int yRisposta = r.altezza - 930;
    const int yPulsanti = r.altezza - 1050;

    etichetta(*this, "lblRensponse", r.etichettaRisposta, {margine, yRisposta, 1692, 492});
    Control& box = add(ControlKind::TextBox, "txtResponse");
    colloca(box, {2400, yRisposta, 612, 528});
    box.font = carattere();
    if (r.verifica == Verifica::ListaCaselle) {
        // The ticked boxes write the answer; the user cannot type it.
        box.enabled = false;
    } else {
        box.onKeyDown = [this](int tasto) { invia(tasto); };
    }

    auto pulsante = [&](const char* nome, const char* testo, int x) -> Control& {
        Control& b = add(ControlKind::CommandButton, nome);
        b.caption = testo;
        colloca(b, {x, yPulsanti, 2412, 732});
        b.font = carattere(13.5, true);
        return b;
    };
    if (r.indietro) pulsante("cmdBack", "Indietro", 5880).onClick = [this] { indietro(); };
    pulsante("cmdConferm", "Conferma", 8520).onClick = [this] { consegna(Via::Conferma); };
    pulsante("cdmEsc", "Esci", 11160).onClick = [this] { esci(); };
}

void QuestionWindow::onLoad() {
    top = riga_->top;
    left = riga_->left;
    risposta().setText("");
    session::designState().TabForm = riga_->codice;
    if (riga_->caricamento) riga_->caricamento();
}

void QuestionWindow::onActivate() {
    if (risposta().enabled) risposta().setFocus();
}

std::string QuestionWindow::rispostaOpzione(std::size_t k) const {
    const std::string& r = riga_->opzioni[k - 1].risposta;
    return r.empty() ? std::to_string(k) : r;
}

double QuestionWindow::campo(const std::string& nome) const {
    auto it = campi_.find(nome);
    return it == campi_.end() ? 0 : it->second;
}

double QuestionWindow::limite(const Limite& l) const {
    if (!l.campo.empty()) return campo(l.campo);
    // The code that showed the window wrote the bound with the user's
    // decimal separator.
    return l.etichetta.empty() ? l.valore : basic::valComma(control(l.etichetta).caption);
}

const Conferma* QuestionWindow::confermaPer(const std::string& risposta, Via via) const {
    for (const Conferma& c : riga_->conferme)
        if (c.risposta == risposta && (via == Via::Invio ? c.invio : c.conferma)) return &c;
    return nullptr;
}

const Conferma* QuestionWindow::confermaDoppioClick(const std::string& risposta) const {
    for (const Conferma& c : riga_->conferme)
        if (c.risposta == risposta && c.doppioClick > 0) return &c;
    return nullptr;
}

void QuestionWindow::clickOpzione(std::size_t k) { risposta().setText(rispostaOpzione(k)); }

bool QuestionWindow::progettoAvviato() {
    if (!primaDelProgetto_) return true;
    forms::msgBox("Per iniziare un Mix Design scegliere Nuovo dal menu File.", forms::MsgButtons::OK,
                  forms::MsgIcon::Information);
    rifiuta(true);
    return false;
}

void QuestionWindow::svuotaRisposta() {
    risposta().setText("");
    for (const auto& c : controls())
        if (c->kind() == ControlKind::OptionButton) c->setValue(false);
}

void QuestionWindow::rifiuta(bool svuota) {
    Control& box = risposta();
    if (svuota) svuotaRisposta();
    // A click on Conferma or an option took the keyboard, a message box
    // held it meanwhile: the user types the next try in the box.
    if (box.enabled) box.setFocus();
}

void QuestionWindow::consegnaRisposta(const std::string& risposta) {
    auto& s = session::designState();
    // Under this window's own code: a window opened since (the aggregate
    // archive, say) may have written its key over the code of the Load.
    s.TabForm = riga_->codice;
    s.FormResponse = risposta;
}

void QuestionWindow::dblClickOpzione(std::size_t k) {
    if (!progettoAvviato()) return;
    // The option's own answer is what goes, whatever the box holds by now.
    const std::string scelta = rispostaOpzione(k);
    consegnaRisposta(scelta);
    if (const Conferma* c = confermaDoppioClick(scelta)) {
        for (int i = 0; i < c->doppioClick; ++i) {
            if (!confermato(*c)) {
                rifiuta(true);
                return;
            }
        }
        if (riga_->confermaNasconde) hide();
    }
    formShell();
}

void QuestionWindow::clickCasella() {
    std::vector<bool> spuntate;
    for (std::size_t i = 0; i < riga_->opzioni.size(); ++i)
        spuntate.push_back(control("ckbScelta", static_cast<int>(i)).value());
    risposta().setText(elencoCaselle(spuntate));
}

void QuestionWindow::invia(int tasto) {
    if (tasto == forms::keyEnter) consegna(Via::Invio);
}

void QuestionWindow::consegna(Via via) {
    if (!progettoAvviato()) return;
    const QuestionRow& r = *riga_;
    Control& box = risposta();
    if (r.verifica == Verifica::CodiceLettere) box.setText(basic::upper(box.text()));
    const auto valida = rispostaValida(r, box.text(), via, limite(r.minimo), limite(r.massimo));
    if (!valida) {
        if (!r.messaggioVuoto.empty()) forms::msgBox(r.messaggioVuoto);
        rifiuta(r.messaggioVuoto.empty());
        return;
    }
    if (r.esclusa && r.esclusa(*valida)) {
        rifiuta(true);
        return;
    }
    if (const Conferma* c = confermaPer(*valida, via); c && !confermato(*c)) {
        rifiuta(true);
        return;
    }
    consegnaRisposta(*valida);
    if (via == Via::Invio || r.confermaNasconde) hide();
    formShell();
}

void QuestionWindow::indietro() {
    // With nothing answered before this window there is no way back: the
    // window stays as it is.
    if (contaForm() == 0) return;
    session::designState().TabForm = "IND";
    if (riga_->primaDiIndietro) riga_->primaDiIndietro();
    // Back puts the design back as the window it shows again found it,
    // which closes this one unless it is that window.
    formShell();
}

void QuestionWindow::esci() {
    panel::chiudiSfondo();
    for (const std::string& nome : riga_->chiudeConEsci)
        if (forms::Window* laterale = forms::app().loaded(nome)) laterale->unload();
    unload();
}

}  // namespace wizard
