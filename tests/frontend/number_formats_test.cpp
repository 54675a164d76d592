// Number texts, text files and the study model's resets.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/number_formats.h"
#include "core/study.h"
#include "core/text_files.h"

using namespace korva::front;

// The functions of the core are checked on their own, with no window: number texts and rounding,
// number parsing, text file bytes, the two resets of the study and the names of work files. Texts
// to compare are made while the data table is built, and formats() compares one row at a time. The
// reset slots first dirty scattered entries, so that a reset which misses an array or a far index
// is noticed.
class NumberFormatsTest : public QObject {
  Q_OBJECT
 private slots:
  void formats_data() {
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3.0 d3") << QString::fromStdString(fixed(3.0, 3)) << "3.000";
    QTest::newRow("-0.0003 rounds to zero without sign") << QString::fromStdString(fixed(-0.0003, 3)) << "0.000";
    // 1.0625 is 17/16 and exact in binary, so this is a true tie. In the two rows after the
    // negative one, the double lies slightly to one side of the tie, and that side decides.
    QTest::newRow("exact tie away from zero") << QString::fromStdString(fixed(1.0625, 3)) << "1.063";
    QTest::newRow("negative exact tie") << QString::fromStdString(fixed(-1.0625, 3)) << "-1.063";
    QTest::newRow("binary value below the tie") << QString::fromStdString(fixed(1.0005, 3)) << "1.000";
    QTest::newRow("binary value above the tie") << QString::fromStdString(fixed(2.0005, 3)) << "2.001";
    // The value is first cut to 8 significant digits, 123456.79, and then filled up with a zero to
    // 3 decimals.
    QTest::newRow("8 significant digits then padded") << QString::fromStdString(fixed(123456.789, 3)) << "123456.790";
    QTest::newRow("tie carrying into the integer") << QString::fromStdString(fixed(9.5, 0)) << "10";
    QTest::newRow("carry keeps the padding") << QString::fromStdString(fixed(99.9996, 3)) << "100.000";
    QTest::newRow("-12.5 d2") << QString::fromStdString(fixed(-12.5, 2)) << "-12.50";
    QTest::newRow("zero decimals") << QString::fromStdString(fixed(2.5, 0)) << "3";
    // Nine integer digits do not fit into 8, so the text turns to an exponent and the 2 decimals
    // asked for are not applied.
    QTest::newRow("more than 8 integer digits") << QString::fromStdString(fixed(123456789.0, 2)) << "1.2345679E8";
    // The sum is 0.30000000000000004 as a double; the general form drops the tail.
    QTest::newRow("general 0.1+0.2") << QString::fromStdString(general(0.1 + 0.2)) << "0.3";
    QTest::newRow("general 328.08") << QString::fromStdString(general(328.08)) << "328.08";
    QTest::newRow("general integer") << QString::fromStdString(general(1328.0)) << "1328";
    QTest::newRow("general negative") << QString::fromStdString(general(-10.0)) << "-10";
  }
  void formats() {
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
  }

  void roundings() {
    QCOMPARE(round2(2.675), 2.67);  // 267.4999... in binary
    // -12.5 hundredths is an exact tie and goes away from zero, to -13.
    QCOMPARE(round2(-0.125), -0.13);
    QCOMPARE(round2(328.0839895), 328.08);
    // Unlike round2, pixel sends a tie to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QCOMPARE(pixel(2.5), 2);
    QCOMPARE(pixel(3.5), 4);
    QCOMPARE(pixel(-2.5), -2);
    QCOMPARE(pixel(-2.6), -3);
  }

  void parser() {
    // The -1 stands in for a refused text, so a failed parse shows as a wrong value. Blanks around
    // the number are accepted.
    QCOMPARE(parseNumber(" 3.5 ").value_or(-1), 3.5);
    QCOMPARE(parseNumber("1e3").value_or(-1), 1000.0);
    QCOMPARE(parseNumber("-.5").value_or(-1), -0.5);
    QCOMPARE(parseNumber("+2.").value_or(-1), 2.0);
    // The whole text has to be a number: a comma, a trailing letter, an exponent without digits
    // and a lone point are refused.
    QVERIFY(!parseNumber("1,5"));
    QVERIFY(!parseNumber(""));
    QVERIFY(!parseNumber("3.5x"));
    QVERIFY(!parseNumber("e3"));
    QVERIFY(!parseNumber("1e"));
    QVERIFY(!parseNumber("."));
  }

  void textFiles() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("t.txt").toStdString();
    // The lines come in as UTF-8 and go out as Latin-1: the two bytes of the accented letter
    // become one, and the euro sign, which Latin-1 lacks, becomes a question mark. The empty last
    // line still gets its line end.
    const std::string bytes = textFileBytes({"Barrage \xC3\xA9t\xC3\xA9", "\xE2\x82\xAC sign", ""});
    QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("Barrage \xE9t\xE9\r\n? sign\r\n\r\n"));
    std::string error;
    QVERIFY(writeFileAtomically(path, bytes, error));
    std::string back;
    QVERIFY(readFileBytes(path, back));
    QCOMPARE(back, bytes);
    QCOMPARE(fromLatin1("\xE9"), std::string("\xC3\xA9"));
    // Both kinds of line end are split on, and a last line without one still counts.
    const auto lines = splitLines("a\r\nb\nc");
    QCOMPARE(lines.size(), size_t(3));
    QCOMPARE(lines[0], std::string("a"));
    QCOMPARE(lines[1], std::string("b"));
    QCOMPARE(lines[2], std::string("c"));
    // A write into a folder that does not exist fails and leaves nothing.
    QVERIFY(!writeFileAtomically(dir.filePath("none/t.txt").toStdString(), "x", error));
    QVERIFY(!error.empty());
  }

  void initialisationKeepsMaterialAndLoads() {
    auto s = std::make_unique<Study>();
    // The two entries are one quantity in the two unit systems, as 1320 ft and 402.34 m below.
    s->Ec = {4.0, 27.58};
    s->Rwe = {1320.0, 402.34};
    s->UnitSystem = 1;
    s->ArchTable.at(0, 0, 3) = "1100";
    s->FaceTables[2].at(1, 5, 4) = "12";
    s->DamNames[7] = "dam";
    s->NbArches = 9;
    s->FaceRowCounts[3] = 6;
    s->Deflection[0][20][1] = 0.5;
    InitialisationModel(*s);
    QCOMPARE(s->NbArches, 2);
    for (int t = 0; t < 6; ++t) {
      QCOMPARE(s->FaceRowCounts[t], 1);
      QCOMPARE(s->FormFaceRowCounts[t], 1);
    }
    QVERIFY(s->ArchTable.at(0, 0, 3).empty());
    QVERIFY(s->FaceTables[2].at(1, 5, 4).empty());
    QVERIFY(s->DamNames[7].empty());
    QCOMPARE(s->Ec[0], 4.0);
    QCOMPARE(s->Rwe[1], 402.34);
    QCOMPARE(s->UnitSystem, 1);
    // This reset leaves the results as they are; clearing them is the work of Init_resultat.
    QCOMPARE(s->Deflection[0][20][1], 0.5);
  }

  void initResultat() {
    auto s = std::make_unique<Study>();
    s->DeflCount[20] = 4;
    s->StressCount[3] = 2;
    s->CantileverPropertyCount[22] = 7;
    s->StressUs1[1][20][2] = 5.0;
    s->PlaneOfCenters[3][4] = 2.0;
    Init_resultat(*s);
    // Elevations go to -1000 in both unit systems, not to 0 like the other arrays checked here.
    for (int u = 0; u < 2; ++u)
      for (int c = 0; c < kCantilevers; ++c)
        for (int p = 0; p < kPoints; ++p) QCOMPARE(s->DeflElevation[u][c][p], -1000.0);
    for (int c = 0; c < kCantilevers; ++c) {
      QCOMPARE(s->DeflCount[c], 0);
      QCOMPARE(s->StressCount[c], 0);
      QCOMPARE(s->CantileverPropertyCount[c], 0);
    }
    QCOMPARE(s->StressUs1[1][20][2], 0.0);
    QCOMPARE(s->PlaneOfCenters[3][4], 0.0);
  }

  void workFileNames() {
    // With no slash, one or several at the end of the folder, the name gets exactly one, and the
    // case of the folder's letters is kept.
    QCOMPARE(WorkFileName("/opt/korva/", 0, ".DAT"), std::string("/opt/korva/KORVA0.DAT"));
    QCOMPARE(WorkFileName("/opt/korva", 3, ".OUT"), std::string("/opt/korva/KORVA3.OUT"));
    QCOMPARE(WorkFileName("/opt/Korva//", 20, ".PLT"), std::string("/opt/Korva/KORVA20.PLT"));
  }
};

// Nothing here needs an event loop or a widget, so the tests run without an application object.
QTEST_APPLESS_MAIN(NumberFormatsTest)
#include "number_formats_test.moc"
