#pragma once
// A row behind the summary sheet, as its table's storage unit
// (storage/print_table.h) reads it back from table stampa: each column the
// sheet prints, named and typed as data/schema.sql has it. A TEXT column
// is its text ("" for NULL), an INTEGER or a REAL column its number (none
// for NULL).

#include <array>
#include <optional>
#include <string>

namespace reports {

using Intero = std::optional<long long>;
using Reale = std::optional<double>;

struct RigaRiepilogo {
    Intero rckRichiesta;
    std::string tipoClasseCemento;
    std::string controlloTipo;
    std::string provini;
    std::string kDelta;
    std::string resistenzaFlessioneRic;
    std::string resistenzaTrazioneRic;
    std::string classeEsposizione;
    std::string codCompostiScelti;
    std::string impermeabilita;
    std::string prestagionatura;
    std::string velocitaRiscaldamento;
    std::string temperaturaRegime;
    Intero rcmv18sel;
    Intero rcmv1sel;
    Intero rcmv3sel;
    Intero rcmv7sel;
    Intero rcmv28sel;
    std::string classeConsistenza;
    std::string tempoTrasporto;
    std::string temperaturaTrasporto;
    std::string tipoAggregati;
    std::string dmax;
    std::string massaVolumica;
    Intero acqua;
    Intero cemento;
    std::string rapportoAC;
    Intero aggregati;
    std::string classeConsistenzaMiscela;
    Reale resistenzaFlessione;
    Reale resistenzaTrazione;
    std::string NOMEMIX;
    std::string rckFinale;
    Intero rcmv18;
    Intero rcmv1;
    Intero rcmv3;
    Intero rcmv7;
    Intero rcmv28;
    Intero rck1;
    Intero rck3;
    Intero rck7;
    Intero rck28;
    std::string aerante;
    std::string fluidificanti;
    Reale valfluidificante;
    std::string accelerante;
    Reale aria;
    std::string ritardante;
    std::string valRitardante;
    Intero ModuloElasticoSec;
    Intero ModuloEuro28g;
    Intero fck;
    Intero ritiroStandard;
    Intero maxRiscaldamento;
    Intero modTemp1gg5;
    Intero modTemp3gg5;
    Intero modTemp7gg5;
    Intero modTemp28gg5;
    Intero modTemp1gg35;
    Intero modTemp3gg35;
    Intero modTemp7gg35;
    Intero modTemp28gg35;
    Intero rckScassero;
    Intero giorniScassero;
    std::string temperaturaScassero;
    std::string tipoNorma;
    Intero tipoCenere;
};

// The row's figures at 1, 3, 7 and 28 days: the mean strengths at 20 °C,
// and their developments in the bands 5-9 °C and 31-37 °C, in %.
inline std::array<Intero, 4> rckPerEta(const RigaRiepilogo& r) { return {r.rck1, r.rck3, r.rck7, r.rck28}; }
inline std::array<Intero, 4> sviluppoA5(const RigaRiepilogo& r) {
    return {r.modTemp1gg5, r.modTemp3gg5, r.modTemp7gg5, r.modTemp28gg5};
}
inline std::array<Intero, 4> sviluppoA35(const RigaRiepilogo& r) {
    return {r.modTemp1gg35, r.modTemp3gg35, r.modTemp7gg35, r.modTemp28gg35};
}

}  // namespace reports
