#include "wizard/form_stack.h"

#include <algorithm>
#include <array>

#include "platform/forms/application.h"

namespace wizard {

namespace {

struct PilaForm {
    std::array<std::string, kFormSlots> slot;
    int conta = 0;
};

PilaForm& pila() {
    static PilaForm p;
    return p;
}

} // namespace

void caricaForm(const std::string& finestra) {
    PilaForm& p = pila();
    if (p.conta == kFormSlots) {
        std::shift_left(p.slot.begin(), p.slot.end(), 1);
        --p.conta;
    }
    p.slot[static_cast<std::size_t>(p.conta)] = finestra;
    ++p.conta;
}

void disallocaForm() {
    PilaForm& p = pila();
    for (int i = 0; i < p.conta; ++i)
        if (forms::Window* w = forms::app().loaded(p.slot[static_cast<std::size_t>(i)])) w->unload();
}

std::string ritornaForm() {
    PilaForm& p = pila();
    if (p.conta == 0) return "";
    if (p.conta < kFormSlots) p.slot[static_cast<std::size_t>(p.conta)].clear();
    --p.conta;
    return p.slot[static_cast<std::size_t>(p.conta)];
}

void rilasciaForm() {
    PilaForm& p = pila();
    const int ultimo = std::min(p.conta, kFormSlots - 1);
    for (int i = 0; i <= ultimo; ++i) p.slot[static_cast<std::size_t>(i)].clear();
    p.conta = 0;
}

void azzeraContaForm() { pila().conta = 0; }

basic::Integer contaForm() { return static_cast<basic::Integer>(pila().conta); }

} // namespace wizard
