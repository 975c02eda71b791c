/*
 * Lets the rules retire, show and hide wizard windows: retiring goes through an operation stored
 * as a part of the current shell session, while showing and hiding act directly on the named form.
 */
#include "rules/wizard_windows.h"

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "shell/session.h"

namespace rules {

namespace {
Ritiro& ritiroInstallato() { return shell::Session::current().parte<Ritiro>(); }
}  // namespace

void impostaRitiro(Ritiro ritiro) { ritiroInstallato() = std::move(ritiro); }

void ritiraFinestra(const std::string& finestra) {
    // Calling an empty std::function would throw bad_function_call, so the error names the window
    // instead.
    if (!ritiroInstallato()) throw basic::RuntimeError("pila delle finestre non disponibile per " + finestra);
    ritiroInstallato()(finestra);
}

void mostraFinestra(const std::string& finestra) { forms::form(finestra).show(); }

void nascondiControllo(const std::string& finestra, const std::string& controllo) {
    forms::form(finestra).control(controllo).visible = false;
}

}  // namespace rules
