/*
 * Builds the rows describing the 36 cement question windows: eleven choice windows that narrow the
 * cement down to a designation, then 25 strength-class windows, one per designation. All class
 * windows come from classe(), which lays out the same six options and note. They differ per
 * designation only in which captions are black and which answers ask for the class message, and in
 * which handlers. Load handlers clear the panel lines, and under steam curing the class windows
 * hide the 32.5 options and exclude those answers. The rows are built once, on the first call to
 * finestreCemento, and kept for the rest of the program.
 */
#include "questions/cement/cement_windows.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "panel/panel_lines.h"
#include "platform/forms/application.h"
#include "questions/question_names.h"
#include "session/cement_messages.h"
#include "session/design_state.h"

namespace questions {

namespace {

using wizard::Conferma;
using wizard::Etichetta;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// Every label of these windows, the note included, is in the captions' cyan
// (forms::azzurro).

constexpr const char* titoloSigla = "Immissione dati sigla CEM (UNI - EN 197/1)";
constexpr const char* domandaSigla = "Indicare la sigla del cemento da impiegare";
constexpr const char* titoloClasse = "Immissione dati della classe di cemento  ";
constexpr const char* notaClasse = "Se non si conosce la classe del cemento scegliere 32.5  R (scelta n°2)";

// ---- Load --------------------------------------------------------------

void svuotaRigaTipo() { panel::getTpoCemento(""); }

// A class window shows the designation alone again; under steam curing the
// 32.5 classes are out, so their options and the note recommending one of
// them are hidden.
void caricaClasse(const std::string& finestra) {
    // Clears the code line on every load, steam or not; only the hiding below depends on Vapore.
    panel::getCodCemento("");
    if (!session::designState().Vapore) return;
    forms::Window& w = forms::form(finestra);  // the window now loading
    // optScelta1 and optScelta2 are the 32.5 options, and they are hidden rather than removed;
    // esclusaDalVapore marks the same answers as excluded in case they are given anyway.
    for (const char* nome : {"optScelta1", "optScelta2", "lblNote"}) w.control(nome).visible = false;
}

bool esclusaDalVapore(const std::string& risposta) {
    // Answers 1 and 2 are 32.5 N and 32.5 R; outside steam curing nothing is excluded.
    return session::designState().Vapore && (risposta == "1" || risposta == "2");
}

// ---- Strength-class windows -------------------------------------------

// The classes a window wants confirmed, and in which handlers it asks.
struct Richiesta {
    std::vector<std::string> risposte;
    // invio, conferma and doppioClick are passed on as the matching Conferma fields; an
    // initializer listing only the answers keeps both flags true and doppioClick at 1.
    bool invio = true;
    bool conferma = true;
    int doppioClick = 1;  // times a double click asks; 0 never
};

struct Classe {
    std::string codice;
    std::string designazione;  // as the question names it
    std::vector<int> nere;     // options whose caption is black
    // Empty by default, so a designation listed without requests asks for the message on no
    // answer.
    std::vector<Richiesta> richieste{};
};

// Classes 1-3 in the left column, 4-6 in the right one, the note below.
Posto postoClasse(int k) {
    // For example, k = 5 gives column 1, row 1, so Posto {7440, 1560, 6000, 375}, and k = 3 gives
    // {480, 2040, 6000, 375}.
    const int colonna = (k - 1) / 3, riga = (k - 1) % 3;
    return {colonna == 0 ? 480 : 7440, 1080 + riga * 480, 6000, 375};
}

// Indexed by option number minus one; the R classes have two blanks before R and the N classes
// one, as users see them.
const std::vector<std::string> captionClassi{"1  = 32.5 N",  "2  = 32.5  R", "3  = 42.5 N",
                                             "4  = 42.5  R", "5  = 52.5 N",  "6  = 52.5  R"};

QuestionRow classe(const Classe& c) {
    QuestionRow r{
        .codice = c.codice,
        .caption = "Domanda 4",
        .titolo = titoloClasse,
        .testo = "Quale classe di " + c.designazione + " si intende usare per il mix design?",
        .nota = notaClasse,
        .etichettaRisposta = "Scelta",
    };
    for (int k = 1; k <= 6; ++k) {
        // An option listed in nere gets black; the others get no colour of their own (nullopt).
        const bool nera = std::ranges::find(c.nere, k) != c.nere.end();
        r.opzioni.emplace_back(captionClassi[k - 1], "", postoClasse(k),
                               nera ? std::optional{forms::nero} : std::nullopt);
    }
    for (const Richiesta& q : c.richieste)
        for (const std::string& risposta : q.risposte)
            r.conferme.push_back(Conferma{risposta, session::msgCementoClasse(), q.invio, q.conferma, q.doppioClick});
    r.coloreNota = forms::azzurro;
    r.esclusa = esclusaDalVapore;
    // The window name is computed here and captured by value, so the load handler needs no row
    // when it runs.
    r.caricamento = [nome = nomeDomanda(c.codice)] { caricaClasse(nome); };
    return r;
}

// CEM I's captions have two blanks before N too, and its note pairs 52.5 R
// with choice number 2; both texts are kept as users know them.
QuestionRow classeCemI() {
    QuestionRow r = classe({"4_1", "CEM I", {1, 2}, {{{"1", "2"}}}});
    const char* captions[] = {"1  = 32.5  N", "2  = 32.5  R", "3  = 42.5  N",
                              "4  = 42.5  R", "5  = 52.5  N", "6  = 52.5  R"};
    // Bounded by the six options classe() always adds, matching the six captions.
    for (std::size_t k = 0; k < r.opzioni.size(); ++k) r.opzioni[k].caption = captions[k];
    r.nota = "Se non si conosce la classe del cemento scegliere 52.5  R (scelta n°2)";
    r.etichettaRisposta = "Risposta";
    return r;
}

std::vector<QuestionRow> finestreClasse() {
    const std::vector<int> tutte{1, 2, 3, 4, 5, 6};
    // Shared request sets with the Richiesta defaults: cinqueSei asks on 5 and 6, sei on 6,
    // daQuattro on 4 to 6.
    const Richiesta cinqueSei{{"5", "6"}};
    const Richiesta sei{{"6"}};
    const Richiesta daQuattro{{"4", "5", "6"}};
    std::vector<QuestionRow> righe{classeCemI()};
    // Black captions and asked answers are set separately: CEM II/B-P blackens 4-6 but asks only
    // on 5 and 6, while the three designations using tutte blacken every option and ask on none.
    const std::vector<Classe> classi{
        {"4_2_2", "CEM II/A-D (Microsilice 6-10 %)", tutte},
        {"4_2_1_1", "CEM II/A-S", {6}, {sei}},
        {"4_2_1_2", "CEM II/B-S", {5, 6}, {cinqueSei}},
        {"4_2_3_1", "CEM II/A-P", {6}, {sei}},
        {"4_2_3_2", "CEM II/B-P", {4, 5, 6}, {cinqueSei}},
        {"4_2_3_3", "CEM II/A-Q", {6}, {sei}},
        {"4_2_3_4", "CEM II/B-Q", {4, 5, 6}, {cinqueSei}},
        {"4_2_4_1", "CEM II/A-V", {6}, {sei}},
        {"4_2_4_2", "CEM II/B-V", {4, 5, 6}, {cinqueSei}},
        {"4_2_4_3", "CEM II/A-W", {6}, {sei}},
        {"4_2_4_4", "CEM II/B-W", {4, 5, 6}, {cinqueSei}},
        {"4_2_5_1", "CEM II/A-T", tutte},
        {"4_2_5_2", "CEM II/B-T", tutte},
        // Conferma takes 52.5 R without asking; a double click asks twice.
        {"4_2_6_1", "CEM II/A-L", {6}, {{{"6"}, true, false, 2}}},
        {"4_2_6_2", "CEM II/B-L", {4, 5, 6}, {daQuattro}},
        {"4_2_7_1", "CEM II/A-M", {6}, {sei}},
        {"4_2_7_2", "CEM II/B-M", {4, 5, 6}, {daQuattro}},
        {"4_3_1", "CEM III/A", {4, 5, 6}, {daQuattro}},
        {"4_3_2", "CEM III/B", {3, 4, 5, 6}, {{{"3", "4", "5", "6"}}}},
        {"4_3_3", "CEM III/C", {2, 3, 4, 5, 6}, {{{"2", "3", "4", "5", "6"}, true, false}}},
        {"4_4_1", "CEM IV/A", {5, 6}, {{{"5", "6"}, true, false}}},
        // Only the double clicks ask here, twice for the 42.5 classes.
        {"4_4_2", "CEM IV/B", {3, 4, 5, 6}, {{{"3", "4"}, false, false, 2}, {{"5", "6"}, false, false, 1}}},
        {"4_5_1", "CEM V/A", {5, 6}, {cinqueSei}},
        {"4_5_2", "CEM V/B", {5, 6}, {{{"5", "6"}, true, true, 2}}},
    };
    // classeCemI comes first, then these in the order listed; righe() appends them after the
    // choice windows.
    for (const Classe& c : classi) righe.push_back(classe(c));
    return righe;
}

// ---- Choice windows ----------------------------------------------------

QuestionRow scelta(const std::string& codice, const char* titolo, std::vector<Opzione> opzioni) {
    // Choice windows share the caption, the question text and the answer label; note, colours,
    // confirmations and load handler stay at the QuestionRow defaults unless a caller sets them.
    return QuestionRow{
        .codice = codice,
        .caption = "Domanda 4",
        .titolo = titolo,
        .testo = domandaSigla,
        .etichettaRisposta = "Scelta",
        .opzioni = std::move(opzioni),
    };
}

// The cement type, with the hints on what each type is for.
QuestionRow tipo() {
    // The options sit at rows 990, 1620 and 2250, and each hint sits sotto (365) below its option.
    constexpr int sinistra = 480, destra = 7440, riga1 = 990, riga2 = 1620, riga3 = 2250;
    constexpr int alta = 360, sotto = 365, altaHint = 255;
    // As wide as their column: the hints run longer than the options.
    auto hint = [](const char* nome, int indice, const char* testo, int left, int top) {
        forms::Font arial;
        arial.name = "Arial";
        arial.size = 12;
        arial.bold = true;
        // A left hint stretches to 60 short of the right column (7440 - 480 - 60 = 6900), a right
        // hint to 14532 (14532 - 7440 = 7092).
        const int larga = left == sinistra ? destra - sinistra - 60 : 14532 - destra;
        return Etichetta{nome, testo, Posto{left, top, larga, altaHint}, indice, forms::coloreTestoEvidenziato, arial};
    };
    constexpr const char* massivi = "Cls massivi esposti a mare, sali disgelanti o solfati";
    // Label1 is the hint for option 1; Label2 carries the same text three times, with indices 0, 1
    // and 2, under options 4, 5 and 3.
    QuestionRow r{
        .codice = "4",
        .caption = "Domanda 4",
        .titolo = "Immissione dati tipo cemento  (UNI - EN 197/1)",
        .testo = "Quale tipo di cemento si intende Impiegare?",
        .nota = "Se non si conosce il tipo di cemento scegliere il  CEM II  (risposta n° 2)",
        .opzioni =
            {
                Opzione{"1  = CEM  I   Portland", "", Posto{sinistra, riga1, 6720, alta}},
                Opzione{"2  = CEM  II  Portland di Miscela", "", Posto{sinistra, riga2, 6720, alta}},
                Opzione{"3  = CEM III  Altoforno", "", Posto{sinistra, riga3, 6720, alta}},
                Opzione{"4  = CEM IV  Pozzolanico", "", Posto{destra, riga1, 7000, alta}},
                Opzione{"5  = CEM  V  Composito", "", Posto{destra, riga2, 7000, alta}},
            },
        .etichette =
            {
                hint("Label1", -1, "Cls ad alta resistenza", sinistra, riga1 + sotto),
                hint("Label2", 0, massivi, destra, riga1 + sotto),
                hint("Label2", 1, massivi, destra, riga2 + sotto),
                hint("Label2", 2, massivi, sinistra, riga3 + sotto),
            },
        .caricamento = svuotaRigaTipo,
    };
    r.coloreNota = forms::azzurro;
    // The note goes below the lowest hint: 2250 + 365 + 255 + 30 = 2900.
    r.postoNota = Posto{480, riga3 + sotto + altaHint + 30, 14052, 375};
    return r;
}

// The CEM II additions; silica fume and burnt shale are hard to find.
QuestionRow aggiunta() {
    // Three columns 4680 apart and rows 480 apart from 1080, so option 7, at posto(2, 0), sits at
    // {9840, 1080, 4440, 375}.
    auto posto = [](int colonna, int riga) { return Posto{480 + colonna * 4680, 1080 + riga * 480, 4440, 375}; };
    // Only answers 2 and 5 are black and ask for the type message.
    QuestionRow r{
        .codice = "4_2",
        .caption = "Domanda 4",
        .titolo = "Immissione dati sottotipo di CEM II  (UNI - EN 197/1)",
        .testo = "Quale sottotipo di cemento si intende impiegare?",
        .nota = "Se non si conosce il tipo di CEM II scegliere quello al Calcare (scelta n°6)",
        .etichettaRisposta = "Scelta",
        .opzioni =
            {
                Opzione{"1  = Alla Loppa", "", posto(0, 0)},
                Opzione{"2  = Alla Microsilice", "", posto(0, 1), forms::nero},
                Opzione{"3  = Alla Pozzolana", "", posto(0, 2)},
                Opzione{"4  = Alla Cenere Volante", "", posto(1, 0)},
                Opzione{"5  = Allo Scisto Calcinato", "", posto(1, 1), forms::nero},
                Opzione{"6  = Al Calcare", "", posto(1, 2)},
                Opzione{"7  = Portland Composito", "", posto(2, 0)},
            },
        .conferme = {Conferma{"2", session::msgCementoTipo()}, Conferma{"5", session::msgCementoTipo()}},
        .caricamento = svuotaRigaTipo,
    };
    r.coloreNota = forms::azzurro;
    return r;
}

std::vector<QuestionRow> finestreScelta() {
    // Among these, only loppa, altoforno, pozzolanico and composito5 get svuotaRigaTipo on load;
    // pozzolana, cenere, scisto, calcare and composito have no load handler of their own.
    QuestionRow loppa = scelta("4_2_1", titoloSigla,
                               {{"1  = II/A-S                       con   6-20 % di Loppa"},
                                {"2  = II/B-S                       con 21-35 % di Loppa"}});
    loppa.caricamento = svuotaRigaTipo;

    QuestionRow pozzolana = scelta("4_2_3", titoloSigla,
                                   {{"1  = II/A-P       con  6-20 % di POZZOLANA NATURALE"},
                                    {"2  = II/B-P       con 21-35 % di POZZOLANA NATURALE"},
                                    {"3  = II/A-Q       con  6-20 % di POZZOLANA INDUSTRIALE"},
                                    {"4  = II/B-Q       con 21-35 % di POZZOLANA INDUSTRIALE"}});

    QuestionRow cenere = scelta("4_2_4", titoloSigla,
                                {{"1 = II/A-V       con  6-20 % di CENERE VOL. SILICICA"},
                                 {"2 = II/B-V       con 21-35 % di CENERE VOL. SILICICA"},
                                 {"3 = II/A-W       con  6-20 % di CENERE VOL. CALCICA"},
                                 {"4 = II/B-W       con 21-35 % di CENERE VOL. CALCICA"}});

    // Scisto's options are black and carry an empty Posto; the options given as a caption alone
    // elsewhere set nothing else.
    QuestionRow scisto =
        scelta("4_2_5", titoloSigla,
               {Opzione{"1  = CEM II/A-T       con  6-20 % di SCISTO CALCINATO", "", {}, forms::nero},
                Opzione{"2  = CEM II/B-T       con 21-35 % di SCISTO CALCINATO", "", {}, forms::nero}});

    QuestionRow calcare =
        scelta("4_2_6", titoloSigla,
               {Opzione{"1  = II/A-L       con  6-20 % di CALCARE", "", Posto{480, 1320, 6132, 492}},
                Opzione{"2  = II/B-L       con 21-35 % di CALCARE", "", Posto{480, 2160, 6132, 612}}});

    QuestionRow composito =
        scelta("4_2_7", titoloSigla,
               {Opzione{"1  = II/A-M       con  6-20 % di LOPPA+POZZOLANA+CALCARE", "", Posto{480, 1320, 10932, 492}},
                Opzione{"2  = II/B-M       con 21-35 % di LOPPA+POZZOLANA+CALCARE", "", Posto{480, 2280, 10332, 612}}});

    QuestionRow altoforno = scelta("4_3", "Immissione dati sigla CEM (UNI - ENV 197/1)",
                                   {{"1  = III/A                       con 36-65 % di Loppa"},
                                    {"2  = III/B                       con 66-80 % di Loppa"},
                                    {"3  = III/C                       con 81-95 % di Loppa"}});
    altoforno.caricamento = svuotaRigaTipo;

    QuestionRow pozzolanico = scelta(
        "4_4", "Immissione dati sigla CEM (UNI - ENV  197/1)",
        {Opzione{"1  =  IV/A         con 11 - 35% di POZZ+MICROSILICE+CEN.SIL", "", Posto{480, 1320, 13932, 492}},
         Opzione{"2  =  IV/B         con 36 - 55% di POZZ+MICROSILICE+CEN.SIL", "", Posto{480, 1920, 14052, 492}}});
    // CEM IV and V label the answer box "Risposta", the other choice windows "Scelta".
    pozzolanico.etichettaRisposta = "Risposta";
    pozzolanico.caricamento = svuotaRigaTipo;

    QuestionRow composito5 = scelta("4_5", "Immissione dati sigla CEM (UNI - ENV  197/1)",
                                    {Opzione{"1  =  V/A         con 18 - 30% di LOPPA E 18 - 30% POZZOLANA + CENERE",
                                             "", Posto{480, 1320, 14052, 492}},
                                     Opzione{"2  =  V/B         con 31 - 50% di LOPPA E 31 - 50% POZZOLANA + CENERE",
                                             "", Posto{480, 1920, 14052, 492}}});
    composito5.etichettaRisposta = "Risposta";
    composito5.caricamento = svuotaRigaTipo;

    // This order fixes the first eleven rows that finestreCemento returns.
    return {tipo(),  aggiunta(), loppa,     pozzolana,   cenere,    scisto,
            calcare, composito,  altoforno, pozzolanico, composito5};
}

std::vector<QuestionRow> righe() {
    std::vector<QuestionRow> tutte = finestreScelta();
    // The class windows follow the choice windows; they are moved out of the temporary rather than
    // copied.
    std::ranges::move(finestreClasse(), std::back_inserter(tutte));
    return tutte;
}

}  // namespace

std::span<const wizard::QuestionRow> finestreCemento() {
    // Built on the first call as a function-local static, which is initialised once even under
    // concurrent first calls, and returned as a span over that vector, valid until the program
    // ends.
    static const std::vector<QuestionRow> tutte = righe();
    return tutte;
}

}  // namespace questions
