// The disk map's layout of a 100,000-file tree: the squarified cells of the scanned folder
// with each cell's colour class, as the treemap computes them for a new node or size, for
// a deep tree as the core reports it and for one flat folder of 100,000 subfolders. The
// goal is under 100 ms per layout.

#include <benchmark/benchmark.h>

#include <QList>
#include <QSizeF>
#include <QString>
#include <cstdio>

#include "features/files/models/file_type_sizes.h"
#include "features/files/models/treemap_layout.h"

namespace {

using zt::app::DiskNodeData;
namespace files = zt::app::files;

DiskNodeData folderOf(const QString& path, QList<DiskNodeData> children) {
  quint64 size = 0;
  quint64 count = 0;
  for (const DiskNodeData& child : children) {
    size += child.size();
    count += child.fileCount();
  }
  return DiskNodeData(path.section('/', -1), path, size, true, 8, std::move(children), count);
}

// Folders three levels deep (40 × 25 × 10) holding a bucket of ten files each of one class,
// as the core reports a tree: 100,000 files in 10,000 buckets.
DiskNodeData hundredThousandFiles() {
  QList<DiskNodeData> top;
  for (int a = 0; a < 40; ++a) {
    const QString pathA = "/home/u/d" + QString::number(a);
    QList<DiskNodeData> middle;
    for (int b = 0; b < 25; ++b) {
      const QString pathB = pathA + "/e" + QString::number(b);
      QList<DiskNodeData> low;
      for (int c = 0; c < 10; ++c) {
        const QString pathC = pathB + "/f" + QString::number(c);
        const quint8 fileClass = static_cast<quint8>((a + b + c) % 9);
        const quint64 size = 4096u * static_cast<quint64>(1 + (a * 7 + b * 3 + c) % 97);
        low.append(folderOf(
            pathC,
            {DiskNodeData("10 files", pathC + "/__filebucket_" + QString::number(fileClass) + "__",
                          size * 10, false, fileClass, {}, 10)}));
      }
      middle.append(folderOf(pathB, low));
    }
    top.append(folderOf(pathA, middle));
  }
  return folderOf("/home/u", top);
}

// The hardest shape for a layout: one folder of 100,000 subfolders of one file each.
DiskNodeData hundredThousandFolders() {
  QList<DiskNodeData> children;
  children.reserve(100000);
  for (int i = 0; i < 100000; ++i) {
    const QString path = "/home/u/flat/d" + QString::number(i);
    const quint8 fileClass = static_cast<quint8>(i % 9);
    children.append(folderOf(
        path, {DiskNodeData("1 file", path + "/__filebucket_" + QString::number(fileClass) + "__",
                            4096u * static_cast<quint64>(1 + i % 1000), false, fileClass, {}, 1)}));
  }
  return folderOf("/home/u/flat", children);
}

void measureLayout(benchmark::State& state, const DiskNodeData& root) {
  if (root.fileCount() != 100000) state.SkipWithError("the tree does not hold 100,000 files");
  for (auto _ : state) {
    const QList<files::TreemapCell> cells = files::squarifiedLayout(root, QSizeF(1200, 800));
    int coloured = 0;
    for (const files::TreemapCell& cell : cells) {
      coloured += files::dominantFileType(cell.node).has_value() ? 1 : 0;
    }
    benchmark::DoNotOptimize(coloured);
  }
}

void layoutOfTheScannedFolder(benchmark::State& state) {
  measureLayout(state, hundredThousandFiles());
}
BENCHMARK(layoutOfTheScannedFolder)->Unit(benchmark::kMillisecond);

void layoutOfAFlatFolder(benchmark::State& state) {
  measureLayout(state, hundredThousandFolders());
}
BENCHMARK(layoutOfAFlatFolder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("goal: a layout of the 100,000-file tree under 100 ms\n");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
