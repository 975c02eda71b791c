#include "edition2014/mix/design_row.h"

#include "edition2014/mix/strength_classes.h"
#include "platform/basic/numbers.h"
#include "rules/certified_figures.h"
#include "rules/consistency_classes.h"
#include "storage/design_record.h"

namespace edition2014 {

namespace {

using basic::Integer;
using storage::Conversione;
using storage::Scrittura;
using S = session::DesignState;

const Conversione<bool, std::string> impermeabilita{
    [](const bool& v, const Scrittura&) { return v ? std::string(storage::kImpermeabile2014) : "non richiesta"; },
};

// The self-compacting class is written by its name.
const Conversione<Integer, std::string> classeSCC{
    [](const Integer& v, const Scrittura&) {
        return v >= rules::kClasseAutocompattante ? std::string(rules::kSiglaAutocompattante)
                                                  : rules::kSiglaConsistenza + std::to_string(v);
    },
};

// The saved design keeps the characteristic strength as it is for either
// specimen, and fck the cylinder class that pairs with it as a cube class.
// The print row holds the cube and the cylinder strength of the design that
// the summary sheet prints, for cylinders ("Cylinder") as for cubes. A saved
// row comes back as the current edition reads it, which tells the editions'
// rows apart.
const Conversione<Integer, std::string> rckNetta{
    [](const Integer&, const Scrittura& s) { return std::to_string(rules::resistenzaCertificata(s.stato)); },
    nullptr,
    [](const Integer&, const Scrittura& s) {
        return basic::numberText(rules::rckCubicaStampata(s.stato, kClassi2014));
    },
};
const Conversione<Integer, long long> fckClasseCilindrica{
    [](const Integer&, const Scrittura& s) {
        return static_cast<long long>(rules::ConvRFck(rules::resistenzaCertificata(s.stato), 1, kClassi2014));
    },
    nullptr,
    [](const Integer&, const Scrittura& s) {
        const Integer netta = rules::resistenzaCertificata(s.stato);
        return static_cast<long long>(storage::cilindrici(s.stato) ? netta : rules::fckDiClasse(netta, kClassi2014));
    },
};

// The secant modulus of a cylinder design from the cube strength this
// edition's print row pairs with its fck.
const Conversione<Integer, long long> moduloSecante{
    [](const Integer&, const Scrittura& s) { return rules::moduloElasticoSecante(s.stato, kClassi2014); },
};

// A standard of neither name is stored as its number.
const Conversione<Integer, std::string> normaONumero{
    [](const Integer& v, const Scrittura&) -> std::string {
        if (v == 1) return "UNI 11104";
        if (v == 2) return "UNI EN 206";
        return std::to_string(v);
    },
};

// The columns this edition writes otherwise than the current one. Each is
// read as the current edition reads it, which reads the rows of both.
std::vector<storage::ColonnaRiga> varianti() {
    return {
        storage::testo("impermeabilita", &S::Impermeabile, impermeabilita),
        storage::testo("classeConsistenza", &S::slumpGet, classeSCC),
        storage::testo("tipoAggregati", &S::Aggregato),  // as it stands, also when blank
        storage::testo("rckFinale", &S::rckFinale, rckNetta),
        storage::intero("fck", &S::rckFinale, fckClasseCilindrica),
        storage::intero("ModuloElasticoSec", &S::rckFinale, moduloSecante),
        storage::testo("tipoNorma", &S::TipoNorma, normaONumero),
    };
}

}  // namespace

const storage::RigaMix& rigaMix2014() {
    // One sieve series: no tipovaglio, and a reloaded design keeps its
    // TipoVagli. The entrained air costs the earlier edition's loss.
    static const storage::RigaMix riga = storage::rigaMix().variante({"tipovaglio"}, varianti(), kRiduzioneAerante2014);
    return riga;
}

}  // namespace edition2014
