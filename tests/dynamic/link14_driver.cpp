// The test driver of link 14, the only way to reach it: no run mode calls
// link 14 (the dynamic mode stops after link 6). Given a deck name, it
// runs tests/decks/NAME.dat's dynamic problem in process through links 1,
// 4, 3, 5 and 6 to the dynamic mode's stop, then link 14 on the deck
// working copy where link 6 left it (link 14's cards follow link 5's card),
// in a working folder of its own, where the matrix tape and the load card
// files fort.17 and fort.18 are written.
//
// It compares link 14's pages of the listing (dates, times and timing
// figures masked) with tests/decks/NAME_link14.out (written instead under
// KORVA_UPDATE_EXPECTED=1), and checks, apart from the link's own
// arithmetic:
// - the flexibility rows it appended to the mass tape are symmetric;
// - every node of link 14's mass matrix (built again by its step on a work
//   value of the driver's own, from the mass tape link 14 read) is the node
//   link 5 numbered: the masses, face area and angle of link 5's cantilever
//   and arch for node k, from the mass tape's block masses and angles;
// - its first five frequencies (fewer when fewer were computed) are those
//   of the same flexibility rows and block masses solved again in double
//   precision, within 1E-3;
// - both load card files hold cards.
// It reports the restart word that link 14 leaves and clears it. Exit
// status 0 when every check passes.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/dense_matrix.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "dynamic/link14_steps.h"
#include "tapes/mass_tape.h"
#include "test_support.h"

using namespace korva;
namespace fs = std::filesystem;

namespace {

using link14::test::Mat;

// The flexibility rows after the mass tape's three records; empty when
// they cannot be read.
Mat flexibilityRows(int32_t m) {
  Tape& t = units::tape(15);
  t.rewind();
  for (int k = 0; k < 3; ++k) t.skipRecord();
  Mat f((size_t)m, std::vector<double>((size_t)m));
  std::vector<float> row((size_t)m);
  for (int32_t r = 1; r <= m; ++r) {
    int32_t number = 0;
    if (masstape::readRow(t, number, row.data(), m) != TapeStatus::Ok || number != r) return {};
    for (int32_t k = 0; k < m; ++k) f[(size_t)(r - 1)][(size_t)k] = row[(size_t)k];
  }
  return f;
}

// The largest |F(j,k) - F(k,j)| relative to the largest term.
double asymmetry(const Mat& f) {
  double largest = 0.0, d = 0.0;
  for (size_t j = 0; j < f.size(); ++j)
    for (size_t k = 0; k < f.size(); ++k) {
      largest = std::max(largest, std::fabs(f[j][k]));
      d = std::max(d, std::fabs(f[j][k] - f[k][j]));
    }
  return largest > 0.0 ? d / largest : -1.0;
}

// Link 5's node k: its cantilever number and arch, from the node tables
// (every cantilever of the dam adjusted, so that index x is cantilever
// number x - 13 + 20); {0, 0} for a node no cantilever crosses.
struct Node {
  int32_t cantilever = 0, arch = 0;
};
std::vector<Node> linkFiveNodes(const NodeTables& nodes, int32_t n) {
  std::vector<Node> out((size_t)n + 1);
  for (int32_t x = 1; x <= kCantileverIndexes; ++x)
    for (int32_t q = 1; q <= nodes.NODEC(1, x); ++q) {
      const int32_t k = nodes.NODEC(q + 2, x);
      if (k >= 1 && k <= n) out[(size_t)k] = {x - kCrownIndex + 20, q};
    }
  return out;
}

// Node by node, link 14's masses, areas and plan angle (positive on the
// right half, cantilevers below 20) against the block of link 5's node:
// the number of nodes that differ.
int misplacedNodes(const link14::Work& w, const masstape::MassData& d, const std::vector<Node>& at, int32_t n) {
  int bad = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t j = at[(size_t)k].cantilever, a = at[(size_t)k].arch;
    const bool same = j >= 1 && j <= masstape::kColumns && a >= 1 && a <= masstape::kLevels &&
                      w.ZM(k) == (d.ZMASSC(j, a) + d.ZMASSW(j, a)) / 1000.0f &&
                      w.ZM(n + k) == d.ZMASSC(j, a) / 1000.0f && w.ANOD(k) == d.FACEU(j, a) &&
                      w.ANOD(n + k) == d.FACEU(j, a) && std::fabs(w.PHA(k)) == d.PHI(j, a) &&
                      (j == 20 || (w.PHA(k) > 0.0f) == (j < 20));
    if (!same) {
      std::printf("node %d: link 5's cantilever %d, arch %d is not link 14's node\n", k, j, a);
      ++bad;
    }
  }
  return bad;
}

// The frequencies of F with the block masses at link 5's nodes (kips,
// radial: concrete and water, tangential: concrete), solved in double:
// the eigenvalues of M^1/2 F M^1/2 are 1 / omega^2, largest first.
std::vector<double> frequencies(const Mat& f, const masstape::MassData& d, const std::vector<Node>& at, int32_t n) {
  const size_t m = (size_t)(2 * n);
  std::vector<double> root(m);
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t j = at[(size_t)k].cantilever, a = at[(size_t)k].arch;
    root[(size_t)(k - 1)] = std::sqrt(((double)d.ZMASSC(j, a) + (double)d.ZMASSW(j, a)) / 1000.0);
    root[(size_t)(n + k - 1)] = std::sqrt((double)d.ZMASSC(j, a) / 1000.0);
  }
  Mat s(m, std::vector<double>(m));
  for (size_t i = 0; i < m; ++i)
    for (size_t j = 0; j < m; ++j) s[i][j] = root[i] * 0.5 * (f[i][j] + f[j][i]) * root[j];
  std::vector<double> out;
  for (double lambda : link14::test::jacobi(s)) out.push_back(1.0 / std::sqrt(lambda) / (2.0 * 3.14159265358979));
  return out;
}

size_t linesOf(const fs::path& p) {
  if (!fs::exists(p)) return 0;
  size_t n = 0;
  for (char c : test::readFile(p.string()))
    if (c == '\n') ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: link14_driver NAME\n");
    return 2;
  }
  const std::string name = argv[1];
  const std::string deck = test::readDeck(name + ".dat");
  const fs::path folder = fs::temp_directory_path() / ("korva-link14-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::current_path(folder);

  int failures = 0;
  if (!test::dynamicThroughLink6(deck)) {
    std::printf("%s: the dynamic problem did not pass link 6 (problem %d)\n", name.c_str(), rcb.problem);
    return 1;
  }
  const size_t before = units::listing().lines().size();
  link14::DC1400();
  units::text(17).flush();
  units::text(18).flush();

  std::string pages;
  const auto& lines = units::listing().lines();
  for (size_t k = before; k < lines.size(); ++k) pages += lines[k] + "\n";
  const std::string listing = test::compareWithExpected(pages, name + "_link14.out");
  if (!listing.empty()) {
    std::printf("%s_link14.out: %s\n", name.c_str(), listing.c_str());
    ++failures;
  }

  Tape& mass = units::tape(15);
  mass.rewind();
  masstape::Header head;
  masstape::MassData blocks;
  masstape::TopArch top;
  if (masstape::readHeader(mass, head) != TapeStatus::Ok || masstape::readMassData(mass, blocks) != TapeStatus::Ok ||
      masstape::readTopArch(mass, top) != TapeStatus::Ok) {
    std::printf("the mass tape's records 1 to 3 cannot be read\n");
    return 1;
  }
  const int32_t n = top.nequs, m = 2 * n;
  const Mat f = flexibilityRows(m);
  const double asym = f.empty() ? -1.0 : asymmetry(f);
  std::printf("flexibility rows of order %d: largest asymmetry %.3g of the largest term\n", m, asym);
  if (asym < 0.0 || asym > 2e-4) ++failures;

  // Link 14's mass matrix from the mass tape, as its second part builds it.
  const auto w = std::make_unique<link14::Work>();
  w->NEQUS = n;
  w->tapeArches = head.groutArches;
  mass.rewind();
  mass.skipRecord();
  link14::DC1432(*w);
  const std::vector<Node> at = linkFiveNodes(test::problem().nodes, n);
  const int misplaced = rcb.status != 0 ? n : misplacedNodes(*w, blocks, at, n);
  std::printf("nodes of link 14's mass matrix against link 5's numbering: %d of %d differ\n", misplaced, n);
  failures += misplaced;

  if (misplaced == 0 && !f.empty()) {
    const std::vector<double> want = frequencies(f, blocks, at, n);
    // The frequencies as listed, mode after mode.
    std::vector<double> listed;
    for (size_t p = pages.find("FREQUENCY (CPS)="); p != std::string::npos && listed.size() < 5;
         p = pages.find("FREQUENCY (CPS)=", p + 1))
      listed.push_back(std::stod(pages.substr(p + 16, 10)));
    const int32_t modes = (int32_t)listed.size();
    double worst = 0.0;
    for (int32_t k = 1; k <= modes; ++k) {
      const double got = listed[(size_t)(k - 1)];
      const double e = std::fabs(got / want[(size_t)(k - 1)] - 1.0);
      std::printf("mode %d: %.5f cycles per second, %.5f in double precision\n", k, got, want[(size_t)(k - 1)]);
      worst = std::max(worst, e);
    }
    std::printf("first %d frequencies within %.2g of the double-precision solution\n", modes, worst);
    if (modes < 1 || worst > 1e-3) ++failures;
  }

  const size_t combined = linesOf(folder / "fort.17"), perMode = linesOf(folder / "fort.18");
  std::printf("load cards: %zu on fort.17, %zu on fort.18\n", combined, perMode);
  if (combined == 0 || perMode == 0) ++failures;

  std::printf("restart word %d, cleared\n", rdb.restart);
  rdb.restart = 0;

  fs::current_path(fs::temp_directory_path());
  if (failures == 0) fs::remove_all(folder);
  return failures == 0 ? 0 : 1;
}
