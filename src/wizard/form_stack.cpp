#include "wizard/form_stack.h"

#include "platform/forms/application.h"
#include "session/session.h"

namespace wizard {

namespace {

PilaForm& pila() { return session::Session::current().parte<PilaForm>(); }

// The design as the window showed it; a window that was never seen at the
// end of an event (driven from code) is taken as it is now.
std::shared_ptr<const Istantanea> comeMostrata(const std::string& finestra) {
    if (const auto* w = dynamic_cast<const DesignMostrato*>(forms::app().loaded(finestra)))
        if (auto i = w->comeMostrata()) return i;
    return fotografaDesign();
}

}  // namespace

void caricaForm(const std::string& finestra) {
    auto& voci = pila().voci;
    if (voci.size() == kFormSlots) voci.erase(voci.begin());
    voci.push_back({finestra, comeMostrata(finestra)});
}

void disallocaForm() {
    // Oldest first.
    std::vector<std::string> nomi;
    for (const VoceForm& v : pila().voci) nomi.push_back(v.finestra);
    forms::app().unloadNamed(nomi);
}

VoceForm ritornaForm() {
    auto& voci = pila().voci;
    if (voci.empty()) return {};
    VoceForm cima = std::move(voci.back());
    voci.pop_back();
    return cima;
}

void scartaDallaCima(const std::string& finestra) {
    auto& voci = pila().voci;
    while (!voci.empty() && voci.back().finestra == finestra) voci.pop_back();
}

void rilasciaForm() { pila().voci.clear(); }

basic::Integer contaForm() { return static_cast<basic::Integer>(pila().voci.size()); }

PilaForm pilaForm() { return pila(); }

void ripristinaPilaForm(const PilaForm& p) { pila() = p; }

}  // namespace wizard
