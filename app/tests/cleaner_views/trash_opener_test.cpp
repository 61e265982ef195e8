// Opening the Trash goes through the desktop and never without a home folder.
#include "features/cleaner/services/trash_opener.h"

#include <gtest/gtest.h>

#include "services/desktop_opener.h"

namespace zt::app::cleaner {
namespace {

class RecordingOpener : public kit::DesktopOpener {
 public:
  explicit RecordingOpener(QList<QUrl>& opened, bool handlesTrash)
      : opened_(opened), handlesTrash_(handlesTrash) {}
  bool openUrl(const QUrl& url) override {
    opened_ << url;
    return url.scheme() != QLatin1String("trash") || handlesTrash_;
  }
  bool revealInFileManager(const QString&) override { return true; }

 private:
  QList<QUrl>& opened_;
  bool handlesTrash_;
};

struct TrashOpener : ::testing::Test {
  QList<QUrl> opened;
  void useDesktop(bool handlesTrash) {
    kit::DesktopOpener::install(std::make_unique<RecordingOpener>(opened, handlesTrash));
  }
  void TearDown() override {
    kit::DesktopOpener::install(std::make_unique<kit::LinuxDesktopOpener>());
  }
};

TEST_F(TrashOpener, NothingOpensWithoutAHomeFolder) {
  useDesktop(true);
  openTrash(std::nullopt);
  openTrash(QString());
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TrashOpener, TheDesktopsTrashLocationFirstThenTheFolder) {
  useDesktop(true);
  openTrash(QStringLiteral("/home/ada"));
  EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("trash:///"))});

  opened.clear();
  useDesktop(false);
  openTrash(QStringLiteral("/home/ada"));
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(trashFilesFolder(
                           QStringLiteral("/home/ada"), qEnvironmentVariable("XDG_DATA_HOME"))));
}

TEST_F(TrashOpener, TheTrashFolderFollowsXdgDataHomeWhenAbsolute) {
  EXPECT_EQ(trashFilesFolder(QStringLiteral("/home/ada"), QString()),
            QStringLiteral("/home/ada/.local/share/Trash/files"));
  EXPECT_EQ(trashFilesFolder(QStringLiteral("/home/ada"), QStringLiteral("relative")),
            QStringLiteral("/home/ada/.local/share/Trash/files"));
  EXPECT_EQ(trashFilesFolder(QStringLiteral("/home/ada"), QStringLiteral("/data")),
            QStringLiteral("/data/Trash/files"));
}

}  // namespace
}  // namespace zt::app::cleaner
