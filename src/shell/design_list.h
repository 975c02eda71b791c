#pragma once
// The list of saved designs shown by Carica.

#include <functional>
#include <string>

#include "platform/forms/window.h"

namespace shell {

class frmElenco : public forms::Window {
public:
    // What opening a name does: the edition's reloading of a saved design.
    using Caricatore = std::function<void(const std::string& name)>;
    explicit frmElenco(Caricatore carica = nullptr);
    void onLoad() override;
    // Empties the list and fills it with the saved designs' names.
    void riempi();

private:
    // The selected name; "" when no line is selected.
    std::string selezionato() const;
    void apriSelezionato();
    void cancella();

    Caricatore carica_;
};

frmElenco& elenco();

}  // namespace shell
