// The disk benchmark's engine run once on a folder, printing its four figures on one line
// each, for bench/disk_vs_dd to set beside dd's direct transfers on the same folder.
// Usage: app_bench_disk <folder> <size in MiB>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <cstdio>

#include "features/tools/state/disk_bench_notifier.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <size in MiB>\n", argv[0]);
    return 2;
  }
  using namespace zt::app::tools;
  DiskBenchNotifier bench;
  bench.setVolumePath(QString::fromLocal8Bit(argv[1]));
  bench.setTestSize(QString::fromLocal8Bit(argv[2]).toInt());
  QFutureWatcher<void> watcher;
  QObject::connect(&watcher, &QFutureWatcher<void>::finished, &app, &QCoreApplication::quit);
  watcher.setFuture(bench.runBenchmark());
  app.exec();
  const BenchState& state = bench.state();
  if (!state.result) {
    std::fprintf(stderr, "the benchmark failed: %s\n",
                 qPrintable(state.errorDetail.value_or(QStringLiteral("no result"))));
    return 1;
  }
  const BenchResult& result = *state.result;
  std::printf("seq_write_mibps %.1f\n", result.seqWriteMBps);
  std::printf("seq_read_mibps %.1f\n", result.seqReadMBps);
  std::printf("rand_write_iops %.0f\n", result.randWriteIops);
  std::printf("rand_read_iops %.0f\n", result.randReadIops);
  std::printf("transfers %s\n", result.throughCache ? "page-cache" : "direct");
  return 0;
}
