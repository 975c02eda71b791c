#pragma once
// Colours of the window model and the named colours every window draws
// with: the windows name a colour from here instead of writing its
// red, green and blue again.

#include <cstdint>

namespace forms {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

inline constexpr Color nero = rgb(0, 0, 0);
inline constexpr Color bianco = rgb(255, 255, 255);
inline constexpr Color rosso = rgb(255, 0, 0);
inline constexpr Color giallo = rgb(255, 255, 0);
inline constexpr Color blu = rgb(0, 0, 255);
inline constexpr Color bluScuro = rgb(0, 0, 192);
inline constexpr Color bluNotte = rgb(0, 0, 128);
inline constexpr Color ciano = rgb(0, 255, 255);
inline constexpr Color azzurro = rgb(192, 255, 255);        // captions on the blue question windows
inline constexpr Color azzurroChiaro = rgb(128, 255, 255);  // notes, and the steam panel's ground
inline constexpr Color celeste = rgb(192, 192, 255);        // text and ground of the lists and the help
inline constexpr Color grigio = rgb(192, 192, 192);         // a window's ground, the summary panel's
inline constexpr Color grigioMedio = rgb(171, 171, 171);    // the main window's ground

// The system colours the windows ask for by their role.
inline constexpr Color coloreTestoPulsante = nero;
inline constexpr Color coloreTestoEvidenziato = bianco;
inline constexpr Color coloreSfondoFinestra = bianco;
inline constexpr Color coloreFacciaPulsante = rgb(212, 208, 200);

}  // namespace forms
