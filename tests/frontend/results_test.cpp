// Reading a run's results back (hand-laid synthetic result files of the
// two-centred fixture study, and the real engine's files of the example) and
// the semicolon-separated export.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "core/face_table.h"
#include "core/number_formats.h"
#include "core/results_reader.h"
#include "core/run_failure.h"
#include "core/structure.h"
#include "core/text_files.h"
#include "example_study.h"
#include "front_fixture.h"

using namespace korva;

namespace {
// The outcome of the read is not looked at, so a file that cannot be read shows up in the checks
// of the calling slot.
std::string fixtureText(const char* name) {
  std::string s;
  front::readFileBytes(std::string(KORVA_FRONT_FIXTURES) + "/results/" + name, s);
  return s;
}
// Goes the user's way through the menu. The path is queued first as the answer of the file dialog,
// and success is judged by one more tab, not by the absence of messages.
bool openDeck(FrontFixture& f, const QString& path) {
  f.fake.openPaths.push_back(path);
  const int before = f.w->TabControl.TabCount();
  f.w->OuvrirMenuClick();
  return f.w->TabControl.TabCount() == before + 1;
}
QString twoCentres() { return QString(KORVA_FRONT_FIXTURES) + "/decks/two_centres.dat"; }
// The tolerance is absolute, so the default of 1e-9 suits values that differ by rounding in the
// last digits of a double.
bool near(double a, double b, double tol = 1e-9) { return std::fabs(a - b) <= tol; }
// Replaces the first occurrence of a text in a copy of the fixture.
std::string with(std::string text, const std::string& from, const std::string& to) {
  // A text that is not found leaves the copy unchanged. A damage case whose pattern no longer fits
  // would therefore run on a good file and fail where its section is expected to be unread.
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The example deck with whole cards replaced: each pair is a card's first
// columns and the card that takes its place (empty: the card is left out).
std::string exampleWith(const std::vector<std::pair<std::string, std::string>>& cards) {
  // Cards are matched by the start of the line in the deck itself, not by a replacement made
  // before. The loop does not stop at a match, so where two pairs have the same start the later
  // one wins. The cases of runFailureText build on this when they add cards to a base list.
  std::string deck;
  front::readFileBytes(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat", deck);
  std::string out;
  for (const std::string& line : front::splitLines(deck)) {
    if (line.empty()) continue;
    std::string kept = line;
    for (const auto& [start, card] : cards)
      if (line.rfind(start, 0) == 0) kept = card;
    // An emptied card leaves no blank line behind, and the others go out with CR LF.
    if (!kept.empty()) out += kept + "\r\n";
  }
  return out;
}

// The listing the engine writes for a deck.
std::string listingOf(const std::string& deck) {
  // Runs the engine on its own in a fresh folder, which goes away on return, so the listing is
  // read into memory first. The text comes back empty when the deck cannot be written, or when the
  // engine does not start or takes longer than 60 seconds. The exit code is not looked at, since
  // the callers want the listings of failed runs.
  QTemporaryDir dir;
  QFile f(dir.filePath("KORVA0.DAT"));
  if (!f.open(QIODevice::WriteOnly) || f.write(deck.data(), qint64(deck.size())) != qint64(deck.size())) return {};
  // Closing writes out what is still buffered; the engine opens the file as a separate process.
  f.close();
  QProcess p;
  p.setWorkingDirectory(dir.path());
  // A question asked by the engine meets the end of its input instead of waiting until the time
  // limit.
  p.setStandardInputFile(QProcess::nullDevice());
  // The engine gets the name without a suffix and adds .DAT and .OUT by itself.
  p.start(KORVA_DOS_PATH, {"KORVA0"});
  if (!p.waitForFinished(60000)) return {};
  std::string listing;
  front::readFileBytes(dir.filePath("KORVA0.OUT").toStdString(), listing);
  return listing;
}
}  // namespace

// readResults takes the texts of the plot file and the listing by pointer, null for a file that is
// absent, and fills the result arrays of the study. It returns a flag for each of six sections, in
// the order deflections, stresses, plane of centres, its right side, cantilever properties and
// forces, and the messages of those that failed. The study has to be opened first, since its
// cantilevers and arches decide where values go. Other slots run the real engine, look for the
// cause of a failed run, or fill the results by hand for the export.
class ResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void fixtureValues() {
    FrontFixture f;
    QVERIFY(openDeck(f, twoCentres()));
    auto& s = f.w->S;
    // Nine cantilevers, 16 to 24, with number 20 in the middle; the indexes used below lie in this
    // range.
    QCOMPARE(s.FirstCantilever, 16);
    QCOMPARE(s.LastCantilever, 24);
    const std::string plot = fixtureText("two_centres.plt"), listing = fixtureText("two_centres.out");
    const auto r = front::readResults(&plot, &listing, s, "/w/", "KORVA0.OUT");
    QVERIFY2(r.messages.empty(), r.messages.empty() ? "" : r.messages[0].c_str());
    for (bool read : r.read) QVERIFY(read);
    // Deflections: every point of the first section only, the base row too.
    QCOMPARE(s.DeflCount[16], 1);
    QCOMPARE(s.DeflCount[20], 5);
    QCOMPARE(s.DeflElevation[0][20][0], 1300.0);
    QCOMPARE(s.DeflElevation[0][20][4], 1000.0);
    QCOMPARE(s.Deflection[0][20][4], 0.0025);
    QCOMPARE(s.DeflLoad[0][18][2], 0.32);
    // The first index is the unit system. Entry 1 holds the converted value: 0.32 ksf becomes
    // about 15321.7 Pa.
    QVERIFY(near(s.DeflLoad[1][18][2], 0.32 * 47880.26));
    QVERIFY(near(s.Deflection[1][20][4], 0.0025 * 0.3048));
    QVERIFY(near(s.DeflElevation[1][20][0], 1300 * 0.3048));
    // Stresses: negated, angles from degrees and minutes, the side rule, the
    // ordering exchange.
    QCOMPARE(s.StressCount[20], 5);
    QCOMPARE(s.StressUs1[0][20][0], 0.0);
    QCOMPARE(s.StressUsAngle[0][20][0], 0.0);  // both zero: "**" never read
    QCOMPARE(s.StressDs1[0][20][0], 40.0);
    QCOMPARE(s.StressDs2[0][20][0], 100.0);
    // Where the two stresses of a pair changed places to put the smaller first, the angle turns by
    // a quarter. Here 0 degrees 30 minutes, with its sign changed, becomes -0.5 + 90 = 89.5;
    // upstream at cantilever 18 the same reading becomes -90.5.
    QCOMPARE(s.StressDsAngle[0][20][0], -0.5 + 90.0);
    QCOMPARE(s.StressUs1[0][20][1], -120.0);
    QCOMPARE(s.StressUs2[0][20][1], -80.0);
    QCOMPARE(s.StressUsAngle[0][20][1], -5.5);
    QCOMPARE(s.StressDs1[0][20][1], -30.0);
    QCOMPARE(s.StressDs2[0][20][1], 50.0);
    // 10 degrees 15 minutes are 10.25 degrees. This pair was exchanged too, hence the 90, while
    // the upstream pair at the same point was in order and keeps its -5.5.
    QCOMPARE(s.StressDsAngle[0][20][1], -10.25 + 90.0);
    QCOMPARE(s.StressUs1[0][18][0], -30.0);
    QCOMPARE(s.StressUs2[0][18][0], 50.0);
    QCOMPARE(s.StressUsAngle[0][18][0], -0.5 - 90.0);
    QCOMPARE(s.StressDsAngle[0][18][0], -5.5);
    // From psi to MPa, -120 gives about -0.827. The angle has no unit to convert and is the same
    // in both systems.
    QVERIFY(near(s.StressUs1[1][20][1], -120 / 145.038));
    QCOMPARE(s.StressDsAngle[1][20][1], s.StressDsAngle[0][20][1]);
    // Plane of centres, whole fields: a value that fills its field keeps its sign.
    QCOMPARE(s.PlaneOfCenters[0][0], 1000.0);
    QCOMPARE(s.PlaneOfCenters[2][2], -35000.5);
    QCOMPARE(s.PlaneOfCenters[4][4], 99.0);
    QCOMPARE(s.PlaneOfCentersRight[4][4], -1050.12345);
    QCOMPARE(s.PlaneOfCentersRight[1][0], 310.0);
    // Cantilever properties.
    QCOMPARE(s.CantileverPropertyCount[21], 7);
    QCOMPARE(s.CantileverProperties[3][21][0], -12.3456);
    QCOMPARE(s.CantileverProperties[0][20][0], 1000.0);
    QCOMPARE(s.CantileverProperties[1][20][0], -5.0);
    QCOMPARE(s.CantileverProperties[2][20][0], 60.0);
    QCOMPARE(s.CantileverPropertyCount[16], 0);
    // Forces: the extra row is passed over, the row 0.04 ft off never
    // matches, every later row still finds its cantilever.
    const double expected[9][4] = {{1000, 12.5, 2000, -3.5}, {0, 0, 0, 0},
                                   {1030, 13.5, 2030, -4.5}, {1040, 14.5, 2040, -5.5},
                                   {1050, 15.5, 2050, -6.5}, {1060, 16.5, 2060, -7.5},
                                   {1070, 17.5, 2070, -8.5}, {1080, 18.5, 2080, -9.5},
                                   {1090, 19.5, 2090, -10.5}};
    // The zeros expected for cantilever 17 are those of the row that finds no match. Cantilever 18
    // then has to get the row of 1030 and not the one passed over, so a reader that merely counted
    // rows would fail here.
    for (int c = 16; c <= 24; ++c)
      for (int k = 0; k < 4; ++k) QCOMPARE(s.AbutmentForces[0][c][k], expected[c - 16][k]);
    QVERIFY(near(s.AbutmentForces[1][18][0], 1030 * 4.448222 / 0.3048));  // lb/ft to N/m
    // Items 1 and 3 are angles and stay as they are; items 0 and 2 are forces and are converted.
    QCOMPARE(s.AbutmentForces[1][18][1], 13.5);
  }

  void oneCentreCopiesThePlane() {
    FrontFixture f;
    QVERIFY(openDeck(f, QString(KORVA_EXAMPLES_DIR) + "/dam.dat"));
    auto& s = f.w->S;
    const std::string listing = fixtureText("two_centres.out");
    // The listing belongs to another study, one with five arches, so the count is set to match it
    // before reading.
    s.NbArches = 5;
    front::readResults(nullptr, &listing, s, "/w/", "KORVA0.OUT");
    // With one centre the right side is a copy of the left. The loop runs over all the rows, past
    // the five arches too, so the unfilled ones have to agree as well.
    for (int k = 0; k < 5; ++k)
      for (int r = 0; r < front::kCantilevers; ++r) QCOMPARE(s.PlaneOfCentersRight[k][r], s.PlaneOfCenters[k][r]);
  }

  // The number in the first column picks the damage in the switch of failures(). The message is a
  // part of the text expected first, and the last column is the index of the section that has to
  // be reported as unread.
  void failures_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("failed");  // the section that fails
    QTest::newRow("no plot file") << 0 << "KORVA result file not found. Check KORVA0.OUT file at /w/" << 0;
    // Without a listing several sections are lost, and the plane of centres is the first of them
    // to report.
    QTest::newRow("no listing") << 1 << "Geometric properties for archs not found in .out file" << 2;
    QTest::newRow("no deflection heading") << 2 << "Deflection results not found. Check KORVA0.OUT file at /w/" << 0;
    QTest::newRow("no stress heading") << 3 << "Principal stresses results not found. Check KORVA0.OUT file at /w/" << 1;
    QTest::newRow("no plane heading") << 4 << "Geometric properties for archs not found in .out file" << 2;
    QTest::newRow("no right plane heading") << 5 << "Geometric properties for archs not found in .out file" << 3;
    QTest::newRow("no cantilever heading") << 6 << "Geometric properties for cantilevers not found in .out file" << 4;
    QTest::newRow("no force heading") << 7 << "Forces results not found in .out file" << 5;
    QTest::newRow("deflection not a number") << 8 << "Deflection results not found" << 0;
    QTest::newRow("stress not a number") << 9 << "Principal stresses results not found" << 1;
    QTest::newRow("plane not a number") << 10 << "Geometric properties for archs not found" << 2;
    QTest::newRow("property not a number") << 11 << "Geometric properties for cantilevers not found" << 4;
    QTest::newRow("force not a number") << 12 << "Forces results not found in .out file" << 5;
    QTest::newRow("a 12th point") << 13 << "has more than 11 points" << 0;
    QTest::newRow("cantilever 41") << 14 << "cantilever 41 is outside 0..40" << 1;
    QTest::newRow("the end before the page eject") << 15 << "the end of the file before the next page" << 5;
  }
  void failures() {
    QFETCH(int, which);
    QFETCH(QString, message);
    QFETCH(int, failed);
    FrontFixture f;
    QVERIFY(openDeck(f, twoCentres()));
    auto& s = f.w->S;
    std::string plot = fixtureText("two_centres.plt"), listing = fixtureText("two_centres.out");
    switch (which) {
      // Headings are looked for as exact text, so one extra blank is enough to hide one.
      case 2: plot = with(plot, "RADIAL ADJUSTMENT CANTILEVER", "RADIAL  ADJUSTMENT CANTILEVER"); break;
      case 3: plot = with(plot, "CANTILEVER PRINCIPAL", "CANTILEVER  PRINCIPAL"); break;
      // The pattern takes in 50 leading blanks, so a mention of the same words with less space
      // before it is not the one replaced.
      case 4: listing = with(listing, std::string(50, ' ') + "PLANE OF CENTERS DATA", "X"); break;
      case 5: listing = with(listing, "(FOR THE RIGHT SIDE", "(FOR THE LEFT SIDE"); break;
      case 6: listing = with(listing, "AT THE ABUTMENT ON THE LEFT SIDE", "AT THE ABUTMENTS"); break;
      case 7: listing = with(listing, "RESOLUTION OF FORCES", "RESOLUTION OF THE FORCES"); break;
      // A letter takes the place of a digit here and in the next four cases. The number has to be
      // refused as a whole and not read up to the bad character.
      case 8: plot = with(plot, "0.5100", "0.5l00"); break;
      case 9: plot = with(plot, "-100.", "-1O0."); break;
      case 10: listing = with(listing, "320.0000", "32O.0000"); break;
      case 11: listing = with(listing, "-3.50000", "-3.5OOOO"); break;
      case 12: listing = with(listing, "1040.", "1O40."); break;
      case 13: {
        std::string rows;
        // Eleven more rows ahead of the arch heading take a cantilever that has at least one point
        // of its own beyond the limit of 11.
        for (int i = 0; i < 11; ++i) rows += "                              1000.00      0.1000      0.000100000\n";
        plot = with(plot, "  * RADIAL ADJUSTMENT, ARCH", rows + "  * RADIAL ADJUSTMENT, ARCH");
        break;
      }
      // 24 is the last cantilever of this study; 41 is one past the highest index the arrays take.
      case 14: plot = with(plot, "          24\n", "          41\n"); break;
      // A line holding a lone 1 is the page eject. The text is cut just before the last of these,
      // and the + 1 keeps the line end in front of it, so the force table is whole but runs into
      // the end of the file.
      case 15: listing = listing.substr(0, listing.rfind("\n1\n") + 1); break;
    }
    // Cases 0 and 1 pass null for the missing file; the others pass both texts, one of them
    // damaged.
    const auto r = front::readResults(which == 0 ? nullptr : &plot, which == 1 ? nullptr : &listing, s, "/w/", "KORVA0.OUT");
    QVERIFY(!r.read[failed]);
    QVERIFY(!r.messages.empty());
    QVERIFY2(QString::fromStdString(r.messages[0]).contains(message), r.messages[0].c_str());
    // The other sections are still read.
    if (which >= 2) {
      for (int k = 0; k < 6; ++k)
        if (k != failed) QVERIFY2(r.read[k], qPrintable(QString::number(k)));
      QCOMPARE(r.messages.size(), size_t(1));
    }
    // Values read before the failure stay.
    if (which == 8) QCOMPARE(s.DeflCount[19], 4);
    if (which == 13) QCOMPARE(s.DeflCount[16], 1);
    if (which == 15) QCOMPARE(s.AbutmentForces[0][16][0], 1000.0);
  }

  void wallEndsOfTheEnginesTableFindTheirCantilevers() {
    // The cylinder whose walls stand vertical above 1100 ft: the study has a
    // cantilever on every arch end, the engine a row for every arch end, its
    // arches at 1150 and 1200 ft ending on the walls.
    FrontFixture f;
    QVERIFY(openDeck(f, QString(KORVA_EXAMPLES_DIR) + "/../tests/decks/v_canyon_vertical.dat"));
    auto& s = f.w->S;
    std::string listing;
    QVERIFY(front::readFileBytes(std::string(KORVA_EXAMPLES_DIR) + "/../tests/decks/v_canyon_vertical.out", listing));
    // The forces stand in the listing, so no plot file is needed, and section 5 is the one flag
    // looked at.
    const auto r = front::readResults(nullptr, &listing, s, "/w/", "KORVA0.OUT");
    QVERIFY(r.read[5]);
    // A difference of 8 means nine cantilevers, as many as there are rows to compare.
    QCOMPARE(s.LastCantilever - s.FirstCantilever, 8);
    // The engine's rows down the right side and up the left (R-XZ, A-XZ,
    // R-YZ, A-YZ), one for each of the study's cantilevers in turn.
    const double rows[9][4] = {
        {479676, 0.0, 87665, 0.0},    {477865, 0.0, 136316, 0.0},     {551350, 44.3, 398018, 75.4},
        {828867, 73.0, 932279, 58.3}, {1318178, 90.0, 1391685, 71.3}, {828867, 73.0, 932279, 58.3},
        {551350, 44.3, 398018, 75.4}, {477865, 0.0, 136316, 0.0},     {479676, 0.0, 87665, 0.0}};
    // The canyon is symmetric, so the rows read the same from both ends, with the largest forces
    // in the middle. Neighbouring rows differ, so a table shifted by one cantilever is noticed.
    // The comparison is exact because the values are read from text and not computed.
    for (int c = s.FirstCantilever; c <= s.LastCantilever; ++c)
      for (int k = 0; k < 4; ++k)
        QVERIFY2(s.AbutmentForces[0][c][k] == rows[c - s.FirstCantilever][k],
                 qPrintable(QString("cantilever %1 item %2").arg(c).arg(k)));
  }

  void factorsAgainstStandardValues() {
    // The constants are held against standard values, each within the digits the standard value is
    // given to. For stress the band is 0.05 percent, about 3.4 Pa on 6894.76.
    QVERIFY(near(front::kLoadToPascal, 47880.26, 0.01));                      // 1 ksf
    QVERIFY(near(1.0 / front::kPsiPerMPa * 1e6, 6894.76, 6894.76 * 0.0005));  // 1 psi in Pa
    QVERIFY(near(1000 * front::kPoundForceToNewton, 4448.2, 0.05));           // 1000 lb
    QVERIFY(near(front::kFootInMetres, 0.3048));
  }

  void realEngineOnTheExample() {
    FrontFixture f;
    auto& w = *f.w;
    // The window starts the engine from its program folder, so the program has to be there, under
    // this name, before the run.
    QFile::copy(KORVA_DOS_PATH, f.file("KORVA_DOS"));
    typeExampleStudy(w);
    w.LancerCalculMenuClick();
    // The engine runs beside the window, and its end is noticed through the event loop. The files
    // are read after that.
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 60000);
    std::string plot, listing;
    QVERIFY(front::readFileBytes(f.file("KORVA0.OUT").toStdString(), listing));
    // The outcome of this read is left open, as a run may lack some of the plot sections; the
    // headings searched for below decide what to expect.
    front::readFileBytes(f.file("KORVA0.PLT").toStdString(), plot);
    auto& s = w.S;
    const auto r = front::readResults(&plot, &listing, s, s.WorkFolder, "KORVA0.OUT");
    QVERIFY(r.read[2]);
    QVERIFY(r.read[4]);
    QVERIFY(w.GeometrieButton3d.Enabled());
    // Every line of centres is the radius less the line's abscissa there.
    for (int k = 0; k < s.NbArches; ++k) {
      // Quantity 0 is the elevation, which has to be that of the arch in the same row. Quantities
      // 1 and 2 are compared with 456, the radius, less the abscissa of tables 3 and 2 at that
      // height. The tolerance of 0.001 allows for the rounding of the printed values.
      const double e = s.PlaneOfCenters[0][k];
      QCOMPARE(e, std::stod(s.ArchTable.at(0, 0, k)));
      QVERIFY(
          near(s.PlaneOfCenters[1][k], 456 - *front::FaceAbscissaAt(s.FaceTables[3], 0, e, s.FaceRowCounts[3]), 0.001));
      QVERIFY(
          near(s.PlaneOfCenters[2][k], 456 - *front::FaceAbscissaAt(s.FaceTables[2], 0, e, s.FaceRowCounts[2]), 0.001));
    }
    // The engine's cantilevers stand at the front end's bases.
    int tables = 0;
    // Point 0 of a cantilever is its base. Those without a table are skipped, and the count of 15
    // below makes sure that the loop did compare something.
    for (int c = 0; c < front::kCantilevers; ++c) {
      if (s.CantileverPropertyCount[c] == 0) continue;
      ++tables;
      QVERIFY2(near(s.CantileverProperties[0][c][0], s.CantileverBase[c], 0.05), qPrintable(QString::number(c)));
    }
    QCOMPARE(tables, 15);
    QCOMPARE(s.CantileverPropertyCount[12] + s.CantileverPropertyCount[28], 0);
    // The crown's top thickness is the downstream top abscissa less the upstream one.
    const int top = s.CantileverPropertyCount[20] - 1;
    QCOMPARE(s.CantileverProperties[0][20][top], 1328.0);
    QVERIFY(near(s.CantileverProperties[2][20][top], 16.0 - 0.0, 0.001));
    // Every section whose heading the run's files hold is read.
    const bool hasA = plot.find("RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS") != std::string::npos;
    const bool hasB = plot.find("CANTILEVER PRINCIPAL STRESSES") != std::string::npos;
    const bool hasF = listing.find("RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS") != std::string::npos;
    // The flag has to follow the heading both ways: a section that is there is read, and one that
    // is absent is not reported as read.
    QCOMPARE(r.read[0], hasA);
    QCOMPARE(r.read[1], hasB);
    QCOMPARE(r.read[5], hasF);
    // A cantilever that found no row of the engine's table would still have a zero here.
    if (hasF)
      for (int c = s.FirstCantilever; c <= s.LastCantilever; ++c) QVERIFY(s.AbutmentForces[0][c][0] != 0.0);
  }

  // What the dialog of a failed run shows: the first line of the listing
  // that states the cause, with its paragraph, how many more the listing
  // holds, and the line that gave the problem up.
  void runFailureText() {
    // A cylinder: faces at 0 and 20, both lines of centres typed at 0.
    const std::vector<std::pair<std::string, std::string>> cylinder = {
        {"3   1", "3   1        0.000    20.000    456.000   456.000   456.000    -0.01"},
        {"5   1 1", "5   1 1 1   1328.000     0.000"},
        {"5   1 2", "5   1 2 1   1328.000     0.000"},
        {"5   1 3", "5   1 3 1   1328.000     0.000"},
        {"5   1 4", "5   1 4 1   1328.000     0.000"},
        {"6   1", "6   1         0.000     20.000    456.000   456.000"},
        {"7   10     1041", ""},
        {"7   10     1123", ""},
        {"7   10     1205", ""},
        {"7   10     1287", ""}};
    // Hides the function of the same name above. The added cards go to the end, where exampleWith
    // lets them win over the base list, so a card the cylinder leaves out, such as the one at
    // 1287, can be put back. The list is taken by value and the cylinder stays as it is for other
    // cases.
    auto with = [](std::vector<std::pair<std::string, std::string>> cards,
                   const std::vector<std::pair<std::string, std::string>>& more) {
      cards.insert(cards.end(), more.begin(), more.end());
      return cards;
    };
    // One deck and what must be found in its listing. The cards are the changes made to the
    // example; the rest are the expected parts of the answer, with the text of the first line
    // given in full or by its beginning.
    struct Case {
      const char* name;
      std::vector<std::pair<std::string, std::string>> cards;
      front::RunFailure::Kind kind;
      std::string first;                // the first line shown, or its start
      std::vector<std::string> others;  // further lines of its paragraph
      int more;
      std::string outcome;
    };
    // The expected texts follow from the numbers on the cards. In the first case the card states
    // the downstream face at 10.010 while the difference, computed less stated, is 59.99, so the
    // engine computes 70.00. In the second, the angle is 20 at 1082 and 0 below it, which draws
    // the warning; six more like causes are counted and not shown.
    const std::vector<Case> cases = {
        {"the face table disagrees with the checking data at the base",
         {{"3   1", "3   1      -10.000    10.010    261.000   246.000   456.000    -0.01"}},
         front::RunFailure::Abandoned,
         "THE * DOWNSTREAM FACE * DOES NOT AGREE WITH CHECKING DATA AT THE BOTTOM OF THE DAM BY 0.5999E+02 FEET "
         "(COMP-STATED)",
         {"THIS IS A FATAL DIAGNOSTIC"},
         0,
         "HAS BEEN ABORTED AT LINK 1"},
        {"angle warnings, then the abort",
         cylinder,
         front::RunFailure::Abandoned,
         "THERE MAY BE SOMETHING WRONG WITH THE PHI ANGLE ON THE LEFT SIDE, AT ELEVATION 1082.00.",
         {"THE PHI ANGLE AT THIS ELEVATION= 20.00. THE PHI ANGLE AT THE ELEVATION BELOW= 0.00.",
          "TO AVOID THIS PROBLEM THE ANGLE MUST BE GREATER THAN 0.00"},
         6,
         "HAS BEEN ABORTED AT LINK 1"},
        {"link 4 abandons an arch whose faces cross before its abutment",
         with(cylinder,
              {{"3   1", "3   1        0.000    20.000    156.000   356.000   456.000    -0.01"},
               {"6   1", "6   1         0.000     20.000    156.000   356.000"},
               {"7   10     1287", "7   10     1287.000   45.000 47.000                7.50 -4.50"}}),
         front::RunFailure::Abandoned,
         "THE LEFT HALF OF ARCH 4 AT ELEVATION 1287.00 CANNOT BE INTEGRATED. THE PROBLEM IS ABANDONED.",
         {"SECTION 1 HAS A THICKNESS, AN ANGLE OR A MODULUS THAT IS NOT ABOVE ZERO."},
         0,
         "EXECUTION OF PROBLEM 0 HAS BEEN TERMINATED DUE TO REASON , 8 THE CARD NO. WAS 0."},
        {"a refused card",
         {{"7   10     1205", "8   10     1205.000   38.000 40.000                5.00 -3.50"}},
         front::RunFailure::Abandoned,
         "THE FORMAT NUMBER ( 8) DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 7.",
         {},
         0,
         "HAS BEEN ABORTED AT LINK 1"},
        // The softest rock any card takes: the twist differences of so soft a
        // foundation exceed their limit.
        {"a failed adjustment",
         {{"3   0", "3   0     3011010000000    4.000 0.2005.600 150.000  0.010 0.250"}},
         front::RunFailure::NotProperlyComputed,
         "THE R.M.S. OF THE DIFFERENCES BETWEEN CANTILEVER AND ARCH DEFLECTIONS FOR TWIST ADJUSTMENT NO 2 IS",
         {"THE RMS AVERAGE OF ERRORS EXCEEDS THE LIMIT SET FOR THIS ADJUSTMENT ( 0.1E-09)",
          "THUS IT IS ASSUMMED THAT THE SOLUTION WAS NOT PROPERLY COMPUTED."},
         0,
         "IN THIS PROBLEM 1 ADJUSTMENT OF THE SOLUTION FAILED ITS LIMIT TEST: ITS RESULTS WERE NOT PROPERLY COMPUTED."},
    };
    for (const Case& c : cases) {
      const std::string listing = listingOf(exampleWith(c.cards));
      // An empty text means that the engine gave no listing, which is told apart from a cause that
      // was not found.
      QVERIFY2(!listing.empty(), c.name);
      const auto f = front::findRunFailure(listing);
      // Puts the whole answer into one text, so that a failed check shows what was found and not
      // just which part differs.
      const QString all = QString::fromStdString([&] {
        std::string t;
        for (const auto& l : f.lines) t += l + "\n";
        return t + "(" + std::to_string(f.more) + " more) " + f.outcome;
      }());
      QVERIFY2(f.kind == c.kind, qPrintable(QString(c.name) + "\n" + all));
      QVERIFY2(!f.lines.empty() && f.lines[0].rfind(c.first, 0) == 0, qPrintable(QString(c.name) + "\n" + all));
      // Needs at least one line, which the check before has made certain. The remaining lines have
      // to agree in number, order and full text.
      QVERIFY2(std::vector<std::string>(f.lines.begin() + 1, f.lines.end()) == c.others,
               qPrintable(QString(c.name) + "\n" + all));
      QVERIFY2(f.more == c.more, qPrintable(QString(c.name) + "\n" + all));
      QVERIFY2(f.outcome == c.outcome, qPrintable(QString(c.name) + "\n" + all));
    }
  }

  void tabsShowTheirOwnResults() {
    FrontFixture f;
    auto& w = *f.w;
    // Three tabs on the same deck take slots 0, 1 and 2, so differences between them can come from
    // the result files alone.
    QVERIFY(openDeck(f, twoCentres()));
    QVERIFY(openDeck(f, twoCentres()));
    QVERIFY(openDeck(f, twoCentres()));
    // Slot 2 has results; slot 1 held results of a study that is then closed.
    QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.plt", f.file("KORVA2.PLT"));
    QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.out", f.file("KORVA2.OUT"));
    // Slot 1 gets a plot file without a listing, so what it holds before the close differs from
    // the full pair that slot 2 hands down.
    QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.plt", f.file("KORVA1.PLT"));
    w.TabControl.UserSelect(1);
    w.TabFermerMenuClick();  // slot 1 now holds the third study with its results
    QCOMPARE(w.TabControl.TabIndex(), 0);
    // The close has left tab 0 selected. Choosing tab 1 brings the results of its slot into S,
    // where they are checked.
    w.TabControl.UserSelect(1);
    QCOMPARE(w.S.DeflCount[20], 5);
    QVERIFY2(w.DeformeeButton.Enabled(), qPrintable(f.fake.all().join("\n")));
    // A study never run, in a slot that held results earlier, shows none.
    w.tabDupliquermenuClick();
    QFile::remove(f.file("KORVA2.PLT"));
    QFile::remove(f.file("KORVA2.OUT"));
    QCOMPARE(w.TabControl.TabCount(), 3);
    w.TabControl.UserSelect(2);
    QCOMPARE(w.TabControl.TabIndex(), 2);
    // S is shared by the tabs, so the 5 points of the study shown before would still be here if
    // the change of tab did not clear them.
    QCOMPARE(w.S.DeflCount[20], 0);
    QVERIFY(!w.DeformeeButton.Enabled());
  }

  void exportFile() {
    auto s = std::make_unique<front::Study>();
    front::Init_resultat(*s);
    // 18 to 22 gives the five columns of the table after the elevation.
    s->FirstCantilever = 18;
    s->LastCantilever = 22;
    auto empty = front::exportResults(*s, 0);
    // Without results there are 17 lines: two opening ones and five blocks of three. The first
    // block starts at index 2 with its title, followed by the column heads, and its rows would
    // come in at index 4.
    QCOMPARE(empty.size(), size_t(2 + 5 * 3));
    QCOMPARE(QString::fromStdString(empty[3]),
             QString("elevation (ft);console18;console19;console20;console21;console22;"));
    s->DeflCount[20] = 2;
    // Cantilever 19 has one point and no elevation of its own set. Its value still lands in the
    // first row, since the row's elevation comes from cantilever 20.
    s->DeflCount[19] = 1;
    s->DeflElevation[0][20][0] = 1328;
    s->DeflElevation[0][20][1] = 1000;
    s->Deflection[0][20][0] = 0.0123;
    s->Deflection[1][20][0] = 0.0123;
    s->Deflection[0][19][0] = -0.5;
    auto lines = front::exportResults(*s, 0);
    QCOMPARE(QString::fromStdString(lines[0]), QString("KORVA Results for quick analyses with spreadsheets"));
    QCOMPARE(QString::fromStdString(lines[2]), QString("Radial Deflection in inches"));
    // Feet become inches: -0.5 gives -6.0000 and 0.0123 gives 0.1476. A cantilever without the
    // point leaves a blank field, so the columns keep their places; a zero deflection at an
    // existing point is written as 0.0000.
    QCOMPARE(QString::fromStdString(lines[4]), QString("1328.000; ; -6.0000;0.1476; ;  ; "));
    QCOMPARE(QString::fromStdString(lines[5]), QString("1000.000; ;  ; 0.0000; ;  ; "));
    // In the other unit system metres become millimetres, 0.0123 to 12.3000. Field 3 is cantilever
    // 20, after the elevation and cantilevers 18 and 19.
    QCOMPARE(QString::fromStdString(front::exportResults(*s, 1)[4]).section(';', 3, 3), QString("12.3000"));
    // Through the menu: the dialog's filter and suffix, a file that parses back.
    FrontFixture f;
    f.w->S.FirstCantilever = 18;
    f.w->S.LastCantilever = 22;
    // The reset comes before the values, which it would otherwise wipe out.
    f.w->Init_resultat();
    f.w->S.DeflCount[20] = 1;
    f.w->S.DeflElevation[0][20][0] = 1328;
    f.w->S.Deflection[0][20][0] = 0.25;
    f.fake.exportPaths = {f.userFile("results.csv")};
    f.w->ExportResultsMenuClick();
    QCOMPARE(f.fake.saveFilters, QStringList({"csv|*.csv|txt|*.txt"}));
    QCOMPARE(f.fake.saveSuffixes, QStringList({"csv"}));
    QFile csv(f.userFile("results.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList back = QString::fromLatin1(csv.readAll()).split("\r\n");
    // 0.25 ft is exactly 3 inches and survives the four decimals of the file, so the value read
    // back can be compared without a tolerance.
    QCOMPARE(back[4].split(';')[3].toDouble(), 0.25 * 12);
    QCOMPARE(back[4].split(';')[0].toDouble(), 1328.0);
  }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
