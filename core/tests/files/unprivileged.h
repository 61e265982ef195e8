#pragma once

// Folder permissions do not bind root. A check that needs them runs, under root, in a fresh
// child process that has become the unprivileged user "nobody" first (a death test in the
// thread-safe style: the child starts the test over instead of inheriting running threads);
// under any other user it runs in place.

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace zt::testing {

// Lets every user reach and read `folder`, which a test then locks in part.
inline void open_to_everyone(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

// `check` answers what went wrong, or an empty text.
template <class Check>
void expect_unprivileged(Check check) {
  if (::geteuid() != 0) {
    const std::string failure = check();
    EXPECT_TRUE(failure.empty()) << failure;
    return;
  }
  constexpr uid_t kNobody = 65534;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
          std::cerr << "cannot become nobody";
          ::_exit(3);
        }
        const std::string failure = check();
        std::cerr << failure << std::flush;
        ::_exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace zt::testing
