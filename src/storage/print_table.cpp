/*
 * Fills table stampa with one design's print row and reads the table back as summary-sheet
 * records. scrivi clears the named rows and inserts the design through RigaMix::inserisci with the
 * print purpose. righe walks the rows in ID order and copies each column listed in kColonne into
 * its member through leggi, which converts by the member's type. A column reaches a record only
 * through an entry in kColonne.
 */
#include "storage/print_table.h"

#include <variant>

namespace storage {

namespace {

using R = reports::RigaRiepilogo;
using Membro = std::variant<std::string R::*, reports::Intero R::*, reports::Reale R::*>;

// Each column the summary sheet prints, with the member that takes it.
const std::pair<const char*, Membro> kColonne[] = {
    {"rckRichiesta", &R::rckRichiesta},
    {"tipoClasseCemento", &R::tipoClasseCemento},
    {"controlloTipo", &R::controlloTipo},
    {"provini", &R::provini},
    {"kDelta", &R::kDelta},
    {"resistenzaFlessioneRic", &R::resistenzaFlessioneRic},
    {"resistenzaTrazioneRic", &R::resistenzaTrazioneRic},
    {"classeEsposizione", &R::classeEsposizione},
    {"codCompostiScelti", &R::codCompostiScelti},
    {"impermeabilita", &R::impermeabilita},
    {"prestagionatura", &R::prestagionatura},
    {"velocitaRiscaldamento", &R::velocitaRiscaldamento},
    {"temperaturaRegime", &R::temperaturaRegime},
    {"rcmv18sel", &R::rcmv18sel},
    {"rcmv1sel", &R::rcmv1sel},
    {"rcmv3sel", &R::rcmv3sel},
    {"rcmv7sel", &R::rcmv7sel},
    {"rcmv28sel", &R::rcmv28sel},
    {"classeConsistenza", &R::classeConsistenza},
    {"tempoTrasporto", &R::tempoTrasporto},
    {"temperaturaTrasporto", &R::temperaturaTrasporto},
    {"tipoAggregati", &R::tipoAggregati},
    {"dmax", &R::dmax},
    {"massaVolumica", &R::massaVolumica},
    {"acqua", &R::acqua},
    {"cemento", &R::cemento},
    {"rapportoAC", &R::rapportoAC},
    {"aggregati", &R::aggregati},
    {"classeConsistenzaMiscela", &R::classeConsistenzaMiscela},
    {"resistenzaFlessione", &R::resistenzaFlessione},
    {"resistenzaTrazione", &R::resistenzaTrazione},
    {"NOMEMIX", &R::NOMEMIX},
    {"rckFinale", &R::rckFinale},
    {"rcmv18", &R::rcmv18},
    {"rcmv1", &R::rcmv1},
    {"rcmv3", &R::rcmv3},
    {"rcmv7", &R::rcmv7},
    {"rcmv28", &R::rcmv28},
    {"rck1", &R::rck1},
    {"rck3", &R::rck3},
    {"rck7", &R::rck7},
    {"rck28", &R::rck28},
    {"aerante", &R::aerante},
    {"fluidificanti", &R::fluidificanti},
    {"valfluidificante", &R::valfluidificante},
    {"accelerante", &R::accelerante},
    {"aria", &R::aria},
    {"ritardante", &R::ritardante},
    {"valRitardante", &R::valRitardante},
    {"ModuloElasticoSec", &R::ModuloElasticoSec},
    {"ModuloEuro28g", &R::ModuloEuro28g},
    {"fck", &R::fck},
    {"ritiroStandard", &R::ritiroStandard},
    {"maxRiscaldamento", &R::maxRiscaldamento},
    {"modTemp1gg5", &R::modTemp1gg5},
    {"modTemp3gg5", &R::modTemp3gg5},
    {"modTemp7gg5", &R::modTemp7gg5},
    {"modTemp28gg5", &R::modTemp28gg5},
    {"modTemp1gg35", &R::modTemp1gg35},
    {"modTemp3gg35", &R::modTemp3gg35},
    {"modTemp7gg35", &R::modTemp7gg35},
    {"modTemp28gg35", &R::modTemp28gg35},
    {"rckScassero", &R::rckScassero},
    {"giorniScassero", &R::giorniScassero},
    {"temperaturaScassero", &R::temperaturaScassero},
    {"tipoNorma", &R::tipoNorma},
    {"tipoCenere", &R::tipoCenere},
};

// The value into its member, typed as its column is.
void leggi(const db::Value& valore, R& riga, const Membro& membro) {
    // A text member takes the value even when it is NULL, through toText, while a NULL number
    // returns early and leaves its member at the value the record was built with.
    if (const auto* testo = std::get_if<std::string R::*>(&membro)) riga.*(*testo) = valore.toText();
    else if (valore.isNull()) return;
    else if (const auto* intero = std::get_if<reports::Intero R::*>(&membro)) riga.*(*intero) = valore.toInt64();
    else riga.*std::get<reports::Reale R::*>(membro) = valore.toDouble();
}

}  // namespace

void TabellaStampa::scrivi(const session::DesignState& design, const RigaMix& riga) {
    // The delete and the insert share one transaction and become visible together at commit.
    db::Transaction transaction(connection_);
    // Only rows whose NOMEMIX is not empty are deleted: a row with an empty NOMEMIX stays, and so
    // does one with a NULL NOMEMIX, since NULL <> '' is not true. righe then reads any such rows
    // back alongside the new one.
    connection_.execute("DELETE FROM stampa WHERE NOMEMIX <> '' ");
    riga.inserisci(connection_, "stampa", design, Scopo::stampa);
    transaction.commit();
}

std::vector<reports::RigaRiepilogo> TabellaStampa::righe() {
    db::Recordset rows = connection_.query("SELECT * FROM stampa ORDER BY ID");
    std::vector<R> righe;
    for (; !rows.eof(); rows.moveNext()) {
        // emplace_back builds the record in place and returns it. The reference is used only
        // before the next emplace_back, which may reallocate the vector and leave an older
        // reference dangling.
        R& riga = righe.emplace_back();
        for (const auto& [colonna, membro] : kColonne) leggi(rows[colonna], riga, membro);
    }
    return righe;
}

}  // namespace storage
