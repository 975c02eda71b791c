#include "platform/qt/control_widgets.h"

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <vector>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableWidget>

#include "platform/forms/window.h"
#include "platform/qt/appearance.h"
#include "platform/qt/conversions.h"
#include "platform/qt/line_widget.h"
#include "platform/qt/report_viewer.h"

namespace qtui {

using forms::ControlKind;

namespace {

// How an option or a check box draws its caption: beside the indicator,
// centred across the height, wrapped when the box holds two lines.
int buttonFlags(bool wraps) {
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0);
}

// Whether the caption of an option or a check box wraps, as its painting
// and the fitting of its font read it.
struct CaptionWrapping {
    bool wraps = false;
};

// An option or a check box. Its whole area takes the click, as the windows
// were designed for, not only the indicator and the text; and its caption
// wraps in a box two lines high, which Qt's buttons never do.
template <class Button> class CaptionButton : public Button, public CaptionWrapping {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override {
        if (!wraps) {
            Button::paintEvent(event);
            return;
        }
        constexpr bool radio = std::is_same_v<Button, QRadioButton>;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QString caption = option.text;
        // The style draws the indicator (and the focus around it), the
        // caption is drawn wrapped beside it.
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, option);
        const QRect room = this->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, this);
        painter.drawItemText(room, buttonFlags(true), option.palette, this->isEnabled(), caption, QPalette::WindowText);
    }
};

QWidget* newWidget(const forms::Control& control, QWidget* parent) {
    switch (control.kind()) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox:
        if (control.multiLine) return new QPlainTextEdit(parent);
        return new QLineEdit(parent);
    case ControlKind::OptionButton: return new CaptionButton<QRadioButton>(parent);
    case ControlKind::CheckBox: return new CaptionButton<QCheckBox>(parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);  // Enter presses the focused button
        return button;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // The model alone decides what the box holds: no items added on
        // Enter and no completion that would change what the user typed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    case ControlKind::Line: return new LineWidget(parent);
    case ControlKind::DataGrid: {
        auto* grid = new QTableWidget(parent);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The grid is one stop of the window's Tab order, not a walk of its cells.
        grid->setTabKeyNavigation(false);
        grid->verticalHeader()->hide();
        return grid;
    }
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::Report: return new ReportViewer(parent);
    }
    return nullptr;
}

Qt::Alignment horizontal(forms::Alignment alignment) {
    switch (alignment) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

QStringList qtItems(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << toQt(item);
    return list;
}

Qt::Alignment labelAlignment(const forms::Control& c) { return horizontal(c.alignment) | Qt::AlignTop; }

// How a label draws its caption (what syncLabel sets).
int labelFlags(const forms::Control& c) {
    return static_cast<int>(labelAlignment(c)) | (c.wordWrap ? Qt::TextWordWrap : 0);
}

void syncLabel(QLabel& label, const forms::Control& c) {
    const QString text = shownLines(c.caption);
    if (label.text() != text) label.setText(text);
    const Qt::Alignment alignment = labelAlignment(c);
    if (label.alignment() != alignment) label.setAlignment(alignment);
    if (label.wordWrap() != c.wordWrap) label.setWordWrap(c.wordWrap);
    applyColors(label, c.foreColor, c.backColor, !c.backTransparent);
}

void syncLineEdit(QLineEdit& edit, const forms::Control& c) {
    const QString text = toQt(c.text());
    if (edit.text() != text) edit.setText(text);
    if (edit.isReadOnly() != c.locked) edit.setReadOnly(c.locked);
    const Qt::Alignment alignment = horizontal(c.alignment) | Qt::AlignVCenter;
    if (edit.alignment() != alignment) edit.setAlignment(alignment);
    applyColors(edit, QPalette::Text, c.foreColor, QPalette::Base, c.backColor, false);
}

void syncPlainTextEdit(QPlainTextEdit& edit, const forms::Control& c) {
    const QString text = shownLines(c.text());
    if (edit.toPlainText() != text) edit.setPlainText(text);
    if (edit.isReadOnly() != c.locked) edit.setReadOnly(c.locked);
    const auto policy = c.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (edit.verticalScrollBarPolicy() != policy) {
        edit.setVerticalScrollBarPolicy(policy);
        edit.setHorizontalScrollBarPolicy(policy);
    }
    applyColors(edit, QPalette::Text, c.foreColor, QPalette::Base, c.backColor, false);
}

void syncButton(QAbstractButton& button, const forms::Control& c) {
    const QString text = toQt(c.caption);
    if (button.text() != text) button.setText(text);
    if (button.isCheckable() && button.isChecked() != c.value()) button.setChecked(c.value());
}

void syncCombo(QComboBox& combo, const forms::Control& c) {
    const QStringList items = qtItems(c.items);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
    if (shown != items) {
        combo.clear();
        combo.addItems(items);
    }
    if (combo.currentIndex() != c.listIndex()) combo.setCurrentIndex(c.listIndex());
    const QString text = toQt(c.text());
    if (combo.currentText() != text) combo.setEditText(text);
    if (combo.lineEdit()->isReadOnly() != c.locked) combo.lineEdit()->setReadOnly(c.locked);
    applyColors(combo, QPalette::Text, c.foreColor, QPalette::Base, c.backColor, false);
}

void syncList(QListWidget& list, const forms::Control& c) {
    const QStringList items = qtItems(c.items);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
    if (shown != items) {
        list.clear();
        list.addItems(items);
    }
    // The picked row shows selected, also when it already had the keyboard.
    const int picked = c.listIndex();
    if (list.currentRow() != picked || (picked >= 0 && !list.item(picked)->isSelected())) {
        list.setCurrentRow(picked);
        if (picked < 0) list.clearSelection();
    }
    applyColors(list, QPalette::Text, c.foreColor, QPalette::Base, c.backColor, false);
}

// The model's widths, each column at least as wide as its header; the
// room a header needs comes from the columns wider than theirs, so every
// column still shows across the grid (with room left for a vertical
// scroll bar).
void syncColumnWidths(QTableWidget& grid, const forms::Control& c) {
    const QHeaderView& header = *grid.horizontalHeader();
    std::vector<int> widths, least;
    for (int col = 0; col < grid.columnCount(); ++col) {
        const auto i = static_cast<std::size_t>(col);
        const int model = i < c.gridColumnWidths.size() ? pixels(c.gridColumnWidths[i]) : 0;
        least.push_back(header.sectionSizeHint(col));
        widths.push_back(std::max(model > 0 ? model : grid.columnWidth(col), least.back()));
    }
    const int room =
        grid.maximumViewportSize().width() - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - room;
    while (excess > 0) {
        std::size_t widest = 0;
        for (std::size_t i = 1; i < widths.size(); ++i)
            if (widths[i] - least[i] > widths[widest] - least[widest]) widest = i;
        const int spare = widths.empty() ? 0 : widths[widest] - least[widest];
        if (spare <= 0) break;
        const int taken = std::min(spare, excess);
        widths[widest] -= taken;
        excess -= taken;
    }
    for (int col = 0; col < grid.columnCount(); ++col)
        if (grid.columnWidth(col) != widths[static_cast<std::size_t>(col)])
            grid.setColumnWidth(col, widths[static_cast<std::size_t>(col)]);
}

void syncGrid(QTableWidget& grid, const forms::Control& c) {
    const QStringList columns = qtItems(c.gridColumns);
    QStringList headers;
    for (int i = 0; i < grid.columnCount(); ++i)
        headers << (grid.horizontalHeaderItem(i) ? grid.horizontalHeaderItem(i)->text() : QString());
    if (headers != columns) {
        grid.setColumnCount(static_cast<int>(columns.size()));
        grid.setHorizontalHeaderLabels(columns);
    }
    const int rows = static_cast<int>(c.gridRows.size());
    if (grid.rowCount() != rows) grid.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const auto& row = c.gridRows[static_cast<std::size_t>(r)];
        for (int col = 0; col < grid.columnCount(); ++col) {
            const auto cell = static_cast<std::size_t>(col);
            const QString text = cell < row.size() ? toQt(row[cell]) : QString();
            QTableWidgetItem* item = grid.item(r, col);
            if (!item) grid.setItem(r, col, new QTableWidgetItem(text));
            else if (item->text() != text) item->setText(text);
        }
    }
    syncColumnWidths(grid, c);
    if (grid.currentRow() != c.listIndex()) {
        if (c.listIndex() < 0) grid.setCurrentItem(nullptr);
        else grid.setCurrentCell(c.listIndex(), 0);
    }
}

void syncFrame(QGroupBox& frame, const forms::Control& c) {
    const QString title = toQt(c.caption);
    if (frame.title() != title) frame.setTitle(title);
    applyColors(frame, c.foreColor, c.backColor, !c.backTransparent);
}

void syncKind(QWidget& widget, const forms::Control& c) {
    switch (c.kind()) {
    case ControlKind::Label: syncLabel(static_cast<QLabel&>(widget), c); break;
    case ControlKind::TextBox:
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) syncLineEdit(*edit, c);
        else syncPlainTextEdit(static_cast<QPlainTextEdit&>(widget), c);
        break;
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        // A box painted in the window's own colour would only hide the
        // caption of a neighbour whose box it overlaps.
        auto& button = static_cast<QAbstractButton&>(widget);
        syncButton(button, c);
        applyColors(button, c.foreColor, c.backColor, !c.backTransparent && c.backColor != c.window().backColor);
        break;
    }
    case ControlKind::CommandButton: syncButton(static_cast<QAbstractButton&>(widget), c); break;
    case ControlKind::ComboBox: syncCombo(static_cast<QComboBox&>(widget), c); break;
    case ControlKind::ListBox: syncList(static_cast<QListWidget&>(widget), c); break;
    case ControlKind::DataGrid: syncGrid(static_cast<QTableWidget&>(widget), c); break;
    case ControlKind::Frame: syncFrame(static_cast<QGroupBox&>(widget), c); break;
    case ControlKind::Report: {
        auto& viewer = static_cast<ReportViewer&>(widget);
        viewer.setResizeZoom(c.zoom);
        viewer.setDocument(c.report);
        break;
    }
    case ControlKind::Line:
        static_cast<LineWidget&>(widget).setLine(QPoint(pixels(c.x1), pixels(c.y1)), QPoint(pixels(c.x2), pixels(c.y2)),
                                                 c.borderWidth, toQColor(c.foreColor));
        break;
    }
}

// The room the style leaves a button's caption once the indicator or the
// frame has its share; a label's caption has the whole box.
QSize captionRoom(const QWidget& widget, ControlKind kind, const QRect& geometry) {
    if (kind == ControlKind::Label) return geometry.size();
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.rect = QRect(QPoint(), geometry.size());
    const QStyle::SubElement contents = kind == ControlKind::OptionButton ? QStyle::SE_RadioButtonContents
                                        : kind == ControlKind::CheckBox   ? QStyle::SE_CheckBoxContents
                                                                          : QStyle::SE_PushButtonContents;
    return widget.style()->subElementRect(contents, &option, &widget).size();
}

// An option's or a check box's caption wraps when its box holds two lines
// of its own font.
void syncWrapping(QWidget& widget, const forms::Control& c, const QRect& geometry) {
    auto* button = dynamic_cast<CaptionWrapping*>(&widget);
    if (!button) return;
    const bool wraps = 2 * QFontMetrics(qtFont(c.font)).height() <= captionRoom(widget, c.kind(), geometry).height();
    if (wraps == button->wraps) return;
    button->wraps = wraps;
    widget.update();
}

// The control's font; a caption's is fitted to the part of its box the
// window shows (geometry). A label one line high may shrink further,
// since a smaller question still reads better than a cut one.
QFont shownFont(const QWidget& widget, const forms::Control& c, const QRect& geometry) {
    const QFont font = qtFont(c.font);
    if (c.caption.empty()) return font;
    const QSize room = captionRoom(widget, c.kind(), geometry);
    switch (c.kind()) {
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::CommandButton: return fittedFont(font, toQt(c.caption), room, captionFlags(widget));
    case ControlKind::Label: {
        const bool oneLine = geometry.height() < 2 * QFontMetrics(font).height();
        return fittedFont(font, shownLines(c.caption), room, labelFlags(c), oneLine ? 0.6 : 0.75);
    }
    default: return font;
    }
}

// The focus policy a windowed control has when Tab may reach it.
const char* const kTabFocusPolicy = "korvaneTabFocusPolicy";

// A locked box is off the Tab chain; it still takes the focus from a click.
void syncTabStop(QWidget& widget, const forms::Control& c) {
    const QVariant tabPolicy = widget.property(kTabFocusPolicy);
    if (!tabPolicy.isValid()) return;
    const auto policy = c.locked ? Qt::ClickFocus : static_cast<Qt::FocusPolicy>(tabPolicy.toInt());
    if (widget.focusPolicy() != policy) widget.setFocusPolicy(policy);
}

}  // namespace

QWidget* createControlWidget(const forms::Control& control, QWidget* parent) {
    QWidget* widget = newWidget(control, parent);
    widget->setObjectName(toQt(control.qualifiedName()));
    if (layerOf(control.kind()) != Layer::Windowed) widget->setFocusPolicy(Qt::NoFocus);
    else widget->setProperty(kTabFocusPolicy, static_cast<int>(widget->focusPolicy()));
    return widget;
}

void syncControlWidget(QWidget& widget, const forms::Control& c) {
    const QSignalBlocker blocker(&widget);
    // Lines have end points; a report viewer fills its window by itself.
    if (c.kind() != ControlKind::Line && c.kind() != ControlKind::Report) {
        const QRect geometry = pixelRect(c.left, c.top, c.width, c.height);
        if (widget.geometry() != geometry) widget.setGeometry(geometry);
        const QRect window = pixelRect(0, 0, c.window().width, c.window().height);
        syncWrapping(widget, c, geometry.intersected(window));
        const QFont font = shownFont(widget, c, geometry.intersected(window));
        if (widget.font() != font) widget.setFont(font);
    }
    syncKind(widget, c);
    syncTabStop(widget, c);
    if (widget.testAttribute(Qt::WA_Disabled) == c.enabled) widget.setEnabled(c.enabled);
    if (widget.isHidden() == c.visible) widget.setVisible(c.visible);
}

int captionFlags(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    if (const auto* button = dynamic_cast<const CaptionWrapping*>(&widget)) return buttonFlags(button->wraps);
    if (qobject_cast<const QPushButton*>(&widget)) return Qt::AlignCenter | Qt::TextShowMnemonic;
    return 0;
}

Layer layerOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Frame: return Layer::Frame;
    case ControlKind::Label:
    case ControlKind::Line: return Layer::Graphic;
    default: return Layer::Windowed;
    }
}

}  // namespace qtui
