// Helpers of link 6's tests: a work value of the test's own, as the driver
// creates it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "coefficients/link6_common.h"
#include "test_support.h"

namespace korva::link6::test {

// A test of link 6's steps on a work value of its own (on the heap, as the
// driver holds it).
class Link6Test : public ::testing::Test {
 protected:
  // The engine at program start and the work value as the driver creates
  // it: the row buffer's capacity set, everything else zero. The value
  // stays in its place, so that a reference to it holds from start to start.
  Work& start() {
    korva::test::resetEngine();
    std::destroy_at(work_.get());
    std::construct_at(work_.get());
    return *work_;
  }

 private:
  std::unique_ptr<Work> work_ = std::make_unique<Work>();
};

}  // namespace korva::link6::test
