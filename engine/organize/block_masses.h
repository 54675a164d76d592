// The blocks of the mass branch: one around each grid point (c, l) of a
// cantilever, reaching halfway toward the neighbouring cantilevers and
// levels; its concrete and added-water volumes, its face areas and the
// masses made of them.
#pragma once

#include <cstdint>

#include "organize/link5_common.h"
#include "tapes/mass_tape.h"

namespace korva::link5 {

// The block loop: every block of the cantilevers lowest..highest, the
// block table under MIO(4), the dam's totals always. First it walks the
// blocks without printing to find a grid point that they would read and
// that no cantilever gives; such a layout is refused (message, status 1)
// before anything is stored or printed.
void DC1504(Work& w);
// One block: a (0 at level 1, else 1), the edge codes et and eb of its top
// and bottom sections, b (1 for the base block) and the column class;
// volumes V and Vw, face areas Fu and Fd out.
void DC1503(Work& w, int32_t c, int32_t l, int32_t a, int32_t et, int32_t eb, int32_t b, float& V, float& Vw, float& Fu,
            float& Fd, int32_t columnClass);
// One section of block (c, l) toward level l + d, edge code e, at
// elevation z: concrete area A, added-water area W, upstream and
// downstream arc lengths U and D.
void DC1501(Work& w, int32_t c, int32_t l, int32_t d, int32_t e, float& A, float& W, float& U, float& D, float z);
// The value v of table X at the corner of block (c, l) toward cantilever
// c + s and level l + d, edge code e.
void DC1502(Work& w, int32_t c, int32_t l, int32_t s, int32_t d, int32_t e, const masstape::Grid& X, float& v);

}  // namespace korva::link5
