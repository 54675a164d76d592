// The identification words that head the geometry tape's sections, the arch
// jobs and the cantilever part of the unit-load tape: the words of another
// record in their place (reals, large counts) sum beyond 32 bits, and the
// record is refused as another tape's on every build, the sanitizer's
// included, with the sum taken around 32 bits.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "common/tape.h"
#include "tapes/cantilever_part.h"
#include "tapes/geometry_tape.h"
#include "tapes/unit_load_tape.h"

using namespace korva;

namespace {

struct ForeignWord {
  const char* what;
  int32_t word;     // repeated ten times
  int32_t wrapped;  // ten times the word, modulo 2^32, as a signed word
};

// Ten times the word worked modulo 2^32 by hand: 10 (2^31 - 1) = 5 2^32 - 10;
// 10 (-2^31) = -5 2^32; 10 0x44A60000 = 0x2_AE7C0000 leaves 0xAE7C0000.
const ForeignWord kWords[] = {
    {"the largest word", std::numeric_limits<int32_t>::max(), -10},
    {"the smallest word", std::numeric_limits<int32_t>::min(), 0},
    {"the elevation 1328.0 as a real", std::bit_cast<int32_t>(1328.0f), std::bit_cast<int32_t>(0xAE7C0000u)},
};

TEST(IdentificationSums, WordsOfAnotherRecordAreRefusedWithTheirSumAround32Bits) {
  ASSERT_EQ(std::bit_cast<int32_t>(1328.0f), 0x44A60000);
  for (const ForeignWord& c : kWords) {
    Tape geometry(3);
    gtape::writeIdentification(geometry, c.word, 1);
    geometry.rewind();
    gtape::Identification id;
    EXPECT_EQ(gtape::readIdentification(geometry, gtape::kArchIdWord, id), TapeStatus::Foreign) << c.what;
    EXPECT_EQ(id.sum(), c.wrapped) << c.what;

    Tape units(4);
    ultape::JobHeader job;
    job.ICK414.fill(c.word);
    ultape::writeJobHeader(units, job);
    ultape::CantileverControl control;
    control.IDCHK.fill(c.word);
    ultape::writeCantileverControl(units, control);
    units.rewind();
    EXPECT_EQ(ultape::readJobHeader(units, job), TapeStatus::Foreign) << c.what;
    EXPECT_EQ(job.idSum(), c.wrapped) << c.what;
    EXPECT_EQ(ultape::readCantileverControl(units, control), TapeStatus::Foreign) << c.what;
    EXPECT_EQ(control.idSum(), c.wrapped) << c.what;
  }
}

}  // namespace
