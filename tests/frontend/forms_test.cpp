// The data forms through their controls: the example dam typed in both unit
// systems, the tab check, the angle switch, row editing and the wiring of
// real widgets.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "app/chargement.h"
#include "app/geometrie.h"
#include "app/materiau.h"
#include "app/methode.h"
#include "core/face_table.h"
#include "core/number_formats.h"
#include "example_study.h"
#include "front_fixture.h"

using namespace korva;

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
    QCOMPARE(s.FaceRowCounts[0], 1);
    // The completed tops: the circle of the upstream face reaches 0.000, the
    // lines of centres 456 and 441 (the deck's card 6-1).
    QCOMPARE(QString::fromStdString(s.FaceTables[0].at(0, 1, 1)), QString("0.000"));
    QCOMPARE(QString::fromStdString(s.FaceTables[2].at(0, 1, 1)), QString("456.000"));
    QCOMPARE(QString::fromStdString(s.FaceTables[3].at(0, 1, 1)), QString("441.000"));
    QCOMPARE(QString::fromStdString(s.ArchTable.at(0, 1, 0)), QString("1"));
    QCOMPARE(QString::fromStdString(s.ArchTable.at(0, 2, 8)), QString("48"));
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
    for (int t = 0; t < 4; ++t)
      for (int r = 0; r <= imp.FaceRowCounts[t]; ++r)
        QVERIFY(close(std::stod(met.FaceTables[t].at(0, 1, r)), std::stod(imp.FaceTables[t].at(0, 1, r))));
    for (int k = imp.FirstCantilever; k <= imp.LastCantilever; ++k) {
      QVERIFY(std::fabs(met.CantileverAngle[k] - imp.CantileverAngle[k]) <= 0.02);
      QVERIFY(close(met.CantileverBase[k], imp.CantileverBase[k]));
    }
    // Toggling the unit system shows the other copy.
    a.w->UniteMenuClick();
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
    g.FaceTabControl.UserSelect(1);
    QCOMPARE(g.FaceTabControl.TabIndex(), 0);
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].startsWith("data are not numbers"));
    QVERIFY(f.fake.errors[0].contains("tab Upstream face, grid row 1, column Slope: \"0,75\""));
    QCOMPARE(g.StructureStringGrid.Cell(2, 1), QString("0,75"));  // the entry stays
    g.StructureStringGrid.SetCell(2, 1, "0.75");
    g.FaceTabControl.UserSelect(1);
    QCOMPARE(g.FaceTabControl.TabIndex(), 1);
    QCOMPARE(QString::fromStdString(f.w->S.FormFaceTables[0].at(0, 1, 1)), QString("256.000"));
  }

  void okWithABadArchKeepsTheFormAndTheModel() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    const auto before = std::make_unique<front::Study>(w.S);
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    g.ArcStringGrid.SetCell(1, 3, "");
    f.fake.clear();
    g.OKButtonClick();
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].startsWith("elevation 1246 has no type value"));
    QVERIFY(!w.GeometrieMenu->Checked());
    // The form's working face tables aside, the study is as it was.
    auto after = std::make_unique<front::Study>(w.S);
    for (int t = 0; t < 6; ++t) {
      after->FormFaceTables[t] = before->FormFaceTables[t];
      after->FormFaceRowCounts[t] = before->FormFaceRowCounts[t];
      std::copy(std::begin(before->FormFaceOrigins[t]), std::end(before->FormFaceOrigins[t]),
                std::begin(after->FormFaceOrigins[t]));
    }
    QVERIFY(*after == *before);
    QCOMPARE(g.ArcStringGrid.Cell(0, 3), QString("1246"));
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
    const auto expected = front::PhitoA(48, 456 - 456.0, 456);
    QCOMPARE(A, front::round2(*expected));
    g.AngleRadioGroup.ClickItem(0);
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
    g.ArcPopupMenuPopup();
    QVERIFY(g.InsertArc->Enabled());
    QVERIFY(!g.ChangeArc->Enabled());
    f.fake.inputs = {"1300"};
    g.InsertArcClick();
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
    m.EcEdit.lineEdit()->clear();
    QTest::keyClicks(m.EcEdit.lineEdit(), "4.5");
    QTest::mouseClick(static_cast<QPushButton*>(m.OKButton.widget()), Qt::LeftButton);
    QCOMPARE(w.S.Ec[0], 4.5);
    QVERIFY(w.MateriauxMenu->Checked());
    QVERIFY(!m.isVisible());
  }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
