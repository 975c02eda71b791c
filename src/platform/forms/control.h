#pragma once
// One control of a window model: its kind, the properties the windows use
// and the handlers of its events. Geometry is in twips.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/palette.h"
#include "platform/reports/document.h"

namespace forms {

class Window;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Report: a report viewer showing the document in `report`, filling its
// window.
enum class ControlKind {
    Label,
    TextBox,
    OptionButton,
    CheckBox,
    CommandButton,
    ComboBox,
    ListBox,
    Line,
    DataGrid,
    Frame,
    Report
};
enum class Alignment { Left, Right, Center };

// Key codes the windows react to.
inline constexpr int keyEnter = 13;

class Control {
public:
    Control(Window& owner, ControlKind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return owner_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless part of a control array
    std::string qualifiedName() const;    // "txtResponse" or "optScelta(3)"

    // Properties without events of their own.
    std::string caption;  // labels, buttons, options, check boxes, frames
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
    Color foreColor = nero;
    Color backColor = bianco;
    bool backTransparent = false;
    Font font;
    Alignment alignment = Alignment::Left;
    bool visible = true;
    bool enabled = true;
    bool locked = false;  // read-only text box; Tab passes it by (a click still focuses it)
    bool multiLine = false;
    bool scrollBars = false;
    bool wordWrap = true;
    bool cancel = false;  // the window's cancel button: Esc anywhere in the window clicks it
    int borderWidth = 1;  // lines
    // Rows of a list box or combo box, and the grid's columns and rows.
    std::vector<std::string> items;
    std::vector<std::string> gridColumns;
    std::vector<std::vector<std::string>> gridRows;
    std::vector<int> gridColumnWidths;  // twips, by column; 0 or none: the grid's own
    // The document a report viewer shows (none: an empty viewer), and the
    // zoom in percent it goes back to whenever it is resized (0: the zoom
    // stays the user's).
    std::shared_ptr<const reports::Document> report;
    int zoom = 0;

    // Properties whose change raises an event, as the windows expect.
    const std::string& text() const { return text_; }
    void setText(const std::string& value);  // Change when it differs
    bool value() const { return value_; }
    // An option set on clears the other options of its window and raises
    // Click; a check box raises Click whenever its value changes.
    void setValue(bool on);
    int listIndex() const { return listIndex_; }
    // A list's or combo's selected item (also sets the text to it); a
    // grid's current row.
    void setListIndex(int index);
    void setFocus();

    // Everything about the control that its window or the user can change,
    // for putting the control back as it was without raising an event.
    struct State {
        std::string caption;
        int left = 0, top = 0, width = 0, height = 0;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color foreColor, backColor;
        bool backTransparent = false;
        Font font;
        Alignment alignment = Alignment::Left;
        bool visible = true, enabled = true, locked = false;
        std::vector<std::string> items;
        std::vector<std::vector<std::string>> gridRows;
        std::shared_ptr<const reports::Document> report;
        std::string text;
        bool value = false;
        int listIndex = -1;
    };
    State state() const;
    void restore(const State& state);

    // Event handlers, set by the window that owns the control.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int keyCode)> onKeyDown;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;

    // Raise an event (used by the window itself and by the user-action layer).
    void fireClick();
    void fireDblClick();
    void fireKeyDown(int keyCode);
    void fireChange();
    void fireGotFocus();

private:
    Window& owner_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::string text_;
    bool value_ = false;
    int listIndex_ = -1;
};

}  // namespace forms
