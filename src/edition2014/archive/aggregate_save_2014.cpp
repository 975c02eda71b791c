#include "edition2014/archive/aggregate_save_2014.h"

#include "aggregates/entry/sieve_sheet.h"
#include "edition2014/archive/aggregate_record_2014.h"
#include "platform/forms/messages.h"
#include "session/connection.h"

namespace edition2014 {

void salvaAggregato2014(aggregates::SchedaAnalisi& scheda) {
    // The grams column is in use while its first box shows: in grams mode
    // once a total is typed, or after loading a record kept in grams.
    const bool grammiInUso = scheda.txtGrammi(1).visible;
    aggregates::LetturaScheda lettura = leggiRecord2014(scheda, grammiInUso);
    if (!lettura.record) {
        forms::msgBox(lettura.errore);
        return;
    }
    const std::string codice = scheda.codiceAggregato();
    db::Connection& cnn = session::cnn1();
    const bool esistente = !cnn.query("Select * from aggregati where codice = ?", {codice}).empty();
    if (esistente && forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                                   forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes)
        return;

    if (!grammiInUso) {
        scheda.control("txtTotGrammi").setText("0");
        for (int r = 1; r <= scheda.righe(); ++r) {
            scheda.txtGrammi(r).setText("0");
            scheda.lblParziale(r).caption = std::string(1, '0');  // "0" trips a false -Wrestrict
        }
    }

    // A refused insert must not leave the code without its stored row.
    db::Transaction transazione(cnn);
    if (esistente) cnn.execute("DELETE FROM aggregati WHERE codice = ?", {codice});
    cnn.execute(aggregates::istruzioneInsert(*lettura.record), lettura.record->valori);
    transazione.commit();
    scheda.chiudiSalvata();
}

}  // namespace edition2014
