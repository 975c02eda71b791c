#include "edition2014/archive/aggregate_record_2014.h"

#include "aggregates/entry/sieve_sheet.h"
#include "platform/basic/text.h"

namespace edition2014 {

using aggregates::LetturaScheda;
using aggregates::LettoreRecord;
using aggregates::RecordAggregato;
using aggregates::SchedaAnalisi;

LetturaScheda leggiRecord2014(const SchedaAnalisi& scheda, bool grammiInUso) {
    const std::string& codice = scheda.control("txtCodice").text();
    // A row without a code could be neither listed nor deleted.
    if (basic::trim(codice).empty()) return {std::nullopt, "Inserire il codice dell'aggregato"};

    RecordAggregato record;
    LettoreRecord l(record);
    auto testoDi = [&](const char* nome) { return scheda.control(nome).text(); };
    auto didascaliaDi = [&](const char* nome) { return scheda.control(nome).caption; };

    l.testo("codice", codice);
    l.testo("NomeAggregato", testoDi("txtAggregato"));
    if (grammiInUso) l.numero("Totale", testoDi("txtTotGrammi"), "Totale (in grammi)");
    else l.zero("Totale");
    l.testo("serie", "UNI");
    l.numero("dMax", didascaliaDi("lblDmaxVal"), "Diametro massimo");
    l.numero("assorbimento", testoDi("txtAssorbimentoVal"), "Assorbimento");
    l.numero("ModFinezza", didascaliaDi("lblModuloFinezzaVal"), "Modulo di finezza");
    l.numero("massaVolumica", testoDi("txtMassaVolumicaVal"), "Massa volumica");

    const auto serie = scheda.serie();
    auto setaccio = [&](int r) -> const grading::Setaccio& { return serie[static_cast<std::size_t>(r - 1)]; };
    auto vaglio = [&](int r) { return "vaglio " + std::string(setaccio(r).etichetta); };
    for (int r = 1; r <= scheda.righe(); ++r) {
        const std::string colonna = grading::colonna('g', setaccio(r));
        if (grammiInUso) l.numero(colonna, scheda.txtGrammi(r).text(), "grammi " + vaglio(r));
        else l.zero(colonna);
    }
    for (int r = 1; r <= scheda.righe(); ++r) {
        const std::string colonna = grading::colonna('p', setaccio(r));
        if (grammiInUso) l.numero(colonna, scheda.lblParziale(r).caption, "%parz " + vaglio(r));
        else l.zero(colonna);
    }
    for (int r = 1; r <= scheda.righe(); ++r)
        l.numero(grading::colonna('c', setaccio(r)), scheda.txtCumulativo(r).text(), "%cumul " + vaglio(r));
    for (int r = 1; r <= scheda.righe(); ++r)
        l.numero(grading::colonna('i', setaccio(r)), scheda.txtParziale(r).text(), "passante " + vaglio(r));
    l.intero("TipoColonna", scheda.tipoColonna);

    if (!l.errore.empty()) return {std::nullopt, l.errore};
    return {std::move(record), ""};
}

} // namespace edition2014
