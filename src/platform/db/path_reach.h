#pragma once
// How far the path of a database file leads: what stops it on the way (a
// folder that cannot be entered, a file or a link to nowhere where a folder
// should be), or a link at its end that leads to no file. What the messages
// of a database that cannot be opened or made name as the thing that blocks.

#include <string>

namespace db {

// The first thing on the way from the root to a path that stops it, links
// followed as the system follows them.
struct Ostacolo {
    enum class Tipo {
        Nessuno,                // every folder on the way is there and may be entered
        CartellaChiusa,         // `dove` is a folder that cannot be looked into
        NonCartella,            // `dove` is no folder (a file, ...) and the path goes on below it
        CollegamentoSenzaMeta,  // `dove` is a link that leads to nothing (nowhere, or a name not there)
        Ciclo                   // more links than the system follows: a loop
    };
    Tipo tipo = Tipo::Nessuno;
    std::string dove;  // from the root, as reached: with no link in it but `dove` itself
};
Ostacolo ostacoloSulPercorso(const std::string& percorso);

// The first folder on the way from the root to `percorso` that cannot be
// looked into (the system refuses to find the next name in it), links
// followed as the system follows them; "" when nothing on the way is closed.
std::string primaCartellaChiusa(const std::string& percorso);

// Whether `percorso` is a link, its folder reached, that leads to no file:
// nowhere, or round in a loop.
bool collegamentoSenzaFile(const std::string& percorso);

// What stands at `percorso` instead of a file, in words ("una cartella",
// "una pipe con nome (FIFO)", "un collegamento che non porta a nessun file", ...): never to
// be opened as one. "" for a file (or a link to one) and for nothing there.
std::string cosaAlPostoDiUnFile(const std::string& percorso);

}  // namespace db
