#pragma once
// The list of saved designs shown by Carica.

#include <string>

#include "platform/forms/window.h"
#include "storage/design_record.h"

namespace shell {

class frmElenco : public forms::Window {
public:
    // riga: the edition's design record, which a name opens with.
    explicit frmElenco(const storage::RigaMix& riga = storage::rigaMix());
    void onLoad() override;
    // Empties the list and fills it with the saved designs' names.
    void riempi();

private:
    // The selected name; "" when no line is selected.
    std::string selezionato() const;
    void apriSelezionato();
    void cancella();

    const storage::RigaMix& riga_;
};

frmElenco& elenco();

}  // namespace shell
