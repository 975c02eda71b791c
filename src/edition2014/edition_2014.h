#pragma once
// The earlier edition, installed over the current one. It differs in:
// - its question flow (flow/, questions/): its own windows and dispatcher
//   codes over the current ones, the shared answers bound to its own rules
//   (the strength limits restored after the exposure class, the mix
//   quantities, the class rounding, the cover) and to its air loss
//   (kRiduzioneAerante2014), and its panel texts;
// - its mix computation and storage (mix/): strength classes, water, final
//   proportioning, cover, the design record of 68 columns (rigaMix2014) and
//   the one sieve series of its charts;
// - its aggregate archive (archive/): one series of 20 UNI sieves, its
//   sheet, list, picker and automatic combination;
// - its main window (adattaFinestraPrincipale) and the record its design
//   list reloads with (rigaMix2014): those windows belong to the shell,
//   which builds them with these.

namespace edition2014 {

// Every difference above but the shell's two windows; runs after the
// current edition's windows and families are registered.
void installaEdizione2014();

}  // namespace edition2014
