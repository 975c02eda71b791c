#pragma once
// The validation kinds of the question windows, apart from the windows: a
// text and a row give the answer handed to the dispatcher, or nothing when
// the text is refused.

#include <optional>
#include <string>

#include "wizard/question_row.h"

namespace wizard {

// minimo and massimo are the bounds in force (a NumeroInRange row's labels
// already read by the window).
std::optional<std::string> rispostaValida(const QuestionRow& riga, const std::string& testo, Via via, double minimo,
                                          double massimo);

// Whether the window is a menu: its answer is one of its choices (an
// option's number, S or N, a letter code), not a value the user makes up.
bool eUnMenu(const QuestionRow& riga);

// The answer box of a ListaCaselle window: the 1-based numbers of the
// ticked boxes in box order, each followed by ";".
std::string elencoCaselle(const std::vector<bool>& spuntate);

}  // namespace wizard
