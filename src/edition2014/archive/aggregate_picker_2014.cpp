#include "edition2014/archive/aggregate_picker_2014.h"

#include "session/connection.h"

namespace edition2014 {

db::Recordset frmElencoAggregatiSel2014::aggregatiMostrati() const {
    return session::cnn1().query(
        " Select Codice,NomeAggregato,Dmax,Assorbimento,ModFinezza,MassaVolumica From Aggregati");
}

}  // namespace edition2014
