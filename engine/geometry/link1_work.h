// Link 1's shared work area: the design criteria, the link-1 switches, the
// heading-card values and the driver's state, as the geometry stages read
// them.
//
// Most design-criteria values are words of the run control block (members
// 15 to 22 and 27 to 53): link 1 keeps its own reals and integers there
// under its own names, and the later links find them in the same words.
// The names below read and write those words:
//
//   float base = korva::link1::BASEL;      // the base elevation
//   korva::link1::TWELEV = base;           // store into the word
//
// They convert to float (or int32_t) implicitly; where a template needs the
// type (std::max), write static_cast<float>(BASEL).
//
// The other values (heading cards, description text, driver state) are
// plain members of `work`; they are valid only while link 1 runs, except
// LOASHA, which is kept for the run.
#pragma once

#include <cstdint>

#include "common/card.h"
#include "common/farray.h"
#include "common/run_control.h"

namespace korva::link1 {

// Degrees per radian: every angle link 1 converts.
inline constexpr float kDegreesPerRadian = 57.29578f;
// Million psi (the punched rock and concrete moduli) to pounds per square
// foot.
inline constexpr float kMillionPsi = 1.44e8f;
// The punch unit that takes link 1's card images (file fort.7).
inline constexpr int kPunchUnit = 7;

// A real kept in word `member` (27..53) of the run control block.
struct RealWord {
  int member;
  operator float() const { return rcb.word(member).r(); }
  const RealWord& operator=(float v) const {
    rcb.word(member).setR(v);
    return *this;
  }
  const RealWord& operator+=(float v) const { return *this = rcb.word(member).r() + v; }
  const RealWord& operator-=(float v) const { return *this = rcb.word(member).r() - v; }
};

// An integer kept in word `member` (27..53) of the run control block.
struct IntWord {
  int member;
  operator int32_t() const { return rcb.word(member).i(); }
  const IntWord& operator=(int32_t v) const {
    rcb.word(member).setI(v);
    return *this;
  }
};

// Elevations of card 4-0, feet.
inline constexpr RealWord WSEL{27};    // reservoir water surface
inline constexpr RealWord GRTEL{28};   // elevation to which the dam is grouted
inline constexpr RealWord TWELEV{29};  // tail-water surface
inline constexpr RealWord BASEL{30};   // base of the dam
inline constexpr RealWord TOFCON{31};  // top of concrete
inline constexpr RealWord BOFCON{32};  // bottom of concrete

// Card 3-0 values kept in the link words.
inline constexpr RealWord groutingTemperature{33};  // degrees Fahrenheit
inline constexpr IntWord ISILT{34};                 // silt load
inline constexpr IntWord ICE{35};                   // ice load
inline constexpr IntWord ITAIL{36};                 // tail-water load
// 0: one line of centres per face for both sides; non-zero: each side its
// own (1 two-centred, 3 three-centred arches).
inline constexpr IntWord linesOfCentresCode{37};
inline constexpr IntWord temperatureCurve{38};        // uniform temperatures from a curve
inline constexpr IntWord IVARER{39};                  // rock modulus variable by elevation
inline constexpr IntWord stageConstructionDigit{40};  // stage-construction study
inline constexpr IntWord optionDigit13{41};           // kept, not interpreted by link 1
inline constexpr IntWord IDYNEQ{42};                  // resonance method of earthquake loading

// Side flag of the geometry: 0 left side, 1 right side.
inline constexpr IntWord KI{44};

inline constexpr RealWord concreteVolume{47};  // cubic yards, set with the arch areas
inline constexpr RealWord topElevation{48};    // top of the dam on the plane of centres
inline constexpr RealWord UWC{49};             // unit weight of concrete, lb/ft3
inline constexpr RealWord ZLMDA{51};           // earthquake acceleration / g

// The other card 3-0 values are plain members of the run control block:
// IANAL rcb.ianal, ISYM rcb.isym, ITEMP2/3/5 rcb.itemp2/3/5, C rcb.c (per
// degree F), EC rcb.ec (lb/ft2), ZMUC rcb.zmuc, rock modulus
// rcb.rockModulus (lb/ft2), rock Poisson's ratio rcb.rockPoisson, the
// time-dependent earthquake mode rcb.icomm(8).

// The link-1 switches of card 2-0: MAINIO(k) is option digit MIO(40 + k),
// so a later link's option card over MIO(41..70) changes them too.
inline int32_t& MAINIO(int k) {
  if (k < 1 || k > 30) tableOverrun("MAINIO", k, 30);
  return rcb.mio(40 + k);
}

// Built-in option digits, taken when card 1-1 is not asked for.
extern const FArray<int32_t, 40> KIOC;

// Crown station and the rest of the heading cards 3-1 and 4-1 (the
// checking values are in the frames the line description stores).
struct Link1Work {
  float USPAB = 0.0f;   // upstream projection at the base
  float DSPAB = 0.0f;   // downstream projection at the base
  float B2ABL = 0.0f;   // left downstream line of centres at the base
  float B1ABL = 0.0f;   // left upstream line of centres at the base
  float AXALRL = 0.0f;  // axial radius of the left side, feet
  float BASSTA = 0.0f;  // station of the crown (also COMM(1))
  int32_t ICONVS = 0;   // voussoirs per section requested
  int32_t IDVOIS = 0;   // reduction of voussoirs from one arch to the next
  float B2ABR = 0.0f;   // right downstream line of centres at the base
  float B1ABR = 0.0f;   // right upstream line of centres at the base
  float AXALRR = 0.0f;  // axial radius of the right side, feet

  // Shape and load description text of the design-criteria cards: 4 lines
  // of 9 words of 4 characters; kept for the run.
  FArray2<FText<4>, 4, 9> LOASHA;

  // Driver state: the run clock's total at the end of the previous problem.
  float previousTotal = 0.0f;
};

extern Link1Work work;

// Link 1's stages and card readers (the link driver DCGEO3 is declared in
// geometry/link1_driver.h). Each reports through the status word of the
// run control block.
void GEOS1();   // card stage
void GEOS2();   // standard geometry
void GEOS3();   // three-centred geometry
void GEOS4();   // foundation stage, geometry tape and statistics
void DC0001();  // title cards 1-0, 2-0: status 1 read, 2 end of problems, 3 wrong card
void DC0002();  // design criteria 3-0, 4-0: status 0, or 99 wrong card
void DC0101();  // option card 1-1, dam-name card 2-1: status 0 or 1
void DC0102();  // heading cards 3-1, 4-1: status 0 or 1

}  // namespace korva::link1
