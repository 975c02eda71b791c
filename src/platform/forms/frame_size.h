#pragma once
// The program's frame, in twips: the question windows and the after-mix
// sheets stand across the main window's client area, which is sized to
// hold them without scroll bars.

namespace forms {

inline constexpr int kSinistraDomanda = 40;
inline constexpr int kLarghezzaDomanda = 15015;

inline constexpr int kLarghezzaPrincipale = kSinistraDomanda + kLarghezzaDomanda;
inline constexpr int kAltezzaPrincipale = 9930;

}  // namespace forms
