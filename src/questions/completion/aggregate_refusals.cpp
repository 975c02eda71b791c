#include "questions/completion/aggregate_refusals.h"

#include <vector>

#include "grading/combination_sieves.h"

namespace questions {

namespace {

// The sieves of the positions, by the labels of the edition's sheet.
std::vector<grading::Setaccio> vagliDellePosizioni(const std::vector<int>& posizioni,
                                                   const ArchivioEdizione& archivio) {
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

Rimedio rimedio(PassoAggregati passo) {
    switch (passo) {
    case PassoAggregati::Codici:
        return {"inserire di nuovo l'ultimo codice", "premere Indietro e scegliere di nuovo gli aggregati"};
    case PassoAggregati::Menu: return {"ripetere la scelta", "scegliere di nuovo gli aggregati con la risposta 2"};
    case PassoAggregati::FoglioUmidita: return {"premere di nuovo Conferma", "uscire con Esci"};
    }
    return {"", ""};
}

}  // namespace

bool suVagliSconosciuti(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio) {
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
        const auto vuoti = vagliDellePosizioni(esito.posizioniVuote, archivio);
        return aggregato + " non ha in archivio " + (vuoti.size() == 1 ? "il vaglio " : "i vagli ") +
               grading::testoVagli(vuoti);
    }
    case Idoneita::ValoreNonAmmesso: return aggregato + " ha in archivio " + esito.difetto;
    }
    return aggregato;
}

std::string rifiutoAggregatoCambiato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                                     PassoAggregati passo) {
    const Rimedio r = rimedio(passo);
    const std::string cosaFare =
        suVagliSconosciuti(esito, archivio)
            ? r.altrimenti
            : std::string("correggerlo o ripristinarlo dal menu Aggregati e ") + r.ripeti + ", oppure " + r.altrimenti;
    return mancanzaAggregato(esito, archivio) + ":\r" + cosaFare;
}

}  // namespace questions
