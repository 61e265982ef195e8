// The duplicates tab of the files page with 11 groups of 1,000 files each, offscreen: the
// time from a search's answer to the first picture that shows its groups, and from a tick
// (one file, then a whole group) to the picture that shows it. The goals are under 500 ms
// for the first picture and under 50 ms for a tick.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "features/files/presenters/files_scope.h"
#include "main/app_entry.h"
#include "theme/zm_motion.h"

namespace {

using namespace zt::app;
using namespace zt::app::files;

constexpr int kGroups = 11;
constexpr int kFilesPerGroup = 1000;

// Each round's answer differs, so that every round shows a new result.
DuplicateScanResultData elevenThousandFiles(int round) {
  QList<DuplicateGroupData> groups;
  for (int g = 0; g < kGroups; ++g) {
    QList<DuplicateFileData> files;
    for (int f = 0; f < kFilesPerGroup; ++f) {
      const QString path = QStringLiteral("/home/u/photos%1/set%2/copy%3/IMG_%4.jpg")
                               .arg(round)
                               .arg(f % 40)
                               .arg(f)
                               .arg(4000 + g);
      files.append(DuplicateFileData(path, 1700000000u + static_cast<quint64>(f) * 3600u, f == 0));
    }
    groups.append(
        DuplicateGroupData(QString::number(round * kGroups + g, 16).repeated(8), 4u << 20, files));
  }
  return DuplicateScanResultData(groups, quint64(kGroups) * (kFilesPerGroup - 1) * (4u << 20),
                                 kGroups, ScanCoverageData());
}

// A core that answers every search at once.
struct InstantCore : FilesCore {
  DuplicateScanResultData result = elevenThousandFiles(0);
  QFuture<DiskUsageScanData> scanDiskUsage(const QString&) override { return {}; }
  QFuture<DuplicateScanResultData> findDuplicates(const DuplicateScanRequest&) override {
    return QtFuture::makeReadyFuture(result);
  }
  QFuture<LargeFileScanData> scanLargeFiles(const QString&, qint64) override {
    return QtFuture::makeReadyFuture(LargeFileScanData());
  }
  QFuture<ShredResultData> shredFiles(quint32, const QStringList&) override { return {}; }
  QFuture<CleanResultData> moveToTrash(const QStringList&, const QString&,
                                       const QString&) override {
    return {};
  }
  std::optional<QString> deletionRefusal(const QString&) override { return std::nullopt; }
};

struct SilentFeedback : FilesFeedback {
  void recordDuplicatesRemoved(qint64, qint64) override {}
  void showError(FilesToastText) override {}
  void reveal(const QString&) override {}
  void copy(const QString&) override {}
};

// Runs `act` (which changes the state at once or starts a change), then the event loop until
// `done` holds at a swapped frame; the milliseconds taken, or -1 after ten seconds.
double untilPicture(QQuickWindow& window, const std::function<void()>& act,
                    const std::function<bool()>& done) {
  bool pictured = false;
  const QMetaObject::Connection swapped =
      QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { pictured = done(); });
  QElapsedTimer timer;
  timer.start();
  act();
  window.update();
  while (!pictured && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  QObject::disconnect(swapped);
  return pictured ? ms : -1;
}

QQuickItem* findNamed(QQuickItem* item, const QString& name) {
  if (item->objectName() == name && item->isVisible()) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findNamed(child, name)) return found;
  }
  return nullptr;
}

void report(const char* what, QList<double> times, double goal) {
  std::sort(times.begin(), times.end());
  const double median = times.at(times.size() / 2);
  std::printf("%-44s median %8.1f ms  worst %8.1f ms  (goal < %.0f ms)%s\n", what, median,
              times.last(), goal, times.last() < goal && times.first() >= 0 ? "" : "  MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  zt::kit::ZmMotion::instance()->setAnimationsDisabled(true);

  InstantCore core;
  SilentFeedback feedback;
  zt::zmkit::MethodMessenger messenger;
  DuplicatesNotifier duplicates(core, feedback, QStringLiteral("/home/u"));
  LargeFilesNotifier largeFiles(core, QStringLiteral("/home/u"));
  ShredderNotifier shredder(core);
  DiskUtilityNotifier diskUtility{native::DiskUtilityChannel(messenger)};
  FilesServices services;
  services.core = &core;
  services.feedback = &feedback;
  services.duplicates = &duplicates;
  services.largeFiles = &largeFiles;
  services.shredder = &shredder;
  services.diskUtility = &diskUtility;
  services.startFolder = [] { return QStringLiteral("/home/u"); };
  services.platform = QStringLiteral("linux");
  FilesScope::setShared(std::make_unique<FilesScope>(std::move(services)));

  auto view = std::make_unique<QQuickView>();
  prepareEngine(*view->engine());
  auto* component = new QQmlComponent(view->engine(), view.get());
  component->setData("import QtQuick\nimport App\nDuplicatesTab {}", QUrl());
  auto* tab = qobject_cast<QQuickItem*>(component->create());
  if (!tab) {
    std::fprintf(stderr, "the duplicates tab did not load: %s\n",
                 qPrintable(component->errorString()));
    return 1;
  }
  tab->setParent(view.get());
  tab->setParentItem(view->contentItem());
  tab->setSize(QSizeF(1280, 820));
  view->resize(1280, 820);
  view->show();
  untilPicture(
      *view, [] {}, [] { return true; });

  std::printf("duplicates tab, %d groups of %d files, offscreen\n", kGroups, kFilesPerGroup);
  QList<double> first, tick, group;
  for (int round = 0; round < 5; ++round) {
    core.result = elevenThousandFiles(round);
    first.append(untilPicture(
        *view, [] { FilesScope::shared().scanDuplicates(QStringLiteral("/home/u")); },
        [&] { return findNamed(tab, QStringLiteral("duplicates.file")) != nullptr; }));
    const QList<DuplicateFileData> files = core.result.groups().first().files();
    for (int i = 1; i <= 10; ++i) {
      const QString path = files.at(i).path();
      tick.append(untilPicture(
          *view, [&] { FilesScope::shared().toggleDuplicate(path); }, [] { return true; }));
    }
    for (int i = 0; i < 4; ++i) {
      const bool select = i % 2 == 1;
      group.append(untilPicture(
          *view,
          [&] {
            if (select)
              FilesScope::shared().selectGroup(0);
            else
              FilesScope::shared().deselectGroup(0);
          },
          [] { return true; }));
    }
  }
  report("first picture of the groups after the answer", first, 500);
  report("tick of one file", tick, 50);
  report("select or deselect a group of 1,000", group, 50);
  std::fflush(stdout);
  view.reset();
  // Rows the list let go of are deleted later: that has to happen while the application,
  // and with it the font database, is still there.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FilesScope::setShared(nullptr);
  return 0;
}
