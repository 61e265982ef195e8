#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "sound/sound_handler.h"

namespace zt::host {
namespace {

TEST(SoundAssets, KeysResolveInsideTheRootsOnly) {
  QTemporaryDir root;
  QDir().mkpath(root.filePath("assets/sounds"));
  QFile file(root.filePath("assets/sounds/toast.wav"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QStringList roots{"/nonexistent", root.path()};
  EXPECT_EQ(resolveAssetPath("assets/sounds/toast.wav", roots), root.filePath("assets/sounds/toast.wav"));
  EXPECT_EQ(resolveAssetPath("assets/sounds/missing.wav", roots), QString());
  EXPECT_EQ(resolveAssetPath("assets/../assets/sounds/toast.wav", roots), QString());
  EXPECT_EQ(resolveAssetPath(root.filePath("assets/sounds/toast.wav"), roots), QString());
  EXPECT_EQ(resolveAssetPath("assets/sounds", roots), QString()) << "a folder is no sound";
  EXPECT_EQ(resolveAssetPath("", roots), QString());
}

TEST(QtSoundPlayer, MissingAssetIsFalse) {
  QtSoundPlayer player({"/nonexistent"});
  EXPECT_FALSE(player.play("assets/sounds/toast.wav"));
}

}  // namespace
}  // namespace zt::host
