#include "features/dashboard/models/scan_phase.h"

namespace zt::app::dashboard {
namespace {

struct PhaseName {
  ScanPhase phase;
  const char* name;
};

constexpr PhaseName kNames[] = {
    {ScanPhase::idle, "idle"},           {ScanPhase::systemInfo, "systemInfo"},
    {ScanPhase::junkScan, "junkScan"},   {ScanPhase::securityAudit, "securityAudit"},
    {ScanPhase::diskCheck, "diskCheck"}, {ScanPhase::complete, "complete"},
};

}  // namespace

QString phaseName(ScanPhase phase) {
  for (const PhaseName& entry : kNames) {
    if (entry.phase == phase) return QString::fromLatin1(entry.name);
  }
  return {};
}

std::optional<ScanPhase> phaseFromName(const QString& name) {
  for (const PhaseName& entry : kNames) {
    if (name == QLatin1String(entry.name)) return entry.phase;
  }
  return std::nullopt;
}

bool isWorkPhase(ScanPhase phase) {
  return phase != ScanPhase::idle && phase != ScanPhase::complete;
}

int workPhaseNumber(ScanPhase phase) { return isWorkPhase(phase) ? static_cast<int>(phase) : 1; }

PhaseList::PhaseList(std::initializer_list<ScanPhase> phases) {
  for (ScanPhase phase : phases) add(phase);
}

void PhaseList::add(ScanPhase phase) {
  if (!phases_.contains(phase)) phases_.append(phase);
}

}  // namespace zt::app::dashboard
