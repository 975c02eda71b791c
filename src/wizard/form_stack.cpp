#include "wizard/form_stack.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "shell/session.h"
#include "wizard/question_window.h"

namespace wizard {

namespace {

PilaForm& pila() { return shell::Session::current().parte<PilaForm>(); }

// The design as the window showed it; a window that was never seen at the
// end of an event (driven from code) is taken as it is now.
std::shared_ptr<const Istantanea> comeMostrata(const std::string& finestra) {
    if (auto* w = dynamic_cast<QuestionWindow*>(forms::app().loaded(finestra)))
        if (auto i = w->comeMostrata()) return i;
    return fotografaDesign();
}

} // namespace

void caricaForm(const std::string& finestra) {
    PilaForm& p = pila();
    if (p.conta == kFormSlots) {
        std::shift_left(p.slot.begin(), p.slot.end(), 1);
        --p.conta;
    }
    p.slot[static_cast<std::size_t>(p.conta)] = {finestra, comeMostrata(finestra)};
    ++p.conta;
}

void disallocaForm() {
    PilaForm& p = pila();
    for (int i = 0; i < p.conta; ++i)
        if (forms::Window* w = forms::app().loaded(p.slot[static_cast<std::size_t>(i)].finestra)) w->unload();
}

VoceForm ritornaForm() {
    PilaForm& p = pila();
    if (p.conta == 0) return {};
    if (p.conta < kFormSlots) p.slot[static_cast<std::size_t>(p.conta)] = {};
    --p.conta;
    return p.slot[static_cast<std::size_t>(p.conta)];
}

void scartaDallaCima(const std::string& finestra) {
    PilaForm& p = pila();
    while (p.conta > 0 && p.slot[static_cast<std::size_t>(p.conta - 1)].finestra == finestra) ritornaForm();
}

void rilasciaForm() {
    PilaForm& p = pila();
    const int ultimo = std::min(p.conta, kFormSlots - 1);
    for (int i = 0; i <= ultimo; ++i) p.slot[static_cast<std::size_t>(i)] = {};
    p.conta = 0;
}

void azzeraContaForm() { pila().conta = 0; }

basic::Integer contaForm() { return static_cast<basic::Integer>(pila().conta); }

PilaForm pilaForm() { return pila(); }

void ripristinaPilaForm(const PilaForm& p) { pila() = p; }

} // namespace wizard
