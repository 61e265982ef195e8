#include "platform/linux/freedesktop_trash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/fake_environment.h"
#include "support/temp_dir.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using namespace zt::platform;

std::string read(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class FreedesktopTrashTest : public ::testing::Test {
 protected:
  FreedesktopTrashTest() : home_(dir_.mkdir("home").string()) {}

  zts::TempDir dir_;
  zts::ScopedHome home_;
  fs::path trashFolder_ = dir_.path() / "home/.local/share/Trash";
};

TEST_F(FreedesktopTrashTest, MovesIntoFilesAndWritesTheRecord) {
  const auto victim = dir_.write("home/My Notes%.txt", "notes");
  FreedesktopTrash trash;
  const auto moved = trash.move_to_trash(victim);
  ASSERT_TRUE(moved.ok()) << moved.error().message;
  EXPECT_EQ(moved.value(), trashFolder_ / "files/My Notes%.txt");
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ(read(moved.value()), "notes");

  const auto info = read(trashFolder_ / "info/My Notes%.txt.trashinfo");
  const std::regex shape(
      "\\[Trash Info\\]\nPath=(.*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(info, match, shape)) << info;
  EXPECT_EQ(match[1].str(), percent_encode_path(victim.string()));
  EXPECT_TRUE(match[1].str().ends_with("/My%20Notes%25.txt"));
}

TEST_F(FreedesktopTrashTest, NamesThatAreTakenGetANumber) {
  FreedesktopTrash trash;
  ASSERT_TRUE(trash.move_to_trash(dir_.write("home/a/report", "1")).ok());
  const auto second = trash.move_to_trash(dir_.write("home/b/report", "2"));
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value().filename(), "report.2");
  EXPECT_TRUE(fs::exists(trashFolder_ / "info/report.2.trashinfo"));
}

TEST_F(FreedesktopTrashTest, LinksGoAsLinksAndMissingEntriesFail) {
  const auto target = dir_.write("home/target", "kept");
  const auto link = dir_.path() / "home/link";
  fs::create_symlink(target, link);
  FreedesktopTrash trash;
  const auto moved = trash.move_to_trash(link);
  ASSERT_TRUE(moved.ok());
  EXPECT_TRUE(fs::is_symlink(moved.value()));
  EXPECT_EQ(read(target), "kept");

  const auto missing = trash.move_to_trash(dir_.path() / "home/none");
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(fs::exists(trashFolder_ / "info/none.trashinfo"));
}

TEST_F(FreedesktopTrashTest, XdgDataHomeChoosesTheHomeTrash) {
  zts::FakeEnvironment env;
  env.variables["HOME"] = (dir_.path() / "home").string();
  env.variables["XDG_DATA_HOME"] = (dir_.path() / "data").string();
  ScopedEnvironment guard(env);
  EXPECT_EQ(home_trash_folder(), dir_.path() / "data/Trash");
  env.variables["XDG_DATA_HOME"] = "relative/data";
  EXPECT_EQ(home_trash_folder(), dir_.path() / "home/.local/share/Trash");
}

TEST_F(FreedesktopTrashTest, TopFolderTrashPrefersTheSharedStickyFolder) {
  const auto top = dir_.mkdir("volume");
  const auto uid = ::getuid();
  EXPECT_EQ(top_trash_folder(top, uid), top / (".Trash-" + std::to_string(uid)));

  const auto shared = dir_.mkdir("volume/.Trash");
  EXPECT_EQ(top_trash_folder(top, uid), top / (".Trash-" + std::to_string(uid)));  // not sticky
  ::chmod(shared.c_str(), 01777);
  EXPECT_EQ(top_trash_folder(top, uid), shared / std::to_string(uid));
}

TEST(TrashText, PercentEncodingKeepsUnreservedBytesAndSlashes) {
  EXPECT_EQ(percent_encode_path("/home/me/a b/ü.txt"), "/home/me/a%20b/%C3%BC.txt");
  EXPECT_EQ(percent_encode_path("x~y_z-1.2"), "x~y_z-1.2");
  EXPECT_EQ(trash_info_text("dir/f", 0).substr(0, 25), "[Trash Info]\nPath=dir/f\nD");
}

}  // namespace
