#pragma once
// The codes of the aggregates of a mix in the earlier edition, one per
// answer of question 27: the edition knows one sieve series, so a code is
// taken from the archive's rows on the UNI sieves only.

namespace edition2014 {

// "27", after the prologue: "L" (any case) opens the picker, "" or blanks
// show the question again; a code stored on the UNI sieves, no larger than
// the mix, takes the next slot; one stored on the ASTM series is refused
// saying so. Once every code is given, a list with an aggregate of the
// mix's own size is combined and its chart shown; any other list starts
// again.
void caso_27();

}  // namespace edition2014
