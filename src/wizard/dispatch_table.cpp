/*
 * Holds the session's code table for the dispatcher: registered families, an overlay from another
 * edition, and each code's window name. Lookups scan overlay groups first, then families, in
 * registration order, returning the first entry whose code matches exactly.
 */
#include "wizard/dispatch_table.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "session/session.h"

namespace wizard {

namespace {

struct Tabella {
    std::vector<std::span<const Codice>> famiglie;
    std::vector<std::span<const Codice>> sovrapposte;
    // std::less<> lets finestraDelCodice search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> finestre;  // by code
};

Tabella& tabella() { return session::Session::current().parte<Tabella>(); }

const Codice* cerca(const std::vector<std::span<const Codice>>& gruppi, std::string_view codice) {
    for (const auto& gruppo : gruppi)
        for (const Codice& voce : gruppo)
            if (voce.codice == codice) return &voce;
    return nullptr;
}

}  // namespace

void registraCodici(std::span<const Codice> codici) { tabella().famiglie.push_back(codici); }

void sovrapponiCodici(std::span<const Codice> codici) { tabella().sovrapposte.push_back(codici); }

void rimuoviSovrapposizione() { tabella().sovrapposte.clear(); }

const Codice* cercaCodice(std::string_view codice) {
    if (const Codice* voce = cerca(tabella().sovrapposte, codice)) return voce;
    return cerca(tabella().famiglie, codice);
}

std::vector<std::string_view> codiciInVigore() {
    std::vector<std::string_view> codici;
    // The overlay is walked first, so each code is kept once, in the order it is first met.
    for (const auto* gruppi : {&tabella().sovrapposte, &tabella().famiglie})
        for (const auto& gruppo : *gruppi)
            for (const Codice& voce : gruppo)
                if (std::find(codici.begin(), codici.end(), voce.codice) == codici.end()) codici.push_back(voce.codice);
    // A code is dropped when the entry in force for it has no handler, so a null overlay entry
    // hides a family's code.
    std::erase_if(codici, [](std::string_view c) { return !cercaCodice(c)->gestore; });
    return codici;
}

void assegnaFinestra(std::string_view codice, const std::string& finestra) {
    // A later registration of the same code replaces the earlier window name.
    tabella().finestre.insert_or_assign(std::string(codice), finestra);
}

const std::string* finestraDelCodice(std::string_view codice) {
    const auto& finestre = tabella().finestre;
    const auto voce = finestre.find(codice);
    return voce == finestre.end() ? nullptr : &voce->second;
}

}  // namespace wizard
