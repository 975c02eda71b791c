/*
 * Holds the two confirmation texts the cement windows show, each built once in a function-local
 * static and returned by reference.
 */
#include "session/cement_messages.h"

namespace session {

// The returned reference stays valid for the rest of the run, since the static is built only on
// the first call.
const std::string& msgCementoClasse() {
    static const std::string text = "Il cemento nella classe di resistenza selezionata,\r"
                                    " è di difficile reperimento o non disponiblile\r\r"
                                    "CONFERMI LA TUA SCELTA ?";
    return text;
}

const std::string& msgCementoTipo() {
    static const std::string text = "Il tipo di cemento selezionato \r"
                                    " è di difficile reperimento o non disponiblile\r\r"
                                    "CONFERMI LA TUA SCELTA ?";
    return text;
}

}  // namespace session
