/*
 * Builds the messages with which a design refuses an aggregate whose archive row it can no longer
 * use. mancanzaAggregato turns each Idoneita into a sentence naming the code, and
 * cambiatoNellElenco adds the case of a usable row that is too large for the mix.
 * rifiutoAggregatoCambiato and rifiutoSenzaDiametro then append what to do, worded through rimedio
 * for the window of the step. suVagliSconosciuti singles out an ASTM row in an edition that only
 * has the UNI sieves, for which only going on without the row is offered.
 */
#include "questions/completion/aggregate_refusals.h"

#include <vector>

#include "grading/combination_sieves.h"
#include "platform/basic/numbers.h"

namespace questions {

namespace {

// The sieves of the positions, by the labels of the edition's sheet.
std::vector<grading::Setaccio> vagliDellePosizioni(const std::vector<int>& posizioni,
                                                   const ArchivioEdizione& archivio) {
    // For each position in order, every sheet sieve whose 'c' column matches that position is
    // added; a position with no match adds nothing.
    std::vector<grading::Setaccio> vagli;
    for (const int i : posizioni)
        for (const grading::Setaccio& setaccio : archivio.vagli())
            if (grading::colonna('c', setaccio) == grading::colonnaVaglio(i)) vagli.push_back(setaccio);
    return vagli;
}

// What the user can do from the window of a step.
struct Rimedio {
    const char* ripeti;      // the step again, once the row is mended
    const char* altrimenti;  // the way on without the row
};

// A step outside the two cases gets empty wording.
Rimedio rimedio(PassoAggregati passo) {
    switch (passo) {
    case PassoAggregati::Menu: return {"ripetere la scelta", "scegliere di nuovo gli aggregati con la risposta 2"};
    case PassoAggregati::FoglioUmidita: return {"premere di nuovo Conferma", "uscire con Esci"};
    }
    return {"", ""};
}

}  // namespace

bool suVagliSconosciuti(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio) {
    // All three must hold; a FuoriSerie row under any other condition gets the plain "no longer on
    // the design's series" sentence.
    return esito.idoneita == storage::Idoneita::FuoriSerie && !archivio.serieDelProgetto &&
           esito.serie == grading::serieASTM;
}

std::string mancanzaAggregato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio) {
    std::string aggregato = "L'aggregato " + esito.codice;
    using storage::Idoneita;
    switch (esito.idoneita) {
    case Idoneita::Usabile: return "";
    case Idoneita::Assente: return aggregato + " non è più in archivio";
    case Idoneita::FuoriSerie:
        if (suVagliSconosciuti(esito, archivio))
            return aggregato +
                   " è ora in archivio sulla serie di vagli ASTM, che questo programma non può mostrare né correggere";
        return aggregato + " non è più in archivio sulla serie di vagli del progetto";
    case Idoneita::SenzaDiametroMassimo: return aggregato + " non ha in archivio il diametro massimo";
    case Idoneita::VagliVuoti: {
        // One sieve found gives "il vaglio", any other count gives "i vagli".
        const auto vuoti = vagliDellePosizioni(esito.posizioniVuote, archivio);
        return aggregato + " non ha in archivio " + (vuoti.size() == 1 ? "il vaglio " : "i vagli ") +
               grading::testoVagli(vuoti);
    }
    case Idoneita::ValoreNonAmmesso: return aggregato + " ha in archivio " + esito.difetto;
    }
    // Reached only by an Idoneita value outside the cases above: the code alone.
    return aggregato;
}

std::string cambiatoNellElenco(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                               double dMaxMix) {
    // Only a usable row with a known size is checked: for example 31.5 against a mix of 20 is
    // refused, while an equal size passes. A usable row without dMax falls through and gets "".
    if (esito.idoneita == storage::Idoneita::Usabile && esito.dMax && *esito.dMax > dMaxMix)
        return "L'aggregato " + esito.codice + " ha in archivio un diametro massimo superiore a " +
               basic::numberText(dMaxMix) + "mm";
    return mancanzaAggregato(esito, archivio);
}

std::string rifiutoAggregatoCambiato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                                     double dMaxMix, PassoAggregati passo) {
    const Rimedio r = rimedio(passo);
    // For an ASTM row, the advice to mend or restore it is left out, since the edition cannot show
    // or mend it.
    const std::string cosaFare =
        suVagliSconosciuti(esito, archivio)
            ? r.altrimenti
            : std::string("correggerlo o ripristinarlo dal menu Aggregati e ") + r.ripeti + ", oppure " + r.altrimenti;
    return cambiatoNellElenco(esito, archivio, dMaxMix) + ":\r" + cosaFare;
}

std::string rifiutoSenzaDiametro(std::span<const std::string> codici, double dMaxMix, PassoAggregati passo) {
    std::string elenco;
    // Codes are joined with ", "; an empty span leaves the list empty.
    for (const std::string& codice : codici) elenco += (elenco.empty() ? "" : ", ") + codice;
    const Rimedio r = rimedio(passo);
    return "Nessuno degli aggregati " + elenco + " ha più in archivio il diametro massimo del progetto (" +
           basic::numberText(dMaxMix) + "mm):\rripristinarne uno dal menu Aggregati e " + r.ripeti + ", oppure " +
           r.altrimenti;
}

}  // namespace questions
