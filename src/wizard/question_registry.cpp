#include "wizard/question_registry.h"

#include <map>
#include <string>

#include "platform/forms/application.h"
#include "session/session.h"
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

void registraDomande(std::span<const QuestionRow> righe) {
    for (const QuestionRow& r : righe) {
        auto riga = std::make_shared<const QuestionRow>(r);
        registro()[r.nomeFinestra()] = riga;
        forms::app().registerForm(r.nomeFinestra(), [riga] { return std::make_unique<QuestionWindow>(riga); });
    }
}

std::vector<std::shared_ptr<const QuestionRow>> righeInVigore() {
    std::vector<std::shared_ptr<const QuestionRow>> righe;
    for (const auto& [nome, riga] : registro()) righe.push_back(riga);
    return righe;
}

}  // namespace wizard
