// Power series of the arch angle: the nine integrals of a circular arch
// element that the voussoir integration differences between its two ends.
#pragma once

namespace korva::link4 {

// Integrals from 0 to X (radians) of the element shapes a = 1 - cos, b = sin,
// c = phi - sin, d = phi^2/2 - 1 + cos:
//   AX = int a, BX = int b.a, CX = int a^2, DX = int c, EX = int b.c,
//   FX = int d, GX = int b.d, HX = int (3c.cos - a.b), ZJX = int a.d.
// Summed as power series in double precision, so that small voussoir angles
// keep their digits and the differences the integration takes between a
// voussoir's ends keep enough of them. An angle above 90 degrees writes a
// warning line on the listing and takes a longer series.
void DS0401(double X, double& AX, double& BX, double& CX, double& DX, double& EX, double& FX, double& GX,
            double& HX, double& ZJX);

// Number of further terms (beyond the first) that DS0401 sums for X.
int seriesTermCount(double X);

}  // namespace korva::link4
