#pragma once
// The figures the sheets lay out beyond the fields of their rows, as they
// are given them: the split of a binder, the limits of an exposure class,
// the admixture products and the day the sheet is made. The program
// gathers them with its rules; tests give their own.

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

// An admixture product by the code a design keeps of it ("SR 0.8"): its
// kind and how much of the mixing water and of the slump loss during
// transport it saves, in %.
struct Prodotto {
    std::string codice;
    std::string tipo;
    double riduzioneAcqua = 0;
    double riduzionePerdita = 0;
};

struct DatiFogli {
    std::string data;  // the day, as the sheet prints it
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
