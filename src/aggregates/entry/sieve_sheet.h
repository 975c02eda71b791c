#pragma once
// What the two sieve-analysis sheets share: the header chain, the grid of
// sieve rows, the entry engine gestioneDatiV, the completion and the save.
// frmInserAggregati (UNI EN) and frmInserAggregati2 (ASTM) differ only in
// layout, in the series and in how a mode choice resets the grid.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "aggregates/entry/aggregate_record.h"
#include "grading/sieve_series.h"
#include "platform/basic/numbers.h"
#include "platform/forms/window.h"

namespace aggregates {

using basic::Integer;

// Entry modes, as tipoColonna and TipoColonna hold them.
inline constexpr Integer modoGrammi = 1;
inline constexpr Integer modoCumulativo = 2;
inline constexpr Integer modoPassante = 3;

// Where a sheet places its controls (twips).
struct LayoutScheda {
    int larghezzaInterna;  // client width
    int righeBloccoSinistro;
    int topPrimaRiga;
    int topIntestazioni;     // first line of the column headings
    int colonneSinistra[5];  // sieve label, grams, partial, cumulative, passing
    int colonneDestra[5];
    bool etichettaRossaBase;  // red sieve labels: base rows (UNI EN) or fineness-modulus rows
};

class SchedaAnalisi : public forms::Window {
public:
    // Entry mode: 1 grams, 2 cumulative %, 3 passing %; 0 until chosen.
    Integer tipoColonna = 0;

    // The entry engine: enters valV in the current row.
    void gestioneDatiV(const std::string& valV);

    std::span<const grading::Setaccio> serie() const { return serie_; }
    int righe() const { return static_cast<int>(serie_.size()); }
    Integer tipoVaglio() const { return tipoVaglio_; }
    int rigaCorrente() const { return rigaCorrente_; }
    // The code the aggregate is stored under: a typed one without the
    // blanks around it; one loaded from the archive (its box locked) as it
    // stands, so that a row an older build stored with blanks is replaced,
    // not doubled.
    std::string codiceAggregato() const;

    // Row controls, 1-based as on the sheet.
    forms::Control& txtGrammi(int riga) const { return *txtGrammi_.at(indice(riga)); }
    forms::Control& lblParziale(int riga) const { return *lblParziale_.at(indice(riga)); }
    forms::Control& txtCumulativo(int riga) const { return *txtCumulativo_.at(indice(riga)); }
    forms::Control& txtParziale(int riga) const { return *txtParziale_.at(indice(riga)); }

    void onLoad() override;
    void onUnload() override;
    // SALVA with the sheet read as an edition reads it: refused while sieves
    // of a loaded row are still empty, and a reading without its row shows
    // its message; otherwise the row replaces a stored row of the same code
    // once the user agrees, and the sheet closes. A write the database
    // refuses leaves the sheet as it was, to be saved again. A row without
    // its series (an edition with UNI sieves only) never replaces an ASTM
    // aggregate, and keeps what it does not hold of the stored row it
    // replaces.
    void salvaLettura(const LetturaScheda& lettura);

    // After a stored aggregate is loaded: the sieves it has no figures for
    // (a row of a program that does not measure them) are entered before
    // SALVA. In the percentage modes their typed boxes open one after the
    // other, each value between those of the sieves around it, and the
    // maximum size and fineness modulus are found again at the end; the
    // grams of a sieve cannot be added alone, so an analysis kept in grams
    // is entered anew in a mode chosen again.
    void completaVagliVuoti();

protected:
    SchedaAnalisi(const std::string& nome, std::span<const grading::Setaccio> serie, Integer tipoVaglio);

    // Builds the grid and its headings; the header is each sheet's own.
    void creaGriglia(const LayoutScheda& layout);
    // Adds one control with its caption and geometry.
    forms::Control& aggiungi(forms::ControlKind tipo, const std::string& nome, const std::string& testo, int left,
                             int top, int width, int height, int elemento = -1);
    // The sheet's heading across the top: centred, bold, 12 points.
    void aggiungiTitolo(const std::string& testo);
    // Controls the entry shows only as it goes on: added hidden.
    struct Nascosto {
        forms::ControlKind tipo;
        const char* nome;
        const char* testo;
        int left, top, width, height;
    };
    void aggiungiNascosti(std::span<const Nascosto> controlli);
    // Wires the handlers the two sheets share.
    void collegaEventi();

    // The mode named by the text of cboColonna, or 0.
    Integer modoDelTesto() const;
    // An item picked in cboColonna, or its text typed (digitato): a mode it
    // names starts the grid anew, empty sieves of a load included.
    void modoDallaScelta(bool digitato);
    // The first row of the current mode's entry (row 5 in the UNI EN base series).
    virtual int primaRiga() const { return 1; }
    // The UNI EN base series is in force.
    virtual bool serieBase() const { return false; }
    // An item picked in cboColonna / its text typed.
    virtual void sceltaModo() = 0;
    virtual void modoDigitato() = 0;
    // The name's text changed.
    virtual void nomeCambiato();
    // Refusals whose wording is the sheet's own: a cumulative % below the
    // row above, a passing % above 100 in the first row.
    virtual const char* msgCumulativoDecrescente() const;
    virtual const char* msgPassantePrimaRiga() const;

    // The box the user types in, in the given mode.
    forms::Control& casellaDigitata(Integer modo, int riga) const;
    void nascondiRisultati();

    // Looks of a box: typed (shown, unlocked) and computed (shown, locked,
    // button face, forms::coloreFacciaPulsante). The typed column of the
    // entry mode is drawn in the window background
    // (forms::coloreSfondoFinestra), set when the mode is chosen.
    static void aspettoDigitato(forms::Control& casella);
    static void aspettoCalcolato(forms::Control& casella);

    int rigaCorrente_ = 0;
    double sommaGrammi_ = 0;

private:
    std::size_t indice(int riga) const;
    void enterInRiga(forms::Control& casella, const char* seVuota);
    void salva();
    // The aggregate `codice` is stored: the sheet closes and the archive
    // list it hands back to shows the aggregate.
    void chiudiSalvata(const std::string& codice);

    // Entry engine, one branch per mode, and the end of the grid.
    void grammiPrimaRiga(double v);
    void grammiRigheSuccessive(double v);
    void riempiRigaGrammi(int riga, double v, double somma, double totale);
    void completamentoPerTotale(int riga, double v, double totale);
    void cumulativoPrimaRiga(double v);
    void cumulativoRigheSuccessive(double v);
    void passantePrimaRiga(double v);
    void passanteRigheSuccessive(double v);
    void completamento();
    // The sieves a load left empty: the next one's typed box opened, a
    // value entered in it, and the refusal of SALVA that names them.
    void apriVaglioVuoto();
    // After the refusal that names them: the keyboard where they are
    // typed, or on the choice of the mode for an analysis kept in grams.
    void tastieraAiVagliVuoti();
    void vaglioVuoto(const std::string& valV);
    std::optional<double> valoreVicino(int riga, int passo) const;
    std::string mancanoVagliVuoti() const;

    // Rows of the base series around row r (the whole series when it is not in force).
    int rigaDiConfronto(int riga) const;
    int rigaSeguente(int riga) const;
    // Writes cumulative and passing into a row without showing it.
    void scriviRiga(int riga, double cumulativo, double passante);
    // The rows above the first base row, once that row is taken.
    void riempiRigheSopraBase(int riga);
    // Rows riga+1 .. seguente-1 skipped by the base series take the values of riga.
    void riempiRigheSaltate(int riga, int seguente, double cumulativo, double passante);
    // The rest of the grid once the curve has reached its end.
    void riempimentoFinale(int riga, bool cumulativoDigitato);
    double numeroCasella(const forms::Control& casella) const;

    std::span<const grading::Setaccio> serie_;
    Integer tipoVaglio_;
    std::vector<int> vagliVuoti_;  // rows, top down
    std::vector<forms::Control*> txtGrammi_, lblParziale_, txtCumulativo_, txtParziale_;
};

}  // namespace aggregates
