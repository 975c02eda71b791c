/*
 * Keeps the session's question rows by window name. Each registered row also gets a window factory
 * under that name and becomes its code's window.
 */
#include "wizard/question_registry.h"

#include <map>
#include <string>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/session.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace wizard {

namespace {

struct Registro {
    std::map<std::string, std::shared_ptr<const QuestionRow>> righe;
};

std::map<std::string, std::shared_ptr<const QuestionRow>>& registro() {
    return session::Session::current().parte<Registro>().righe;
}

}  // namespace

void registraDomande(std::vector<QuestionRow> righe) {
    for (QuestionRow& r : righe) {
        // An unnamed row throws; rows earlier in the same call stay registered.
        if (r.nome.empty()) throw basic::RuntimeError("finestra senza nome per il codice " + r.codice);
        auto riga = std::make_shared<const QuestionRow>(std::move(r));
        registro()[riga->nome] = riga;
        // The factory captures the shared row, so every window built from it reads the same row.
        forms::app().registerForm(riga->nome, [riga] { return std::make_unique<QuestionWindow>(riga); });
        assegnaFinestra(riga->codice, riga->nome);
    }
}

std::vector<std::shared_ptr<const QuestionRow>> righeInVigore() {
    std::vector<std::shared_ptr<const QuestionRow>> righe;
    // The map returns rows sorted by window name.
    for (const auto& [nome, riga] : registro()) righe.push_back(riga);
    return righe;
}

}  // namespace wizard
