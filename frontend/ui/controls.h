// The thin forms layer: each control is a small class over a Qt widget with
// the properties and events the forms use. Change and click handlers fire
// whenever the value changes, by the user or by code; setting the value a
// control already holds fires nothing. Every handler runs guarded.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "services.h"

class QWidget;
class QLineEdit;
class QSpinBox;
class QGroupBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QTableWidget;
class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QToolButton;
class QTimer;

namespace korva::ui {

class TabBar;

class Control {
 public:
  explicit Control(QWidget* w) : w_(w) {}
  virtual ~Control() = default;
  QWidget* widget() const { return w_; }
  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  bool Enabled() const;
  virtual void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  // A hint may be several lines long.
  void SetHint(const QString& hint);
  QString Hint() const;

 protected:
  QWidget* w_;
};

class Label : public Control {
 public:
  Label(QWidget* parent, const QString& caption);
  QString Caption() const;
  void SetCaption(const QString& caption);

 private:
  QLabel* label_;
};

class Button : public Control {
 public:
  Button(QWidget* parent, const QString& caption);
  Handler OnClick;
  void SetDefault(bool d);
  void Click();
  QString Caption() const;

 private:
  QPushButton* button_;
};

// A speed button of a group in which at most one is down and all may be up.
class SpeedButton : public Control {
 public:
  SpeedButton(QWidget* parent, const QString& caption, int groupIndex);
  Handler OnClick;
  bool Down() const { return down_; }
  void SetDown(bool down);
  void Click();
  QString Caption() const;
  int GroupIndex() const { return group_; }

 private:
  QToolButton* button_;
  int group_;
  bool down_ = false;
};

class Edit : public Control {
 public:
  explicit Edit(QWidget* parent);
  Handler OnChange;
  QString Text() const;
  void SetText(const QString& text);
  QLineEdit* lineEdit() const { return edit_; }

 private:
  QLineEdit* edit_;
  QString last_;
};

// Clamps a value set from code to its range and refuses typed values outside.
class SpinEdit : public Control {
 public:
  SpinEdit(QWidget* parent, int minValue, int maxValue, int value);
  Handler OnChange;
  int Value() const;
  void SetValue(int value);
  int MinValue() const;
  int MaxValue() const;
  void SetRange(int minValue, int maxValue);
  QSpinBox* spinBox() const { return spin_; }

 private:
  QSpinBox* spin_;
};

class RadioGroup : public Control {
 public:
  RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int itemIndex);
  Handler OnClick;
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  int ItemCount() const;
  // Clicks the item as a user would.
  void ClickItem(int index);

 private:
  QGroupBox* box_;
  QButtonGroup* group_;
  int index_ = -1;
  void select(int index);
};

class CheckBox : public Control {
 public:
  CheckBox(QWidget* parent, const QString& caption);
  Handler OnClick;
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  QCheckBox* box_;
};

// A drop-down list; an index set outside its items reads -1.
class ComboBox : public Control {
 public:
  explicit ComboBox(QWidget* parent);
  void Clear();
  void Add(const QString& item);
  int Count() const;
  QString Item(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  QComboBox* combo_;
};

// A grid whose row 0 is the title row. Cells[col][row]; a cell written
// outside the rows is ignored, and one read there is empty.
class StringGrid : public Control {
 public:
  StringGrid(QWidget* parent, int colCount, int rowCount);
  int RowCount() const;
  void SetRowCount(int rows);
  int ColCount() const;
  void SetColCount(int cols);
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // Selected row (0 when none).
  int Row() const;
  void SetRow(int row);
  void InsertRow(int row);  // a new empty row at `row`; rows below move down
  void RemoveRow(int row);
  void SetEnabled(bool enabled) override;
  // Text drawn in the window-text colour (true) or the inactive colour.
  void SetActiveColours(bool active);
  bool ActiveColours() const { return active_; }
  QTableWidget* table() const { return table_; }
  std::function<void(int row)> OnContextMenu;  // right click on a row

  struct CellRef {
    StringGrid* g;
    int c, r;
    CellRef& operator=(const QString& t) {
      g->SetCell(c, r, t);
      return *this;
    }
    operator QString() const { return g->Cell(c, r); }
  };
  struct Column {
    StringGrid* g;
    int c;
    CellRef operator[](int r) const { return {g, c, r}; }
  };
  struct CellsProxy {
    StringGrid* g;
    Column operator[](int c) const { return {g, c}; }
  };
  CellsProxy Cells{this};

 private:
  QTableWidget* table_;
  bool active_ = true;
};

// A menu item: caption, check mark, enabled state and its click.
class MenuItem {
 public:
  MenuItem(QMenu* menu, const QString& caption);
  Handler OnClick;
  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void Click();
  QAction* action() const { return action_; }

 private:
  QAction* action_;
};

// A pop-up menu with a handler run when it opens.
class PopupMenu {
 public:
  explicit PopupMenu(QWidget* parent);
  Handler OnPopup;
  QMenu* menu() const { return menu_; }
  // Runs the opening handler and shows the menu at a global position.
  void Popup(int x, int y);

 private:
  QMenu* menu_;
};

// Tabs with captions and a current index (-1 with no tab). A change made by
// the user asks the changing handler, which may veto it, then runs the
// change handler; a selection made from code fires neither. The first tab
// appended becomes current.
class TabControl : public Control {
 public:
  explicit TabControl(QWidget* parent);
  std::function<void(bool& allowChange)> OnChanging;
  Handler OnChange;
  const char* changingName = "TabControlChanging";
  int TabCount() const;
  int TabIndex() const;
  void SetTabIndex(int index);  // from code: no handler
  void AddTab(const QString& caption);
  void DeleteTab(int index);
  QString Caption(int index) const;
  void SetCaption(int index, const QString& caption);
  // Selects a tab as a user would: the changing handler may veto.
  void UserSelect(int index);
  std::function<void(int x, int y)> OnContextMenu;

 private:
  TabBar* bar_;
  bool fromCode_ = false;
  int current_ = -1;
  friend class TabBar;
  void userChanged(int index);
};

class Timer {
 public:
  explicit Timer(QWidget* parent, int intervalMs);
  ~Timer();
  Handler OnTimer;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  int Interval() const;

 private:
  QTimer* timer_;
};

}  // namespace korva::ui
