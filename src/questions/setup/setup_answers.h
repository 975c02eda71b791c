#pragma once
// Answers of the first questions of a design: structure, curing, the steam
// cycle and the mineral addition. Each runs after the dispatcher's prologue
// and reads FormResponse.

#include <span>

namespace questions {

// One answer of a steam-cycle question: the look-up key of the steam table,
// the text stored with the design and the text the panel shows.
struct PassoVapore {
    const char* risposta;
    const char* chiave;
    const char* testo;
    const char* mostrato;
};

// Where the editions' texts differ, an answer takes its edition's: the
// panel's words for the two structures, the steps of the pre-curing and
// heating-rate questions.
void risposta2(const char* armata, const char* precompressa);  // "2": reinforced or prestressed structure
void risposta3();                                              // "3": natural or steam curing
void risposta3V(std::span<const PassoVapore> passi);           // "3_V": pre-curing time
void risposta3VX(std::span<const PassoVapore> passi);          // "3_V_X": heating rate
void risposta3VXX();                                           // "3_V_X_X": steady temperature
// "3_5": fly ash or silica fume; the four addition mixes fix the cement and
// skip the cement questions.
void Caso3_5();

}  // namespace questions
