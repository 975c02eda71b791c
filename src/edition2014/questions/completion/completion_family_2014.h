#pragma once
// The earlier edition over the current family: its saving, printing,
// aggregate codes and batch sheet, and the stored chart after its summary
// sheet.

namespace edition2014 {

// Overlays the codes the family answers otherwise, adds or (without
// handler) drops, and sets its step after the summary sheet.
void registraFamigliaCompletamento2014();

}  // namespace edition2014
