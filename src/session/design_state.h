#pragma once
// The state of the design in progress: every answer, requirement, limit and
// quantity the windows, the dispatcher, the rules and the storage read and
// write. The session in use holds it (designState()).
//
// Member initialisers are the values at start-up, before any design.
// Water/cement limits hold 2 for "no limit".

#include <string>
#include <variant>

#include "platform/basic/numbers.h"
#include "session/panel_record.h"

namespace session {

using basic::Integer;

struct DesignState {
    // Dialogue with the question windows and the design's name
    std::string TabForm;       // code of the window now asking; "0" new design, "IND" back
    std::string FormResponse;  // the answer handed to the dispatcher
    std::string comStr3;       // window code saved while the aggregate list is open
    std::string nomeFile;      // name of the design (MIXFILE.NOMEMIX), "momentaneo" when unsaved

    // Exposure
    std::string classeEsposizione;    // "XC4", "XC4+XF3", "XA3 + protezione antiacidi"
    double valClasseEsposizione = 2;  // (a/c)2
    std::string CodCompAgg;           // aggressive agents ticked, each followed by ";"
    bool additivoAerante = false;     // air entrainment required
    Integer valRiduzioneAerante = 0;  // strength loss in % from the entrained air (20 or 0)
    Integer rckCE = 0;                // minimum cube strength of the class
    double accValCE = 0;              // valClasseEsposizione when rckCE was worked out
    Integer dimeCopriferro = 0;       // concrete cover, mm
    Integer TipoNorma = 0;            // 1 UNI 11104, 2 UNI EN 206

    // Structure, curing and additions
    bool Armatura = false;    // reinforced (true) or prestressed
    bool Vapore = false;      // steam cured
    Integer CenereOFumo = 0;  // 0 none, 1-2 fly ash, 3-4 silica fume

    // Steam curing
    std::string vaporePres;    // pre-curing time code "1".."3"
    std::string deVaporePres;  // its display text
    std::string vaporeVelo;    // heating rate code "10", "20", "30"
    std::string deVaporeVelo;
    std::string vaporeTemp;  // steady temperature code "50", "65", "80"
    std::string deVaporeTemp;
    Integer modRck18h = 0, modRck1gg = 0, modRck3gg = 0, modRck7gg = 0, modRck28gg = 0;  // % of the 28-day strength
    Integer rck18hSel = 0, rck1ggSel = 0, rck3ggSel = 0, rck7ggSel = 0, rck28ggSel = 0;  // strengths required
    Integer rckMinimoVapore = 0;  // lower bound of the next steam strength question
    Integer rckVapore = 0;        // largest steam-cured strength asked so far
    double acVap18h = 2, acVap1gg = 2, acVap3gg = 2, acVap7gg = 2, acVap28gg = 2;
    double ACRiferimentoVap = 2;  // (a/c)5, the least of the five above
    double acVapOri = 0;          // the steam limit as first computed

    // Cement
    std::string tpoCemento;   // "CEM I", "CEM II/A-L", ...
    std::string codCemento;   // "32.5 N" .. "52.5 R"
    Integer convCemento = 0;  // 425 or 525, class code of the steam table
    std::string CemGen = "GEN";

    // Strength, acceptance control and the governing ratio
    std::string Cubici;  // "Cubici" or "Cilindrici" ("Cylinder" in the earlier edition): see provini()
    Integer rckSel = 0;
    Integer rckMax = 0;
    std::string tpoControllo;  // "A" or "B"
    double kDelta = 0;
    Integer rck28 = 0;
    Integer rckrif = 0;
    double ACRcksel = 2;  // (a/c)1
    bool Impermeabile = false;
    double ACImpermeabile = 0;     // (a/c)3; 0 until the first design
    double ACRiferimento = 2;      // the governing ratio
    double ACRiferimentoPrec = 0;  // the ratio before a limit; kept with the design, Back restores it all

    // Flexural and tensile strength
    std::string rFlesTraz;  // "Flexural", "Tensile" or ""
    double rckFlessioneSelMax = 0, rckTrazioneSelMax = 0;
    double rckFlessioneSel = 0, rckTrazioneSel = 0;
    double ACFlesTraz = 2;  // (a/c)4
    double Kf = 0;
    double kt = 0;
    double rckFlessioneFinale = 0, rckTrazioneFinale = 0;

    // Formwork removal
    Integer ggScassero = 0;
    std::string tempScassero;  // temperature band "0-4" .. "31-37"
    bool additivoScassero = false;
    double valGiornAddiScassero = 0;
    Integer varTempScassero = 0;
    double rckScassero = 0;
    double rckMaxScassero = 0;
    double rapACScassero = 2;
    Integer Inte2 = 0;
    Integer modTemp1gg5 = 0, modTemp3gg5 = 0, modTemp7gg5 = 0, modTemp28gg5 = 0;
    Integer modTemp1gg35 = 0, modTemp3gg35 = 0, modTemp7gg35 = 0, modTemp28gg35 = 0;

    // Consistency and transport
    Integer slumpGet = 0;
    Integer slumpCent = 0;
    std::string slumpCentText;
    std::string timeSlump;
    std::string deTempSlump;
    Integer perdLavSlump = 0;

    // Aggregates and grading
    std::string Aggregato;  // "Naturale" or "Frantumato"
    double dMax = 0;
    Integer varANatFrant = 0;
    double mvAggregato = 0;
    Integer TipoVagli = 0;  // 1 ASTM, 2 UNI EN
    Integer numeroDiAggregati = 0;
    Integer contaAggregati = 1;
    Integer numAggregato = 0;
    std::string grafico;  // "Fuller", "Bolomey", "Cubica"
    bool dosaggioCemento = false;
    bool dettagliAggregati = false;
    Integer difAcqua = 0;
    Integer qtAggregatoUmiditaTot = 0;

    // Admixtures
    std::string tpoAdditivo;  // "PL 0.36"
    Integer valAdditivo = 0;
    std::string ritardante;
    double valRitardantePerc = 0;
    Integer valRidPRitardante = 0;

    // Quantities and results
    Integer qtAcquaIde = 0;
    Integer qtAcqua = 0;
    Integer qtCemento = 0;
    Integer qtLitAggregato = 0;
    Integer qtAggregato = 0;
    Integer ariaIntIng = 0;
    Integer rckFinale = 0;
    Integer rck1 = 0, rck3 = 0, rck7 = 0;
    Integer ritiroStandard = 0;
    Integer maxRiscaldamento = 0;

    // Written and stored, never read back by a rule
    Integer valClasseEspRck = 0;
    Integer rckSelPrec = 0;
    Integer rFlesTrazVal = 0;
    bool Scassero = false;
    Integer tempSlump = 0;
    std::string fluidificanti;
    double valFluidificanti = 0, valRidFLuidificante = 0;
    bool RckArrot = false;

    // Working texts of the exposure questions (soil and aggressive water)
    std::string classeFuoriTerra;
    double valClasseFuoriTerra = 0;
    std::string classeAgente;

    // The earlier edition only: chloride-content class of its question 15b.
    std::string CloruroVal;

    // The lines of the summary panel.
    RighePannello righePannello;
};

// The design of the session in use.
DesignState& designState();

// One field of the design state, by its member.
using CampoDesign =
    std::variant<Integer DesignState::*, double DesignState::*, std::string DesignState::*, bool DesignState::*>;

// The state a new design (Nuovo) starts from: every field at its start
// value, except the fields a design carries over to the next one (the
// cover and exposure answers that stay, the steam cycle's settings, the
// addition, the generic cement, the slump text) and the standard
// (TipoNorma 1), the limits ACImpermeabile and ACRiferimentoPrec (2) and
// the strength percentages of the steam cycle and of the temperature bands
// (100), which take their new-design values.
DesignState nuovoProgetto(const DesignState& precedente);

// The specimens the design's strengths refer to, read from Cubici, whose
// texts stay as the windows store them: "Cubici" are cubes; "Cilindrici",
// and the earlier edition's "Cylinder", are cylinders; any letter case.
// Before the question is answered (or with a text of neither kind) the
// rules treat the strengths as cylinder strengths (anything but cubes),
// while the design record writes them as cubes (only cylinders convert).
enum class Provini { nonIndicati, cubi, cilindri };
Provini provini(const DesignState& state);
// The same reading of a specimen word, as a design row stores it.
Provini provini(const std::string& testo);

}  // namespace session
