#pragma once

// Small disk-usage trees for the disk map tests: folders, files and file buckets built
// the way the core reports them.

#include <QList>
#include <QString>

#include "zt_bridge/app_records.h"

namespace zt::app::files::testing {

inline DiskNodeData file(const QString& path, quint64 size, quint8 fileClass = 8,
                         quint64 count = 1) {
  return DiskNodeData(path.mid(path.lastIndexOf('/') + 1), path, size, false, fileClass, {}, count);
}

inline DiskNodeData bucket(const QString& folder, quint8 fileClass, quint64 size, quint64 count) {
  return DiskNodeData(QString::number(count) + " files",
                      folder + "/__filebucket_" + QString::number(fileClass) + "__", size, false,
                      fileClass, {}, count);
}

// A folder whose size and count are the sums of its children's.
inline DiskNodeData folder(const QString& path, QList<DiskNodeData> children) {
  quint64 size = 0;
  quint64 count = 0;
  for (const DiskNodeData& child : children) {
    size += child.size();
    count += child.fileCount();
  }
  return DiskNodeData(path.mid(path.lastIndexOf('/') + 1), path, size, true, 8, std::move(children),
                      count);
}

// /home/u: docs (a bucket of 3 PDFs and the folder deep with a bucket of 2 images) and a
// bucket of 1 video.
inline DiskNodeData homeTree() {
  return folder("/home/u",
                {folder("/home/u/docs",
                        {bucket("/home/u/docs", 0, 300, 3),
                         folder("/home/u/docs/deep", {bucket("/home/u/docs/deep", 1, 200, 2)})}),
                 bucket("/home/u", 2, 500, 1)});
}

}  // namespace zt::app::files::testing
