/*
 * Holds one control's properties and raises its events through handlers that may be unset. Text,
 * value and list index change only through setters, which decide which event fires. Option buttons
 * reach through the owning window to clear the other options. state() and restore() copy the
 * changeable properties with no event, for window snapshots.
 */
#include "platform/forms/control.h"

#include "platform/forms/application.h"
#include "platform/forms/window.h"

namespace forms {

Control::Control(Window& owner, ControlKind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::qualifiedName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::setText(const std::string& value) {
    // Equal text returns early, so Change fires only when the text really differs.
    if (value == text_) return;
    text_ = value;
    fireChange();
}

void Control::setValue(bool on) {
    if (kind_ == ControlKind::OptionButton) {
        // An option set off is cleared quietly: no Click, and the other options are left as they
        // are.
        if (!on) {
            value_ = false;
            return;
        }
        // Every other option button of the same window is cleared. Writing value_ directly keeps
        // their Click from firing.
        for (const auto& other : owner_.controls())
            if (other.get() != this && other->kind() == ControlKind::OptionButton) other->value_ = false;
        value_ = true;
        // Click fires even when this option was already on.
        fireClick();
        return;
    }
    // For other kinds, an unchanged value raises nothing. Of these kinds, only a check box raises
    // Click.
    if (value_ == on) return;
    value_ = on;
    if (kind_ == ControlKind::CheckBox) fireClick();
}

void Control::setListIndex(int index) {
    const bool grid = kind_ == ControlKind::DataGrid;
    const std::size_t count = grid ? gridRows.size() : items.size();
    // An out-of-range index becomes -1, meaning no selection. With 3 items, both 3 and -5 give -1.
    if (index < -1 || index >= static_cast<int>(count)) index = -1;
    listIndex_ = index;
    // A list or combo copies the chosen item into text_ directly, so no Change fires. A grid's
    // text is left alone.
    if (index >= 0 && !grid) {
        text_ = items[static_cast<std::size_t>(index)];
    }
}

void Control::setFocus() {
    // The application records the focus before GotFocus runs, so the handler already sees this
    // control focused.
    Application::instance().setFocusedControl(this);
    fireGotFocus();
}

Control::State Control::state() const {
    // Leaves out multiLine, scrollBars, wordWrap, cancel, borderWidth, gridColumns,
    // gridColumnWidths, zoom and the handlers.
    return State{.caption = caption,
                 .left = left,
                 .top = top,
                 .width = width,
                 .height = height,
                 .x1 = x1,
                 .y1 = y1,
                 .x2 = x2,
                 .y2 = y2,
                 .foreColor = foreColor,
                 .backColor = backColor,
                 .backTransparent = backTransparent,
                 .font = font,
                 .alignment = alignment,
                 .visible = visible,
                 .enabled = enabled,
                 .locked = locked,
                 .items = items,
                 .gridRows = gridRows,
                 .report = report,
                 .text = text_,
                 .value = value_,
                 .listIndex = listIndex_};
}

// Plain assignments to the fields, so nothing here raises Change, Click or GotFocus.
void Control::restore(const State& s) {
    caption = s.caption;
    left = s.left;
    top = s.top;
    width = s.width;
    height = s.height;
    x1 = s.x1;
    y1 = s.y1;
    x2 = s.x2;
    y2 = s.y2;
    foreColor = s.foreColor;
    backColor = s.backColor;
    backTransparent = s.backTransparent;
    font = s.font;
    alignment = s.alignment;
    visible = s.visible;
    enabled = s.enabled;
    locked = s.locked;
    items = s.items;
    gridRows = s.gridRows;
    report = s.report;
    text_ = s.text;
    value_ = s.value;
    listIndex_ = s.listIndex;
}

// Each fire method calls its handler only when one is set; otherwise it does nothing.
void Control::fireClick() {
    if (onClick) onClick();
}
void Control::fireDblClick() {
    if (onDblClick) onDblClick();
}
void Control::fireKeyDown(int keyCode) {
    if (onKeyDown) onKeyDown(keyCode);
}
void Control::fireChange() {
    if (onChange) onChange();
}
void Control::fireGotFocus() {
    if (onGotFocus) onGotFocus();
}

}  // namespace forms
