// The forms layer: the behaviours of the controls the forms rely on.
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>
#include <stdexcept>

#include "core/canvas.h"
#include "fake_services.h"
#include "ui/controls.h"
#include "ui/image.h"

using namespace korva::ui;

// Each slot puts controls on a throwaway parent, drives them from code or by simulated input, and
// counts the handler calls. The counts tell the two ways apart: spin edit, radio group, edit and
// check box report a change made from code, while the tab control reports the user's choice alone.
// Setting a value that is already there raises no call.
class LayerTest : public QObject {
  Q_OBJECT
 private slots:
  void spinEditClampsAndRefusesTypedValues() {
    QWidget w;
    SpinEdit spin(&w, 1, 2, 1);
    int changes = 0;
    spin.OnChange = {"NbCenterEditChange", [&] { ++changes; }};
    // The 3 is cut to the upper limit 2, which still differs from the starting value, so the
    // handler runs once.
    spin.SetValue(3);
    QCOMPARE(spin.Value(), 2);
    QCOMPARE(changes, 1);
    spin.SetValue(2);
    QCOMPARE(changes, 1);
    // With the whole text selected, the 7 would replace it if typing were accepted.
    QTest::keyClick(spin.spinBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin.spinBox(), "7");
    QCOMPARE(spin.Value(), 2);
  }

  void comboIndexOutsideItems() {
    QWidget w;
    ComboBox combo(&w);
    combo.Add("1328");
    combo.Add("1287");
    combo.SetItemIndex(1);
    QCOMPARE(combo.ItemIndex(), 1);
    // An index past the two items clears the selection; it does not leave item 1 chosen.
    combo.SetItemIndex(5);
    QCOMPARE(combo.ItemIndex(), -1);
  }

  void radioGroupFiresOnChangeOnly() {
    QWidget w;
    RadioGroup group(&w, "angles", {"Phi", "A"}, 0);
    int clicks = 0;
    group.OnClick = {"AngleRadioGroupClick", [&] { ++clicks; }};
    group.SetItemIndex(1);
    QCOMPARE(clicks, 1);
    QCOMPARE(group.ItemIndex(), 1);
    group.SetItemIndex(1);
    QCOMPARE(clicks, 1);
    // ClickItem stands for the user's click and reaches the same handler as a change from code.
    group.ClickItem(0);
    QCOMPARE(clicks, 2);
    QCOMPARE(group.ItemIndex(), 0);
  }

  void editAndCheckBoxFireFromCode() {
    QWidget w;
    Edit edit(&w);
    CheckBox box(&w, "Uniform");
    int edits = 0, boxes = 0;
    edit.OnChange = {"TopDEditChange", [&] { ++edits; }};
    box.OnClick = {"thUniCheckBoxClick", [&] { ++boxes; }};
    edit.SetText("1328");
    edit.SetText("1328");
    // The repeated text above raised nothing, so the count of 2 is one SetText and one key.
    QTest::keyClicks(edit.lineEdit(), "5");
    QCOMPARE(edits, 2);
    QCOMPARE(edit.Text(), QString("13285"));
    box.SetChecked(true);
    box.SetChecked(true);
    QCOMPARE(boxes, 1);
  }

  void gridCellsAndRows() {
    QWidget w;
    StringGrid grid(&w, 4, 3);
    grid.Cells[0][0] = "Elevation (ft)";
    grid.Cells[0][1] = "1328";
    grid.Cells[0][2] = "1000";
    grid.Cells[0][3] = "outside";  // ignored
    // Writes outside the 4 columns and 3 rows must not make the grid grow, as the row count below
    // shows.
    grid.Cells[9][1] = "outside";
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(QString(grid.Cells[0][0]), QString("Elevation (ft)"));
    QCOMPARE(grid.Cell(0, 3), QString());
    // The new row is blank and pushes "1000" from row 2 to row 3; removing row 1 afterwards brings
    // it back to row 2.
    grid.InsertRow(2);
    QCOMPARE(grid.RowCount(), 4);
    QCOMPARE(grid.Cell(0, 3), QString("1000"));
    QCOMPARE(grid.Cell(0, 2), QString());
    grid.RemoveRow(1);
    QCOMPARE(grid.Cell(0, 2), QString("1000"));
    grid.SetActiveColours(false);
    QVERIFY(!grid.ActiveColours());
  }

  void tabControlVetoAndCodeSelection() {
    QWidget w;
    TabControl tabs(&w);
    int changing = 0, changes = 0;
    bool allow = false;
    // The handler answers through its reference argument; false keeps the present tab.
    tabs.OnChanging = [&](bool& a) {
      ++changing;
      a = allow;
    };
    tabs.OnChange = {"TabControlChange", [&] { ++changes; }};
    QCOMPARE(tabs.TabIndex(), -1);
    tabs.AddTab("calc_0");
    QCOMPARE(tabs.TabIndex(), 0);
    tabs.AddTab("calc_1");
    QCOMPARE(tabs.TabIndex(), 0);
    // The first tab added becomes the selected one without asking or telling a handler.
    QCOMPARE(changing + changes, 0);
    tabs.UserSelect(1);
    // A refused choice has asked once, and OnChange stays silent.
    QCOMPARE(changing, 1);
    QCOMPARE(changes, 0);
    QCOMPARE(tabs.TabIndex(), 0);
    allow = true;
    tabs.UserSelect(1);
    QCOMPARE(tabs.TabIndex(), 1);
    QCOMPARE(changes, 1);
    tabs.SetTabIndex(0);
    QCOMPARE(tabs.TabIndex(), 0);
    // Selection from code skips both handlers, so the counts stay at 2 and 1.
    QCOMPARE(changing, 2);
    QCOMPARE(changes, 1);
  }

  void guardShowsOneMessageNamingTheHandler() {
    FakeServices fake;
    // The guard keeps a pointer to this local object, so it is set back to null before the slot
    // ends.
    setGuardServices(&fake);
    QWidget w;
    Button ok(&w, "OK");
    ok.OnClick = {"OKButtonClick", [] { throw std::runtime_error("grid row 3 is empty"); }};
    ok.Click();
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY(fake.errors[0].contains("OKButtonClick"));
    QVERIFY(fake.errors[0].contains("grid row 3 is empty"));
    // A vetoing handler that throws also keeps the tab.
    TabControl tabs(&w);
    tabs.AddTab("a");
    tabs.AddTab("b");
    // The exception leaves the argument untouched, so the tab stays because of the throw and not
    // because of a veto.
    tabs.OnChanging = [](bool&) { throw std::runtime_error("cannot save"); };
    tabs.UserSelect(1);
    QCOMPARE(tabs.TabIndex(), 0);
    QCOMPARE(fake.errors.size(), 2);
    setGuardServices(nullptr);
  }

  void imageCanvasDrawsAndRecords() {
    QWidget w;
    Image image(&w);
    image.SetPictureSize(200, 100);
    auto& c = image.Canvas();
    c.pen.Color = korva::front::clRed;
    c.pen.Width = 2;
    c.MoveTo(10, 50);
    c.LineTo(190, 50);
    c.brush.Color = korva::front::clWhite;
    c.TextOut(20, 10, "RWE 1320");
    // Writing text moves the pen on from x = 20, past the text.
    QCOMPARE(c.PenPos.x > 20, true);
    const QImage& pic = image.Picture();
    QCOMPARE(pic.pixelColor(100, 50), QColor(255, 0, 0));
    QCOMPARE(pic.pixelColor(100, 80), QColor(255, 255, 255));
    // The focus rectangle drawn twice leaves the picture as it was.
    const QImage before = pic.copy();
    c.DrawFocusRect(5, 5, 60, 60);
    c.DrawFocusRect(5, 5, 60, 60);
    QCOMPARE(image.Picture(), before);

    korva::front::RecordingCanvas rec(300, 200);
    rec.pen.Style = korva::front::PenStyle::psDot;
    rec.MoveTo(1, 2);
    rec.LineTo(3, 4);
    // The move is recorded as well as the line. The line carries its own start, taken from the pen
    // position (1, 2), and a copy of the pen it was drawn with.
    QCOMPARE(rec.commands.size(), size_t(2));
    QCOMPARE(rec.commands[1].x1, 1);
    QCOMPARE(rec.commands[1].y2, 4);
    QVERIFY(rec.commands[1].pen.Style == korva::front::PenStyle::psDot);
  }

  void mouseEventsCarryTheWholeShiftSet() {
    QWidget w;
    Image image(&w);
    image.SetBounds(0, 0, 200, 100);
    image.SetPictureSize(200, 100);
    korva::front::TShiftState seen = 0;
    image.OnMouseMove = [&](korva::front::TShiftState s, int, int) { seen = s; };
    // A move event names no button of its own; the left button is among those held down, and the
    // shift set has to be built from these and the modifier keys.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QCoreApplication::sendEvent(image.widget(), &move);
    QCOMPARE(seen, korva::front::TShiftState(korva::front::ssCtrl | korva::front::ssLeft));
  }
};

QTEST_MAIN(LayerTest)
#include "layer_test.moc"
