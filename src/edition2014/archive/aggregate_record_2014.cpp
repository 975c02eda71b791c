#include "edition2014/archive/aggregate_record_2014.h"

#include "aggregates/entry/analysis_math.h"
#include "aggregates/entry/sieve_sheet.h"
#include "platform/basic/text.h"

namespace edition2014 {

using aggregates::LetturaScheda;
using aggregates::RecordAggregato;
using aggregates::SchedaAnalisi;

namespace {

// Collects columns and values; the first value that is no number is kept
// as the message for the user.
class Lettore {
public:
    explicit Lettore(RecordAggregato& record) : record_(record) {}

    void testo(const std::string& colonna, const std::string& valore) { aggiungi(colonna, valore); }
    void intero(const std::string& colonna, long long valore) { aggiungi(colonna, valore); }
    void numero(const std::string& colonna, const std::string& testo, const std::string& campo) {
        const std::optional<double> valore = aggregates::numeroEsatto(testo);
        if (!valore && errore.empty()) errore = "Valore non numerico per " + campo + " : '" + testo + "'";
        aggiungi(colonna, valore.value_or(0));
    }
    void zero(const std::string& colonna) { aggiungi(colonna, 0.0); }

    std::string errore;

private:
    void aggiungi(const std::string& colonna, db::Value valore) {
        record_.colonne.push_back(colonna);
        record_.valori.push_back(std::move(valore));
    }
    RecordAggregato& record_;
};

} // namespace

LetturaScheda leggiRecord2014(const SchedaAnalisi& scheda, bool grammiInUso) {
    const std::string& codice = scheda.control("txtCodice").text();
    // A row without a code could be neither listed nor deleted.
    if (basic::trim(codice).empty()) return {std::nullopt, "Inserire il codice dell'aggregato"};

    RecordAggregato record;
    Lettore l(record);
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
