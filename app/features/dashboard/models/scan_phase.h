#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::app::dashboard {

// The smart scan's phases in run order; the four between idle and complete are the work
// phases, whose names the stored result keeps.
enum class ScanPhase { idle, systemInfo, junkScan, securityAudit, diskCheck, complete };

inline constexpr ScanPhase kWorkPhases[] = {ScanPhase::systemInfo, ScanPhase::junkScan,
                                            ScanPhase::securityAudit, ScanPhase::diskCheck};

QString phaseName(ScanPhase phase);
std::optional<ScanPhase> phaseFromName(const QString& name);
bool isWorkPhase(ScanPhase phase);
// 1 for the system phase to 4 for the disk check; 1 for idle and complete.
int workPhaseNumber(ScanPhase phase);

// Phases in the order they were added; a phase appears at most once.
class PhaseList {
 public:
  PhaseList() = default;
  PhaseList(std::initializer_list<ScanPhase> phases);
  void add(ScanPhase phase);
  bool contains(ScanPhase phase) const { return phases_.contains(phase); }
  int size() const { return static_cast<int>(phases_.size()); }
  const QList<ScanPhase>& list() const { return phases_; }
  bool operator==(const PhaseList&) const = default;

 private:
  QList<ScanPhase> phases_;
};

}  // namespace zt::app::dashboard
