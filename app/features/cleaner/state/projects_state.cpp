#include "features/cleaner/state/projects_state.h"

#include <limits>

namespace zt::app::cleaner {
namespace {

qint64 saturated(quint64 value) {
  constexpr quint64 kMax = std::numeric_limits<qint64>::max();
  return value > kMax ? std::numeric_limits<qint64>::max() : static_cast<qint64>(value);
}

}  // namespace

IdleProject IdleProject::fromData(const IdleProjectData& data) {
  IdleProject project;
  project.path = data.path();
  project.kinds = data.kinds();
  for (const ProjectOutputData& output : data.outputs()) {
    project.outputs << ProjectOutput{output.path(), saturated(output.size())};
  }
  project.reclaimableBytes = saturated(data.reclaimableBytes());
  project.lastChange = saturated(data.lastActivity());
  return project;
}

qint64 ProjectsState::totalSize() const {
  qint64 total = 0;
  for (const IdleProject& project : projects.value_or(QList<IdleProject>())) {
    total += project.reclaimableBytes;
  }
  return total;
}

qint64 ProjectsState::selectedSize() const {
  qint64 total = 0;
  for (const IdleProject& project : projects.value_or(QList<IdleProject>())) {
    if (selected.contains(project.path)) total += project.reclaimableBytes;
  }
  return total;
}

bool pathLiesUnder(const QString& path, const QString& folder) {
  if (path == folder) return true;
  const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  return path.startsWith(prefix);
}

QList<IdleProject> withoutRemovedOutputs(const QList<IdleProject>& projects,
                                         const QSet<QString>& removed) {
  QList<IdleProject> kept;
  for (const IdleProject& project : projects) {
    IdleProject rest = project;
    rest.outputs.clear();
    rest.reclaimableBytes = 0;
    for (const ProjectOutput& output : project.outputs) {
      if (removed.contains(output.path)) continue;
      rest.outputs << output;
      rest.reclaimableBytes += output.size;
    }
    if (rest.outputs.isEmpty()) continue;
    kept << (rest.outputs.size() == project.outputs.size() ? project : rest);
  }
  return kept;
}

}  // namespace zt::app::cleaner
