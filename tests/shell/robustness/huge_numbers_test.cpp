// Numbers far too large for any range, written out or with an exponent,
// typed into every box of every window of both editions: refused, or taken,
// like any other number out of range, and never an overflow error.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "session/session.h"
#include "shell/editions.h"
#include "support/fixture_rows.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "support/silent_dispatch.h"

namespace {

using forms::Control;
using forms::ControlKind;

const std::string kDigits(400, '9');
const std::vector<std::string> kHugeNumbers{kDigits, "-" + kDigits, kDigits + ",5", " " + kDigits + "abc",
                                            "1e400", "-1D400",      "2,5e400"};

// What the windows read on Load, for a design well under way.
void designUnderWay() {
    session::DesignState& s = testing_support::newCubesDesign();
    s.TipoNorma = 1;
    s.TipoVagli = 2;
    s.Armatura = true;
    s.rckMax = 72;
    s.dMax = 31.5;
    s.numeroDiAggregati = 2;
}

class HugeNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), folder_.path() / "prova.sqlite");
    }
    void TearDown() override {
        silent_.reset();
        session_.reset();
    }

    // A new session of the edition on the fixture's database, its windows registered.
    void freshSession(session::Edition edition) {
        silent_.reset();
        session_.emplace(edition);
        port_ = session_->port();
        testing_support::useDatabase(folder_, "prova");
        session::apriConnessioneDesign();
        shell::registerEdition();
    }

    // The window opened afresh over the design; nullptr when it needs more.
    forms::Window* openAfresh(session::Edition edition, const std::string& name) {
        freshSession(edition);
        designUnderWay();
        try {
            forms::app().runEvent([&] { forms::form(name).show(); });
        } catch (const forms::UnansweredQuestion&) {
            return nullptr;
        }
        port_->clear();
        // An answer taken goes no further than FormResponse.
        silent_.emplace();
        return forms::app().loaded(name);
    }

    std::string errorShown() const {
        for (const forms::Message& m : port_->shown())
            if (m.text.find("Errore") != std::string::npos || m.text.find("Overflow") != std::string::npos)
                return m.text;
        return "";
    }

    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
    std::optional<testing_support::SilentDispatch> silent_;
};

struct Box {
    std::string name;
    int index;
};

std::vector<Box> typingBoxes(const forms::Window& window) {
    std::vector<Box> boxes;
    for (const auto& c : window.controls())
        if (c->kind() == ControlKind::TextBox && c->visible && c->enabled && !c->locked)
            boxes.push_back({c->name(), c->index()});
    return boxes;
}

TEST_F(HugeNumbers, NoBoxOfEitherEditionEndsInAnError) {
    int tried = 0;
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        const char* editionName = edition == session::Edition::Current ? "corrente" : "precedente";
        freshSession(edition);
        for (const std::string& name : forms::app().registeredNames()) {
            forms::Window* first = openAfresh(edition, name);
            if (!first) continue;
            for (const Box& box : typingBoxes(*first)) {
                const std::string where = std::string("[") + editionName + "] " + name + "." + box.name + "(" +
                                          std::to_string(box.index) + ")";
                for (const std::string& text : kHugeNumbers) {
                    forms::Window* window = openAfresh(edition, name);
                    ASSERT_NE(window, nullptr);
                    Control& target = *window->find(box.name, box.index);
                    forms::userType(target, text);
                    forms::userKey(target, forms::keyEnter);
                    ++tried;
                    EXPECT_EQ(errorShown(), "") << where << " Invio: " << text.substr(0, 12);
                    // Enter may have closed the window: it is looked at only while it is open.
                    if (forms::app().loaded(name) != window) continue;
                    if (Control* conferma = window->find("cmdConferm")) {
                        forms::userType(target, text);
                        forms::userClick(*conferma);
                        EXPECT_EQ(errorShown(), "") << where << " Conferma: " << text.substr(0, 12);
                    }
                }
            }
        }
    }
    EXPECT_GT(tried, 400);
}

}  // namespace
