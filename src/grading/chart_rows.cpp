#include "grading/chart_rows.h"

#include <array>
#include <span>
#include <string>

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

constexpr std::array<PuntoExtra, 3> quarti(double a, double b, double c) {
    return {{{a, Punto::PrimoQuarto}, {b, Punto::Meta}, {c, Punto::TerzoQuarto}}};
}

// The sizes are those of the UNI EN sieves; 28, 56 and 92 stand for the
// halves of 25-32, 50-63 and 80-100 mm whatever they say.
std::span<const PuntoExtra> puntiExtra(int s) {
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
    case Punto::PrimoQuarto: return minore + delta / 4;
    case Punto::Meta: return minore + delta / 2;
    case Punto::TerzoQuarto: return maggiore - delta / 4;
    }
    return minore;
}

std::string cifre(double intero) { return basic::numberText(intero); }

class ScrittoreGrafico {
public:
    ScrittoreGrafico(db::Connection& connection, const session::DesignState& state, const session::SlotAggregati& slot,
                     Combinazione combinazione)
        : db_(connection), state_(state), slot_(slot), combinazione_(combinazione), nome_(state.nomeFile) {}

    void scrivi() {
        const int n = state_.numeroDiAggregati;

        db_.execute("DELETE FROM Grafico WHERE diametro <> 0 or CodiceAggregato<>'' or  TitoloVagli<>'' OR "
                    "descrizione<>' '");
        db_.execute("INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) "
                    "VALUES (?,1,?,?,?,?)",
                    {nome_, basic::numberText(state_.ACRiferimento), cifre(state_.qtAcqua) + " ",
                     cifre(state_.qtCemento), cifre(state_.qtAggregato)});
        descrizione(combinazione_ == Combinazione::Automatica ? "DETTAGLIO DEGLI AGGREGATI"
                                                              : "COMBINAZIONE DEGLI AGGREGATI");
        righeAggregato("Codice Aggregati", "% in volume", "% in peso", "Peso in ");

        const std::array<basic::Integer, 8> masse = masseSSA(slot_, n, state_.qtAggregato);
        for (int p = n - 1; p >= 0; --p) {
            const auto s = u(slot_.ordineAggregati[u(p)]);
            righeAggregato(slot_.codiciAggregati.at(s), cifre(slot_.percVolume[s]), cifre(slot_.percPeso[s]),
                           cifre(masse[s]));
        }
        if (combinazione_ == Combinazione::Automatica && slot_.primoPasso > 1) {
            descrizione("");
            descrizione("Degli aggregati sono stati eliminati nella miscela");
            descrizione("Per utilizzare questi aggregati occore selezionare");
            descrizione("*Combinazione personale * nella prossima finestra");
        }
        db_.execute("INSERT INTO Grafico (Nome,Ordine,TitoloIdeale,TitoloReale,TitoloScarto,TitoloVagli) "
                    "VALUES (?,3,'Ideale','Combinata','Scarto %','Vagli(mm)')",
                    {nome_});
        righeVagli();
    }

private:
    void descrizione(const std::string& testo) {
        db_.execute("INSERT INTO Grafico (Nome,Ordine,descrizione) VALUES (?,2,?)", {nome_, testo});
    }

    void righeAggregato(const std::string& codice, const std::string& volume, const std::string& peso,
                        const std::string& massa) {
        db_.execute("INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) "
                    "VALUES (?,2,?,?,?,?)",
                    {nome_, codice, volume, peso, massa});
    }

    void punto(double diametro, double reale, double ideale) {
        db_.execute("INSERT INTO Grafico (Nome,Ordine,diametro,Reale,Ideale) VALUES (?,3,?,?,?)",
                    {nome_, diametro, reale, ideale});
    }

    double combinato(int s) const {
        const int colonna = combinazione_ == Combinazione::Automatica ? session::slotCombinato : session::slotPersonale;
        return 100 - slot_.vetAggregati[u(s)][u(colonna)];
    }
    double ideale(int s) const { return slot_.vetIdeale[u(s)]; }

    // Finest sieve first; above the design's maximum size both curves pass
    // 100. The extra points are drawn for the UNI EN series only.
    void righeVagli() {
        const bool puntiExtraSi = state_.TipoVagli != serieASTM;
        for (int k = 0; k < numeroVagli; ++k) {
            const int s = numeroVagli - 1 - k;
            const int m = dimensioniNum(state_.dMax, state_.TipoVagli);
            const std::span<const PuntoExtra> punti = puntiExtraSi ? puntiExtra(s) : std::span<const PuntoExtra>{};
            const double diametro = dimensioneVaglio(s, state_.TipoVagli);
            if (s >= m) {
                for (const PuntoExtra& p : punti)
                    punto(p.diametro, interpola(p.punto, combinato(s + 1), combinato(s)),
                          interpola(p.punto, ideale(s + 1), ideale(s)));
                db_.execute("INSERT INTO Grafico "
                            "(Nome,Ordine,diametro,Ideale,Reale,NomeGrafico,rigaVagli,RealeVero,IdealeVero) "
                            "VALUES (?,3,?,?,?,?,1,?,?)",
                            {nome_, diametro, ideale(s), combinato(s), state_.grafico, combinato(s), ideale(s)});
            } else {
                for (const PuntoExtra& p : punti) punto(p.diametro, 100, 100);
                db_.execute("INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES (?,3,?,100,100)",
                            {nome_, diametro});
            }
        }
    }

    db::Connection& db_;
    const session::DesignState& state_;
    const session::SlotAggregati& slot_;
    Combinazione combinazione_;
    std::string nome_;
};

}  // namespace

void scriviGrafico(db::Connection& connection, const session::DesignState& stato, const session::SlotAggregati& slot,
                   Combinazione combinazione) {
    db::Transaction transaction(connection);
    ScrittoreGrafico(connection, stato, slot, combinazione).scrivi();
    transaction.commit();
}

}  // namespace grading
