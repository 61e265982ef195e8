#pragma once

#include <QString>
#include <array>
#include <optional>

namespace zt::app::records {

// What the mission record celebrates, in the order they are awarded.
enum class Milestone {
  firstScan,
  firstClean,
  reclaimed10,
  reclaimed50,
  reclaimed100,
  audits5,
  healthyWeek,
  healthyStreak4
};

inline constexpr std::array<Milestone, 8> kMilestones{
    Milestone::firstScan,   Milestone::firstClean,     Milestone::reclaimed10,
    Milestone::reclaimed50, Milestone::reclaimed100,   Milestone::audits5,
    Milestone::healthyWeek, Milestone::healthyStreak4,
};

QString milestoneName(Milestone milestone);
std::optional<Milestone> parseMilestone(const QString& name);

}  // namespace zt::app::records
