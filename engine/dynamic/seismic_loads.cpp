// The response spectrum: for every mode on the mode tape the spectral
// acceleration at its frequency, the mode's load intensities and energies
// scaled by the true acceleration, and three combinations of the modes
// (square root of the sum of squares, algebraic sum, sum of absolute
// values) with a fourth of the squared energies; then the combined loads
// as load cards for link 3.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {

namespace {

constexpr int32_t kCombinedFile = 17;
constexpr int32_t kCaseFile = 18;
const char* const kLabel[3] = {"S OF SQR", "ALGEBRAC", "ABSOLUTE"};

// Values twelve a line, F10.2 each.
void vectorLines(const float* v, int32_t n) {
  for (int32_t k = 0; k < n; k += 12) {
    std::string line;
    for (int32_t c = k; c < n && c < k + 12; ++c) line += fmt::F(v[c], 10, 2);
    printLine(line);
  }
}

// A spectral curve that cannot be interpolated: one message naming the
// card, status 1.
void curveRefused(const std::string& why) {
  blankLines(2);
  printLine(fmt::X(5) + why);
  printLine(fmt::X(5) +
            "THE SPECTRAL ACCELERATION CURVE IS REFUSED: NO MODES ARE COMBINED AND NO LOAD CARDS ARE WRITTEN.");
  rcb.status = 1;
}

// Reads and prints the curve; false when it is refused.
bool readCurve(Work& w, int32_t m) {
  const int32_t npts = w.settings.NPTS;
  DPAGE(60);
  blankLines(3);
  printLine(fmt::X(28) + "NUMBER OF ELEMENTS IN MODE SHAPE MATRIX=" + fmt::I(m, 5));
  printLine(fmt::X(28) + "NUMBER OF POINTS ON THE SPECTRAL ACCELERATION CURVE=" + fmt::I(npts, 3));
  if (npts < 2 || npts > kCurvePoints) {
    curveRefused("THE HEADING DATA CARD (20014) GIVES" + fmt::I(npts, 4) +
                 " POINTS ON THE SPECTRAL ACCELERATION CURVE (COLS 31-35); IT MUST GIVE 2 TO 25.");
    return false;
  }
  blankLines(2);
  printLine(fmt::X(48) + "DEFINITION OF THE SPECTRAL ANALYSIS CURVE");
  printLine(fmt::X(60) + "FREQ" + fmt::X(4) + "ACCEL(G)");
  printLine("");
  CardUnit& cards = units::cards(w.units.cards);
  int32_t refused = 0;
  for (int32_t i = 1; i <= npts; ++i) {
    Card card = cards.read();
    w.X(i) = readReal(card, 1, 10, 5);
    w.Y(i) = readReal(card, 11, 10, 5);
    printLine(fmt::X(54) + fmt::F(w.X(i), 10, 2) + fmt::F(w.Y(i), 10, 2));
    if (i > 1 && !(w.X(i) > w.X(i - 1)) && refused == 0) refused = i;
  }
  if (refused != 0) {
    curveRefused("THE FREQUENCY OF SPECTRAL CURVE CARD" + fmt::I(refused, 3) + " (" + fmt::F(w.X(refused), 10, 5) +
                 ") IS NOT GREATER THAN THE ONE BEFORE; THE FREQUENCIES MUST RISE.");
    return false;
  }
  return true;
}

// One pair of the mode tape's records into the combinations.
void combineMode(Work& w, int32_t m, float frequency) {
  ModeRecord& md = w.mode;
  blankLines(2);
  printLine(fmt::X(10) + "DATA FOR MODE" + fmt::I(md.KMODE, 3) + " FREQUENCY=" + fmt::F(frequency, 7, 2) + " HERTZ");
  blankLines(3);
  vectorLines(w.TMP.data(), m);

  float sa = 0.0f;
  DC1451(w, frequency, sa);
  const float ta = sa * kGravity;
  blankLines(2);
  printLine(fmt::X(15) + "SPECT. ACC. FOR THIS MODE=" + fmt::F(sa, 8, 4));
  printLine(fmt::X(15) + "THE TRUE ACCELERATION=" + fmt::F(ta, 8, 2) + "FT./SEC.**2");
  const float ta2 = ta * ta;
  printLine(fmt::X(15) + "THE TRUE ACCELERATION SQUARED=" + fmt::F(ta2, 9, 2) + " FT./SEC.\"2");

  for (int32_t i = 1; i <= m; ++i) {
    const float e = w.SKENRGY(i) * ta2;
    w.SUM2(i) = e * e;
  }
  w.RMS.fill(0.0f);
  for (int32_t i = 1; i <= m; ++i) {
    const float l = w.TMP(i) * ta;
    const float s = l * l;
    w.CHG(i, 1) = l;
    w.CHG(i, 2) = s;
    w.ACC(i, 1) += s;
    w.ACC(i, 2) += l;
    w.ACC(i, 3) += std::fabs(l);
    w.ACC(i, 4) += w.SUM2(i);
    w.RMS(1) += s * s;
    w.RMS(2) += l * l;
    w.RMS(3) += l * l;
  }
  for (int k = 1; k <= 3; ++k) {
    printLine("");
    printLine(fmt::X(25) + "RMS AVERAGE OF THE CHANGE PRODUCED BY THIS MODE=" +
              fmt::E(std::sqrt(w.RMS(k) / (float)m), 18, 7) + "BY THE METHOD " + kLabel[k - 1]);
  }
  blankLines(2);
  printLine(fmt::X(45) + "LINEAR CHANGE MATRIX FOR MODE" + fmt::I(md.KMODE, 3));
  printLine("");
  vectorLines(&w.CHG(1, 1), m);
  blankLines(2);
  printLine(fmt::X(45) + "SQUARED CHANGE MATRIX FOR MODE" + fmt::I(md.KMODE, 3));
  printLine("");
  vectorLines(&w.CHG(1, 2), m);
  for (int k = 1; k <= 3; ++k) {
    blankLines(2);
    printLine(fmt::X(34) + "RESULTING MATRIX FOR THE " + kLabel[k - 1] + " METHOD FOR MODE" + fmt::I(md.KMODE, 3));
    printLine("");
    vectorLines(&w.ACC(1, k), m);
  }
}

}  // namespace

void DC1450(Work& w) {
  const int32_t n = w.NEQUS;
  const int32_t m = 2 * n;
  Tape& modeTape = units::tape(w.units.mode);
  modeTape.rewind();
  if (!readCurve(w, m)) return;

  for (int32_t i = 1; i <= m; ++i)
    for (int k = 1; k <= 4; ++k) w.ACC(i, k) = 0.0f;
  DPAGE(60);

  for (;;) {
    modetape::ModeLoads loads;
    TapeStatus st = modetape::readModeLoads(modeTape, loads, w.TMP.data(), nullptr, m);
    if (st == TapeStatus::Ok) st = modetape::readEnergies(modeTape, w.SKENRGY.data(), m);
    if (st != TapeStatus::Ok) {
      if (st != TapeStatus::Missing) {
        blankLines(2);
        printLine(fmt::X(10) + "THE MODE TAPE ENDS WITH A RECORD THAT IS " + statusText(st) +
                  "; THE MODES BEFORE IT ARE COMBINED.");
      }
      break;
    }
    w.mode.KMODE = loads.KMODE;
    w.mode.PF = loads.PF;
    combineMode(w, m, loads.CPS);
  }

  for (int32_t i = 1; i <= m; ++i) {
    w.ACC(i, 1) = std::sqrt(w.ACC(i, 1));
    w.ACC(i, 4) = std::sqrt(w.ACC(i, 4));
    w.ASUM2(i) = w.ACC(i, 4);
    w.ALDINT(i) = w.ACC(i, 1);
  }
  for (int32_t i = n + 1; i <= m; ++i) w.ALDINT(i) = -w.ALDINT(i);

  DPAGE(60);
  for (int k = 1; k <= 3; ++k) {
    printLine("");
    printLine(fmt::X(33) + "RESULTING MODE BY THE" + fmt::A(kLabel[k - 1], 9) + " METHOD OF COMBINATION");
    blankLines(2);
    vectorLines(&w.ACC(1, k), m);
  }

  w.mode.KMODE = 99;
  DC1440(w, w.mode.KMODE, 4, w.ALDINT.data());
  DC1436(w, w.mode.KMODE);
  DC1440(w, w.mode.KMODE, 5, w.ASUM2.data());
}

void DC1451(const Work& w, float xv, float& yv) {
  const int32_t npts = w.settings.NPTS;
  const FArray<float, kCurvePoints>& x = w.X;
  const FArray<float, kCurvePoints>& y = w.Y;
  int32_t a = 1;
  if (xv < x(1)) {
    blankLines(3);
    printLine(fmt::X(5) + "***AN ERROR HAS OCCURRED IN THE LINEAR INTERPOLATION ROUTINE");
    printLine(fmt::X(10) + "THE GIVEN X VALUE (," + fmt::E(xv, 18, 7) + ") IS LESS THAN THE SMALLEST X VALUE (" +
              fmt::E(x(1), 18, 7) + ") ON THE DEFINED INTERVAL");
    printLine("");
  } else {
    int32_t k = 1;
    while (k <= npts && xv > x(k)) ++k;
    if (k > npts) {
      blankLines(3);
      printLine(fmt::X(5) + "***AN ERROR HAS OCCURRED IN THE LINEAR INTERPOLATION ROUTINE");
      printLine(fmt::X(10) + "THE GIVEN X VALUE (," + fmt::E(xv, 18, 7) + ") IS GREATER THAN THE LARGEST X VALUE (" +
                fmt::E(x(npts), 18, 7) + ") ON THE DEFINED INTERVAL");
      printLine("");
      a = npts - 1;
    } else {
      a = k == 1 ? 1 : k - 1;
    }
  }
  const int32_t b = a + 1;
  yv = y(a) + (y(b) - y(a)) / (x(b) - x(a)) * (xv - x(a));
}

void DC1436(Work& w, int32_t mode) {
  TextOut& out = units::text(mode == 99 ? kCombinedFile : kCaseFile);
  if (mode != 99) out.line(fmt::I(mode, 3));
  // Link 3 takes a tangential load positive toward the crown on each half
  // (on the crown cantilever toward the right abutment). A mode's
  // intensities are positive toward the right abutment across the whole
  // dam, so the right half's (cantilevers 19, 18, ...) go on the cards with
  // their sign turned. The combined intensities are magnitudes, the
  // tangential ones made negative: toward each abutment in link 3's sense,
  // with the radial ones downstream, as the inertia forces of a motion
  // along the stream lie; they go on the cards as they are.
  auto cards = [&](int32_t j) {
    const int32_t nb = w.NELEV(j);
    if (nb < 1 || nb > kLevels) return;
    w.RAD(j, nb) = 0.0f;
    w.TAN(j, nb) = 0.0f;
    const bool turned = mode != 99 && j < 20;
    for (int32_t i = 1; i <= nb; ++i) {
      const float t = turned && w.TAN(j, i) != 0.0f ? -w.TAN(j, i) : w.TAN(j, i);  // a zero stays unsigned
      out.line("8   3" + fmt::X(3) + fmt::I(j, 2) + fmt::F(w.ELEV(j, i), 8, 2) + fmt::F(w.RAD(j, i), 9, 4) +
               fmt::F(t, 9, 4) + fmt::X(10) + fmt::I(mode, 3) + fmt::X(27) + fmt::I(rcb.problem, 4));
    }
  };
  for (int32_t j = std::max(20, w.topFirst); j <= w.topLast; ++j) cards(j);
  for (int32_t j = std::min(19, w.topLast); j >= w.topFirst; --j) cards(j);
  rdb.restart = 1;
}

}  // namespace korva::link14
