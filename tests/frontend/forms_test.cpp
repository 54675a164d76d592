// The data forms through their controls: the example dam typed in both unit
// systems, the tab check, the angle switch, row editing and the wiring of
// real widgets.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <deque>
#include <functional>

#include "app/chargement.h"
#include "app/geometrie.h"
#include "app/materiau.h"
#include "app/methode.h"
#include "core/deck_writer.h"
#include "core/face_table.h"
#include "core/number_formats.h"
#include "example_study.h"
#include "front_fixture.h"

using namespace korva;

// Checks the data forms from the outside: a test builds a FrontFixture, fills controls, calls the
// handler a click would run, then compares the study held by the window, the menu marks and the
// messages caught by the scripted services. Most tests start from the example dam, so their
// numbers trace back to it. In the study's tables the first index is the unit system (0 imperial,
// 1 metric), the second the column and the third the row, counted from the base up, while the form
// grids run from the top down.
class FormsTest : public QObject {
  Q_OBJECT
 private slots:
  void exampleInImperial() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    QVERIFY2(f.fake.errors.isEmpty(), qPrintable(f.fake.errors.join("\n")));
    QVERIFY(w.GeometrieMenu->Checked());
    QVERIFY(w.MateriauxMenu->Checked());
    QVERIFY(w.ChargementMenu->Checked());
    w.Calcul1Click();
    QVERIFY(w.LancerCalculMenu->Enabled());
    const auto& s = w.S;
    QCOMPARE(s.NbArches, 9);
    QCOMPARE(s.TopElevation[0], 1328.0);
    QCOMPARE(s.Radius[0], 456.0);
    // The count is the index of the top row, so two rows, base and top, read as 1.
    QCOMPARE(s.FaceRowCounts[0], 1);
    // The completed tops: the circle of the upstream face reaches 0.000, the
    // lines of centres 456 and 441 (the deck's card 6-1).
    QCOMPARE(QString::fromStdString(s.FaceTables[0].at(0, 1, 1)), QString("0.000"));
    // The slope row is completed from the base: 210 + 0.75 x (1328 - 1000) = 456, and 195 + 246 =
    // 441 for the downstream line.
    QCOMPARE(QString::fromStdString(s.FaceTables[2].at(0, 1, 1)), QString("456.000"));
    QCOMPARE(QString::fromStdString(s.FaceTables[3].at(0, 1, 1)), QString("441.000"));
    QCOMPARE(QString::fromStdString(s.ArchTable.at(0, 1, 0)), QString("1"));
    QCOMPARE(QString::fromStdString(s.ArchTable.at(0, 2, 8)), QString("48"));
    // Cantilever 20 stands on the base; the eight left angles take 21 to 28 and the eight right
    // ones 19 down to 12.
    QCOMPARE(s.FirstCantilever, 12);
    QCOMPARE(s.LastCantilever, 28);
    QCOMPARE(s.CantileverBase[28], 1328.0);
    QCOMPARE(s.Ec[0], 4.0);
    QCOMPARE(s.Thec[1], 10.08);
    QCOMPARE(s.Twe[0], 1030.0);
    QCOMPARE(s.GroutIndex, 0);
    QVERIFY(s.UniformTemperature && s.LinearTemperature && !s.WeightDistribution);
    QCOMPARE(QString::fromStdString(s.TemperatureTable.at(0, 1, 8)), QString("9.00"));
    QCOMPARE(QString::fromStdString(s.TemperatureTable.at(0, 2, 0)), QString("-1.00"));
    QVERIFY(w.GeometrieButton.Enabled());
  }

  void metricTypingAgreesWithImperial() {
    FrontFixture a, b;
    typeExampleStudy(*a.w);
    typeExampleStudy(*b.w, true);
    QVERIFY2(b.fake.errors.isEmpty(), qPrintable(b.fake.errors.join("\n")));
    const auto &imp = a.w->S, &met = b.w->S;
    // A metric entry is off by up to 0.005 m, which is 0.0164 ft; rounding the converted value to
    // 2 decimals adds up to 0.005, so 0.0214 stays under 0.025.
    auto close = [](double x, double y) { return std::fabs(x - y) <= 0.025; };
    QVERIFY(close(met.TopElevation[0], imp.TopElevation[0]));
    QVERIFY(close(met.Radius[0], imp.Radius[0]));
    QVERIFY(close(met.Rwe[0], imp.Rwe[0]));
    QVERIFY(close(met.Ec[0], imp.Ec[0]));
    QVERIFY(close(met.Thec[0], imp.Thec[0]));
    QVERIFY(std::fabs(met.Wc[0] - imp.Wc[0]) <= 0.05);
    for (int r = 0; r < 9; ++r) {
      QVERIFY(close(std::stod(met.ArchTable.at(0, 0, r)), std::stod(imp.ArchTable.at(0, 0, r))));
      QVERIFY(close(std::stod(met.TemperatureTable.at(0, 1, r)), std::stod(imp.TemperatureTable.at(0, 1, r))));
    }
    // Four tabs belong to one centre, and the row bound is inclusive because the count is the top
    // row's index.
    for (int t = 0; t < 4; ++t)
      for (int r = 0; r <= imp.FaceRowCounts[t]; ++r)
        QVERIFY(close(std::stod(met.FaceTables[t].at(0, 1, r)), std::stod(imp.FaceTables[t].at(0, 1, r))));
    // The typed angles are the same in both systems; the stored ones can differ slightly because
    // they depend on the radius and the line of centres, which went through rounding.
    for (int k = imp.FirstCantilever; k <= imp.LastCantilever; ++k) {
      QVERIFY(std::fabs(met.CantileverAngle[k] - imp.CantileverAngle[k]) <= 0.02);
      QVERIFY(close(met.CantileverBase[k], imp.CantileverBase[k]));
    }
    // Toggling the unit system shows the other copy.
    a.w->UniteMenuClick();
    // The form refills its controls on activation, so the other unit shows after this call: 1328 x
    // 0.3048 = 404.7744, shown as 404.77.
    a.w->GeometrieFiche->FormActivate();
    QCOMPARE(a.w->GeometrieFiche->TopDEdit.Text(), QString("404.77"));
  }

  void aBadTabKeepsTheTabAndNamesTheCell() {
    FrontFixture f;
    auto& g = *f.w->GeometrieFiche;
    g.FormActivate();
    g.TopDEdit.SetText("1328");
    g.BaseDEdit.SetText("1000");
    g.StructureStringGrid.SetCell(2, 1, "0,75");
    g.StructureStringGrid.SetCell(1, 2, "10");
    // Leaving a tab is what checks it, and a failed check keeps the selection where it was.
    g.FaceTabControl.UserSelect(1);
    QCOMPARE(g.FaceTabControl.TabIndex(), 0);
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].startsWith("data are not numbers"));
    QVERIFY(f.fake.errors[0].contains("tab Upstream face, grid row 1, column Slope: \"0,75\""));
    QCOMPARE(g.StructureStringGrid.Cell(2, 1), QString("0,75"));  // the entry stays
    g.StructureStringGrid.SetCell(2, 1, "0.75");
    g.FaceTabControl.UserSelect(1);
    QCOMPARE(g.FaceTabControl.TabIndex(), 1);
    // The tab left with success is stored completed, 10 + 0.75 x 328 = 256, in the form's working
    // tables and without waiting for OK.
    QCOMPARE(QString::fromStdString(f.w->S.FormFaceTables[0].at(0, 1, 1)), QString("256.000"));
  }

  void okWithABadArchKeepsTheFormAndTheModel() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    const auto before = std::make_unique<front::Study>(w.S);
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    // Grid row 3 is the third arch from the top, 1246; without a type the structure cannot be
    // read.
    g.ArcStringGrid.SetCell(1, 3, "");
    f.fake.clear();
    g.OKButtonClick();
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].startsWith("elevation 1246 has no type value"));
    QVERIFY(!w.GeometrieMenu->Checked());
    // The form's working face tables aside, the study is as it was.
    auto after = std::make_unique<front::Study>(w.S);
    // A passed tab check rewrites these members even when OK is refused later, so they are taken
    // from the earlier copy and the comparison judges the rest.
    for (int t = 0; t < 6; ++t) {
      after->FormFaceTables[t] = before->FormFaceTables[t];
      after->FormFaceRowCounts[t] = before->FormFaceRowCounts[t];
      std::copy(std::begin(before->FormFaceOrigins[t]), std::end(before->FormFaceOrigins[t]),
                std::begin(after->FormFaceOrigins[t]));
    }
    QVERIFY(*after == *before);
    QCOMPARE(g.ArcStringGrid.Cell(0, 3), QString("1246"));
  }

  // What the geometry form refuses or asks before the engine would abandon
  // the problem or report it: radii an arch cannot have, a circle row that
  // misses the line where its lower row leaves it, a typed abscissa off its
  // circle.
  void geometryTheEngineWouldRefuse() {
    // One run: the change typed over the valid example, the answers queued for questions, the
    // expected message starts, and a check of what is left behind.
    struct Case {
      const char* name;
      bool metric;
      std::function<void(app::TGeometrieFiche&)> type;
      std::deque<ui::Answer> answers;
      QString question;  // the start of the one question asked, or empty
      QString error;     // the start of the one error shown, or empty
      std::function<void(app::TPrincipaleFiche&)> after;
    };
    // Changing the tab has the form check the one being left, so a case must not leave a tab in a
    // bad state before moving on.
    auto cell = [](app::TGeometrieFiche& g, int tab, int col, int row, const QString& text) {
      if (g.FaceTabControl.TabIndex() != tab) g.FaceTabControl.UserSelect(tab);
      g.StructureStringGrid.SetCell(col, row, text);
    };
    // Abscissas at base and top with blank slope and circle cells describe a straight line, whose
    // slope the check works out. The blanks also remove the example's own slope or circle.
    auto straight = [&](app::TGeometrieFiche& g, int tab, const QString& base, const QString& top) {
      cell(g, tab, 1, 2, base);
      cell(g, tab, 1, 1, top);
      for (int c = 2; c <= 5; ++c) cell(g, tab, c, 1, "");
    };
    auto topRow = [](app::TPrincipaleFiche& w, int tab, int col) {
      return QString::fromStdString(w.S.FaceTables[tab].at(w.S.UnitSystem, col, 1));
    };
    // The numbers come from the example's rows. At 1164 the upstream line of centres is 210 + 0.75
    // x 164 = 333 and the face circle gives 803.682 - 815.361 = -11.679, so the extrados radius is
    // 344.679. The downstream circle gives 985.513 - 915.513 = 70.000 at the base; typing 10.01
    // there leaves 59.990, above the 0.5 ft limit, while 70.2 leaves 0.200, which falls between
    // 0.05 and 0.5 and is asked about.
    const std::vector<Case> cases = {
        {"the upstream line of centres on the upstream face: the extrados radius is 0",
         false,
         [&](app::TGeometrieFiche& g) {
           // The extrados radius is the distance from the upstream face to its line of centres;
           // with both at 0 it vanishes.
           straight(g, 0, "0", "0");
           straight(g, 2, "0", "0");
         },
         {},
         "",
         "elevation 1000: the extrados radius 0.000 ft is not above 0",
         {}},
        {"a downstream line of centres 1000 ft downstream: the faces meet before the abutment",
         false,
         [&](app::TGeometrieFiche& g) { straight(g, 3, "1000", "1000"); },
         {},
         "",
         "elevation 1164: the extrados radius 344.679 ft is too small for the arch: its faces meet before its "
         "abutment angle 35°",
         {}},
        {"a radius of 10 ft cannot reach the abutments from the lines of centres",
         false,
         [&](app::TGeometrieFiche& g) { g.RadiusEdit.SetText("10"); },
         {},
         "",
         "elevation 1041: the radius 10 ft is too small for the arch",
         {}},
        {"a circle row 60 ft off its base is refused, both elevations named",
         false,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 2, "10.01"); },
         {},
         "",
         "elevation 1328: at elevation 1000 (the base) the circle gives the abscissa 70.000 and the row below "
         "10.010: 59.990 ft apart, more than the engine accepts (0.5 ft)",
         {}},
        {"the same in metres",
         true,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 2, "3.05"); },
         {},
         "",
         "elevation 404.77: at elevation 304.8 (the base) the circle gives the abscissa 21.3",
         {}},
        {"a circle row 0.2 ft off its base asks; No keeps the form open",
         false,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 2, "70.2"); },
         {ui::Answer::No},
         "elevation 1328: at elevation 1000 (the base) the circle gives the abscissa 70.000 and the row below "
         "70.200: 0.200 ft apart; the engine reports more than 0.05 ft",
         "",
         [](app::TPrincipaleFiche& w) { QVERIFY(w.GeometrieFiche->isVisible()); }},
        {"Yes takes it as it stands",
         false,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 2, "70.2"); },
         {ui::Answer::Yes},
         "elevation 1328: at elevation 1000 (the base) the circle gives",
         "",
         [](app::TPrincipaleFiche& w) {
           QCOMPARE(QString::fromStdString(w.S.FaceTables[1].at(0, 1, 0)), QString("70.2"));
         }},
        {"a typed abscissa off its circle asks; Yes makes the row a straight line",
         false,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 1, "14"); },
         {ui::Answer::Yes},
         "elevation 1328: the abscissa 14 is not on the circle, which gives the abscissa 16.000 there",
         "",
         [&](app::TPrincipaleFiche& w) {
           QCOMPARE(topRow(w, 1, 1), QString("14"));
           // With the circle dropped, the slope joins the two abscissas: (14 - 70) / 328 = -0.171.
           QCOMPARE(topRow(w, 1, 2), QString::fromStdString(front::fixed((14.0 - 70.0) / 328, 3)));
           QVERIFY(topRow(w, 1, 5).isEmpty());
         }},
        {"No keeps the circle and computes the abscissa",
         false,
         [&](app::TGeometrieFiche& g) { cell(g, 1, 1, 1, "0"); },
         {ui::Answer::No},
         "elevation 1328: the abscissa 0 is not on the circle",
         "",
         [&](app::TPrincipaleFiche& w) {
           // The circle's 985.513 - 969.513 = 16.000 replaces the typed 0, and the filled radius
           // cell shows that the circle is still there.
           QCOMPARE(topRow(w, 1, 1), QString("16.000"));
           QCOMPARE(topRow(w, 1, 5), QString("969.553"));
         }},
    };
    for (const Case& c : cases) {
      FrontFixture f;
      auto& w = *f.w;
      typeExampleStudy(w, c.metric);
      QVERIFY2(f.fake.all().isEmpty(), c.name);
      // The deck text is what the engine would receive, so comparing it later shows whether
      // refused input reached the study.
      const std::string deck = front::writeDeck(w.S, 0, w.S.NbCenters).text;
      auto& g = *w.GeometrieFiche;
      g.FormActivate();
      // The handlers also run on a hidden form; it is shown here so that isVisible can tell
      // whether OK closed it.
      g.show();
      c.type(g);
      f.fake.answers = c.answers;
      g.OKButtonClick();
      const QStringList questions = f.fake.plains;
      QVERIFY2(questions.size() == (c.question.isEmpty() ? 0 : 1), qPrintable(c.name + (": " + questions.join("|"))));
      if (!c.question.isEmpty()) QVERIFY2(questions[0].startsWith(c.question), qPrintable(questions[0]));
      QVERIFY2(f.fake.errors.size() == (c.error.isEmpty() ? 0 : 1), qPrintable(c.name + (": " + f.fake.errors.join("|"))));
      if (!c.error.isEmpty()) {
        QVERIFY2(f.fake.errors[0].startsWith(c.error), qPrintable(f.fake.errors[0]));
        // Nothing of it reached the study or its deck; the form stays open.
        QVERIFY(front::writeDeck(w.S, 0, w.S.NbCenters).text == deck);
        QVERIFY(g.isVisible());
      }
      if (c.after) c.after(w);
    }
  }

  void angleSwitchAndBack() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    g.AngleRadioGroup.ClickItem(1);
    QCOMPARE(g.ArcStringGrid.Cell(2, 0), QString("A L(°)"));
    // At the top arch the upstream line of centres stands at the axis
    // centre (abscissa 456 = the radius), so A equals Phi there.
    const double A = std::stod(g.ArcStringGrid.Cell(2, 1).toStdString());
    // The second argument is the radius less the abscissa of the line of centres, 456 - 456 = 0
    // here.
    const auto expected = front::PhitoA(48, 456 - 456.0, 456);
    QCOMPARE(A, front::round2(*expected));
    g.AngleRadioGroup.ClickItem(0);
    // The loop stops before the last grid row, the base, whose angles are blank. The table row is
    // RowCount - 1 - r: with 10 rows, grid row 1 reads table row 8. Rounding to 2 decimals there
    // and back allows a difference of 0.01.
    for (int r = 1; r < g.ArcStringGrid.RowCount() - 1; ++r)
      QVERIFY(std::fabs(g.ArcStringGrid.Cell(2, r).toDouble() -
                        std::stod(w.S.ArchTable.at(0, 2, g.ArcStringGrid.RowCount() - 1 - r))) <= 0.01 + 1e-9);
    QCOMPARE(g.ArcStringGrid.Cell(2, 0), QString("Phi L(°)"));
  }

  void rowEditing() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    auto& a = g.ArcStringGrid;
    a.SetRow(1);
    // The popup handler refreshes the items' enabled state, so it is called again once the row or
    // the row count has changed.
    g.ArcPopupMenuPopup();
    QVERIFY(g.InsertArc->Enabled());
    QVERIFY(!g.ChangeArc->Enabled());
    f.fake.inputs = {"1300"};
    g.InsertArcClick();
    // 1300 lies between 1328 and 1287 and lands in row 2; the heading row makes 11 rows for 10
    // arches.
    QCOMPARE(a.RowCount(), 11);
    QCOMPARE(a.Cell(0, 2), QString("1300"));
    QCOMPARE(f.fake.inputTitles.last(), QString("Insert Arch"));
    f.fake.inputs = {"1310"};
    g.InsertArcClick();
    QCOMPARE(a.RowCount(), 12);
    a.SetRow(2);
    g.ArcPopupMenuPopup();
    QVERIFY(!g.InsertArc->Enabled());  // 11 elevations
    f.fake.inputs = {"1400"};
    g.ChangeArcClick();
    QCOMPARE(f.fake.errors.last(), QString("Incorrect new elevation"));
    g.RemoveArcClick();
    QCOMPARE(a.RowCount(), 11);
    QCOMPARE(a.Cell(0, 2), QString("1300"));
    // Copy elevations from the previous tab.
    g.FaceTabControl.UserSelect(1);
    g.StructureStringGrid.SetRow(1);
    g.FacePopupMenuPopup();
    QVERIFY(g.Copyelevtab->Enabled());
    g.CopyelevtabClick();
    QCOMPARE(g.StructureStringGrid.Cell(0, 2), QString("1000"));
  }

  void cancelRestoresAndClearsTheMark() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    auto& m = *w.MateriauFiche;
    m.FormActivate();
    m.EcEdit.SetText("9");
    m.AnnulerButtonClick();
    QCOMPARE(m.EcEdit.Text(), QString("4"));
    // The mark is gone after Cancel although the earlier data are back in the form.
    QVERIFY(!w.MateriauxMenu->Checked());
    auto& c = *w.ChargementFiche;
    c.FormActivate();
    QCOMPARE(c.GroutComboBox.Item(0), QString("1328"));
    QCOMPARE(c.GroutComboBox.Count(), 9);
    c.AnnulerButtonClick();
    QVERIFY(!w.ChargementMenu->Checked());
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    g.TopDEdit.SetText("1500");
    g.AnnulerButtonClick();
    QCOMPARE(g.TopDEdit.Text(), QString("1328"));
    QVERIFY(!w.GeometrieMenu->Checked());
  }

  void threeCentreLayout() {
    FrontFixture f;
    auto& g = *f.w->GeometrieFiche;
    g.NbCenterEdit.SetRange(1, 3);
    g.NbCenterEdit.SetValue(2);
    QCOMPARE(g.FaceTabControl.TabCount(), 6);
    QCOMPARE(g.FaceTabControl.Caption(5), QString("Right Ds LoC"));
    QCOMPARE(g.RadiusLabel.Caption(), QString("Left Radius"));
    g.NbCenterEdit.SetValue(3);
    QCOMPARE(g.FaceTabControl.Caption(5), QString("Outer ds Loc"));
    QCOMPARE(g.FaceTabControl.Caption(2), QString("Inner us LoC"));
    QCOMPARE(g.ArcStringGrid.ColCount(), 8);
    QVERIFY(!g.AngleRadioGroup.Enabled());
    // Going back to one centre has to undo the wider layout: four tabs, four arch columns and no
    // right radius field.
    g.NbCenterEdit.SetValue(1);
    QCOMPARE(g.FaceTabControl.TabCount(), 4);
    QCOMPARE(g.ArcStringGrid.ColCount(), 4);
    QVERIFY(!g.RadiusEditR.Visible());
  }

  void methodFormStoresTheAdjustmentOnly() {
    FrontFixture f;
    auto& m = *f.w->MethodeFiche;
    m.MethAjustRadioGroup.SetItemIndex(3);
    m.MethArcRadioGroup.SetItemIndex(2);
    m.OKButtonClick();
    // Item 3 becomes AjACP, while the arch method picked alongside leaves the study at AFElast.
    QVERIFY(f.w->S.AdjustMethod == front::tAjust::AjACP);
    QVERIFY(f.w->S.ArchMethod == front::tMethArcs::AFElast);
  }

  void realWidgets() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    auto& m = *w.MateriauFiche;
    m.FormActivate();
    m.show();
    // Key clicks insert into the existing text, so the field is emptied first; otherwise the old 4
    // would stay in it.
    m.EcEdit.lineEdit()->clear();
    QTest::keyClicks(m.EcEdit.lineEdit(), "4.5");
    // Clicks the button itself, so the test also covers the link from its signal to the OK
    // handler.
    QTest::mouseClick(static_cast<QPushButton*>(m.OKButton.widget()), Qt::LeftButton);
    QCOMPARE(w.S.Ec[0], 4.5);
    QVERIFY(w.MateriauxMenu->Checked());
    QVERIFY(!m.isVisible());
  }
};

// Creates a QApplication, which widgets need, and runs the slots.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
