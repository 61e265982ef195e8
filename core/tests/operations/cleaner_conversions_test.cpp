#include "operations/cleaner_conversions.h"

#include <gtest/gtest.h>

namespace {

using namespace zt;

// The paths keep their bytes (the codec escapes them on the wire).
TEST(IdleProjectConversion, KeepsThePathsAndSumsTheOutputs) {
  cleaner::IdleProject project;
  project.path = "/src/old\xFFproject";
  project.kinds = {"node", "rust"};
  project.outputs = {{"/src/old\xFFproject/target", 1000},
                     {"/src/old\xFFproject/node_modules", 24}};
  project.lastActivity = 1700000000;
  const auto data = operations::to_idle_project_data(project);
  EXPECT_EQ(data.path, "/src/old\xFFproject");
  EXPECT_EQ(data.kinds, (std::vector<std::string>{"node", "rust"}));
  ASSERT_EQ(data.outputs.size(), 2u);
  EXPECT_EQ(data.outputs[0].path, "/src/old\xFFproject/target");
  EXPECT_EQ(data.outputs[1].size, 24u);
  EXPECT_EQ(data.reclaimableBytes, 1024u);
  EXPECT_EQ(data.lastActivity, 1700000000u);
}

TEST(IdleProjectConversion, AProjectWithoutOutputsReclaimsNothing) {
  cleaner::IdleProject project;
  project.path = "/src/empty";
  const auto data = operations::to_idle_projects_data({project});
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].reclaimableBytes, 0u);
  EXPECT_TRUE(data[0].outputs.empty());
}

}  // namespace
