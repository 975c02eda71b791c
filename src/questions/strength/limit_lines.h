#pragma once
// The water/cement limits that a question window frees when it opens: the
// question asks for its limit again, so the design holds none (2) until the
// answer and the panel's line of the limit is emptied.

namespace questions {

void liberaLimiteResistenza();    // (a/c)1: ACRcksel
void liberaLimiteImpermeabile();  // (a/c)3: ACImpermeabile
void liberaLimiteFlesTraz();      // (a/c)4: ACFlesTraz
void liberaLimiteVapore();        // (a/c)5: ACRiferimentoVap and rapACScassero

}  // namespace questions
