#pragma once
// The display methods of the summary panel: each writes its own lines into
// the design state's record of the panel (session::RighePannello), which the
// panel is painted from, and nothing else. A zero number or an empty text
// clears the line; a water/cement limit line cleared leaves the limit in the
// design (the question windows free the limits they ask for again). Those
// that read the design (the specimens, the class limits and minimum, the
// accelerator) keep what they read with the line.

#include <string>

#include "platform/basic/numbers.h"

namespace panel {

using basic::Integer;

void getArm(const std::string& arm);
void getTpoCemento(const std::string& cem);  // also the type getCodCemento("") goes back to
void getCodCemento(const std::string& cod);  // appended to the cement line; "" rebuilds it from the type
void getCeneriOpolveri(Integer Num);         // above 4 the line stays as it is
void getControlloQ(const std::string& cq);
void getControlloQVal(double cqv);
void getCubici(const std::string& cub);
void getRck(Integer rck);
void getAcRck28(double sel);
void getClasseEsp(const std::string& cEsposizione, double valCEsposizione);
void getImperm(bool imper);
void getFlesTraz(const std::string& fttp, double ftva);
void getACFlesTraz(double aft);
void getVap(const std::string& vap);
void getVap2(const std::string& vap2);
void getVap3(const std::string& vap3);
void getVap4(const std::string& vap4);
void getDatiScassero(Integer ggScas, const std::string& tempScas);  // 0 days hides the line, keeping its texts
void getRcmScassero(double rcs);
void getACVapore(double sel);
void getQtAcqua(const std::string& acq);
void getQtCemento(const std::string& qcm);
void getMassaCV(Integer qta, const std::string& tipo);
void getRckFinale(Integer rfin);
void getACMin(double acm);
void getClasseConsistenza(const std::string& qcs);
void getClasseGetto(const std::string& qcg);
void getClasseMiscela(const std::string& qcm);
void getAddRitardante(const std::string& ari);
void getTipoAggregato(const std::string& tpa);
void getMassaAggregato(Integer qta);
void getVolAggregato(Integer vla);
void getMassaVolumica(double mav);
void getDiametroMax(double dmx);
void getAriaInglIntr(Integer aii);
void getAddFluidificante(const std::string& afl);
// True marks the mix as finished: the result lines take a colour of their
// own; False gives them the normal colour again.
void getFine(bool fin);

}  // namespace panel
