#pragma once
// The names of the question windows, which the families give their rows:
// "frmQuery" followed by the window's code, but for the steam-cycle
// windows, whose names are in lower case, and the windows that share a
// code, which carry their own.

#include <span>
#include <string>
#include <string_view>

#include "wizard/question_row.h"

namespace questions {

std::string nomeDomanda(std::string_view codice);
// The row's window name: its own, or the one of its code.
std::string nomeFinestra(const wizard::QuestionRow& riga);
// Registers the rows with the engine, each under its window name.
void registraDomande(std::span<const wizard::QuestionRow> righe);

}  // namespace questions
