// A test of a link's steps on a work value of its own, held on the heap as
// the link's driver holds it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "test_support.h"

namespace korva::test {

template <class Work>
class WorkTest : public ::testing::Test {
 protected:
  // The engine at program start and the work value as the link's driver
  // creates it (value-initialised: its starting values set, everything
  // else zero). The value stays in its place, so that a reference to it
  // holds from start to start.
  Work& start() {
    resetEngine();
    std::destroy_at(work_.get());
    std::construct_at(work_.get());
    return *work_;
  }
  // The problem's tables the link's driver is handed (test::problem()).
  ProblemTables& tables() { return problem(); }

 private:
  std::unique_ptr<Work> work_ = std::make_unique<Work>();
};

}  // namespace korva::test
