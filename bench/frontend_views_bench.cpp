// A full redraw of the largest study's 3-D view and stress view into a
// 1600 x 1000 picture: every gesture step clears and redraws the whole image.
#ifdef KORVA_BENCH_QT
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "core/face_table.h"
#include "core/views.h"
#include "largest_study.h"
#include "ui/image.h"

namespace {

// The largest study with results of the sizes a run gives it.
std::unique_ptr<korva::front::Study> studyWithResults() {
  namespace front = korva::front;
  auto s = largestStudy();
  s->FirstCantilever = 10;
  s->LastCantilever = 30;
  for (int c = 10; c <= 30; ++c) {
    const int k = std::abs(c - 20);
    s->CantileverAngle[c] = (c > 20 ? -1 : 1) * 4.0 * k;
    s->CantileverBase[c] = 1000 + 30 * k;
    s->CantileverPropertyCount[c] = 21;
    s->StressCount[c] = 11;
    for (int r = 0; r < 21; ++r) {
      s->CantileverProperties[0][c][r] = 1000 + 15 * r;
      s->CantileverProperties[1][c][r] = -2;
      s->CantileverProperties[2][c][r] = 60 - 2 * r;
      s->CantileverProperties[3][c][r] = 2 + 0.5 * k;
    }
    for (int p = 0; p < 11; ++p) {
      s->StressElevation[0][c][p] = 1300 - 30 * p;
      s->StressUs1[0][c][p] = -300 + 20 * p;
      s->StressUs2[0][c][p] = 50;
      s->StressDs1[0][c][p] = -200;
      s->StressDs2[0][c][p] = 40 - p;
      s->StressUsAngle[0][c][p] = 10;
      s->StressDsAngle[0][c][p] = -12;
    }
  }
  for (int r = 0; r < 11; ++r) {
    const double e = 1000 + 30 * r;
    s->PlaneOfCenters[0][r] = s->PlaneOfCentersRight[0][r] = e;
    s->PlaneOfCenters[1][r] = 520 - *front::FaceAbscissaAt(s->FaceTables[3], 0, e, 10);
    s->PlaneOfCenters[2][r] = 520 - *front::FaceAbscissaAt(s->FaceTables[2], 0, e, 10);
    s->PlaneOfCentersRight[1][r] = 500 - *front::FaceAbscissaAt(s->FaceTables[5], 0, e, 10);
    s->PlaneOfCentersRight[2][r] = 500 - *front::FaceAbscissaAt(s->FaceTables[4], 0, e, 10);
    for (auto* t : {&s->PlaneOfCenters, &s->PlaneOfCentersRight}) {
      (*t)[3][r] = (*t)[2][r] + 30;
      (*t)[4][r] = (*t)[1][r] - 20;
    }
  }
  return s;
}

void redraw(benchmark::State& state, int kind) {
  int argc = 1;
  char name[] = "korva_bench";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  auto s = studyWithResults();
  QImage image(1600, 1000, QImage::Format_RGB32);
  korva::ui::QtCanvas canvas(&image);
  korva::front::ViewContext v{*s, canvas, 2, true};
  for (auto _ : state) {
    korva::front::DrawView(v, kind);
    canvas.finish();
    benchmark::DoNotOptimize(image.bits());
  }
}

void BM_Redraw3dView(benchmark::State& state) { redraw(state, 4); }
void BM_RedrawStressView(benchmark::State& state) { redraw(state, 2); }
BENCHMARK(BM_Redraw3dView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawStressView)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
