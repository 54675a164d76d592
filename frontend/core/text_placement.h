// The texts of a view, drawn after its lines: each label beside its mark,
// clear of every line and of every other text, or on a white ground with a
// margin where the marks leave no room; the captions moved together to a
// band that no mark crosses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace korva::front {

// A text of a view: a label of the drawing, or a caption that moves with
// its group to stand clear of the drawing.
struct ViewText {
  int x = 0, y = 0;  // a label: the point of its mark, where its top left would stand
  std::string text;
  std::uint32_t colour = clBlack;
  bool ground = false;  // on a white ground (captions, elevation labels), else transparent
  int group = -1;       // a caption's group; -1 a label
  int margin = 0;       // the white ground's margin around the text
};

// A line of the view as drawn, with its pen width; solid lines are the
// marks and outlines, the others the grids and leaders behind them.
struct Segment {
  int x1, y1, x2, y2, width;
  bool solid = true;
};

// Draws a text now: its colour, its ground; the pen and brush as they were.
void drawText(Canvas& c, const ViewText& t);

// Places the texts of a view clear of its lines and of each other, then
// draws them. A label with a ground of its own (an elevation label over the
// start of its leader line) stays where it is unless another text is there.
void drawTexts(Canvas& c, std::vector<ViewText>& texts, const std::vector<Segment>& lines);

}  // namespace korva::front
