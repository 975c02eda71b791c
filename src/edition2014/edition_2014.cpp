/*
 * Installs the earlier edition's mix, archive and question flow, in that order, over the current
 * edition.
 */
#include "edition2014/edition_2014.h"

#include "edition2014/archive/register_archive_2014.h"
#include "edition2014/flow/flow_2014.h"
#include "edition2014/mix/main_window_2014.h"

namespace edition2014 {

void installaEdizione2014() {
    registraMix2014();
    registraArchivio2014();
    registraFlusso2014();
}

}  // namespace edition2014
