#pragma once
// What the archive windows share: their blue ground, the pale text on it,
// and a control placed with its caption and font in one call.

#include "platform/forms/window.h"

namespace aggregates {

inline constexpr forms::Color bluElenco = forms::rgb(0, 0, 255);
inline constexpr forms::Color celesteElenco = forms::rgb(192, 192, 255);

inline forms::Control& aggiungiControllo(forms::Window& w, forms::ControlKind tipo, const char* nome,
                                         const char* testo, int left, int top, int width, int height, double punti,
                                         bool grassetto, int elemento = -1) {
    forms::Control& c = w.add(tipo, nome, elemento);
    c.caption = testo;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.font.size = punti;
    c.font.bold = grassetto;
    return c;
}

} // namespace aggregates
