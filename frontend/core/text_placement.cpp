#include "text_placement.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace korva::front {

namespace {

struct Box {
  int x1, y1, x2, y2;  // inclusive
  bool meets(const Box& b) const { return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2; }
  Box grown(int m) const { return {x1 - m, y1 - m, x2 + m, y2 + m}; }
  Box moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// Clips the segment (x0, y0)-(x1, y1) to a rectangle (Liang-Barsky); false
// when nothing of it is inside.
bool clip(double& x0, double& y0, double& x1, double& y1, double left, double top, double right, double bottom) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double sx = x0, sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

// The pixels the lines cover, each line widened by half its width and one
// pixel more, with a summed table that counts them in any box at once.
class LineMask {
 public:
  // The lines, or only the solid ones.
  LineMask(int W, int H, const std::vector<Segment>& lines, bool solidOnly = false)
      : W_(std::max(W, 1)), H_(std::max(H, 1)), sum_(static_cast<size_t>(W_ + 1) * static_cast<size_t>(H_ + 1), 0) {
    std::vector<unsigned char> on(static_cast<size_t>(W_) * static_cast<size_t>(H_), 0);
    for (const auto& l : lines)
      if (l.solid || !solidOnly) mark(on, l);
    for (int y = 0; y < H_; ++y)
      for (int x = 0; x < W_; ++x)
        at(x + 1, y + 1) = on[static_cast<size_t>(y) * static_cast<size_t>(W_) + static_cast<size_t>(x)] +
                           at(x, y + 1) + at(x + 1, y) - at(x, y);
  }
  int count(const Box& b) const {
    const int x1 = std::max(b.x1, 0), y1 = std::max(b.y1, 0), x2 = std::min(b.x2, W_ - 1), y2 = std::min(b.y2, H_ - 1);
    if (x1 > x2 || y1 > y2) return 0;
    return get(x2 + 1, y2 + 1) - get(x1, y2 + 1) - get(x2 + 1, y1) + get(x1, y1);
  }

 private:
  int W_, H_;
  std::vector<int> sum_;
  int& at(int x, int y) { return sum_[static_cast<size_t>(y) * static_cast<size_t>(W_ + 1) + static_cast<size_t>(x)]; }
  int get(int x, int y) const {
    return sum_[static_cast<size_t>(y) * static_cast<size_t>(W_ + 1) + static_cast<size_t>(x)];
  }
  void mark(std::vector<unsigned char>& on, const Segment& l) {
    const int r = std::max(l.width, 1) / 2 + 1;
    double x0 = l.x1, y0 = l.y1, x1 = l.x2, y1 = l.y2;
    if (!clip(x0, y0, x1, y1, -r, -r, W_ - 1 + r, H_ - 1 + r)) return;
    int ax = static_cast<int>(std::lround(x0)), ay = static_cast<int>(std::lround(y0));
    const int bx = static_cast<int>(std::lround(x1)), by = static_cast<int>(std::lround(y1));
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay), sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      for (int y = std::max(ay - r, 0); y <= std::min(ay + r, H_ - 1); ++y)
        for (int x = std::max(ax - r, 0); x <= std::min(ax + r, W_ - 1); ++x)
          on[static_cast<size_t>(y) * static_cast<size_t>(W_) + static_cast<size_t>(x)] = 1;
      if (ax == bx && ay == by) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        ax += sx;
      }
      if (e2 <= dx) {
        err += dx;
        ay += sy;
      }
    }
  }
};

// The boxes of the texts placed so far, found by the cells of a coarse grid.
class TakenBoxes {
 public:
  TakenBoxes(int W, int H) : cols_(W / kCell + 2), rows_(H / kCell + 2), cells_(static_cast<size_t>(cols_ * rows_)) {}
  void add(const Box& b) {
    boxes_.push_back(b);
    const int k = static_cast<int>(boxes_.size()) - 1;
    for (size_t cell : cellsOf(b)) cells_[cell].push_back(k);
  }
  bool meets(const Box& b) const {
    for (size_t cell : cellsOf(b))
      for (int k : cells_[cell])
        if (boxes_[static_cast<size_t>(k)].meets(b)) return true;
    return false;
  }

 private:
  static constexpr int kCell = 32;
  int cols_, rows_;
  std::vector<std::vector<int>> cells_;
  std::vector<Box> boxes_;
  std::vector<size_t> cellsOf(const Box& b) const {
    const int c1 = std::clamp(b.x1 / kCell, 0, cols_ - 1), c2 = std::clamp(b.x2 / kCell, 0, cols_ - 1);
    const int r1 = std::clamp(b.y1 / kCell, 0, rows_ - 1), r2 = std::clamp(b.y2 / kCell, 0, rows_ - 1);
    std::vector<size_t> out;
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) out.push_back(static_cast<size_t>(r * cols_ + c));
    return out;
  }
};

// The places of a box of w x h around a point, as shifts of its top left
// from the point: those whose box lies within `reach` of the point, nearest
// first, and among as near ones the smallest shift.
const std::vector<std::pair<int, int>>& shifts(int w, int h, int reach) {
  static std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> cache;
  auto& out = cache[{w, h, reach}];
  if (!out.empty()) return out;
  struct Shift {
    int d, size, dx, dy;
  };
  std::vector<Shift> all;
  for (int dy = -h - reach; dy <= reach; ++dy)
    for (int dx = -w - reach; dx <= reach; ++dx) {
      const int ddx = std::max({0, dx, -dx - w + 1}), ddy = std::max({0, dy, -dy - h + 1});
      const int d = std::max(ddx, ddy);
      if (d <= reach) all.push_back({d, std::abs(dx) + std::abs(dy), dx, dy});
    }
  std::sort(all.begin(), all.end(), [](const Shift& a, const Shift& b) {
    return std::tie(a.d, a.size, a.dy, a.dx) < std::tie(b.d, b.size, b.dy, b.dx);
  });
  for (const auto& s : all) out.push_back({s.dx, s.dy});
  return out;
}

}  // namespace

void drawText(Canvas& c, const ViewText& t) {
  const Pen pen = c.pen;
  const Brush brush = c.brush;
  c.brush.Color = clWhite;
  if (t.ground && t.margin > 0) {
    c.pen = Pen{clWhite, PenStyle::psSolid, 1};
    c.brush.Style = BrushStyle::bsSolid;
    c.Rectangle(t.x - t.margin, t.y - t.margin, t.x + c.TextWidth(t.text) + t.margin,
                t.y + c.TextHeight() + t.margin);
  }
  c.pen.Color = t.colour;
  c.brush.Style = t.ground ? BrushStyle::bsSolid : BrushStyle::bsClear;
  c.TextOut(t.x, t.y, t.text);
  c.pen = pen;
  c.brush = brush;
}

void drawTexts(Canvas& c, std::vector<ViewText>& texts, const std::vector<Segment>& lines) {
  if (texts.empty()) return;  // a 3-D view turned by the mouse without its values
  const int W = c.Width(), H = c.Height(), h = c.TextHeight();
  const LineMask mask(W, H, lines), marks(W, H, lines, true);
  TakenBoxes taken(W, H);
  constexpr int kGap = 3;     // between two texts, so that two never read as one
  constexpr int kMargin = 2;  // of a white ground
  const int reach = h + 6;    // how far a label stands from its mark's point at most, clear of every line
  // Inside the frame that clearing the picture leaves at its border.
  auto inside = [&](const Box& b) { return b.x1 >= 1 && b.y1 >= 1 && b.x2 <= W - 2 && b.y2 <= H - 2; };
  auto room = [&](const Box& b) { return inside(b) && !taken.meets(b.grown(kGap)); };

  // Each group of captions takes the nearest place, up or down, where no
  // line and no other text is; then aside, where a mark stands across the
  // whole band (the stress bars of the crown).
  std::vector<int> groups;
  for (const auto& t : texts)
    if (t.group >= 0 && std::find(groups.begin(), groups.end(), t.group) == groups.end()) groups.push_back(t.group);
  for (int g : groups) {
    auto box = [&](const ViewText& t, int dx, int dy) {
      return Box{t.x + dx, t.y + dy, t.x + dx + c.TextWidth(t.text) - 1, t.y + dy + h - 1};
    };
    auto clear = [&](int dx, int dy) {
      for (const auto& t : texts)
        if (t.group == g && !(room(box(t, dx, dy)) && mask.count(box(t, dx, dy)) == 0)) return false;
      return true;
    };
    int shiftX = 0, shiftY = 0;
    bool found = false;
    for (int d = 0; d <= H / 4 && !found; ++d)
      for (int dy : {d, -d})
        if (!found && clear(0, dy)) {
          shiftY = dy;
          found = true;
        }
    for (int d = 4; d <= W / 2 && !found; d += 4)
      for (int dx : {-d, d})
        for (int e = 0; e <= H / 8 && !found; ++e)
          for (int dy : {e, -e})
            if (!found && clear(dx, dy)) {
              shiftX = dx;
              shiftY = dy;
              found = true;
            }
    for (auto& t : texts)
      if (t.group == g) {
        t.x += shiftX;
        t.y += shiftY;
        taken.add(box(t, 0, 0));
      }
  }
  for (auto& t : texts) {
    if (t.group >= 0) continue;
    const int w = c.TextWidth(t.text);
    const Box at{t.x, t.y, t.x + w - 1, t.y + h - 1};
    std::optional<Box> place;
    if (t.ground) {
      // Its ground covers the start of its own leader line: only the other
      // texts move it.
      for (const auto& [dx, dy] : shifts(w, h, 3 * h))
        if (room(at.moved(dx, dy))) {
          place = at.moved(dx, dy);
          break;
        }
    } else {
      for (const auto& [dx, dy] : shifts(w, h, reach)) {
        const Box b = at.moved(dx, dy);
        if (room(b) && mask.count(b) == 0) {
          place = b;
          break;
        }
      }
      if (!place) {
        // No clear place beside the mark: on a white ground with a margin,
        // where it hides no pixel of the marks and the fewest of the grids,
        // the nearest of those; farther only to hide fewer of the marks.
        auto ground = [&](int within, long& fewest) {
          std::optional<Box> best;
          for (const auto& [dx, dy] : shifts(w, h, within)) {
            const Box b = at.moved(dx, dy).grown(kMargin);
            if (!room(b)) continue;
            const long n = marks.count(b) * 100000L + mask.count(b);
            if (n < fewest) {
              fewest = n;
              best = at.moved(dx, dy);
              if (n == 0) break;
            }
          }
          return best;
        };
        long fewest = LONG_MAX;
        place = ground(reach, fewest);
        if (!place || fewest >= 100000L) {
          long farther = fewest >= 100000L && place ? (fewest / 100000L) * 100000L : LONG_MAX;
          if (auto b = ground(2 * reach, farther)) place = b;
        }
        if (place) {
          t.ground = true;
          t.margin = kMargin;
        }
      }
    }
    if (!place) {
      // Crowded out: kept inside the picture where it is.
      const int x = std::clamp(t.x, 1, std::max(1, W - 1 - w)), y = std::clamp(t.y, 1, std::max(1, H - 1 - h));
      place = Box{x, y, x + w - 1, y + h - 1};
    }
    t.x = place->x1;
    t.y = place->y1;
    taken.add(place->grown(t.margin));
  }

  for (const auto& t : texts) drawText(c, t);
  texts.clear();
}

}  // namespace korva::front
