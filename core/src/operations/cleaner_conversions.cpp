#include "operations/cleaner_conversions.h"

#include "helpers/path_text.h"

namespace zt::operations {

bridge::IdleProjectData to_idle_project_data(const cleaner::IdleProject& project) {
  bridge::IdleProjectData data{};
  data.path = project.path.native();
  data.kinds = project.kinds;
  data.outputs.reserve(project.outputs.size());
  for (const auto& [path, size] : project.outputs) {
    data.outputs.push_back(bridge::ProjectOutputData{path.native(), size});
    data.reclaimableBytes += size;
  }
  data.lastActivity = project.lastActivity;
  return data;
}

std::vector<bridge::IdleProjectData> to_idle_projects_data(
    const std::vector<cleaner::IdleProject>& projects) {
  std::vector<bridge::IdleProjectData> data;
  data.reserve(projects.size());
  for (const auto& project : projects) {
    data.push_back(to_idle_project_data(project));
  }
  return data;
}

}  // namespace zt::operations
