#pragma once
// The summary panel behind the question windows: one line per settled
// requirement. It shows the lines the design state keeps for it
// (DesignState::righePannello) and nothing else: every line is painted from
// the state at once, when the panel opens and after every step.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/window.h"
#include "session/design_state.h"

namespace panel {

using basic::Integer;

// The fixed texts of the lines that the program editions write otherwise
// (blanks included); the defaults are this edition's.
struct TestiPannello {
    std::string separatoreCemento = "  ";  // between the cement type and its class
    std::string ac1 = "==> (a/c)1      = ";
    std::string ac2 = "==> (a/c)2      = ";
    std::string ac3 = "==> (a/c)3      = 0.55";
    std::string ac4 = "==> (a/c)4      = ";
    std::string ac5 = "==> (a/c)5      = ";
    std::string acMin = "<==  (a/c)min  = ";
    // The class line gives the class strength as fck for cylinders; false:
    // always the cube strength under "Rck".
    bool fckPerCilindri = true;
    // The consistency class comes as its number: 6 and above read "SCC".
    bool consistenzaNumerica = false;

    bool operator==(const TestiPannello&) const = default;
};
// The panel reads the texts in force whenever it is painted; setting them
// paints the panel anew at its next painting.
void impostaTestiPannello(const TestiPannello& testi);
const TestiPannello& testiPannello();

class frmSfondo : public forms::Window {
public:
    frmSfondo();
    // Placed in the main window and painted from the design state.
    void onLoad() override;
    // A panel opened again starts empty: its lines in the state go too.
    void onUnload() override;

    // Every line as the state's record of the panel has it, in the texts
    // in force. Painting writes the labels and nothing else: what a line
    // shows was worked out by the step that wrote it.
    void mostra(const session::DesignState& stato);

private:
    forms::Control& label(const char* name) const { return control(name); }
    // A line shown with its caption, or hidden and emptied; a line never
    // written since the panel opened is shown and empty.
    void riga(const char* name, const std::optional<std::string>& caption);

    // The lines as last painted and the texts they were painted in: the
    // panel is painted after every event, and most events change neither.
    struct Dipinto {
        session::RighePannello righe;
        TestiPannello testi;
    };
    std::optional<Dipinto> dipinto_;
};

// Registers the panel's window name with the application.
void registerSummaryPanel();
// The panel, opened (and laid out anew) when it is not open.
frmSfondo& sfondo();
// Paints the panel from the design state when it is open.
void aggiornaPannello();
// Closes the panel when it is open, and its lines go with it.
void chiudiSfondo();

}  // namespace panel
