#pragma once
// How far the path of a database file leads: the folder that stops it, or a
// link at its end that leads to no file. What the messages of a database
// that cannot be opened or made name as the thing that blocks.

#include <string>

namespace db {

// The first folder on the way from the root to `percorso` that cannot be
// looked into (the system refuses to find the next name in it), links
// followed as the system follows them; "" when nothing on the way is closed.
std::string primaCartellaChiusa(const std::string& percorso);

// Whether `percorso` is a link, its folder reached, that leads to no file:
// nowhere, or round in a loop.
bool collegamentoSenzaFile(const std::string& percorso);

}  // namespace db
