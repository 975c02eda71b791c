#pragma once
// The list of saved designs shown by Carica.

#include <string>

#include "platform/forms/window.h"

namespace shell {

class frmElenco : public forms::Window {
public:
    frmElenco();
    void onLoad() override;
    // Empties the list and fills it with the saved designs' names.
    void riempi();

private:
    // The selected name; "" when no line is selected.
    std::string selezionato() const;
    void apriSelezionato();
    void cancella();
};

frmElenco& elenco();

} // namespace shell
