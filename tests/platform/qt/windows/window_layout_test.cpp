// Every window of both editions, opened over a design in progress and drawn
// by the Qt views: each one opens without an error or a question, nothing is
// drawn past the window's edge, every caption stands whole in its box and
// no two input controls overlap.
// With KORVANE_WINDOW_SHEETS set to a folder, each window is also drawn
// there, one picture each and four to a contact sheet, for a look at them all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/conversions.h"
#include "platform/qt/window_view.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "session/session.h"
#include "shell/editions.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

using forms::Control;
using forms::ControlKind;

bool takesInput(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::CommandButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox: return true;
    default: return false;
    }
}

// Where a control draws, in the window's pixels (none: it shows nothing).
// A one-line caption of a label, or of an option or a check box that does
// not paint its background, is what shows, not its box: such a box may run
// past the window's edge and overlap its neighbour's, as long as the words
// stay clear of both.
QRect drawnArea(const Control& c, const QWidget& widget) {
    if (c.kind() == ControlKind::Line)
        return QRect(QPoint(qtui::pixels(c.x1), qtui::pixels(c.y1)), QPoint(qtui::pixels(c.x2), qtui::pixels(c.y2)))
            .normalized();
    const QRect box = widget.geometry();
    QString caption;
    int textLeft = 0;
    if (widget.autoFillBackground() && c.kind() != ControlKind::Label) return box;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        caption = label->text();
        textLeft = label->contentsRect().left();
        if (caption.isEmpty() && (c.backTransparent || c.backColor == c.window().backColor)) return {};
    } else if (qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QCheckBox*>(&widget)) {
        const auto& button = static_cast<const QAbstractButton&>(widget);
        QStyleOptionButton option;
        option.initFrom(&button);
        caption = button.text();
        textLeft = button.style()
                       ->subElementRect(qobject_cast<const QRadioButton*>(&widget) ? QStyle::SE_RadioButtonContents
                                                                                   : QStyle::SE_CheckBoxContents,
                                        &option, &button)
                       .left();
    } else {
        return box;
    }
    const QFontMetrics metrics(widget.font());
    const int advance = metrics.size(Qt::TextShowMnemonic, caption).width();
    if (caption.isEmpty() || caption.contains('\n') || textLeft + advance > box.width()) return box;
    int left = box.left() + textLeft;
    if (c.alignment == forms::Alignment::Center) left = box.center().x() - advance / 2;
    if (c.alignment == forms::Alignment::Right) left = box.right() - advance;
    const int lineTop = box.center().y() - metrics.height() / 2;
    return QRect(left, c.kind() == ControlKind::Label ? box.top() : lineTop, advance,
                 c.kind() == ControlKind::Label ? box.height() : metrics.height());
}

std::string describe(const QRect& r) {
    return "(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + ")-(" + std::to_string(r.right() + 1) +
           "," + std::to_string(r.bottom() + 1) + ") px";
}

// Faults of the window as the view draws it: anything past the window's
// edge, and input controls that overlap by more than a pixel each way
// (the twip grid leaves neighbours a pixel's slack).
std::vector<std::string> layoutFaults(const forms::Window& window, const qtui::WindowView& view) {
    const QRect inside = qtui::pixelRect(0, 0, window.width, window.height);
    std::vector<std::string> faults;
    std::vector<std::pair<const Control*, QRect>> inputs;
    for (const auto& owned : window.controls()) {
        const Control& c = *owned;
        const QWidget* widget = view.widgetFor(c);
        if (!c.visible || c.kind() == ControlKind::Report || !widget) continue;
        const QRect drawn = drawnArea(c, *widget);
        if (drawn.isNull()) continue;
        if (!inside.contains(drawn))
            faults.push_back(c.qualifiedName() + " esce dalla finestra: " + describe(drawn) + " in " +
                             describe(inside));
        if (takesInput(c.kind())) inputs.emplace_back(&c, drawn);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i)
        for (std::size_t j = i + 1; j < inputs.size(); ++j) {
            const QRect both = inputs[i].second.intersected(inputs[j].second);
            if (both.width() > 1 && both.height() > 1)
                faults.push_back(inputs[i].first->qualifiedName() + " si sovrappone a " +
                                 inputs[j].first->qualifiedName() + " per " + std::to_string(both.width()) + " x " +
                                 std::to_string(both.height()) + " px");
        }
    return faults;
}

// The room the caption of a control has in the window's pixels: a label's
// box, or what the style leaves a button's caption beside its indicator or
// inside its frame; only the part the window shows counts.
QRect captionRoom(const QWidget& widget, const QRect& inside) {
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        room = label->contentsRect();
    } else {
        QStyleOptionButton option;
        option.initFrom(&widget);
        const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&widget) ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<const QCheckBox*>(&widget)  ? QStyle::SE_CheckBoxContents
                                                                                       : QStyle::SE_PushButtonContents;
        room = widget.style()->subElementRect(contents, &option, &widget);
    }
    return room.translated(widget.pos()).intersected(inside);
}

QString captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    return {};
}

// Captions not shown whole: the lines they take in the font and with the
// flags their widget draws them, higher or wider than their room.
std::vector<std::string> captionFaults(const forms::Window& window, const qtui::WindowView& view) {
    const QRect inside = qtui::pixelRect(0, 0, window.width, window.height);
    std::vector<std::string> faults;
    for (const auto& owned : window.controls()) {
        const QWidget* widget = view.widgetFor(*owned);
        if (!owned->visible || !widget) continue;
        const QString caption = captionOf(*widget);
        if (caption.isEmpty()) continue;
        const QRect room = captionRoom(*widget, inside);
        const QSize needed =
            QFontMetrics(widget->font()).boundingRect(room, qtui::captionFlags(*widget), caption).size();
        if (needed.width() > room.width() || needed.height() > room.height())
            faults.push_back(owned->qualifiedName() + " \"" + qtui::fromQt(caption) + "\" non sta intero: " +
                             std::to_string(needed.width()) + " x " + std::to_string(needed.height()) + " px in " +
                             std::to_string(room.width()) + " x " + std::to_string(room.height()) + " px");
    }
    return faults;
}

// A design under way: the answers most windows read on Load.
session::DesignState designUnderWay() {
    session::DesignState s = session::nuovoProgetto(session::DesignState{});
    s.TabForm = "1";
    s.nomeFile = "momentaneo";
    s.TipoNorma = 1;
    s.TipoVagli = 1;
    s.classeEsposizione = "XC4";
    s.rckSel = 37;
    s.tpoCemento = "CEM II/A-L";
    s.codCemento = "42.5 R";
    s.tpoControllo = "A";
    s.Cubici = "Cubici";
    s.Aggregato = "Frantumato";
    s.dMax = 31.5;
    s.mvAggregato = 2.65;
    s.numeroDiAggregati = 2;
    s.grafico = "Fuller";
    return s;
}

// Four pictures to a sheet, each under its window's name.
class ContactSheets {
public:
    explicit ContactSheets(QString folder) : folder_(std::move(folder)) {}
    ~ContactSheets() { flush(); }
    void add(const QString& title, const QPixmap& shot) {
        shot.save(QDir(folder_).filePath(QString(title).replace(' ', '-') + ".png"), "PNG");
        shots_.emplace_back(title, shot);
        if (shots_.size() == 4) flush();
    }

private:
    void flush() {
        if (shots_.empty()) return;
        const int cell = 1020, caption = 24;
        QPixmap sheet(2 * cell, 2 * (cell * 3 / 4 + caption));
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (std::size_t i = 0; i < shots_.size(); ++i) {
            const int x = static_cast<int>(i % 2) * cell, y = static_cast<int>(i / 2) * (cell * 3 / 4 + caption);
            painter.setPen(Qt::black);
            painter.setFont(QFont(painter.font().family(), 14, QFont::Bold));
            painter.drawText(QRect(x, y, cell, caption), Qt::AlignCenter, shots_[i].first);
            const QPixmap scaled = shots_[i].second.width() > cell - 10 || shots_[i].second.height() > cell * 3 / 4 - 10
                                       ? shots_[i].second.scaled(cell - 10, cell * 3 / 4 - 10, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation)
                                       : shots_[i].second;
            painter.drawPixmap(x + 5, y + caption, scaled);
        }
        painter.end();
        const QString file = QDir(folder_).filePath(QString("sheet-%1.png").arg(++count_, 2, 10, QChar('0')));
        sheet.save(file, "PNG");
        std::cout << "contact sheet: " << file.toStdString() << "\n";
        shots_.clear();
    }
    QString folder_;
    std::vector<std::pair<QString, QPixmap>> shots_;
    int count_ = 0;
};

// The run-time error an event ended with, if any.
std::string errorShown() {
    for (const auto& m : dynamic_cast<forms::QueueMessagePort&>(forms::app().messages()).shown())
        if (m.text.rfind("Errore", 0) == 0) return m.text;
    return "";
}

TEST(WindowLayout, EveryWindowOfBothEditionsFitsShowsItsCaptionsWholeAndKeepsItsInputsApart) {
    static int argc = 1;
    static char name[] = "window_layout_tests";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    basic::setDecimalSeparator(',');

    testing_support::ScratchFolder folder;
    std::filesystem::copy_file(testing_support::templateDatabaseFile(), folder.path() / "prova.sqlite");

    const char* sheetsFolder = std::getenv("KORVANE_WINDOW_SHEETS");
    std::unique_ptr<ContactSheets> sheets;
    if (sheetsFolder) sheets = std::make_unique<ContactSheets>(QString::fromUtf8(sheetsFolder));

    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        const std::string editionName = edition == session::Edition::Current ? "corrente" : "precedente";
        std::vector<std::string> names;
        {
            const testing_support::FreshSession session(edition);
            shell::registerEdition();
            names = forms::app().registeredNames();
        }
        ASSERT_FALSE(names.empty()) << editionName;
        for (const std::string& windowName : names) {
            // Each window on its own, over the same design.
            const testing_support::FreshSession session(edition);
            testing_support::useDatabase(folder, "prova");
            session::apriConnessioneDesign();
            shell::registerEdition();
            session::designState() = designUnderWay();
            try {
                forms::app().runEvent([&] { forms::form(windowName).show(); });
            } catch (const forms::UnansweredQuestion& question) {
                ADD_FAILURE() << "[" << editionName << "] " << windowName << " chiede: " << question.what();
            }
            const forms::Window* window = forms::app().loaded(windowName);
            const std::string refusal = errorShown();
            if (!refusal.empty()) ADD_FAILURE() << "[" << editionName << "] " << windowName << ": " << refusal;
            if (!window) {
                ADD_FAILURE() << "[" << editionName << "] " << windowName << " non si apre";
                continue;
            }
            qtui::WindowView view(*window);
            view.resize(qtui::pixels(window->width), qtui::pixels(window->height));
            view.sync(*window);
            for (const std::string& fault : captionFaults(*window, view))
                ADD_FAILURE() << "[" << editionName << "] " << windowName << ": " << fault;
            for (const std::string& fault : layoutFaults(*window, view))
                ADD_FAILURE() << "[" << editionName << "] " << windowName << ": " << fault;
            if (sheets)
                sheets->add(QStringLiteral("%1 %2").arg(QString::fromStdString(editionName),
                                                        QString::fromStdString(windowName)),
                            view.grab());
        }
    }
}

}  // namespace
