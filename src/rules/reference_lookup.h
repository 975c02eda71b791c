#pragma once
// Reading the reference tables: the rows of each table by its key, the
// first row of a look-up and its numbers, with a missing row or an empty
// field reported by table and key instead of being read as 0.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"

namespace rules {

// A reference row or value the rules cannot do without. The error boundary
// shows its text, and the undo of the step puts the design back as it was.
class DatoMancante : public basic::RuntimeError {
public:
    using basic::RuntimeError::RuntimeError;
};

// The reference tables of one database, each value bound: the program
// reads them on the design connection, a test on a database of its own.
class TabelleRiferimento {
public:
    explicit TabelleRiferimento(db::Connection& connessione) : connessione_(connessione) {}

    // tpCemento, the points of one curve (designation, class, curing days):
    // those whose strength reaches vaRck, the largest ratio first;
    db::Recordset tpCementoPerResistenza(const std::string& deCemento, const std::string& ccCemento,
                                         basic::Integer giorni, double vaRck) const;
    // those at or above the ratio, the smallest ratio first;
    db::Recordset tpCementoDalRapporto(const std::string& deCemento, const std::string& ccCemento,
                                       basic::Integer giorni, double coAcquaCemento) const;
    // the ratios of all its points, the smallest first.
    db::Recordset tpCementoRapporti(const std::string& deCemento, const std::string& ccCemento,
                                    basic::Integer giorni) const;
    // acquaSlumpDmax: the rows of a Dmax at or above dMax, the smallest
    // first; the rows of exactly dMax.
    db::Recordset acquaSlumpDmaxDa(double dMax) const;
    db::Recordset acquaSlumpDmaxDi(double dMax) const;
    db::Recordset tempScassero(const std::string& banda) const;
    db::Recordset ritiroStandard(double ac) const;
    db::Recordset maxRiscaldamento(const std::string& tpoCemento, const std::string& codCemento) const;
    db::Recordset clasEspCopriferro(const std::string& classe) const;
    // vapCemento of a cement class code and the three codes of the cycle.
    db::Recordset vapCemento(const std::string& tpoCemento, double tvMax, double v, double tv) const;
    db::Recordset perditaLavor(const std::string& tempTrasporto) const;

private:
    db::Connection& connessione_;
};

// Which table and which key a look-up reads, for its messages.
struct Chiave {
    std::string tabella;
    std::string chiave;  // such as "Dmax >= 31.5"
};

// The rows of the look-up, or DatoMancante when there is none.
db::Recordset primaRiga(db::Recordset righe, const Chiave& chiave);
// A number of the current row; NULL or a blank text is DatoMancante.
double numero(const db::Recordset& rs, const std::string& campo, const Chiave& chiave);

// A number written for a key in a message, with "." whatever the locale.
std::string testoChiave(double valore);

}  // namespace rules
