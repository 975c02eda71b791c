// The entry engine of the sieve-analysis sheets: one confirmed value at a
// time, in the row rigaCorrente, whatever box it came from.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "aggregates/entry/analysis_math.h"
#include "aggregates/entry/sieve_sheet.h"
#include "platform/basic/numbers.h"
#include "platform/forms/messages.h"

namespace aggregates {

using basic::numberText;
using forms::Control;

namespace {

// Texts shown by rifiuta when a value breaks a rule of its column.
const char* const msgOltreTotalePrimaRiga =
    "Il valore che inserito non può essere superiore\r al peso totale dell'aggregato";
const char* const msgOltreTotale = "Il valore che si inserisce non può far superare\r il peso totale dell'aggregato";
const char* const msgCumulativoOltre100 = "Il valore del cumulativo non puo' superare 100";
const char* const msgCumulativoOltreRigaInferiore =
    "Il valore del cumulativo non puo' essere superiore a quello della riga inferiore";
const char* const msgPassanteFuoriIntervallo =
    "Il valore del passante deve essere compreso tra 0 e 100 con gli estremi inclusi";
const char* const msgPassanteCrescente = "Il valore del passante è un valore decrescente ";

// Sums of grams typed with decimals (50.1 + 50.2) must meet a total of
// 100.3 exactly as the user means it.
bool uguale(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }
// Greater beyond the tolerance of uguale, so 100.30000000000001 against a total of 100.3 is not
// greater.
bool maggiore(double a, double b) { return a > b && !uguale(a, b); }

// The complement to 100 of a typed or shown percentage, in decimals.
double complemento(double percentuale) { return basic::decimalDifference(100, percentuale); }

// rigaCorrente_ is left as it is, so the same row waits for a new value.
void rifiuta(Control& casella, const char* messaggio) {
    forms::msgBox(messaggio);
    casella.setText("");
}

}  // namespace

// Box text read with a comma taken as the decimal point.
double SchedaAnalisi::numeroCasella(const Control& casella) const { return leggiNumero(casella.text()); }

const char* SchedaAnalisi::msgCumulativoDecrescente() const {
    return "Il valore del cumulativo non puo' essere inferiore a quello della riga superiore";
}

// Row 1 of the passing column has no row above it and is checked only against 0 to 100, so it uses
// the range message.
const char* SchedaAnalisi::msgPassantePrimaRiga() const { return msgPassanteFuoriIntervallo; }

void SchedaAnalisi::gestioneDatiV(const std::string& valV) {
    // With no entry mode chosen, a confirmed value is ignored.
    if (tipoColonna != modoGrammi && tipoColonna != modoCumulativo && tipoColonna != modoPassante) return;
    // Sieves left empty by a load take every value until none remains.
    if (!vagliVuoti_.empty()) return vaglioVuoto(valV);
    // After the last row, or on a sheet filled from the archive, there is
    // no row to enter until a mode or a passing box sets one.
    if (rigaCorrente_ < 1 || rigaCorrente_ > righe()) return;
    // A refused text empties the box and focuses it again without a message.
    if (!valoreAccettato(valV)) {
        Control& casella = casellaDigitata(tipoColonna, rigaCorrente_);
        casella.setText("");
        casella.visible = true;
        casella.setFocus();
        return;
    }
    const double v = leggiNumero(valV);
    const bool primaRiga = rigaCorrente_ == 1;
    switch (tipoColonna) {
    case modoGrammi: primaRiga ? grammiPrimaRiga(v) : grammiRigheSuccessive(v); break;
    case modoCumulativo: primaRiga ? cumulativoPrimaRiga(v) : cumulativoRigheSuccessive(v); break;
    default: primaRiga ? passantePrimaRiga(v) : passanteRigheSuccessive(v); break;
    }
}

// ---- grams retained ----

void SchedaAnalisi::grammiPrimaRiga(double v) {
    // The total is read from its box each time, so the current text counts.
    const double totale = numeroCasella(control("txtTotGrammi"));
    if (maggiore(v, totale)) return rifiuta(txtGrammi(1), msgOltreTotalePrimaRiga);
    sommaGrammi_ = 0;
    riempiRigaGrammi(1, v, v, totale);
    rigaCorrente_ = 2;
    aspettoDigitato(txtGrammi(2));
    txtGrammi(2).setFocus();
}

// Example with a total of 200: row 1 at 50 shows 25 partial, 25 cumulative, 75 passing; row 2 at
// 30 makes a sum of 80 and shows 15, 40, 60.
void SchedaAnalisi::grammiRigheSuccessive(double v) {
    const int r = rigaCorrente_;
    const double totale = numeroCasella(control("txtTotGrammi"));
    sommaGrammi_ = 0;
    // The sum is rebuilt from the grams boxes above, so a row edited earlier counts with its
    // current text.
    for (int sopra = 1; sopra < r; ++sopra) sommaGrammi_ += numeroCasella(txtGrammi(sopra));
    const double somma = v + sommaGrammi_;
    // Without a total above 0 there is nothing to take a share of (grams
    // edited to negative values above could otherwise let one through).
    if (maggiore(somma, totale) || (v > 0 && totale <= 0)) return rifiuta(txtGrammi(r), msgOltreTotale);
    // Meeting the total exactly ends the analysis: the rows below are filled with 0 grams.
    if (uguale(somma, totale)) return completamentoPerTotale(r, v, totale);
    riempiRigaGrammi(r, v, somma, totale);
    rigaCorrente_ = r + 1;
    // Past the last row without meeting the total, the results are still worked out.
    if (rigaCorrente_ > righe()) return completamento();
    aspettoDigitato(txtGrammi(rigaCorrente_));
    txtGrammi(rigaCorrente_).setFocus();
}

void SchedaAnalisi::riempiRigaGrammi(int r, double v, double somma, double totale) {
    Control& grammi = txtGrammi(r);
    grammi.setText(numberText(v));
    aspettoDigitato(grammi);
    Control& parziale = lblParziale(r);
    // The v > 0 test keeps a 0 on a total of 0 from being divided, giving "0" instead of 0/0.
    parziale.caption = v > 0 ? numberText(percentualeTroncata(v, totale)) : "0";
    parziale.visible = true;
    Control& cumulativo = txtCumulativo(r);
    cumulativo.setText(somma > 0 ? numberText(percentualeTroncata(somma, totale)) : "0");
    aspettoCalcolato(cumulativo);
    Control& passante = txtParziale(r);
    // The passing value is taken from the cumulative as shown, after truncation: 1 gram of 3 shows
    // 33.3 cumulative and 66.7 passing.
    passante.setText(numberText(complemento(numeroCasella(cumulativo))));
    aspettoCalcolato(passante);
}

void SchedaAnalisi::completamentoPerTotale(int r, double v, double totale) {
    // The box is written as a number, so the value confirmed (also from an
    // empty box or another row's box) is the one the row keeps and saves.
    txtGrammi(r).setText(numberText(v));
    lblParziale(r).caption = v > 0 ? numberText(percentualeTroncata(v, totale)) : "0";
    lblParziale(r).visible = true;
    // A total of 0 reached by zeros leaves this row at 0 cumulative and 100 passing.
    const bool vuoto = totale == 0;
    txtCumulativo(r).setText(vuoto ? "0" : "100");
    txtParziale(r).setText(vuoto ? "100" : "0");
    aspettoCalcolato(txtCumulativo(r));
    aspettoCalcolato(txtParziale(r));
    // Every row below retains nothing more: 0 grams, 100 cumulative, 0 passing, all shown.
    for (int sotto = r + 1; sotto <= righe(); ++sotto) {
        lblParziale(sotto).caption = std::string(1, '0');
        lblParziale(sotto).visible = true;
        txtCumulativo(sotto).setText("100");
        aspettoCalcolato(txtCumulativo(sotto));
        txtParziale(sotto).setText("0");
        aspettoCalcolato(txtParziale(sotto));
        txtGrammi(sotto).setText("0");
        txtGrammi(sotto).visible = true;
    }
    completamento();
}

// ---- base series ----

int SchedaAnalisi::rigaDiConfronto(int r) const {
    // Without a base series, each row is compared with the one just above.
    if (!serieBase()) return r - 1;
    // The nearest base row above, or 0 when none exists, in which case no comparison is made.
    for (int sopra = r - 1; sopra >= 1; --sopra)
        if (serie()[static_cast<std::size_t>(sopra - 1)].base) return sopra;
    return 0;
}

int SchedaAnalisi::rigaSeguente(int r) const {
    // The next base row below, or righe() + 1 when none remains, which ends the grid.
    if (!serieBase()) return r + 1;
    for (int sotto = r + 1; sotto <= righe(); ++sotto)
        if (serie()[static_cast<std::size_t>(sotto - 1)].base) return sotto;
    return righe() + 1;
}

// Only the texts change; the caller sets how the boxes look.
void SchedaAnalisi::scriviRiga(int r, double cumulativo, double passante) {
    txtCumulativo(r).setText(numberText(cumulativo));
    txtParziale(r).setText(numberText(passante));
}

void SchedaAnalisi::riempiRigheSopraBase(int r) {
    // Only when no base row lies above r: those rows retain nothing (0 cumulative, 100 passing).
    if (!serieBase() || rigaDiConfronto(r) != 0) return;
    for (int sopra = 1; sopra < r; ++sopra) scriviRiga(sopra, 0, 100);
}

// For example, with base rows 3 and 5, a value of 40 cumulative at row 3 also fills row 4 with 40
// and 60.
void SchedaAnalisi::riempiRigheSaltate(int r, int seguente, double cumulativo, double passante) {
    // A skipped sieve retains at least what the base sieve above it does;
    // its own value is unknown, so it takes that one.
    for (int saltata = r + 1; saltata < seguente && saltata <= righe(); ++saltata)
        scriviRiga(saltata, cumulativo, passante);
}

// Reached at 100 cumulative or 0 passing: every row below gets 100 and 0.
void SchedaAnalisi::riempimentoFinale(int r, bool cumulativoDigitato) {
    riempiRigheSopraBase(r);
    const int seguente = rigaSeguente(r);
    for (int sotto = r + 1; sotto <= righe(); ++sotto) {
        scriviRiga(sotto, 100, 0);
        if (sotto < seguente) continue;  // skipped by the base series: stays hidden
        Control& digitata = cumulativoDigitato ? txtCumulativo(sotto) : txtParziale(sotto);
        Control& derivata = cumulativoDigitato ? txtParziale(sotto) : txtCumulativo(sotto);
        aspettoDigitato(digitata);
        aspettoCalcolato(derivata);
    }
    rigaCorrente_ = seguente;
    completamento();
}

// ---- cumulative % retained ----

void SchedaAnalisi::cumulativoPrimaRiga(double v) {
    // The first row has no row above it, so only the upper limit applies.
    if (v > 100) return rifiuta(txtCumulativo(1), msgCumulativoOltre100);
    txtParziale(1).setText(numberText(complemento(v)));
    aspettoCalcolato(txtParziale(1));
    txtCumulativo(1).setText(numberText(v));
    rigaCorrente_ = 2;
    aspettoDigitato(txtCumulativo(2));
    txtCumulativo(2).setFocus();
}

void SchedaAnalisi::cumulativoRigheSuccessive(double v) {
    const int r = rigaCorrente_;
    Control& casella = txtCumulativo(r);
    if (v > 100) return rifiuta(casella, msgCumulativoOltre100);
    const int confronto = rigaDiConfronto(r);
    // Cumulative retained may not fall: with 40 at the compared row, 35 is refused.
    if (confronto > 0 && v < numeroCasella(txtCumulativo(confronto)))
        return rifiuta(casella, msgCumulativoDecrescente());
    casella.setText(numberText(v));
    txtParziale(r).setText(numberText(complemento(v)));
    aspettoCalcolato(txtParziale(r));
    // At exactly 100 nothing more can be retained, so the rest of the grid is filled.
    if (v == 100) return riempimentoFinale(r, true);
    riempiRigheSopraBase(r);
    const int seguente = rigaSeguente(r);
    riempiRigheSaltate(r, seguente, v, complemento(v));
    rigaCorrente_ = seguente;
    // After the last base row the results are worked out at once.
    if (seguente > righe()) return completamento();
    aspettoDigitato(txtCumulativo(seguente));
    txtCumulativo(seguente).setFocus();
}

// ---- % passing ----

void SchedaAnalisi::passantePrimaRiga(double v) {
    if (v > 100) return rifiuta(txtParziale(1), msgPassantePrimaRiga());
    txtCumulativo(1).setText(numberText(complemento(v)));
    aspettoCalcolato(txtCumulativo(1));
    txtParziale(1).setText(numberText(v));
    rigaCorrente_ = 2;
    aspettoDigitato(txtParziale(2));
    txtParziale(2).setFocus();
}

void SchedaAnalisi::passanteRigheSuccessive(double v) {
    const int r = rigaCorrente_;
    Control& casella = txtParziale(r);
    if (v > 100) return rifiuta(casella, msgPassanteFuoriIntervallo);
    const int confronto = rigaDiConfronto(r);
    // Passing may not rise: with 60 at the compared row, 65 is refused.
    if (confronto > 0 && v > numeroCasella(txtParziale(confronto))) return rifiuta(casella, msgPassanteCrescente);
    casella.setText(numberText(v));
    txtCumulativo(r).setText(numberText(complemento(v)));
    aspettoCalcolato(txtCumulativo(r));
    // At 0 passing everything is retained, so the rest of the grid is filled.
    if (v == 0) return riempimentoFinale(r, false);
    riempiRigheSopraBase(r);
    const int seguente = rigaSeguente(r);
    riempiRigheSaltate(r, seguente, complemento(v), v);
    rigaCorrente_ = seguente;
    if (seguente > righe()) return completamento();
    aspettoDigitato(txtParziale(seguente));
    txtParziale(seguente).setFocus();
}

// ---- sieves a load left empty ----

std::optional<double> SchedaAnalisi::valoreVicino(int r, int passo) const {
    // The nearest sieve with a figure: an empty one is no 0.
    for (int q = r + passo; q >= 1 && q <= righe(); q += passo)
        if (const Control& casella = casellaDigitata(tipoColonna, q); !casella.text().empty())
            return numeroCasella(casella);
    // No filled box in that direction: no limit on that side.
    return std::nullopt;
}

// The sieve first in vagliVuoti_ takes the value; grams mode does nothing here.
void SchedaAnalisi::vaglioVuoto(const std::string& valV) {
    if (tipoColonna != modoCumulativo && tipoColonna != modoPassante) return;
    const int r = vagliVuoti_.front();
    const bool cumulativo = tipoColonna == modoCumulativo;
    Control& casella = casellaDigitata(tipoColonna, r);
    if (!valoreAccettato(valV)) {
        casella.setText("");
        casella.setFocus();
        return;
    }
    const double v = leggiNumero(valV);
    // The value must fit between the nearest filled rows: with 20 cumulative above and 45 below,
    // 30 is taken and 50 refused.
    const std::optional<double> sopra = valoreVicino(r, -1), sotto = valoreVicino(r, 1);
    if (cumulativo) {
        if (v > 100) return rifiuta(casella, msgCumulativoOltre100);
        if (sopra && v < *sopra) return rifiuta(casella, msgCumulativoDecrescente());
        if (sotto && v > *sotto) return rifiuta(casella, msgCumulativoOltreRigaInferiore);
    } else {
        if (v > 100) return rifiuta(casella, msgPassanteFuoriIntervallo);
        if ((sopra && v > *sopra) || (sotto && v < *sotto)) return rifiuta(casella, msgPassanteCrescente);
    }
    // Locked as the rest of the loaded analysis.
    casella.setText(numberText(v));
    casella.locked = true;
    Control& derivata = cumulativo ? txtParziale(r) : txtCumulativo(r);
    derivata.setText(numberText(complemento(v)));
    aspettoCalcolato(derivata);
    // The next empty sieve opens, or the results are worked out once none is left.
    vagliVuoti_.erase(vagliVuoti_.begin());
    if (vagliVuoti_.empty()) return completamento();
    apriVaglioVuoto();
}

// ---- end of the grid ----

void SchedaAnalisi::completamento() {
    // Results are worked out from the cumulative boxes as they stand, typed or derived.
    std::vector<double> cumulativi;
    for (int r = 1; r <= righe(); ++r) cumulativi.push_back(numeroCasella(txtCumulativo(r)));
    control("lblDmaxVal").caption = numberText(diametroMassimo(cumulativi, serie()));
    control("lblModuloFinezzaVal").caption = numberText(moduloFinezza(cumulativi, serie()));
    for (const char* nome :
         {"lblDmax", "lblDmaxVal", "lblModuloFinezza", "lblModuloFinezzaVal", "lblAssorbimento", "txtAssorbimentoVal"})
        control(nome).visible = true;
    // Absorption is the next value the user types.
    control("txtAssorbimentoVal").setFocus();
}

}  // namespace aggregates
