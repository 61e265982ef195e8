#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "sound/sound_handler.h"

namespace zt::host {
namespace {

bool mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(SoundAssets, KeysResolveInsideTheRootsOnly) {
  QTemporaryDir root;
  QDir().mkpath(root.filePath("assets/sounds"));
  QFile file(root.filePath("assets/sounds/toast.wav"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QStringList roots{"/nonexistent", root.path()};
  EXPECT_EQ(resolveAssetPath("assets/sounds/toast.wav", roots),
            root.filePath("assets/sounds/toast.wav"));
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

TEST(QtSoundPlayer, ExistingSoundStartsAndIsKept) {
  // A short silent 16-bit mono PCM file.
  QTemporaryDir root;
  QDir().mkpath(root.filePath("assets/sounds"));
  QFile file(root.filePath("assets/sounds/toast.wav"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const quint32 samples = 800, dataBytes = samples * 2;
  auto u32 = [&](quint32 v) { file.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](quint16 v) { file.write(reinterpret_cast<const char*>(&v), 2); };
  file.write("RIFF");
  u32(36 + dataBytes);
  file.write("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  file.write("data");
  u32(dataBytes);
  file.write(QByteArray(dataBytes, '\0'));
  file.close();
  // Qt Multimedia and the sound server's libraries come with the first sound, not before.
  EXPECT_FALSE(mapped("libQt6Multimedia"));
  QtSoundPlayer player({root.path()});
  EXPECT_TRUE(player.play("assets/sounds/toast.wav"));
  EXPECT_TRUE(mapped("libQt6Multimedia"));
  EXPECT_TRUE(player.play("assets/sounds/toast.wav")) << "a second sound replaces the first";
}

}  // namespace
}  // namespace zt::host
