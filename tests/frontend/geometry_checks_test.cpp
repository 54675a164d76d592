// The checks behind the data forms, on grid text: face tables, angle
// definitions, the structure with its cantilever layout, material and loads
// in both unit systems.
#include <QtTest>
#include <cmath>
#include <memory>

#include "core/face_table.h"
#include "core/material_loads.h"
#include "core/number_formats.h"
#include "core/structure.h"

using namespace korva::front;

namespace {
// Builds a form grid from rows listed as the form shows them, top elevation first. Row 0 is the
// heading row and is not filled, and a row may list fewer cells than there are columns; the rest
// stay empty.
GridText grid(const std::vector<std::vector<std::string>>& rows, int cols = 6) {
  GridText g(cols, static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) g.at(static_cast<int>(c), static_cast<int>(r) + 1) = rows[r][c];
  return g;
}

// A one-centre study whose working tables are straight lines: faces at 0 and
// 20, upstream line of centres at 100, downstream at 110; radius 500.
std::unique_ptr<Study> straightStudy(double top = 1300, double base = 1000) {
  auto s = std::make_unique<Study>();
  InitialisationModel(*s);
  const double x[4] = {0, 20, 100, 110};
  for (int t = 0; t < 4; ++t) {
    auto& tab = s->FormFaceTables[t];
    tab.at(0, 0, 0) = general(base);
    tab.at(0, 1, 0) = general(x[t]);
    tab.at(0, 0, 1) = general(top);
    tab.at(0, 1, 1) = general(x[t]);
    tab.at(0, 2, 1) = "0";
    s->FormFaceRowCounts[t] = 1;
  }
  return s;
}

// The dam's top and base are taken from the first and last row, so the list must not be empty and
// has to run downwards.
StructureInput archInput(const std::vector<std::vector<std::string>>& rows) {
  StructureInput in;
  in.nbCenters = 1;
  in.top = rows.front()[0];
  in.base = rows.back()[0];
  in.radius = "500";
  in.arches = grid(rows, 4);
  return in;
}

// Finds A by bisection instead of a closed formula, which gives PhitoA a second method to agree
// with. The halving depends on the seen angle rising with A, which holds while Zm is smaller than
// R in size; 200 halvings of a 178° span go far below the test's tolerance.
double triangleA(double phi, double Zm, double R) {
  // Abutment point seen from the line-of-centres centre at (0, Zm): search
  // the axis angle A whose direction from that centre is phi.
  double lo = -89.0, hi = 89.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    const double a = mid * M_PI / 180;
    const double seen = std::atan2(R * std::sin(a), R * std::cos(a) - Zm) * 180 / M_PI;
    (seen < phi ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}
}  // namespace

// Checks the functions behind the forms without a window: text goes in as grids or input
// structures, and the results are read from the returned values and messages and from the Study.
// Grids count rows from the top down under a heading row, the study's tables from the base up.
// Angles convert between A, seen from the axis centre, and phi, seen from the line of centres.
class GeometryChecksTest : public QObject {
  Q_OBJECT
 private slots:
  void faceTables_data() {
    QTest::addColumn<int>("caseIndex");
    // Must equal the number of entries in cases, since the index picks the entry directly.
    for (int i = 0; i < 15; ++i) QTest::addRow("%d", i) << i;
  }
  void faceTables() {
    struct Case {
      const char* name;
      std::vector<std::vector<std::string>> rows;
      int row, col;                       // the cell expected to be completed
      std::string cell;                   // its text, or
      std::vector<std::string> messages;  // the messages expected
    };
    // Rows are listed top first, so row 1 is the top. Abscissa only: (30 - 10) / 328 = 0.061.
    // Circle centred at abscissa 100, elevation 1000, radius 100: at 1050 the root is sqrt(100² -
    // 50²) = 86.603, so 100 - 86.603 = 13.397, or 186.603 with a negative radius. Three rows: 1100
    // gets the slope (230 - 210) / 100 = 0.200, then the top is 230 + 0.75 x 228 = 401.
    const std::vector<Case> cases = {
        {"abscissa only: the slope from the row below", {{"1328", "30"}, {"1000", "10"}}, 1, 2, "0.061", {}},
        {"slope only", {{"1328", "", "0.75"}, {"1000", "210"}}, 1, 1, "456.000", {}},
        {"circle, positive radius: centre minus the root",
         {{"1050", "", "", "100", "1000", "100"}, {"1000", "0"}},
         1,
         1,
         "13.397",
         {}},
        {"circle, negative radius: centre plus the root",
         {{"1050", "", "", "100", "1000", "-100"}, {"1000", "200"}},
         1,
         1,
         "186.603",
         {}},
        {"typed abscissa 0.005 off is kept", {{"1328", "456.005", "0.75"}, {"1000", "210"}}, 1, 1, "456.005", {}},
        {"typed abscissa 0.02 off is replaced", {{"1328", "456.02", "0.75"}, {"1000", "210"}}, 1, 1, "456.000", {}},
        {"base row with a slope",
         {{"1328", "", "0.75"}, {"1000", "210", "0.5"}},
         0,
         0,
         "",
         {"no values allowed except abscisse at the base"}},
        {"an empty row", {{"1328", "", "0.75"}, {"1100"}, {"1000", "210"}}, 0, 0, "", {"elevation 1100 is empty"}},
        {"slope with a circle",
         {{"1328", "", "0.75", "1", "2", "3"}, {"1000", "210"}},
         0,
         0,
         "",
         {"elevation 1328 has slope and circle data"}},
        {"incomplete circle",
         {{"1328", "", "", "1", "", "3"}, {"1000", "210"}},
         0,
         0,
         "",
         {"elevation 1328 has incomplete circle data"}},
        {"not a number, and no base abscissa (always shown)",
         {{"1328", "", "0,75"}, {"1000", ""}},
         0,
         0,
         "",
         {"data are not numbers", "Abscisse at the base should be defined"}},
        {"a circle short of its element",
         {{"1050", "", "", "100", "1000", "10"}, {"1000", "0"}},
         0,
         0,
         "",
         {"elevation 1050: the circle does not reach elevations 1000 to 1050"}},
        {"elevations out of order",
         {{"1328", "", "0.75"}, {"1400", "", "0.5"}, {"1000", "210"}},
         0,
         0,
         "",
         {"elevation 1328 is not between its neighbours"}},
        {"three rows completed from the base up",
         {{"1328", "", "0.75"}, {"1100", "230"}, {"1000", "210"}},
         1,
         1,
         "401.000",
         {}},
        {"top and base only, top with nothing", {{"1328"}, {"1000", "210"}}, 0, 0, "", {"elevation 1328 is empty"}},
    };
    QFETCH(int, caseIndex);
    const Case& c = cases[static_cast<size_t>(caseIndex)];
    const auto res = checkFaceTable(grid(c.rows));
    std::vector<std::string> got;
    for (const auto& m : res.messages) got.push_back(m.text);
    QVERIFY2(got == c.messages, c.name);
    QCOMPARE(res.ok, c.messages.empty());
    if (res.ok) {
      QCOMPARE(QString::fromStdString(res.grid.at(c.col, c.row)), QString::fromStdString(c.cell));
      QCOMPARE(res.topRow, static_cast<int>(c.rows.size()) - 1);
    }
    // The abscissa-only row of case 13 received its slope too.
    if (caseIndex == 13) QCOMPARE(QString::fromStdString(res.grid.at(2, 2)), QString("0.200"));
  }

  void faceAbscissaLookUp() {
    Tab3dim t;
    // The circle of the top row meets the straight row below at 1100 (60 ft).
    const auto g =
        checkFaceTable(grid({{"1328", "", "", "447.298", "1000", "400"}, {"1100", "", "0.5"}, {"1000", "10"}}));
    // The two descriptions agree at 1100: 10 + 0.5 x 100 = 60 and 447.298 - sqrt(400² - 100²) =
    // 447.298 - 387.298 = 60.
    QVERIFY(g.ok);
    gridToTable(g.grid, t, 0, 6);
    // Between 1000 and 1100 the straight row applies: 10 + 0.5 x 50 = 35. A missing result turns
    // into -1 and fails the comparison.
    QCOMPARE(FaceAbscissaAt(t, 0, 1050, 2).value_or(-1), 35.0);
    QCOMPARE(FaceAbscissaAt(t, 0, 1000, 2).value_or(-1), 10.0);
    QCOMPARE(FaceAbscissaAt(t, 0, 1100.02, 2).value_or(-1), 60.0);  // within the one-decimal rounding
    const double expected = 447.298 - std::sqrt(400.0 * 400 - 200.0 * 200);
    QVERIFY(std::fabs(FaceAbscissaAt(t, 0, 1200, 2).value_or(-1) - expected) < 1e-9);
    QVERIFY(!FaceAbscissaAt(t, 0, 1329, 2));  // above the top row
    QVERIFY(!FaceAbscissaAt(t, 0, 990, 2));   // below the base
  }

  void angleDefinitions() {
    const double R = 500;
    for (double Zm : {100.0, -80.0, 250.0})
      for (double A : {10.0, 35.0, 50.0}) {
        const double a = A * M_PI / 180;
        // The direct definition: the direction of the abutment point from the centre at Zm. For Zm
        // = 100 and A = 35, atan2(286.79, 309.58) gives 42.81°.
        const double phi = std::atan2(R * std::sin(a), R * std::cos(a) - Zm) * 180 / M_PI;
        QVERIFY(std::fabs(AToPhi(A, Zm, R).value_or(-999) - phi) < 1e-9);
        QVERIFY(std::fabs(PhitoA(phi, Zm, R).value_or(-999) - triangleA(phi, Zm, R)) < 1e-6);
        // Both directions are rounded to 2 decimals as on the form, so a round trip may be off by
        // 0.01; the 1e-9 absorbs floating-point noise.
        const double back = round2(*PhitoA(round2(*AToPhi(A, Zm, R)), Zm, R));
        QVERIFY(std::fabs(back - A) <= 0.01 + 1e-9);
      }
    // By the law of sines the argument is 900 x sin 80° / 500 = 1.77, so no abutment point exists
    // and the result is empty.
    QVERIFY(!PhitoA(80, 900, 500));  // arcsine beyond 1
  }

  void cantileverLayoutAndStorage() {
    auto s = straightStudy();
    // Three left angles and two right ones above a base of digit 1.
    auto in = archInput(
        {{"1300", "0", "40", "42"}, {"1200", "0", "30", "32"}, {"1100", "0", "20", ""}, {"1000", "1", "9", "9"}});
    const auto res = readStructure(*s, in);
    QVERIFY2(res.ok(), res.messages.empty() ? "" : res.messages[0].text.c_str());
    QCOMPARE(s->FirstCantilever, 18);
    QCOMPARE(s->LastCantilever, 23);
    // Zm is the radius less the abscissa of the upstream line of centres: 500 - 100 = 400.
    const double Zm = 400;
    // Left cantilevers are stored with a negative angle, right ones with a positive one.
    QCOMPARE(s->CantileverAngle[21], -round2(*PhitoA(20, Zm, 500)));
    QCOMPARE(s->CantileverAngle[23], -round2(*PhitoA(40, Zm, 500)));
    QCOMPARE(s->CantileverAngle[19], round2(*PhitoA(32, Zm, 500)));
    QCOMPARE(s->CantileverAngle[18], round2(*PhitoA(42, Zm, 500)));
    QCOMPARE(s->CantileverBase[21], 1100.0);
    QCOMPARE(s->CantileverBase[19], 1200.0);
    QCOMPARE(s->CantileverBase[18], 1300.0);
    QCOMPARE(s->CantileverBase[20], 1000.0);
    QCOMPARE(s->CantileverBase[24], -1000.0);
    // The base of digit 1 lost its angles; one centre copies the left lines.
    QVERIFY(s->ArchTable.at(0, 2, 0).empty() && s->ArchTable.at(0, 3, 0).empty());
    QVERIFY(s->FaceTables[4] == s->FaceTables[2]);
    QVERIFY(s->FaceTables[5] == s->FaceTables[3]);
    QCOMPARE(s->FaceRowCounts[4], s->FaceRowCounts[2]);
    QCOMPARE(s->RadiusR[0], s->Radius[0]);
    QCOMPARE(s->NbArches, 4);
    // Both unit copies are filled from one entry: 500 ft is also stored as 152.4 m and the 1300 ft
    // top as 396.24.
    QCOMPARE(s->Radius[1], round2(500 * 0.3048));
    QCOMPARE(QString::fromStdString(s->ArchTable.at(1, 0, 3)), QString::fromStdString(fixed(round2(1300 * 0.3048), 2)));
  }

  // The type digit decides which angles survive: 2 keeps the left and 3 the right, so one
  // cantilever is added on that side, 21 or 19. An angle has to be above 0 for digit 2, and a
  // negative one is refused under digit 0 as well, there with the elevation in the message.
  void digitRules() {
    {
      auto s = straightStudy();
      const auto res = readStructure(*s, archInput({{"1300", "2", "30", "31"}, {"1000", "0"}}));
      QVERIFY(res.ok());
      QVERIFY(s->ArchTable.at(0, 3, 1).empty());  // digit 2 keeps the left angle only
      QCOMPARE(s->LastCantilever, 21);
      QCOMPARE(s->FirstCantilever, 20);
    }
    {
      auto s = straightStudy();
      const auto res = readStructure(*s, archInput({{"1300", "3", "30", "31"}, {"1000", "0"}}));
      QVERIFY(res.ok());
      QVERIFY(s->ArchTable.at(0, 2, 1).empty());
      QCOMPARE(s->FirstCantilever, 19);
    }
    {
      auto s = straightStudy();
      const auto res = readStructure(*s, archInput({{"1300", "2", "0", ""}, {"1000", "0"}}));
      QCOMPARE(res.kind, StructureResult::Refused);
      QCOMPARE(QString::fromStdString(res.messages.at(0).text), QString("angle can not be lower than 0"));
    }
    {
      auto s = straightStudy();
      const auto res = readStructure(*s, archInput({{"1300", "0", "-5", ""}, {"1000", "0"}}));
      QCOMPARE(QString::fromStdString(res.messages.at(0).text),
               QString("elevation 1300: angle can not be lower than 0"));
    }
  }

  void onlyTopAndBase() {
    auto s = straightStudy();
    QVERIFY(readStructure(*s, archInput({{"1300", "0", "", ""}, {"1000", "1"}})).ok());
    QCOMPARE(s->FirstCantilever, 20);
    QCOMPARE(s->LastCantilever, 20);
    QCOMPARE(s->CantileverBase[20], 1000.0);
  }

  void metricStorage() {
    auto s = straightStudy(400, 100);
    s->UnitSystem = 1;
    // The helper fills layer 0 alone, so its cells are copied to layer 1, the one read when
    // UnitSystem is 1. The same digits now stand for metres.
    for (int t = 0; t < 4; ++t)
      for (int r = 0; r < 2; ++r)
        s->FormFaceTables[t].at(1, 0, r) = s->FormFaceTables[t].at(0, 0, r),
                                      s->FormFaceTables[t].at(1, 1, r) = s->FormFaceTables[t].at(0, 1, r),
                                      s->FormFaceTables[t].at(1, 2, r) = s->FormFaceTables[t].at(0, 2, r);
    // The base is typed 100.00 where the face tables hold 100, so elevations have to match by
    // value and not by text.
    auto in = archInput({{"400", "0", "40", "40"}, {"200", "0", "30", "30"}, {"100.00", "1"}});
    QVERIFY(readStructure(*s, in).ok());
    QCOMPARE(QString::fromStdString(s->ArchTable.at(0, 0, 0)), QString("328.08"));
    QCOMPARE(s->CantileverBase[20], 328.08);
    QCOMPARE(s->CantileverBase[21], round2(200 / 0.3048));
    QCOMPARE(s->TopElevation[0], round2(400 / 0.3048));
    // The slope text is copied, empty cells stay empty.
    QCOMPARE(QString::fromStdString(s->FaceTables[0].at(0, 2, 1)), QString("0"));
    QVERIFY(s->FaceTables[0].at(0, 3, 1).empty());
  }

  void converttabface() {
    Tab3dim t;
    t.at(0, 0, 0) = "1000";
    t.at(0, 1, 0) = "10";
    t.at(0, 0, 1) = "1328";
    t.at(0, 2, 1) = "0.750";
    t.at(0, 5, 1) = "";
    // Layer 0 is converted into layer 1: 10 ft is 3.048 m, written 3.05. The slope is a ratio of
    // lengths, so its text is copied unchanged.
    Converttabface(t, 1, 0);
    QCOMPARE(QString::fromStdString(t.at(1, 0, 0)), QString("304.80"));
    QCOMPARE(QString::fromStdString(t.at(1, 1, 0)), QString("3.05"));
    QCOMPARE(QString::fromStdString(t.at(1, 2, 1)), QString("0.750"));
    QVERIFY(t.at(1, 5, 1).empty());
  }

  void failuresStoreNothing_data() {
    QTest::addColumn<int>("which");
    // The position in this list is the number in the switch below, so the two must keep the same
    // order.
    const char* names[] = {"general data not a number",
                           "arch without type value",
                           "digit 2 angle not above 0",
                           "negative angle above an empty one",
                           "angle not a number",
                           "procedure of 6 digits",
                           "arch elevation not a number",
                           "material not a number",
                           "rock modulus not a number",
                           "loads not a number",
                           "no grout chosen",
                           "temperature not a number"};
    for (int i = 0; i < 12; ++i) QTest::newRow(names[i]) << i;
  }
  void failuresStoreNothing() {
    QFETCH(int, which);
    auto s = straightStudy();
    // A valid structure is stored first, so that a failure which cleared or overwrote data would
    // show up in the comparison.
    QVERIFY(readStructure(*s, archInput({{"1300", "0", "40", "40"}, {"1000", "1"}})).ok());
    const auto before = std::make_unique<Study>(*s);
    std::vector<std::vector<std::string>> rows = {{"1300", "0", "40", "40"}, {"1150", "0", "20", "20"}, {"1000", "1"}};
    auto in = archInput(rows);
    MaterialInput mat{"4", "0.2", "150", "5.6", "0.25", "2", 0, GridText(3, 4)};
    for (int r = 1; r <= 3; ++r) mat.moduli.at(0, r) = rows[static_cast<size_t>(r - 1)][0];
    LoadsInput loads{"1320", "1030", 0, true, true, false, GridText(2, 3), GridText(2, 3)};
    for (int r = 1; r <= 2; ++r)
      loads.uniformGrid.at(0, r) = loads.linearGrid.at(0, r) = rows[static_cast<size_t>(r - 1)][0];
    bool failed = false;
    switch (which) {
      // Letters that look like digits (O and l), decimal commas, inner blanks and doubled points
      // must be refused as a whole, not read up to the first bad character.
      case 0: in.radius = "5OO"; break;
      case 1: in.arches.at(1, 2) = ""; break;
      case 2: in.arches.at(1, 2) = "2", in.arches.at(2, 2) = "-1"; break;
      case 3: in.arches.at(2, 2) = "-3", in.arches.at(2, 1) = "", in.arches.at(2, 3) = ""; break;
      case 4: in.arches.at(3, 2) = "2O"; break;
      case 5: in.arches.at(1, 2) = "000000"; break;
      case 6: in.arches.at(0, 2) = "1l50"; break;
      case 7: mat.Ec = "4,0"; break;
      case 8: mat.defItem = 1, mat.moduli.at(1, 2) = "x"; break;
      case 9: loads.Rwe = "13 20"; break;
      case 10: loads.groutIndex = -1; break;
      case 11: loads.uniformGrid.at(1, 1) = "9..0"; break;
    }
    if (which <= 6) {
      failed = !readStructure(*s, in).ok();
    } else if (which <= 8) {
      failed = !readMaterial(*s, mat).empty();
    } else {
      // The load grids have two arches; the count is set in both studies so that the comparison
      // does not trip over it.
      s->NbArches = 2;
      before->NbArches = 2;
      failed = !readLoads(*s, loads).empty();
    }
    QVERIFY(failed);
    QVERIFY(*s == *before);
  }

  void conversionsAgainstStandardValues() {
    auto s = straightStudy();
    s->NbArches = 1;
    MaterialInput mat{"4.0", "0.2", "150", "5.6", "0.25", "2", 0, GridText(3, 2)};
    mat.moduli.at(0, 1) = "1000";
    QVERIFY(readMaterial(*s, mat).empty());
    // The tolerance is relative: 0.05 % of 2403 allows 1.2, enough for conversion factors written
    // with different numbers of digits.
    auto near = [](double got, double expected) { return std::fabs(got - expected) <= 0.0005 * std::fabs(expected); };
    QVERIFY(near(s->Ec[1], 27.58));
    QVERIFY(near(s->Wc[1], 2403));
    QVERIFY(near(s->Thec[1], 10.08));  // a coefficient per degree: x 9/5
    LoadsInput loads{"1320", "", 0, true, false, false, GridText(2, 2), GridText(2, 2)};
    loads.uniformGrid.at(0, 1) = loads.linearGrid.at(0, 1) = "1000";
    loads.uniformGrid.at(1, 1) = "9";
    s->BaseElevation[0] = 1000;
    QVERIFY(readLoads(*s, loads).empty());
    QVERIFY(near(s->Rwe[1], 402.34));
    QCOMPARE(s->Twe[0], 1000.0);                                     // an empty tailwater is the base
    QVERIFY(near(std::stod(s->TemperatureTable.at(1, 1, 0)), 5.0));  // a change of 9 F is 5 C
    // Metric to imperial: 9.00 per degree C reaches the deck as 5.00 per F.
    s->UnitSystem = 1;
    // The factor now works the other way: 9.00 x 5 / 9 = 5.00, stored in the imperial slot.
    mat.Thec = "9.00";
    QVERIFY(readMaterial(*s, mat).empty());
    QCOMPARE(s->Thec[0], 5.0);
  }
};

// Runs without an application object, as these tests use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(GeometryChecksTest)
#include "geometry_checks_test.moc"
