/*
 * Restores the water/cement limits after the exposure class. It pairs the ratio needed for the
 * class asked for with a second limit. For steam-cured designs with entrained air and an original
 * steam ratio between 0 and 2, that second limit is recomputed from the strength the original
 * ratio reaches after the air loss. In every other case, the origin value is passed through as it
 * is.
 */
#include "edition2014/mix/strength_classes.h"

#include "rules/rounding.h"
#include "rules/strength_curves.h"

namespace edition2014 {

using rules::arrotonda;
using rules::intM;

rules::LimitiRipristinati RipristinaAcRckSel(const rules::TabelleRiferimento& tabelle, const session::DesignState& s) {
    const bool cubi = session::provini(s) == session::Provini::cubi;
    const double f = cubi ? 1 : rules::kFattoreCilindroCubo;
    const double aria = rules::quotaAria(s);
    const double S = arrotonda(s.rckSel / aria);
    // S and M are the asked strength and the margin scaled by the air share; for cylinders the
    // margin is converted to cube terms first.
    const double M = cubi ? arrotonda(intM(s.kDelta) / aria) : arrotonda(s.kDelta / rules::kFattoreCilindroCubo / aria);
    const rules::Curva curva = rules::scegliCurva(s);
    // Silica fume (4) divides strength plus margin by the fume factor on the generic cement and
    // fume class. Other binders pass the margin separately on the design's curve.
    const double ACRcksel = s.CenereOFumo == 4
                                ? rules::calcolaACRequisito(tabelle, (S + M) / rules::kFattoreFumo,
                                                            rules::kCementoGenerico, rules::kClasseFumo, 0, 28)
                                : rules::calcolaACRequisito(tabelle, S / f, curva.deCemento, curva.ccCemento, M, 28);

    // Only a steam-cured design has a limit of its own to restore: the value
    // kept from an earlier design is no limit of this one.
    const double origine = s.Vapore ? s.acVapOri : 0;
    // Without air loss, or with no origin in (0, 2), the class ratio is returned beside the origin
    // unchanged, which is 0 when the design is not steam-cured.
    if (!(s.valRiduzioneAerante > 0 && origine > 0 && origine < 2)) return rules::limitiRipristinati(ACRcksel, origine);
    const auto perdita = rules::perditaAria(s);
    // V is the strength the original steam ratio reaches with the air loss. With fume it is scaled
    // by kFattoreFumo and truncated; otherwise it is rounded.
    const double V = s.CenereOFumo == 4 ? rules::tronca(rules::calcolaRckDaAC(tabelle, origine, rules::kCementoGenerico,
                                                                              rules::kClasseFumo, 0, 28, perdita) *
                                                        rules::kFattoreFumo)
                                        : arrotonda(rules::calcolaRckDaAC(tabelle, origine, rules::kCementoGenerico,
                                                                          curva.ccCemento, 0, 28, perdita));
    const double r = arrotonda(V / aria);
    // Cases 3 and 4 use the generic cement with the fume class: 3 passes kDelta as the margin,
    // while 4 folds intM(kDelta)/f into the strength. Other values use the design's curve with a
    // margin of kDelta/f.
    switch (s.CenereOFumo) {
    case 3:
        return rules::limitiRipristinati(ACRcksel, rules::calcolaACRequisito(tabelle, r / f, rules::kCementoGenerico,
                                                                             rules::kClasseFumo, s.kDelta, 28));
    case 4:
        return rules::limitiRipristinati(
            ACRcksel, rules::calcolaACRequisito(tabelle, (r + intM(s.kDelta) / f) / rules::kFattoreFumo,
                                                rules::kCementoGenerico, rules::kClasseFumo, 0, 28));
    default:
        return rules::limitiRipristinati(
            ACRcksel, rules::calcolaACRequisito(tabelle, r / f, curva.deCemento, curva.ccCemento, s.kDelta / f, 28));
    }
}

}  // namespace edition2014
