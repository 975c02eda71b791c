/*
 * Builds the grading chart's rows in the order they are stored. First comes the header (ordine 1),
 * then the aggregate detail and any note rows (2), then the column titles and one row per sieve
 * with interpolated extra points (3). CalcoloGrafico keeps references to the state and the slots,
 * so both must outlive the call. righe moves its vector out, so each object yields its rows only
 * once. The combined passing figure is 100 minus the retained figure in the combination's column.
 */
#include "grading/chart_rows.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "grading/aggregate_slots.h"
#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"

namespace grading {

namespace {

constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }

// An extra chart point between the sieve of position s + 1 and the next
// larger one, s: its size as written and how far along the way it lies.
enum class Punto { PrimoQuarto, Meta, TerzoQuarto };
struct PuntoExtra {
    double diametro;
    Punto punto;
};

// The three points in order: a quarter, half and three quarters of the way from the smaller sieve.
constexpr std::array<PuntoExtra, 3> quarti(double a, double b, double c) {
    return {{{a, Punto::PrimoQuarto}, {b, Punto::Meta}, {c, Punto::TerzoQuarto}}};
}

// The sizes are those of the UNI EN sieves; 28, 56 and 92 stand for the
// halves of 25-32, 50-63 and 80-100 mm whatever they say.
std::span<const PuntoExtra> puntiExtra(int s) {
    // Each table holds the points between sieve s + 1 and the larger sieve s. Positions without a
    // table get no extra points.
    static constexpr auto p18 = quarti(0.088, 0.100, 0.113);
    static constexpr auto p17 = quarti(0.156, 0.188, 0.219);
    static constexpr auto p16 = quarti(0.313, 0.375, 0.438);
    static constexpr auto p15 = quarti(0.625, 0.75, 0.875);
    static constexpr auto p14 = quarti(1.25, 1.5, 1.75);
    static constexpr auto p13 = quarti(2.5, 3, 3.5);
    static constexpr auto p12 = quarti(5, 6, 7);
    static constexpr std::array<PuntoExtra, 1> p11{{{10, Punto::Meta}}};
    static constexpr std::array<PuntoExtra, 1> p10{{{14, Punto::Meta}}};
    static constexpr std::array<PuntoExtra, 1> p7{{{28, Punto::Meta}}};
    static constexpr std::array<PuntoExtra, 1> p4{{{56, Punto::Meta}}};
    static constexpr std::array<PuntoExtra, 1> p2{{{92, Punto::Meta}}};
    switch (s) {
    case 18: return p18;
    case 17: return p17;
    case 16: return p16;
    case 15: return p15;
    case 14: return p14;
    case 13: return p13;
    case 12: return p12;
    case 11: return p11;
    case 10: return p10;
    case 7: return p7;
    case 4: return p4;
    case 2: return p2;
    default: return {};
    }
}

// X(s + 1) is the smaller sieve's value, X(s) the larger one's.
double interpola(Punto punto, double minore, double maggiore) {
    const double delta = maggiore - minore;
    switch (punto) {
    // Example: with minore 40 and maggiore 60, the points are 45, 50 and 55.
    case Punto::PrimoQuarto: return minore + delta / 4;
    case Punto::Meta: return minore + delta / 2;
    case Punto::TerzoQuarto: return maggiore - delta / 4;
    }
    // Not reached for the three enum values; it falls back to the smaller sieve's value.
    return minore;
}

std::string cifre(double intero) { return basic::numberText(intero); }

class CalcoloGrafico {
public:
    CalcoloGrafico(const session::DesignState& state, const session::SlotAggregati& slot, Combinazione combinazione)
        : state_(state), slot_(slot), combinazione_(combinazione) {}

    std::vector<RigaGrafico> righe() {
        const int n = state_.numeroDiAggregati;

        // The header row puts the reference ratio, the water (with a trailing space), the cement
        // and the aggregate quantity in the four detail columns.
        colonneAggregato(1, basic::numberText(state_.ACRiferimento), cifre(state_.qtAcqua) + " ",
                         cifre(state_.qtCemento), cifre(state_.qtAggregato));
        descrizione(combinazione_ == Combinazione::Automatica ? "DETTAGLIO DEGLI AGGREGATI"
                                                              : "COMBINAZIONE DEGLI AGGREGATI");
        colonneAggregato(2, "Codice Aggregati", "% in volume", "% in peso", "Peso in ");

        // The masses come from masseSSA, so they match the sheets and the batch sheet.
        const std::array<basic::Integer, 8> masse = masseSSA(slot_, n, state_.qtAggregato);
        // Positions are listed from last to first, which is the reverse of ordineAggregati.
        for (int p = n - 1; p >= 0; --p) {
            const auto s = u(slot_.ordineAggregati[u(p)]);
            colonneAggregato(2, slot_.codiciAggregati.at(s), cifre(slot_.percVolume[s]), cifre(slot_.percPeso[s]),
                             cifre(masse[s]));
        }
        // When primoPasso is above 1, percentualiVolume has given position 0, and every position
        // below primoPasso − 1, zero volume. The note rows tell the user that aggregates were
        // dropped.
        if (combinazione_ == Combinazione::Automatica && slot_.primoPasso > 1) {
            descrizione("");
            descrizione("Degli aggregati sono stati eliminati nella miscela");
            descrizione("Per utilizzare questi aggregati occore selezionare");
            descrizione("*Combinazione personale * nella prossima finestra");
        }
        RigaGrafico& titoli = nuovaRiga(3);
        titoli.titoloIdeale = "Ideale";
        titoli.titoloReale = "Combinata";
        titoli.titoloScarto = "Scarto %";
        titoli.titoloVagli = "Vagli(mm)";
        righeVagli();
        return std::move(righe_);
    }

private:
    RigaGrafico& nuovaRiga(int ordine) {
        RigaGrafico& riga = righe_.emplace_back();
        riga.ordine = ordine;
        return riga;
    }

    void descrizione(const std::string& testo) { nuovaRiga(2).descrizione = testo; }

    // The four columns of the aggregate detail, which the header fills with
    // the ratio and the batch.
    void colonneAggregato(int ordine, const std::string& codice, const std::string& volume, const std::string& peso,
                          const std::string& massa) {
        RigaGrafico& riga = nuovaRiga(ordine);
        riga.codiceAggregato = codice;
        riga.qtAggregato = volume;
        riga.qtAggregatoPeso = peso;
        riga.peso = massa;
    }

    RigaGrafico& punto(double diametro, double reale, double ideale) {
        RigaGrafico& riga = nuovaRiga(3);
        riga.diametro = diametro;
        riga.reale = reale;
        riga.ideale = ideale;
        return riga;
    }

    double combinato(int s) const {
        const int colonna = combinazione_ == Combinazione::Automatica ? session::slotCombinato : session::slotPersonale;
        // The slot rows hold retained percentages, so passing is 100 minus the retained figure.
        // The automatic and personal combinations use different columns.
        return 100 - slot_.vetAggregati[u(s)][u(colonna)];
    }
    double ideale(int s) const { return slot_.vetIdeale[u(s)]; }

    // Finest sieve first; above the design's maximum size both curves pass
    // 100. The extra points are drawn for the UNI EN series only.
    void righeVagli() {
        // The ASTM series has no extra points.
        const bool puntiExtraSi = state_.TipoVagli != serieASTM;
        for (int k = 0; k < numeroVagli; ++k) {
            // k runs from the finest sieve up, so s counts down from numeroVagli − 1 to 0.
            const int s = numeroVagli - 1 - k;
            const int m = dimensioniNum(state_.dMax, state_.TipoVagli);
            const std::span<const PuntoExtra> punti = puntiExtraSi ? puntiExtra(s) : std::span<const PuntoExtra>{};
            const double diametro = dimensioneVaglio(s, state_.TipoVagli);
            // Sieves at position m or finer (s ≥ m) get the real curves and are interpolated
            // against the next finer sieve, s + 1.
            if (s >= m) {
                for (const PuntoExtra& p : punti)
                    punto(p.diametro, interpola(p.punto, combinato(s + 1), combinato(s)),
                          interpola(p.punto, ideale(s + 1), ideale(s)));
                RigaGrafico& vaglio = punto(diametro, combinato(s), ideale(s));
                vaglio.nomeGrafico = state_.grafico;
                vaglio.rigaVagli = true;
                // realeVero and idealeVero are set only on the sieve rows themselves, never on the
                // extra points.
                vaglio.realeVero = combinato(s);
                vaglio.idealeVero = ideale(s);
            } else {
                // Above the maximum size, both curves are drawn at 100. rigaVagli stays false and
                // realeVero stays empty.
                for (const PuntoExtra& p : punti) punto(p.diametro, 100, 100);
                punto(diametro, 100, 100);
            }
        }
    }

    const session::DesignState& state_;
    const session::SlotAggregati& slot_;
    Combinazione combinazione_;
    std::vector<RigaGrafico> righe_;
};

}  // namespace

std::vector<RigaGrafico> righeGrafico(const session::DesignState& stato, const session::SlotAggregati& slot,
                                      Combinazione combinazione) {
    return CalcoloGrafico(stato, slot, combinazione).righe();
}

}  // namespace grading
