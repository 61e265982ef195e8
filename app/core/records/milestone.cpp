#include "core/records/milestone.h"

namespace zt::app::records {
namespace {

constexpr std::array<const char*, 8> kNames{"firstScan",   "firstClean",    "reclaimed10",
                                            "reclaimed50", "reclaimed100",  "audits5",
                                            "healthyWeek", "healthyStreak4"};

}  // namespace

QString milestoneName(Milestone milestone) {
  return QString::fromLatin1(kNames[static_cast<std::size_t>(milestone)]);
}

std::optional<Milestone> parseMilestone(const QString& name) {
  for (Milestone milestone : kMilestones) {
    if (milestoneName(milestone) == name) return milestone;
  }
  return std::nullopt;
}

}  // namespace zt::app::records
