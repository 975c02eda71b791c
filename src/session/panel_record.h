#pragma once
// What the summary panel shows, line by line, as the steps of the design
// put it there. The panel does not follow the design: a line keeps the
// value its step gave it (the provisional binder of the water-reducer
// answers, the mean strength of the acceptance control after the mix has
// rounded it, the specimens of that step), a reloaded design leaves the
// lines it does not write as they were, and the panel starts empty each
// time it opens. The design state keeps these lines so that the panel is
// painted from the state alone, and Back and the undo of a failed step put
// them back with the rest of the design.
//
// A number 0 or an empty text is a line cleared. The lines that their
// steps show and hide are optional: without a value they are as the panel
// opens them, shown and empty.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"

namespace session {

struct RighePannello {
    std::string struttura;        // lblArmata, shown in capitals
    std::string tipoCemento;      // lblTpoCemento: the cement type it starts from
    std::string classiCemento;    // and the classes written after it, separators included
    basic::Integer aggiunta = 0;  // lblCenereFumo: CenereOFumo 1 to 4
    std::string controllo;        // lblControlloQ: the acceptance control
    double ks = 0;                // lblControlloQVal: its margin
    std::string provini;          // lblCubici

    basic::Integer rck = 0;    // lblRck: the strength class
    bool rckCubi = false;      // for cubes (Rck), else fck
    double acRck28 = 0;        // lblACRck28: (a/c)1
    basic::Integer rcm28 = 0;  // lblRck28: the mean strength at 28 days
    bool rcm28Cubi = false;    // for cubes (Rcm28), else fcm28

    // The exposure-class line: the class, its limit (a/c)2, the class's
    // ratio in the limit tables of the design's standard (0: none), its
    // minimum strength (rckCE) as cube and as cylinder strength, and the
    // specimens, all as the step that wrote the line found them.
    std::string classe;
    double valoreClasse = 0;
    double rapportoClasse = 0;
    basic::Integer rckClasse = 0;
    double fckClasse = 0;
    bool classeCubi = false;
    bool ariaInglobata = false;  // lblAddAerante, lblAddAerante2: "+ aria inglobata"

    bool impermeabile = false;                       // lblImperm and (a/c)3
    std::string flesTraz;                            // lblFlesTrazTpo: the kind of strength, "" none
    double flesTrazValore = 0;                       // lblFlesTrazVal
    double acFlesTraz = 0;                           // lblACFlesTraz: (a/c)4
    std::string vapore1, vapore2, vapore3, vapore4;  // lblVapore1 to lblVapore4

    bool scassero = false;              // the formwork-removal line shown
    basic::Integer giorniScassero = 0;  // its age and band as last written,
    std::string tempScassero;           // kept while the line is hidden
    double rcmScassero = 0;             // lblRcmScassero
    double acVapore = 0;                // lblACVapore: (a/c)5
    bool accelerante = false;           // lblAccelerante: "+ accelerante"

    struct Aggiunta {
        basic::Integer massa = 0;
        std::string tipo;  // "CV" or "FS"
        bool operator==(const Aggiunta&) const = default;
    };
    struct ResistenzaFinale {
        basic::Integer valore = 0;
        bool cilindri = false;  // fck*, else Rck*
        bool operator==(const ResistenzaFinale&) const = default;
    };
    std::optional<std::string> acqua;              // lblAcqua: kg/mc as written
    std::optional<std::string> cemento;            // lblVolCemento
    std::optional<Aggiunta> massaAggiunta;         // lblCV
    std::optional<ResistenzaFinale> rckFinale;     // lblRckFinale
    double acMin = 0;                              // lblACMin
    std::optional<std::string> consistenza;        // lblSlumpSel: the class after "S"
    std::optional<std::string> slumpGetto;         // lblSlumpCmGetto
    std::optional<std::string> slumpMiscelazione;  // lblSlumpCmMiscelazione
    std::optional<std::string> ritardante;         // lblRitardante
    std::optional<std::string> aggregato;          // lblAggregato
    std::optional<basic::Integer> massaAggregato;  // lblQtAggregato
    std::optional<basic::Integer> volAggregato;    // lblVolAggregato
    std::optional<double> massaVolumica;           // lblMassaVolumica
    std::optional<double> dMax;                    // lblDmaxA
    std::optional<basic::Integer> aria;            // lblAria: trapped or entrained air
    std::optional<std::string> fluidificante;      // lblAdditiviFlu
    // The result lines in the colour of a finished mix (true), in the
    // normal one (false), or as the panel opens them.
    std::optional<bool> fine;

    bool operator==(const RighePannello&) const = default;
};

}  // namespace session
