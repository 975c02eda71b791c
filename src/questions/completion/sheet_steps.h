#pragma once
// What follows the closing of each sheet of a finished design: the sheets
// report that they closed, these steps open the next window.

namespace questions {

// After the summary sheet of a design with its aggregate details: the chart
// stored under the design's name, or the curve question (frmQuery24) when
// none is. An unsaved design ("momentaneo") goes straight to the curve
// question unless the edition looks up a chart stored under that name too.
void richiamaMiscela(bool cercaMomentaneo);
// The summary sheet closed: richiamaMiscela with the aggregate details,
// else the summary panel closes and the design ends.
void dopoRiepilogo(bool cercaMomentaneo);
// Sets the current edition's step after each sheet: the summary sheet as
// above, the chart and the batch sheet back to the after-mix menu
// (frmQuery28), the stored chart on to the curve question with the
// aggregate details, else the design ends.
void registraSeguitoFogli();

}  // namespace questions
