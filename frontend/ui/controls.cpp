/*
 * Wraps Qt widgets, menus and timers in small control classes, so that the rest of the program
 * meets captions, indexes and callbacks instead of Qt signals. Constructors create the Qt object
 * and mostly join its signal to OnClick, OnChange or a similar callback; setters write to the same
 * object, so many of them raise that callback too. The connections capture the wrapper's address,
 * so a wrapper must stay in place while its widget can still send signals. Grid rows count the
 * header as row 0, and tab changes pass through a flag that separates code from the user.
 */
#include "controls.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva::ui {

void Control::SetBounds(int left, int top, int width, int height) { w_->setGeometry(left, top, width, height); }
int Control::Left() const { return w_->x(); }
int Control::Top() const { return w_->y(); }
int Control::Width() const { return w_->width(); }
int Control::Height() const { return w_->height(); }
// The parents count too: isEnabledTo(nullptr) walks up to the window, so a control inside a
// disabled parent reads as disabled even after its own SetEnabled(true).
bool Control::Enabled() const { return w_->isEnabledTo(nullptr) && !w_->testAttribute(Qt::WA_ForceDisabled); }
void Control::SetEnabled(bool enabled) { w_->setEnabled(enabled); }
// Reads the control's own flag, so it stays true while only a parent is hidden.
bool Control::Visible() const { return !w_->isHidden(); }
void Control::SetVisible(bool visible) { w_->setVisible(visible); }
void Control::SetHint(const QString& hint) { w_->setToolTip(hint); }
QString Control::Hint() const { return w_->toolTip(); }

Label::Label(QWidget* parent, const QString& caption) : Control(new QLabel(caption, parent)) {
  label_ = static_cast<QLabel*>(w_);
}
QString Label::Caption() const { return label_->text(); }
void Label::SetCaption(const QString& caption) { label_->setText(caption); }

Button::Button(QWidget* parent, const QString& caption) : Control(new QPushButton(caption, parent)) {
  button_ = static_cast<QPushButton*>(w_);
  QObject::connect(button_, &QPushButton::clicked, [this] { OnClick(); });
}
// Both flags move together: a push button in a dialog starts as auto-default and would take Enter
// when focused, even with the default flag cleared.
void Button::SetDefault(bool d) {
  button_->setDefault(d);
  button_->setAutoDefault(d);
}
// Goes through the widget, so a disabled button ignores it.
void Button::Click() { button_->click(); }
QString Button::Caption() const { return button_->text(); }

// Group 0 makes a button that springs back after a click; buttons with the same other number under
// one parent act like radio buttons.
SpeedButton::SpeedButton(QWidget* parent, const QString& caption, int groupIndex)
    : Control(new QToolButton(parent)), group_(groupIndex) {
  button_ = static_cast<QToolButton*>(w_);
  button_->setText(caption);
  button_->setCheckable(true);
  button_->setAutoRaise(false);
  // Qt has already flipped the checked state when clicked arrives, so both branches set it again:
  // a group button clicked while down stays down. setChecked does not emit clicked, so releasing
  // the siblings raises no OnClick for them.
  QObject::connect(button_, &QToolButton::clicked, [this] {
    if (group_ != 0) {
      for (auto* sibling : button_->parentWidget()->findChildren<QToolButton*>()) {
        if (sibling != button_ && sibling->property("korvaGroup").toInt() == group_) sibling->setChecked(false);
      }
      down_ = true;
      button_->setChecked(true);
    } else {
      down_ = false;
      button_->setChecked(false);
    }
    // Called last, so a handler that calls SetDown decides the final state.
    OnClick();
  });
  button_->setProperty("korvaGroup", group_);
}
// Moves this button alone: the siblings keep their state and OnClick is not called.
void SpeedButton::SetDown(bool down) {
  down_ = down;
  button_->setChecked(down);
}
void SpeedButton::Click() { button_->click(); }
QString SpeedButton::Caption() const { return button_->text(); }

Edit::Edit(QWidget* parent) : Control(new QLineEdit(parent)) {
  edit_ = static_cast<QLineEdit*>(w_);
  QObject::connect(edit_, &QLineEdit::textChanged, [this](const QString& t) {
    if (t == last_) return;
    // Stored before the call, because a handler may correct the text with SetText and so come back
    // in here with the newer text.
    last_ = t;
    OnChange();
  });
}
QString Edit::Text() const { return edit_->text(); }
// A new text raises OnChange just as typing does. The same text is skipped, which also leaves the
// cursor where it is.
void Edit::SetText(const QString& text) {
  if (text == edit_->text()) return;
  edit_->setText(text);
}

SpinEdit::SpinEdit(QWidget* parent, int minValue, int maxValue, int value) : Control(new QSpinBox(parent)) {
  spin_ = static_cast<QSpinBox*>(w_);
  // The range comes before the value, since a fresh spin box stops at 99 and would cut a larger
  // one. Both come before the connection, so construction raises no OnChange.
  spin_->setRange(minValue, maxValue);
  spin_->setValue(value);
  QObject::connect(spin_, &QSpinBox::valueChanged, [this](int) { OnChange(); });
}
int SpinEdit::Value() const { return spin_->value(); }
void SpinEdit::SetValue(int value) { spin_->setValue(std::clamp(value, spin_->minimum(), spin_->maximum())); }
int SpinEdit::MinValue() const { return spin_->minimum(); }
int SpinEdit::MaxValue() const { return spin_->maximum(); }
// Narrowing the range can move the value and so raise OnChange: with value 8, a range of 0 to 5
// leaves 5.
void SpinEdit::SetRange(int minValue, int maxValue) { spin_->setRange(minValue, maxValue); }

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int itemIndex)
    : Control(new QGroupBox(caption, parent)) {
  box_ = static_cast<QGroupBox*>(w_);
  group_ = new QButtonGroup(box_);
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box_);
    layout->addWidget(b);
    // The button's id is its position, so ids and item indexes are interchangeable below.
    group_->addButton(b, i);
  }
  select(itemIndex);
  index_ = itemIndex;
  QObject::connect(group_, &QButtonGroup::idToggled, [this](int id, bool checked) {
    // A change toggles two buttons. Going from item 0 to 2 reports 0 unchecked, which is dropped,
    // and 2 checked, which gives the single OnClick.
    if (!checked || id == index_) return;
    index_ = id;
    OnClick();
  });
}
void RadioGroup::select(int index) {
  if (index >= 0 && index < group_->buttons().size()) {
    group_->button(index)->setChecked(true);
  } else {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // choice is cleared.
    group_->setExclusive(false);
    for (auto* b : group_->buttons()) b->setChecked(false);
    group_->setExclusive(true);
  }
}
void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  if (index == index_) return;
  if (index < 0) {
    // Clearing sends only unchecked toggles, which the connection drops, so the index and OnClick
    // are handled here by hand.
    index_ = -1;
    select(-1);
    OnClick();
    return;
  }
  select(index);  // fires OnClick through the toggle
}
int RadioGroup::ItemCount() const { return static_cast<int>(group_->buttons().size()); }
void RadioGroup::ClickItem(int index) {
  if (auto* b = group_->button(index)) b->click();
}

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Control(new QCheckBox(caption, parent)) {
  box_ = static_cast<QCheckBox*>(w_);
  // Connected to toggled, not clicked, so SetChecked raises OnClick too whenever it changes the
  // state.
  QObject::connect(box_, &QCheckBox::toggled, [this](bool) { OnClick(); });
}
bool CheckBox::Checked() const { return box_->isChecked(); }
void CheckBox::SetChecked(bool checked) { box_->setChecked(checked); }

ComboBox::ComboBox(QWidget* parent) : Control(new QComboBox(parent)) {
  combo_ = static_cast<QComboBox*>(w_);
  combo_->setEditable(false);
}
void ComboBox::Clear() { combo_->clear(); }
void ComboBox::Add(const QString& item) { combo_->addItem(item); }
int ComboBox::Count() const { return combo_->count(); }
QString ComboBox::Item(int index) const { return combo_->itemText(index); }
int ComboBox::ItemIndex() const { return combo_->currentIndex(); }
// An index outside the list clears the selection.
void ComboBox::SetItemIndex(int index) { combo_->setCurrentIndex(index >= 0 && index < Count() ? index : -1); }

namespace {
// Makes the row under a right click current before the menu callback runs. The callback gets the
// grid's row number: table row 0 is passed as 1, and 0 means that no row was hit.
class GridTable : public QTableWidget {
 public:
  GridTable(QWidget* parent, StringGrid* owner) : QTableWidget(parent), owner_(owner) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    const int r = rowAt(e->pos().y());
    // With no current cell the column is -1, so column 0 is taken.
    if (r >= 0) setCurrentCell(r, std::max(0, currentColumn()));
    if (owner_->OnContextMenu) owner_->OnContextMenu(r >= 0 ? r + 1 : 0);
  }

 private:
  StringGrid* owner_;
};
}  // namespace

StringGrid::StringGrid(QWidget* parent, int colCount, int rowCount) : Control(nullptr) {
  table_ = new GridTable(parent, this);
  w_ = table_;
  table_->setColumnCount(colCount);
  // The header takes one of the rows: a rowCount of 5 gives 4 table rows.
  table_->setRowCount(std::max(0, rowCount - 1));
  table_->verticalHeader()->setVisible(false);
  // Every column needs a header item, because SetCell writes titles without testing for one.
  for (int c = 0; c < colCount; ++c) table_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}
int StringGrid::RowCount() const { return table_->rowCount() + 1; }
void StringGrid::SetRowCount(int rows) { table_->setRowCount(std::max(0, rows - 1)); }
int StringGrid::ColCount() const { return table_->columnCount(); }
void StringGrid::SetColCount(int cols) {
  const int old = table_->columnCount();
  table_->setColumnCount(cols);
  for (int c = old; c < cols; ++c) table_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}
// Gives an empty text for a position outside the grid and for a cell not yet written.
QString StringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  const QTableWidgetItem* item = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
  return item ? item->text() : QString();
}
void StringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  if (row == 0) {
    table_->horizontalHeaderItem(col)->setText(text);
    // A column is as wide as its title, line by line, so that the titles
    // stand whole side by side.
    const QFontMetrics m(table_->horizontalHeader()->font());
    int wide = 0;
    for (const QString& line : QString(text).remove('\r').split('\n')) wide = std::max(wide, m.horizontalAdvance(line));
    // A widest line of 80 pixels gives 94; one of 40 gives the minimum of 70.
    table_->setColumnWidth(col, std::max(wide + 14, 70));
    return;
  }
  if (auto* item = table_->item(row - 1, col)) {
    item->setText(text);
  } else {
    table_->setItem(row - 1, col, new QTableWidgetItem(text));
  }
}
// Without a current row Qt gives -1, so the result is 0.
int StringGrid::Row() const { return table_->currentRow() + 1; }
void StringGrid::SetRow(int row) {
  if (row >= 1 && row < RowCount()) table_->setCurrentCell(row - 1, std::max(0, table_->currentColumn()));
}
void StringGrid::InsertRow(int row) {
  // A row equal to RowCount() appends: with 4 grid rows, InsertRow(4) inserts at table row 3,
  // after the last. The header cannot be displaced.
  if (row >= 1 && row <= RowCount()) table_->insertRow(row - 1);
}
void StringGrid::RemoveRow(int row) {
  if (row >= 1 && row < RowCount()) table_->removeRow(row - 1);
}
void StringGrid::SetEnabled(bool enabled) { table_->setEnabled(enabled); }
// Changes only the text colour and leaves the table enabled or disabled as it was. setColor
// without a colour group covers all of them, so the choice holds in each widget state.
void StringGrid::SetActiveColours(bool active) {
  active_ = active;
  QPalette p = table_->palette();
  const QPalette app;
  p.setColor(QPalette::Text, active ? app.color(QPalette::Active, QPalette::WindowText)
                                    : app.color(QPalette::Disabled, QPalette::WindowText));
  table_->setPalette(p);
}

MenuItem::MenuItem(QMenu* menu, const QString& caption) {
  action_ = menu->addAction(caption);
  QObject::connect(action_, &QAction::triggered, [this] { OnClick(); });
}
QString MenuItem::Caption() const { return action_->text(); }
void MenuItem::SetCaption(const QString& caption) { action_->setText(caption); }
bool MenuItem::Checked() const { return action_->isChecked(); }
// An item becomes checkable at its first call. From then on a choice from the menu flips the tick
// before OnClick runs, while Click leaves the tick alone.
void MenuItem::SetChecked(bool checked) {
  action_->setCheckable(true);
  action_->setChecked(checked);
}
bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
void MenuItem::Click() {
  // OnClick is called directly, past the action, so the enabled state must be tested here.
  if (action_->isEnabled()) OnClick();
}

PopupMenu::PopupMenu(QWidget* parent) : menu_(new QMenu(parent)) {
  // Runs before the menu appears, so the handler can still adjust the items.
  QObject::connect(menu_, &QMenu::aboutToShow, [this] { OnPopup(); });
}
// Takes screen coordinates and returns at once, without waiting for a choice.
void PopupMenu::Popup(int x, int y) { menu_->popup(QPoint(x, y)); }

// Reports every change of the current tab, whether from the user or from code; userChanged sorts
// them out. The menu callback gets screen coordinates, as PopupMenu::Popup expects.
class TabBar : public QTabBar {
 public:
  TabBar(QWidget* parent, TabControl* owner) : QTabBar(parent), owner_(owner) {
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, [this](int index) { owner_->userChanged(index); });
  }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (owner_->OnContextMenu) owner_->OnContextMenu(e->globalPos().x(), e->globalPos().y());
  }

 private:
  TabControl* owner_;
};

TabControl::TabControl(QWidget* parent) : Control(nullptr) {
  bar_ = new TabBar(parent, this);
  w_ = bar_;
}
int TabControl::TabCount() const { return bar_->count(); }
int TabControl::TabIndex() const { return current_; }
// Selects quietly, with neither OnChanging nor OnChange. The index is read back from the bar, so
// current_ holds what the bar really shows.
void TabControl::SetTabIndex(int index) {
  if (index < -1 || index >= bar_->count()) return;
  fromCode_ = true;
  bar_->setCurrentIndex(index);
  fromCode_ = false;
  current_ = bar_->currentIndex();
}
void TabControl::AddTab(const QString& caption) {
  fromCode_ = true;
  bar_->addTab(caption);
  fromCode_ = false;
  // The first tab added becomes current by itself, so current_ moves from -1 to 0 without
  // OnChange.
  current_ = bar_->currentIndex();
}
void TabControl::DeleteTab(int index) {
  if (index < 0 || index >= bar_->count()) return;
  fromCode_ = true;
  bar_->removeTab(index);
  fromCode_ = false;
  // Removal can shift the current index: with tab 3 current, deleting tab 1 leaves 2. No OnChange
  // tells the caller.
  current_ = bar_->currentIndex();
}
QString TabControl::Caption(int index) const { return bar_->tabText(index); }
void TabControl::SetCaption(int index, const QString& caption) { bar_->setTabText(index, caption); }
// Leaves fromCode_ unset, so the change is asked about and announced like a mouse click.
void TabControl::UserSelect(int index) { bar_->setCurrentIndex(index); }
void TabControl::userChanged(int index) {
  if (fromCode_ || index == current_) return;
  // The bar has already moved: put it back, ask, then move for good.
  const int wanted = index;
  // While OnChanging runs, the bar and TabIndex both show the old tab; the flag keeps this step
  // back from being taken for another user change.
  fromCode_ = true;
  bar_->setCurrentIndex(current_);
  fromCode_ = false;
  bool allow = true;
  if (OnChanging) {
    // Set only once OnChanging has returned, so a check that breaks off partway counts as a
    // refusal whatever allow holds.
    bool completed = false;
    Guarded(changingName, [&] {
      OnChanging(allow);
      completed = true;
    });
    allow = allow && completed;
  }
  if (!allow) return;
  // The new tab is in place before OnChange, so its handler reads the new TabIndex.
  SetTabIndex(wanted);
  OnChange();
}

Timer::Timer(QWidget* parent, int intervalMs) : timer_(new QTimer(parent)) {
  timer_->setInterval(intervalMs);
  // Fires once per start and is already inactive when OnTimer runs, so a handler that wants
  // another round calls SetEnabled(true).
  timer_->setSingleShot(true);
  QObject::connect(timer_, &QTimer::timeout, [this] { OnTimer(); });
}
Timer::~Timer() = default;
void Timer::SetEnabled(bool enabled) {
  if (enabled) {
    // Starting a running timer begins the full interval again.
    timer_->start();
  } else {
    timer_->stop();
  }
}
bool Timer::Enabled() const { return timer_->isActive(); }
int Timer::Interval() const { return timer_->interval(); }

}  // namespace korva::ui
