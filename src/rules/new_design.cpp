/*
 * Resets the panel and the windows, then the state's start values, to open a new design's first
 * question.
 */
#include "rules/new_design.h"

#include "platform/forms/application.h"
#include "rules/summary_panel.h"
#include "shell/design_state.h"

namespace rules {

void riordinadatiIniziali() {
    // An empty class with 0 clears the panel's exposure-class line.
    sfondo().getClasseEsp("", 0);
    if (forms::Window* start = forms::app().loaded("frmQuery1")) start->unload();
    forms::form("frmQuery2").show();
    shell::designState().riordinaValoriIniziali();
    sfondo().getFine(false);
}

}  // namespace rules
