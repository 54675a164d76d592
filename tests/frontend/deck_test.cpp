// The deck the front end writes and reads: byte for byte, through the real
// engine, round trips, a deck laid out by hand, and the refusals.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cmath>

#include "app/chargement.h"
#include "app/geometrie.h"
#include "app/materiau.h"
#include "core/deck_reader.h"
#include "core/deck_writer.h"
#include "core/number_formats.h"
#include "core/text_files.h"
#include "example_study.h"
#include "front_fixture.h"
#include "largest_study.h"

using namespace korva;

namespace {
QString fixture(const QString& name) { return QString(KORVA_FRONT_FIXTURES) + "/decks/" + name; }
QString example() { return QString(KORVA_EXAMPLES_DIR) + "/dam.dat"; }

// Runs the real engine on a deck in a folder of its own; returns the listing.
QString runEngine(const QByteArray& deck, int* status) {
  // One folder serves every call in the process, so a later run overwrites the deck of an earlier
  // one, and Qt removes the folder when the program ends.
  static QTemporaryDir dir;
  QFile f(dir.filePath("KORVA0.DAT"));
  f.open(QIODevice::WriteOnly);
  f.write(deck);
  f.close();
  // The listing of an earlier run may still be in the shared folder. Without this removal, an
  // engine that stopped before writing its own would appear to have produced the old one.
  QFile::remove(dir.filePath("KORVA0.OUT"));
  QProcess p;
  p.setWorkingDirectory(dir.path());
  // With the null device as standard input, a read from the console meets end of file at once
  // instead of waiting for a key until the timeout.
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(KORVA_DOS_PATH, {"KORVA0"});
  p.waitForFinished(120000);
  *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // Latin-1 turns each byte into one character, so the printed columns keep their positions
  // whatever bytes the listing holds.
  return QString::fromLatin1(fileBytes(dir.filePath("KORVA0.OUT")));
}

// Builds the deck from the model alone, with no window. The last argument is the number of
// centres, here 2, where writtenBack passes the study's own NbCenters.
QByteArray largestDeck() {
  auto s = largestStudy();
  const auto d = front::writeDeck(*s, 0, 2);
  return QByteArray::fromStdString(d.text);
}

// Opens a deck file into a new tab of the main window.
bool openDeck(FrontFixture& f, const QString& path) {
  // The fake dialog answers with the queued path when the menu handler asks for a file. Success is
  // read from the tab count, which must grow by exactly one; a refused deck leaves it as it was,
  // and the reason is then in the fake's messages.
  f.fake.openPaths.push_back(path);
  const int before = f.w->TabControl.TabCount();
  f.w->OuvrirMenuClick();
  return f.w->TabControl.TabCount() == before + 1;
}

// Runs the study now in the window through the writer without touching the disk. A tab index of
// -1, Qt's value for no current tab, is raised to 0.
QByteArray writtenBack(FrontFixture& f) {
  const auto d = front::writeDeck(f.w->S, std::max(0, f.w->TabControl.TabIndex()), f.w->S.NbCenters);
  return QByteArray::fromStdString(d.text);
}

// Returns up to count trimmed lines of the table under the first line that contains heading. With
// skip = 3 and the heading on line i, the rows start at line i + 4. A missing heading gives an
// empty list and a listing that ends early gives a short one, so callers check the size before
// they index.
QStringList tableLines(const QString& listing, const QString& heading, int count, int skip = 3) {
  const QStringList lines = listing.split('\n');
  QStringList out;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].contains(heading)) {
      for (int k = i + 1 + skip; k < lines.size() && out.size() < count; ++k) out << lines[k].trimmed();
      break;
    }
  return out;
}

// Every table of the cantilever geometric properties, as printed.
QStringList cantileverTables(const QString& listing) {
  // Collects from the first cantilever heading up to the left abutment heading. Lines with a 1 in
  // column one (the Fortran new-page control) and the page headings are dropped, so two listings
  // compare by their tables and not by page breaks, dates or problem numbers. The test for the 1
  // is made before trimming, so an indented row whose first number begins with 1 is kept.
  QStringList out;
  bool in = false;
  for (const QString& l : listing.split('\n')) {
    if (l.contains("GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER")) in = true;
    if (l.contains("GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE")) break;
    if (in && !l.startsWith('1') && !l.contains("PAGE") && !l.contains("DATE:") && !l.contains("PROBLEM NUMBER"))
      out << l.trimmed();
  }
  return out;
}
}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table of rows for its namesake, which then runs once per row and takes its values with QFETCH.
class DeckTest : public QObject {
  Q_OBJECT
 private slots:
  // The study is typed through the forms, not loaded, so this checks the path from form to model
  // to writer without the reader.
  void exampleByteForByte() {
    FrontFixture f;
    typeExampleStudy(*f.w);
    const auto deck = front::writeDeck(f.w->S, 0, f.w->S.NbCenters);
    QVERIFY2(deck.ok, deck.error.c_str());
    QCOMPARE(QByteArray::fromStdString(deck.text), fileBytes(example()));
  }

  // First checks file to model to file by bytes, then the model itself against a typed study. The
  // second part is needed because a value put in the wrong place by both reader and writer would
  // still come back as the same bytes.
  void roundTrips() {
    QTemporaryDir dir;
    // The largest study exists as a model, so its deck is put on disk first to go through the same
    // menu as the two stored files.
    QFile big(dir.filePath("largest.dat"));
    big.open(QIODevice::WriteOnly);
    big.write(largestDeck());
    big.close();
    for (const QString& path : {example(), fixture("two_centres.dat"), dir.filePath("largest.dat")}) {
      FrontFixture f;
      QVERIFY2(openDeck(f, path), qPrintable(path + "\n" + f.fake.all().join("\n")));
      // A deck can open and still raise a warning; any message at all fails the round trip.
      QVERIFY2(f.fake.all().isEmpty(), qPrintable(f.fake.all().join("\n")));
      QCOMPARE(writtenBack(f), fileBytes(path));
    }
    // Reader to model gives the study typed in the forms, number by number.
    FrontFixture typed, read;
    typeExampleStudy(*typed.w);
    QVERIFY(openDeck(read, example()));
    const auto &a = typed.w->S, &b = read.w->S;
    // Two cells agree if both are numbers within 1e-9, so "4" and "4.000" match, or if neither is
    // a number and their trimmed texts are equal. A number against a text is a difference.
    auto same = [](const std::string& x, const std::string& y) {
      const auto p = front::parseNumber(x), q = front::parseNumber(y);
      return (!p && !q && front::trim(x) == front::trim(y)) || (p && q && std::fabs(*p - *q) < 1e-9);
    };
    for (int u = 0; u < 2; ++u) {
      // The row bound is inclusive: a FaceRowCounts value of 3 compares rows 0 to 3.
      for (int t = 0; t < 6; ++t)
        for (int r = 0; r <= a.FaceRowCounts[t]; ++r)
          for (int c = 0; c < 6; ++c) QVERIFY(same(a.FaceTables[t].at(u, c, r), b.FaceTables[t].at(u, c, r)));
      for (int r = 0; r < a.NbArches; ++r)
        for (int c = 0; c < 4; ++c) {
          QVERIFY(same(a.ArchTable.at(u, c, r), b.ArchTable.at(u, c, r)));
          // The loop runs over four arch columns, but the temperature columns compared are 0 to 2;
          // c = 3 wraps round and repeats column 0.
          QVERIFY(same(a.TemperatureTable.at(u, c % 3, r), b.TemperatureTable.at(u, c % 3, r)));
        }
      QCOMPARE(a.Ec[u], b.Ec[u]);
      QCOMPARE(a.Thec[u], b.Thec[u]);
      QCOMPARE(a.Rwe[u], b.Rwe[u]);
      QCOMPARE(a.Twe[u], b.Twe[u]);
      QCOMPARE(a.Radius[u], b.Radius[u]);
    }
    QCOMPARE(a.GroutIndex, b.GroutIndex);
    for (int k = 0; k < front::kCantilevers; ++k) {
      QCOMPARE(a.CantileverAngle[k], b.CantileverAngle[k]);
      QCOMPARE(a.CantileverBase[k], b.CantileverBase[k]);
    }
    QCOMPARE(QString::fromStdString(b.DamNames[0]), QString("EXAMPLE DOUBLE CURVATURE DAM"));
  }

  void threeCentredCards() {
    auto s = largestStudy();
    // Two arches are kept, and the first gets one whole number, one blank, one value with a single
    // decimal and one that must be rounded.
    s->NbArches = 2;
    s->ArchTable.at(0, 4, 0) = "10";
    s->ArchTable.at(0, 5, 0) = "";
    s->ArchTable.at(0, 6, 0) = "12.5";
    s->ArchTable.at(0, 7, 0) = "-3.456";
    const auto d = front::writeDeck(*s, 0, 3);
    QVERIFY(d.ok);
    const auto lines = front::splitLines(d.text);
    auto it = std::find(lines.begin(), lines.end(), "8   1     5 1");
    QVERIFY(it != lines.end());
    // The card 9 must come directly after its card 8. The values are right-justified to two
    // decimals, ending in columns 29, 49 and 59, and -3.456 rounds to -3.46. The blank cell leaves
    // columns 30-39 empty instead of printing a zero.
    QCOMPARE(QString::fromStdString(*(it + 1)), QString("9   1      1000.000     10.00               12.50     -3.46"));
    // Line index 3 is card 3-0, and mid counts from 0, so mid(19, 1) is column 20, the code for
    // the centres.
    QCOMPARE(QString::fromStdString(lines[3]).mid(19, 1), QString("3"));
  }

  void writerEdgeCases() {
    FrontFixture f;
    typeExampleStudy(*f.w);
    auto& s = f.w->S;
    // Writes the whole deck again from the present state of s at each call and returns the first
    // line that starts with key, or an empty string if there is none. The changes below add up, so
    // their order matters.
    auto card = [&](const std::string& key) {
      const auto d = front::writeDeck(s, 0, s.NbCenters);
      for (const auto& l : front::splitLines(d.text))
        if (l.compare(0, key.size(), key) == 0) return QString::fromStdString(l);
      return QString();
    };
    // One centre: no card 4-1, card 6-1 ends at column 52, column 20 is 0.
    QVERIFY(card("4   1").isEmpty());
    QCOMPARE(card("6   1").size(), 52);
    QCOMPARE(card("3   0").mid(19, 1), QString("0"));
    // Tailwater at the base: column 16 is 0, 38-46 blank, grout still at 55.
    s.Twe[0] = s.BaseElevation[0];
    QCOMPARE(card("3   0").mid(15, 1), QString("0"));
    QCOMPARE(card("4   0").mid(37, 9), QString(9, ' '));
    QCOMPARE(card("4   0").size(), 55);
    // A rock modulus of 10.00 after a linear change fills 62-66.
    s.RockModuliTable.at(0, 1, 0) = "10";
    // Offset 55 is column 56: " -1.00" takes the six columns 56-61 and "10.00" the five columns
    // 62-66, with no blank between the two numbers.
    QCOMPARE(card("7   11").mid(55, 11), QString(" -1.0010.00"));
    // -12.50 with no uniform change fills 56-61.
    s.TemperatureTable.at(0, 1, 0) = "";
    s.TemperatureTable.at(0, 2, 0) = "-12.5";
    // The six blanks are the empty uniform change in columns 50-55; "-12.50" fills its own six
    // columns to the last.
    QCOMPARE(card("7   11").mid(49, 12), QString("      -12.50"));
    // A dam name longer than 29 characters: its first 29 reach the deck.
    s.DamNames[0] = "A NAME OF MORE THAN TWENTY-NINE CHARACTERS";
    QCOMPARE(card("1   0"), QString("1   0      A NAME OF MORE THAN TWENTY-NI"));
  }

  void damNameAskedOnceAndTooWideRefused() {
    FrontFixture f;
    typeExampleStudy(*f.w);
    f.w->S.DamNames[0] = "";
    // One answer is queued for the name prompt. The first save stores it in the study, so the
    // later saves have no reason to ask, which the count of input titles confirms below.
    f.fake.inputs = {"ASKED DAM"};
    const QString path = f.file("study.dat");
    // An empty string is the result of a successful save; otherwise the text names what was
    // refused.
    QCOMPARE(f.w->EnregistrerDonnees(path), std::string());
    QCOMPARE(f.fake.inputTitles, QStringList({"Dam / project name"}));
    QCOMPARE(QString::fromStdString(f.w->S.DamNames[0]), QString("ASKED DAM"));
    // These bytes are the reference for the refused saves below: a failed save must leave the file
    // already on disk unchanged.
    const QByteArray good = fileBytes(path);
    f.w->S.Ec[0] = 12345678.0;  // "12345678.000" cannot fit columns 26-32
    const std::string error = f.w->EnregistrerDonnees(path);
    QCOMPARE(QString::fromStdString(error), QString("card 3-0, columns 26-32: value 12345678.000 does not fit"));
    QCOMPARE(fileBytes(path), good);
    QCOMPARE(f.fake.inputTitles.size(), 1);
    // The modulus is put back first, so that the next refusal can come from the arch cell alone.
    // The same is done with that cell before the grout index is spoiled.
    f.w->S.Ec[0] = 4;
    f.w->S.ArchTable.at(0, 1, 3) = "0 1";
    QVERIFY(QString::fromStdString(f.w->EnregistrerDonnees(path)).contains("must be 1 to 5 digits"));
    f.w->S.ArchTable.at(0, 1, 3) = "0";
    // The example has nine arches, rows 0 to 8, so index 9 names none of them.
    f.w->S.GroutIndex = 9;
    QVERIFY(QString::fromStdString(f.w->EnregistrerDonnees(path)).contains("top of grout"));
    QCOMPARE(fileBytes(path), good);
  }

  void throughTheRealEngine_data() {
    QTest::addColumn<QByteArray>("deck");
    QTest::newRow("example") << fileBytes(example());
    QTest::newRow("two centres") << fileBytes(fixture("two_centres.dat"));
    QTest::newRow("largest") << largestDeck();
  }
  // The engine must accept the deck, and the values it prints must equal those the front end's own
  // reader finds in the same bytes. Agreement shows that both take each value from the same
  // columns with the same scale.
  void throughTheRealEngine() {
    QFETCH(QByteArray, deck);
    int status = 0;
    const QString listing = runEngine(deck, &status);
    QCOMPARE(status, 0);
    QVERIFY(!listing.contains("FATAL DIAGNOSTICS"));
    QVERIFY(!listing.contains("THE ELEVATION OF THE TOP OF LINE"));
    const auto parsed = front::parseDeck(deck.toStdString());
    QVERIFY(parsed.ok);
    const QStringList rows = tableLines(listing, "PLANE OF CENTERS DATA", static_cast<int>(parsed.arches.size()));
    // Compared before the loop, because a missing or cut table gives fewer rows than the deck has
    // arches.
    QCOMPARE(rows.size(), static_cast<int>(parsed.arches.size()));
    for (int k = 0; k < rows.size(); ++k)
      QCOMPARE(rows[k].split(' ', Qt::SkipEmptyParts).value(0).toDouble(),
               *front::parseNumber(parsed.arches[static_cast<size_t>(k)].elevation));
    // The design criteria the engine prints are the study's values.
    auto has = [&](const QString& text) {
      // QVERIFY reports the expression and not the text looked for, so the missing phrase is
      // written to the log here.
      if (!listing.contains(text)) qWarning() << "missing" << text;
      return listing.contains(text);
    };
    const double ec = *front::parseNumber(parsed.Ec), nuc = *front::parseNumber(parsed.Nuc);
    QVERIFY(has(QString("YOUNGS MODULUS OF ELASTICITY= %1 MILLION").arg(ec, 0, 'f', 3)));
    QVERIFY(has(QString("POISSONS RATIO= %1.").arg(nuc, 0, 'f', 3)));
    QVERIFY(has(QString("UNIT WEIGHT OF CONCRETE= %1 POUNDS").arg(*front::parseNumber(parsed.Wc), 0, 'f', 2)));
    // With moduli that vary by elevation the engine prints this sentence, and the single rock
    // modulus is then not looked for.
    if (parsed.variableModuli) {
      QVERIFY(has("YOUNGS MODULUS OF ELASTICITY IS BEING CONSIDERED VARIABLE BY ELEVATION"));
    } else {
      QVERIFY(has(QString("YOUNGS MODULUS OF ELASTICITY= %1 MILLION").arg(*front::parseNumber(parsed.ER), 0, 'f', 3)));
    }
    QVERIFY(has(QString("POISSONS RATIO= %1.").arg(*front::parseNumber(parsed.Nur), 0, 'f', 3)));
    // The deck holds the coefficient in millionths: 5.6 becomes 0.000005600 with the nine decimals
    // of the listing.
    QVERIFY(has(
        QString("COEFFICIENT OF THERMAL EXPANSION, %1 FOOT").arg(*front::parseNumber(parsed.Thec) * 1e-6, 0, 'f', 9)));
    QVERIFY(has(QString("THE BASE ELEVATION OF THE DAM IS %1.").arg(*front::parseNumber(parsed.base), 0, 'f', 3)));
    QVERIFY(has(QString("IS %1.").arg(*front::parseNumber(parsed.top), 0, 'f', 3)));
    QVERIFY(
        has(QString("THE RESERVOIR WATER SURFACE ELEVATION IS %1.").arg(*front::parseNumber(parsed.rwe), 0, 'f', 3)));
    // A blank tailwater field stands for water at the base, which is also how the writer leaves
    // columns 38-46 when the two elevations are equal.
    const double twe = parsed.twe.empty() ? *front::parseNumber(parsed.base) : *front::parseNumber(parsed.twe);
    QVERIFY(has(QString("THE TAILWATER SURFACE ELEVATION IS %1.").arg(twe, 0, 'f', 3)));
    QVERIFY(has(QString("THE DAM IS GROUTED TO ELEVATION %1.").arg(*front::parseNumber(parsed.grout), 0, 'f', 3)));
  }

  void aDeckTheWriterNeverMade() {
    // The example by hand: LF line ends, trailing blanks, values moved
    // within their fields, a comment card, blank 6-1 fields for zeros.
    // Each value starts at the column given, inside its engine field.
    auto card = [](QByteArray prefix, std::initializer_list<std::pair<int, const char*>> values) {
      // Pads with blanks to column col - 1 and appends the text, so {26, "4.0"} after a
      // 23-character prefix adds two blanks. Nothing is overwritten: the columns must be given in
      // rising order, each beyond the end of the text before it, or the value lands too far right.
      for (const auto& [col, text] : values) {
        while (prefix.size() < col - 1) prefix += ' ';
        prefix += text;
      }
      return prefix + "   \n";  // trailing blanks, LF
    };
    QByteArray hand = "MASTERIO  111011111\n";
    hand += "1   0      EXAMPLE DOUBLE CURVATURE DAM      \n";
    hand += "*  A COMMENT CARD: THE EXAMPLE DAM WRITTEN BY HAND\n";
    hand += "2   0     011111101\n";
    hand += card("3   0     3011010000000",
                 {{26, "4.0"}, {33, "0.2"}, {39, "5.6"}, {45, "150."}, {52, "2.0"}, {59, "0.25"}});
    hand += card("4   0", {{11, "1000."}, {20, "1328.0"}, {29, "1320."}, {38, "1030.0"}, {47, "1328."}});
    hand += card("3   1", {{11, "-10.0"}, {21, "70.0"}, {31, "261.0"}, {41, "246."}, {51, "456.0"}, {61, "-0.01"}});
    hand += card("5   1 1 1", {{11, "1328."}, {35, "803.682"}, {47, "1188.35"}, {59, "815.725"}});
    hand += card("5   1 2 1", {{11, "1328."}, {35, "985.513"}, {47, "1319.17"}, {59, "969.553"}});
    hand += card("5   1 3 1", {{11, "1328."}, {23, "0.75"}});
    hand += card("5   1 4 1", {{11, "1328."}, {23, "0.75"}});
    hand += card("6   1", {{22, "16.0"}, {33, "15."}});
    const char* temps[9][2] = {{"2.0", "-1.0"}, {"2.5", "-1.5"}, {"3.0", "-2.0"}, {"3.5", "-2.5"}, {"4.0", "-3.0"},
                               {"5.0", "-3.5"}, {"6.0", "-4.0"}, {"7.5", "-4.5"}, {"9.0", "-5.0"}};
    // Nine arches from the base at 1000 to the top at 1328, 41 apart. The first entries of left
    // and right are placeholders, since the base card is built without them.
    const char* elev[9] = {"1000.", "1041.", "1082.", "1123.", "1164.", "1205.", "1246.", "1287.", "1328."};
    const char* left[9] = {"", "12.0", "20.0", "27.", "33.0", "38.0", "42.", "45.0", "48.0"};
    const char* right[9] = {"", "13.0", "22.", "29.0", "35.0", "40.0", "44.0", "47.", "50.0"};
    for (int k = 0; k < 9; ++k) {
      // The base arch has a 1 in column 6 and no values at columns 22 and 29; the other eight have
      // a 0 there and both values.
      if (k == 0) {
        hand += card("7   11", {{12, elev[k]}, {50, temps[k][0]}, {56, temps[k][1]}});
      } else {
        hand += card("7   10", {{12, elev[k]}, {22, left[k]}, {29, right[k]}, {50, temps[k][0]}, {56, temps[k][1]}});
      }
    }
    hand +=
        "1   2           1   1 11111    01\n"
        "1   4     00 00     100000000000          10  0               10100110000000\n"
        "1   3     000000000000000 0010000  00001 001100101010000 00    0\n"
        "1   5     1     1   11  1     0 000 0   000       2         11111  01\n"
        "1  10      1             1\n"
        "*ENDFILE\n";
    QTemporaryDir dir;
    QFile f(dir.filePath("hand.dat"));
    f.open(QIODevice::WriteOnly);
    f.write(hand);
    f.close();
    FrontFixture fromHand, fromExample;
    QVERIFY2(openDeck(fromHand, dir.filePath("hand.dat")), qPrintable(fromHand.fake.all().join("\n")));
    QVERIFY(openDeck(fromExample, example()));
    const QByteArray rewritten = writtenBack(fromHand);
    // The hand-made bytes cannot be expected back, because the writer has its own line ends and
    // spacing. Equal output from both studies shows that the reader took the same values from the
    // two layouts.
    QCOMPARE(rewritten, writtenBack(fromExample));
    int s1 = 0, s2 = 0;
    // The engine gets the hand deck as it stands and then the rewritten one; equal tables show
    // that reading and rewriting did not change what it computes.
    const QString l1 = runEngine(hand, &s1);
    const QString l2 = runEngine(rewritten, &s2);
    QCOMPARE(s1, 0);
    QCOMPARE(s2, 0);
    QCOMPARE(tableLines(l1, "PLANE OF CENTERS DATA", 9), tableLines(l2, "PLANE OF CENTERS DATA", 9));
    // Two empty lists would compare equal, so the tables must first be shown to exist.
    QVERIFY(!cantileverTables(l1).isEmpty());
    QCOMPARE(cantileverTables(l1), cantileverTables(l2));
  }

  // Apart from the first row, each deck is the example with one kind of damage, so the expected
  // message has a single cause.
  void refusals_data() {
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QString>("message");
    const QByteArray ex = fileBytes(example());
    QTest::newRow("not a deck") << QByteArray("hello\r\n") << "Sorry, I don't think this is an KORVA file ";
    QByteArray three = ex;
    // Offset 19 from the start of card 3-0 is column 20, the code for the centres.
    three[three.indexOf("3   0") + 19] = '3';
    QTest::newRow("code 3") << three
                            << "Sorry, this early version of KORVA do not accept this option for 3-centered geometry ";
    QByteArray twelve = ex;
    const int at = twelve.indexOf("1   2  ");
    // Three more cards go in before card 1-2, after the example's nine arch cards, making twelve
    // against the limit of eleven.
    for (int i = 0; i < 3; ++i) twelve.insert(at, "7   10     1330.000   48.000 50.000\r\n");
    QTest::newRow("12 arch cards") << twelve << "card 7-1: more than 11 arches";
    QByteArray order = ex;
    order.replace("5   1 3 1", "5   1 3 2");
    QTest::newRow("element out of order")
        << order << "card 5-1 of line 3, columns 8-9: element \"2\" where element 1 belongs";
    QByteArray letters = ex;
    // The letter O replaces a zero, so the field keeps its width and the columns after it do not
    // move.
    letters.replace("4.000 0.200", "4.0O0 0.200");
    QTest::newRow("letters in a number") << letters << "card 3-0, columns 26-32: \"4.0O0\" is not a number";
  }
  // A good study is opened first, so the test covers both the refusal and the survival of what was
  // open before.
  void refusals() {
    QFETCH(QByteArray, deck);
    QFETCH(QString, message);
    FrontFixture f;
    QVERIFY(openDeck(f, example()));
    // A copy, because opening a deck works on the window's own study, and a reference would follow
    // its changes.
    const auto before = std::make_unique<front::Study>(f.w->S);
    QFile file(f.file("bad.dat"));
    file.open(QIODevice::WriteOnly);
    file.write(deck);
    file.close();
    // Clears what the good deck left in the fake, so the message found below belongs to the
    // refused one.
    f.fake.clear();
    QVERIFY(!openDeck(f, f.file("bad.dat")));
    QCOMPARE(f.w->TabControl.TabCount(), 1);
    QVERIFY2(f.fake.all().join("\n").contains(message), qPrintable(f.fake.all().join("\n")));
    // Back on the first tab: the study read again from its work deck.
    QCOMPARE(f.w->S.NbArches, before->NbArches);
    QCOMPARE(writtenBack(f), fileBytes(example()));
  }

  // A Fortran real field without a point takes its last digits as decimals: 4000 with three
  // implied decimals is 4.000. The replacement has the same length as the original, so the other
  // fields stay in their columns.
  void realsWithoutAPointTakeTheirImpliedDecimals() {
    QByteArray ex = fileBytes(example());
    ex.replace("    4.000 0.200", "     4000 0.200");
    const auto d = front::parseDeck(ex.toStdString());
    QVERIFY(d.ok);
    QCOMPARE(QString::fromStdString(d.Ec), QString("4"));
    QCOMPARE(*front::engineReal("   12", 2), 0.12);
    // A blank between digits is refused instead of being dropped or read as a zero.
    QVERIFY(!front::engineReal("1 2", 2));
  }
};

// Supplies main and runs the slots. The moc output is included after it because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DeckTest)
#include "deck_test.moc"
