#include "platform/forms/control.h"

#include "platform/forms/application.h"
#include "platform/forms/window.h"

namespace forms {

Control::Control(Window& owner, ControlKind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::qualifiedName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::setText(const std::string& value) {
    if (value == text_) return;
    text_ = value;
    fireChange();
}

void Control::setValue(bool on) {
    if (kind_ == ControlKind::OptionButton) {
        if (!on) {
            value_ = false;
            return;
        }
        for (auto& other : owner_.controls())
            if (other.get() != this && other->kind() == ControlKind::OptionButton) other->value_ = false;
        value_ = true;
        fireClick();
        return;
    }
    if (value_ == on) return;
    value_ = on;
    if (kind_ == ControlKind::CheckBox) fireClick();
}

void Control::setListIndex(int index) {
    const bool grid = kind_ == ControlKind::DataGrid;
    const std::size_t count = grid ? gridRows.size() : items.size();
    if (index < -1 || index >= static_cast<int>(count)) index = -1;
    listIndex_ = index;
    if (index >= 0 && !grid) {
        text_ = items[static_cast<std::size_t>(index)];
    }
}

void Control::setFocus() {
    Application::instance().setFocusedControl(this);
    fireGotFocus();
}

void Control::fireClick() { if (onClick) onClick(); }
void Control::fireDblClick() { if (onDblClick) onDblClick(); }
void Control::fireKeyDown(int keyCode) { if (onKeyDown) onKeyDown(keyCode); }
void Control::fireChange() { if (onChange) onChange(); }
void Control::fireGotFocus() { if (onGotFocus) onGotFocus(); }

} // namespace forms
