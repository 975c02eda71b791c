#pragma once
// The summary panel behind the question windows: one line per settled
// requirement. Its display methods (get...) write the captions and the
// visibility of their own labels and return nothing; a zero number or an
// empty text clears the line. Four of them, given 0, also put their
// water/cement limit back to 2 (no limit) in the design state.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/window.h"

namespace panel {

using basic::Integer;

// The fixed texts of the lines that the program editions write otherwise
// (blanks included); the defaults are this edition's.
struct TestiPannello {
    std::string separatoreCemento = "  ";  // between the cement type and its class
    std::string ac1 = "==> (a/c)1      = ";
    std::string ac2 = "==> (a/c)2      = ";
    std::string ac3 = "==> (a/c)3      = 0.55";
    std::string ac4 = "==> (a/c)4      = ";
    std::string ac5 = "==> (a/c)5      = ";
    std::string acMin = "<==  (a/c)min  = ";
    // The class line gives the class strength as fck for cylinders; false:
    // always the cube strength under "Rck".
    bool fckPerCilindri = true;
    // The consistency class comes as its number: 6 and above read "SCC".
    bool consistenzaNumerica = false;
};
// The panel reads the texts in force at each call.
void impostaTestiPannello(const TestiPannello& testi);
const TestiPannello& testiPannello();

class frmSfondo : public forms::Window {
public:
    frmSfondo();
    void onLoad() override;

    void getTipoNorma(Integer sel);
    void getArm(const std::string& arm);
    void getTpoCemento(const std::string& cem);
    void getCodCemento(const std::string& cod);
    void getCeneriOpolveri(Integer Num);
    void getControlloQ(const std::string& cq);
    void getControlloQVal(double cqv);
    void getCubici(const std::string& cub);
    void getRck(Integer rck);
    void getAcRck28(double sel);  // 0 also resets ACRcksel to 2
    void getClasseEsp(const std::string& cEsposizione, double valCEsposizione);
    void getImperm(bool imper);  // false also resets ACImpermeabile to 2
    void getFlesTraz(const std::string& fttp, double ftva);
    void getACFlesTraz(double aft);  // 0 also resets ACFlesTraz to 2
    void getVap(const std::string& vap);
    void getVap2(const std::string& vap2);
    void getVap3(const std::string& vap3);
    void getVap4(const std::string& vap4);
    void getDatiScassero(Integer ggScas, const std::string& tempScas);
    void getRcmScassero(double rcs);
    void getACVapore(double sel);  // 0 also resets ACRiferimentoVap and rapACScassero to 2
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
    // True marks the mix as finished: the result lines take the highlight
    // text colour; False gives them the normal colour again.
    void getFine(bool fin);

    std::any memento() const override { return tipoCemento_; }
    void restoreMemento(const std::any& m) override { tipoCemento_ = std::any_cast<std::string>(m); }

private:
    forms::Control& label(const char* name) const { return control(name); }
    // A line shown with its caption, or hidden and emptied.
    void mostraRiga(const char* name, const std::string& caption);
    void svuotaRiga(const char* name);

    std::string tipoCemento_;  // the cement type last given to getTpoCemento
};

// Registers the panel's window name with the application.
void registerSummaryPanel();
// The panel, opened (and laid out anew) when it is not open.
frmSfondo& sfondo();

}  // namespace panel
