// LinksEnvironment: installs the late-bound slots a test binary needs, once for the whole
// process, the way the game does at start-up. Register one per binary from a small
// tests/<folder>/<folder>_links_environment.cpp.
#pragma once

#include <gtest/gtest.h>

namespace qb::test {

class LinksEnvironment : public testing::Environment {
  public:
    explicit LinksEnvironment(void (*install)()) : install_(install) {}
    // gtest runs SetUp again for every --gtest_repeat round; the process installs on the first.
    void SetUp() override {
        if (installed_) return;
        installed_ = true;
        install_();
    }

  private:
    void (*install_)();
    bool installed_ = false;
};

}  // namespace qb::test
