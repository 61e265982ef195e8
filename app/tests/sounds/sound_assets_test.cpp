// Every interface sound is bundled where the host's sound handler looks, decodes, and plays
// through the host's player.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QUrl>

#include "core/shell/services/sound_service.h"
#include "sound/sound_handler.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

class SoundAsset : public ::testing::TestWithParam<SoundEffect> {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
};

TEST_P(SoundAsset, IsBundledDecodesAndPlays) {
  const QString key = SoundService::assetOf(GetParam());
  host::QtSoundPlayer player;  // the roots the host looks in
  const QString path = host::resolveAssetPath(key, {QStringLiteral(":/App")});
  ASSERT_FALSE(path.isEmpty()) << key.toStdString() << " is not bundled";

  QSoundEffect effect;
  effect.setSource(QUrl(QStringLiteral("qrc") + path));
  QElapsedTimer timer;
  timer.start();
  while (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error &&
         timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(effect.status(), QSoundEffect::Ready) << key.toStdString() << " does not decode";

  EXPECT_TRUE(player.play(key)) << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundAsset,
                         ::testing::Values(SoundEffect::phaseClose, SoundEffect::sequenceClose,
                                           SoundEffect::cleanDone, SoundEffect::attention,
                                           SoundEffect::toast));

}  // namespace
}  // namespace zt::app
