#pragma once
// The aggregates of the slots (session/aggregate_slots.h): their archive
// records, loaded into the slots and sorted, and their masses.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "session/aggregate_slots.h"

namespace grading {

// The archive record of an aggregate code. A code no longer in the archive
// is a run-time error that names it.
db::Recordset leggiAggregato(db::Connection& connection, const std::string& codice);

// What keeps an archive record out of a combination, as the words that
// follow "ha in archivio": its first number that is none (an infinity, a
// text, or no density at all, as an older program stored "inf" and "nan"
// typed on the sheet: "un valore non numerico per Massa volumica"), else an
// absorption or a density out of its limits, with the value and the
// limits; "" when the combination can use every number it reads. An
// absorption that is no number is no absorption (assorbimentoInArchivio).
std::string difettoInArchivio(const db::Recordset& record);

// The water absorption of an archive record, when it holds one: a number.
// A record without one (the field empty, or a text in it) has none to
// correct a moisture with.
std::optional<double> assorbimentoInArchivio(const db::Recordset& record);
// As a sheet shows it: the number in the user's notation, "" for none.
std::string testoAssorbimento(const db::Recordset& record);

// Loads slots 0..n-1 from the records of their codes on the connection. A
// record not on the series `tipoVagli`, one without a cumulative figure of
// the twenty positions or one without a maximum size (the ideal curve
// divides by it) is refused naming its code.
void caricaSlot(db::Connection& connection, session::SlotAggregati& slot, int n, basic::Integer tipoVagli);
// Fills ordineAggregati, finest first, from the Dmax and fineness modulus
// of slots 0..n-1.
void ordinaVettori(session::SlotAggregati& slot, int n);

// Each aggregate's saturated surface-dry mass per cubic metre, by slot, the
// same on the chart, the sheets and the batch sheet: its weight percentage
// of qtAggregato, rounded half up, the masses of the first n positions
// adding up to qtAggregato (to their percentages' share of it) by the
// largest remainders.
std::array<basic::Integer, 8> masseSSA(const session::SlotAggregati& slot, int n, basic::Integer qtAggregato);
// The same masses in the order the sheets list them (ordineAggregati).
std::vector<basic::Integer> masseSSAInOrdine(const session::SlotAggregati& slot, int n, basic::Integer qtAggregato);

// The volume percentage of each aggregate, by slot, of a combination given
// by weight (pesi: the weight percentage of each of the first n positions):
// each weight over its density as a share of their sum, whole and adding
// up to 100 by the largest remainders as the weight percentages do. An
// aggregate without a density has no volume; all are 0 when the volumes
// add up to none.
std::array<basic::Integer, 8> percentualiVolumeDaPeso(const session::SlotAggregati& slot, int n,
                                                      const std::vector<double>& pesi);

}  // namespace grading
