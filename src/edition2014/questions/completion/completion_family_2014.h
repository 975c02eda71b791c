#pragma once
// The earlier edition over the current family: its saving, printing,
// aggregate codes and batch sheet.

namespace edition2014 {

// Registers the family's windows of this edition over the current ones and
// overlays the codes it answers otherwise, adds or (without handler) drops.
void registraFamigliaCompletamento2014();

}  // namespace edition2014
