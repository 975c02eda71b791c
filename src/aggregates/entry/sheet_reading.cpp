#include "aggregates/entry/sheet_reading.h"

#include <cmath>

#include "aggregates/entry/sieve_sheet.h"
#include "grading/aggregate_limits.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace aggregates {

namespace {

// A stored value is the whole text of its box or label, with a comma or a
// point for the decimals (the sheet shows them with the locale's one).
const basic::NumberForm sheetNumber{.point = basic::DecimalPoint::commaOrPoint};

// Whether a value is what the user typed in a box, or what the sheet works
// out from the boxes typed in.
enum class Origine { Digitato, Calcolato };

// Collects a record's columns and values; the first value that is no
// number, or that lies outside its limits, is kept as the message for the
// user, a box typed in before any value worked out: what the sheet works
// out from a box that holds no number is no number either (or was never
// worked out), and the box is what the user can put right.
class LettoreRecord {
public:
    explicit LettoreRecord(RecordAggregato& record) : record_(record) {}

    void testo(const std::string& colonna, const std::string& valore) { aggiungi(colonna, valore); }
    void intero(const std::string& colonna, long long valore) { aggiungi(colonna, valore); }
    // The number in the text; `campo` names it in the message when it is none.
    std::optional<double> numero(const std::string& colonna, const std::string& testo, const std::string& campo,
                                 Origine origine) {
        // A number too large for a Double reads as an infinity: no value to store.
        std::optional<double> valore = basic::wholeNumber(testo, sheetNumber);
        if (valore && !std::isfinite(*valore)) valore.reset();
        if (!valore) rifiuta(origine, "Valore non numerico per " + campo + " : '" + testo + "'");
        aggiungi(colonna, valore.value_or(0));
        return valore;
    }
    // Same, for a typed number that must lie within its limits.
    void numeroEntro(const std::string& colonna, const std::string& testo, const std::string& campo,
                     const grading::LimitiValore& limiti) {
        const std::optional<double> valore = numero(colonna, testo, campo, Origine::Digitato);
        if (valore && !grading::entroLimiti(limiti, *valore))
            rifiuta(Origine::Digitato,
                    "Valore non ammesso per " + campo + " : '" + testo + "' (" + grading::testoLimiti(limiti) + ")");
    }
    void zero(const std::string& colonna) { aggiungi(colonna, 0.0); }

    // The message for the user, "" when every value is a number within its limits.
    const std::string& errore() const { return erroreDigitato_.empty() ? erroreCalcolato_ : erroreDigitato_; }

private:
    void aggiungi(const std::string& colonna, db::Value valore) {
        record_.colonne.push_back(colonna);
        record_.valori.push_back(std::move(valore));
    }
    void rifiuta(Origine origine, std::string messaggio) {
        std::string& errore = origine == Origine::Digitato ? erroreDigitato_ : erroreCalcolato_;
        if (errore.empty()) errore = std::move(messaggio);
    }
    RecordAggregato& record_;
    std::string erroreDigitato_, erroreCalcolato_;
};

}  // namespace

LetturaScheda leggiRecord(const SchedaAnalisi& scheda, VarianteRecord variante) {
    const std::string codice = scheda.codiceAggregato();
    // A row without a code could be neither listed nor deleted.
    if (basic::trim(codice).empty()) return {std::nullopt, "Inserire il codice dell'aggregato"};

    RecordAggregato record;
    record.codice = codice;
    record.conSerie = variante.conTipoVaglio;
    LettoreRecord l(record);
    const bool grammi = variante.grammiInUso;
    auto testoDi = [&](const char* nome) { return scheda.control(nome).text(); };
    auto didascaliaDi = [&](const char* nome) { return scheda.control(nome).caption; };

    l.testo("codice", codice);
    l.testo("NomeAggregato", testoDi("txtAggregato"));
    if (grammi) l.numero("Totale", testoDi("txtTotGrammi"), "Totale (in grammi)", Origine::Digitato);
    else l.zero("Totale");
    l.testo("serie", "UNI");
    l.numero("dMax", didascaliaDi("lblDmaxVal"), "Diametro massimo", Origine::Calcolato);
    l.numeroEntro("assorbimento", testoDi("txtAssorbimentoVal"), "Assorbimento", grading::limitiAssorbimento);
    l.numero("ModFinezza", didascaliaDi("lblModuloFinezzaVal"), "Modulo di finezza", Origine::Calcolato);
    l.numeroEntro("massaVolumica", testoDi("txtMassaVolumicaVal"), "Massa volumica", grading::limitiMassaVolumica);

    const auto serie = scheda.serie();
    auto vaglio = [&](int r) { return "vaglio " + std::string(serie[static_cast<std::size_t>(r - 1)].etichetta); };
    auto colonna = [&](char famiglia, int r) {
        return grading::colonna(famiglia, serie[static_cast<std::size_t>(r - 1)]);
    };
    // The column of the entry mode is typed, the others worked out from it.
    auto origine = [&](Integer modo) { return scheda.tipoColonna == modo ? Origine::Digitato : Origine::Calcolato; };
    for (int r = 1; r <= scheda.righe(); ++r) {
        if (grammi) l.numero(colonna('g', r), scheda.txtGrammi(r).text(), "grammi " + vaglio(r), origine(modoGrammi));
        else l.zero(colonna('g', r));
    }
    for (int r = 1; r <= scheda.righe(); ++r) {
        if (grammi) l.numero(colonna('p', r), scheda.lblParziale(r).caption, "%parz " + vaglio(r), Origine::Calcolato);
        else l.zero(colonna('p', r));
    }
    for (int r = 1; r <= scheda.righe(); ++r)
        l.numero(colonna('c', r), scheda.txtCumulativo(r).text(), "%cumul " + vaglio(r), origine(modoCumulativo));
    for (int r = 1; r <= scheda.righe(); ++r)
        l.numero(colonna('i', r), scheda.txtParziale(r).text(), "passante " + vaglio(r), origine(modoPassante));
    l.intero("TipoColonna", scheda.tipoColonna);
    if (variante.conTipoVaglio) l.intero("TipoVaglio", scheda.tipoVaglio());

    if (!l.errore().empty()) return {std::nullopt, l.errore()};
    return {std::move(record), ""};
}

}  // namespace aggregates
