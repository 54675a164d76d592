// The views of the main image: the scale rules, the 3-D transform, the
// geometry and result drawings, the mouse gestures and the scale and Values
// buttons. Positions come from the imperial copy of every value; only the
// numbers written on the picture come from the unit system shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "study.h"
#include "text_placement.h"

namespace korva::front {

// What a view needs besides the study: the number of centres of the study
// and whether the loads were accepted (the water levels are drawn then).
// Within a view the texts wait until every line is drawn, so that no line
// hides a sign or a digit.
struct ViewContext {
  ViewContext(Study& study, Canvas& canvas, int nbCentres = 1, bool loads = false)
      : s(study), c(canvas), centres(nbCentres), loadsMark(loads) {}
  Study& s;
  Canvas& c;
  int centres = 1;
  bool loadsMark = false;
  bool deferTexts = false;
  std::vector<ViewText> texts;
};

// The developed abscissa of cantilever i (feet), computed with 3.14.
double DevelopedX(const Study& s, int i);

// Scale rules; false when the picture cannot be scaled (no crest arc, or a
// top not above the base): the view then writes its captions only.
bool ScaleDevelopedView(Study& s, int W, int H);
bool ScaleLowerHalfView(Study& s, int W, int H);
bool ScaleUpperHalfView(Study& s, int W, int H);
bool Scale3dView(Study& s, int W, int H);
void ZoomToRectangle(int x1, int x2, int y1, double& scale, int& originY, int& originX, int y2, int W, int H);

struct Point3 {
  double x = 0, y = 0, z = 0;
};
Point3 Transform3dPoint(const Study& s, int W, int H, const Point3& p);
TPoint ProjectPoint(const Point3& p);

// The line written when a view has nothing to scale.
extern const char* const kNothingToDraw;

// Drawings.
void DrawCrownSection(ViewContext& v);
void DrawDownstreamGrid(ViewContext& v);
void DrawUpstreamGrid(ViewContext& v);
void Draw3dView(ViewContext& v);
void Draw3dCantilevers(ViewContext& v);
void Draw3dArches(ViewContext& v);
void DrawRadialDeflections(ViewContext& v);
void DrawPrincipalStressesDownstream(ViewContext& v);
void DrawPrincipalStressesUpstream(ViewContext& v);
void DrawAbutmentResultants(ViewContext& v);
void DrawCantileverSections(ViewContext& v);
void DrawForceArrow(ViewContext& v, int i, int x, int y);
void DrawArchCantileverLoads(ViewContext& v);

// The whole views, as their buttons draw them.
void GeometryView(ViewContext& v);    // 2D Geometry, ViewKind 0
void Geometry3dView(ViewContext& v);  // 3D Geometry, ViewKind 4
void DeflectionView(ViewContext& v);  // Radial deflection, 1
void StressView(ViewContext& v);      // Principal stresses, 2
void ForceView(ViewContext& v);       // Forces on abutment, 3
void LoadView(ViewContext& v);        // Arch/Cantilever loads, 5
void DrawView(ViewContext& v, int kind);

// The "+" and "-" buttons and the Values button: true when the view must be
// drawn again.
bool ScaleButton(Study& s, bool plus);
bool ValuesButton(Study& s);

// The mouse on the image. The gestures change the view state and redraw
// what they redraw; a right drag shows its rectangle as an overlay.
struct GestureResult {
  bool redrawn = false;        // the picture was drawn again
  bool fullView = false;       // the view's own handler must run
  bool showRectangle = false;  // the drag rectangle to show
  bool hideRectangle = false;
  int cursor = 0;  // 0 unchanged, 1 arrow, 2 size-all
};
GestureResult MouseDown(ViewContext& v, TMouseButton button, TShiftState shift, int x, int y);
GestureResult MouseMove(ViewContext& v, TShiftState shift, int x, int y);
GestureResult MouseUp(ViewContext& v, TMouseButton button, TShiftState shift, int x, int y);

// The hint of the image in the 3-D view and after the data-view reset.
extern const char* const kImageHint;
// The data-view reset: the picture cleared, the developed scale, no rotation.
void ResetDataView(ViewContext& v);

}  // namespace korva::front
