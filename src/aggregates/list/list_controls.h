#pragma once
// What the archive windows share: their blue ground, the pale text on it,
// a control placed with its caption and font in one call, and their frame.

#include "platform/forms/window.h"

namespace aggregates {

inline forms::Control& aggiungiControllo(forms::Window& w, forms::ControlKind tipo, const char* nome, const char* testo,
                                         int left, int top, int width, int height, double punti, bool grassetto,
                                         int elemento = -1) {
    forms::Control& c = w.add(tipo, nome, elemento);
    c.caption = testo;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.font.size = punti;
    c.font.bold = grassetto;
    return c;
}

inline void suSfondoBlu(forms::Control& c) {
    c.backColor = forms::blu;
    c.foreColor = forms::celeste;
}

// The frame every aggregate list has: borderless on the blue ground, the
// heading "Aggregati" across the top.
inline void impostaElenco(forms::Window& w) {
    w.caption = "Finestra elenco aggregati";
    w.borderless = true;
    w.width = 11595;
    w.height = 7485;
    w.backColor = forms::blu;
    forms::Control& titolo =
        aggiungiControllo(w, forms::ControlKind::Label, "lblTitle", "Aggregati", 480, 0, 10692, 492, 18, true);
    titolo.alignment = forms::Alignment::Center;
    suSfondoBlu(titolo);
}

}  // namespace aggregates
