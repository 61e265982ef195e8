#include <gtest/gtest.h>

#include "cleaner/dev_environments.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using Texts = std::vector<std::string>;

class Android : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  CommandLines processes;
  int processReads = 0;

  std::vector<JunkItem> scan() {
    return scan_android_sdk(f.home(), f.environment().env, [this] {
      ++processReads;
      return processes;
    });
  }
  void text(const std::string& relative, const std::string& content) {
    f.temp().write("home/" + relative, content);
  }
  // A device in the default AVD folder using one system image of the default SDK folder.
  void device(const std::string& name, const std::string& image, const std::string& display = {}) {
    text(".android/avd/" + name + ".ini", "path.rel=avd/" + name + ".avd\n");
    std::string config = image.empty() ? "" : "image.sysdir.1=" + image + "\n";
    if (!display.empty()) config += "avd.ini.displayname=" + display + "\n";
    text(".android/avd/" + name + ".avd/config.ini", config);
  }
  void image(const std::string& relative, std::size_t bytes = 100) {
    f.file("Library/Android/sdk/system-images/" + relative + "/system.img", bytes, days_ago(3));
  }
};

TEST_F(Android, DevicesSnapshotsAndUnusedImages) {
  device("Pixel_8", "system-images//android-34/Google_APIs/arm64-v8a/", "Pixel 8");
  f.file(".android/avd/Pixel_8.avd/userdata.img", 1000, days_ago(2));
  f.file(".android/avd/Pixel_8.avd/snapshots/default_boot/ram.img", 400, days_ago(5));
  device("Tablet", "system-images/android-33/default/x86_64");
  image("android-34/google_apis/arm64-v8a");
  image("android-33/default/x86_64");
  image("android-31/default/x86_64", 50);
  image("android-30/default/x86_64", 0);
  const auto items = scan();
  EXPECT_EQ(testing::label_texts(items),
            (Texts{"androidEmulator|Pixel 8", "androidSnapshots|Pixel 8", "androidEmulator|Tablet",
                   "androidSystemImage|android-31|default|x86_64"}));
  const auto iniSize = fs::file_size(f.home() / ".android/avd/Pixel_8.ini");
  const auto configSize = fs::file_size(f.home() / ".android/avd/Pixel_8.avd/config.ini");
  EXPECT_EQ(items[0].size, iniSize + configSize + 1000);
  EXPECT_EQ(items[0].paths, (std::vector<fs::path>{f.home() / ".android/avd/Pixel_8.ini"}));
  EXPECT_EQ(items[0].risk, kRiskCaution);
  EXPECT_EQ(items[1].size, 400u);
  EXPECT_EQ(items[1].risk, kRiskModerate);
  EXPECT_EQ(items[3].size, 50u);
}

TEST_F(Android, RunningEmulatorsHideTheirDeviceButKeepTheirImageInUse) {
  device("Pixel_8", "system-images/android-34/google_apis/arm64-v8a");
  image("android-34/google_apis/arm64-v8a");
  for (const CommandLines& running : {CommandLines{{"/sdk/emulator/emulator", "-avd", "pixel_8"}},
                                      CommandLines{{"emulator", "@Pixel_8"}},
                                      CommandLines{{"/sdk/qemu/qemu-system-aarch64.exe",
                                                    "-netdelay", "none", "-avd", "PIXEL_8"}}}) {
    processes = running;
    EXPECT_TRUE(scan().empty());
  }
  processes = {{"/usr/bin/vim", "-avd", "Pixel_8"}};
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"androidEmulator|Pixel_8"}));
}

TEST_F(Android, ADeviceWithoutImagesSuppressesAllImageItems) {
  device("Pixel_8", "system-images/android-34/google_apis/arm64-v8a");
  device("Broken", "");
  image("android-33/default/x86_64");
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"androidEmulator|Broken", "androidEmulator|Pixel_8"}));
  text(".android/avd/Broken.avd/config.ini", "image.sysdir.1=system-images/android-34/x/y\n");
  EXPECT_EQ(testing::label_texts(scan()).back(), "androidSystemImage|android-33|default|x86_64");
  // An ini without any usable device folder is not understood either.
  text(".android/avd/Ghost.ini", "path=/nowhere/Ghost.avd\n");
  EXPECT_EQ(testing::label_texts(scan()).size(), 2u);
}

TEST_F(Android, DeviceFolderCandidatesFallBackInOrder) {
  text(".android/avd/Pixel.ini",
       "path=" + (f.home() / "nowhere/Pixel.avd").string() + "\npath.rel=avd/missing.avd\n");
  text(".android/avd/Pixel.avd/config.ini", "image.sysdir.1=a\n");
  f.file(".android/avd/Pixel.avd/data.img", 10, days_ago(1));
  const auto items = scan();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, f.home() / ".android/avd/Pixel.avd");
}

TEST_F(Android, AnIniFileCannotPointAtAFolderTheDeletionCheckRefuses) {
  const auto pointed = f.home() / "dev.avd";
  text(".android/avd/Dev.ini", "path=" + pointed.string() + "\n");
  text("dev.avd/config.ini", "image.sysdir.1=a\n");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"androidEmulator|Dev"}));
  {
    testing::ScopedHome home(pointed.string());  // now the pointed folder is a home folder
    EXPECT_TRUE(scan().empty());
  }
  text(".android/avd/Dev.ini", "path=dev.avd\n");  // not absolute
  EXPECT_TRUE(scan().empty());
}

// Linux's SDK lies in ~/Android/Sdk, where the IDE puts it; the macOS folder is looked in too.
TEST_F(Android, TheLinuxSdkFolderIsSearchedBesideTheMacOsOne) {
  device("Phone", "system-images/android-34/default/x86_64");
  f.file("Android/Sdk/system-images/android-34/default/x86_64/system.img", 70, days_ago(3));
  f.file("Android/Sdk/system-images/android-30/google_apis/x86_64/system.img", 90, days_ago(3));
  image("android-29/default/x86_64", 40);
  const auto items = scan();
  EXPECT_EQ(testing::label_texts(items),
            (Texts{"androidEmulator|Phone", "androidSystemImage|android-29|default|x86_64",
                   "androidSystemImage|android-30|google_apis|x86_64"}));
  EXPECT_EQ(items.back().size, 90u);
  EXPECT_EQ(items.back().path,
            f.home() / "Android/Sdk/system-images/android-30/google_apis/x86_64");
}

TEST_F(Android, VariablesNameTheFoldersWhenAbsoluteAndAllowed) {
  text("avds/Phone.ini", "");
  text("avds/Phone.avd/config.ini", "image.sysdir.1=system-images/a/b/c\n");
  image("a/b/c");
  f.setVariable("ANDROID_AVD_HOME", "");
  f.setVariable("ANDROID_USER_HOME", "relative");
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"androidSystemImage|a|b|c"}));
  f.setVariable("ANDROID_AVD_HOME", (f.home() / "avds").string());
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"androidEmulator|Phone"}));
  f.setVariable("ANDROID_HOME", (f.home() / "sdk2").string());
  f.file("sdk2/system-images/a/b/c/x.img", 5, days_ago(1));
  f.file("sdk2/system-images/d/e/f/x.img", 5, days_ago(1));
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"androidEmulator|Phone", "androidSystemImage|d|e|f"}));
}

TEST_F(Android, TheProcessTableIsReadOnlyWhenADeviceExists) {
  image("android-33/default/x86_64");
  scan();
  EXPECT_EQ(processReads, 0);
}

TEST(AndroidParsers, ImageComponentsAndAvdNames) {
  EXPECT_EQ(image_components("/SDK//system-images\\Android-34/./x/"),
            (Texts{"sdk", "system-images", "android-34", "x"}));
  EXPECT_EQ(image_components("a/../b"), (Texts{"a", "..", "b"}));
  EXPECT_EQ(running_avd_names({{"emulator", "-avd"}, {"emulator", "@", "@A", "-avd", "B", "-x"}}),
            (Texts{"A", "B"}));
}

}  // namespace
}  // namespace zt::cleaner
