#pragma once
// What the sheets take from the program beyond the rows they print: the
// rules that split a binder and limit an exposure class, the cylinder
// factor, and the day the sheet is made. The program fills it from its rules; tests give their own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reports {

// A binder as cement and mineral addition, in kg/m³.
struct Legante {
    double cemento = 0;
    double aggiunta = 0;
    std::string codice;  // "CV" fly ash, "FS" silica fume, "" no addition
};

// The limits a standard sets for an exposure class; 0 where it sets none.
struct LimitiClasse {
    double rapportoAC = 0;
    double rckMinima = 0;
};

// An admixture product: its kind and how much of the mixing water and of
// the slump loss during transport it saves, in %.
struct Prodotto {
    std::string tipo;
    double riduzioneAcqua = 0;
    double riduzionePerdita = 0;
};

struct RegoleFogli {
    std::string data;  // the day, as the sheet prints it
    // The cylinder strength per cube strength, for the cement curves' cube
    // strengths of a cylinder design.
    double fattoreCilindroCubo = 0;
    // The binder of the given mass split by the addition code (tipoCenere).
    std::function<Legante(double legante, int tipoCenere)> legante;
    // The limits of a class under the standard the row names.
    std::function<LimitiClasse(const std::string& classe, const std::string& norma)> limiti;
    // The product of an admixture code ("SR 0.8"); none for an unknown code.
    std::function<std::optional<Prodotto>(const std::string& codice)> prodotto;
};

// The name of the addition of a binder ("Ceneri volanti"), "" without one.
std::string nomeAggiunta(const Legante& legante);

// The caption of the water/binder ratio: "acqua/legante" with an addition,
// "acqua/cemento" without.
const char* captionRapporto(bool conAggiunta);

// The binder as the sheets list it, caption and value: the cement with its
// type when known, and with an addition the addition and the binder sum.
std::vector<std::vector<std::string>> righeLegante(const Legante& legante, const std::string& tipoCemento);

}  // namespace reports
