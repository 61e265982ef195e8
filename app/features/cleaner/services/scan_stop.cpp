#include "features/cleaner/services/scan_stop.h"

namespace zt::app::cleaner {

namespace {

StopQuestion& currentQuestion() {
  static StopQuestion question;
  return question;
}

}  // namespace

ScanStopZone::ScanStopZone(StopQuestion stopped) : previous_(std::move(currentQuestion())) {
  currentQuestion() = std::move(stopped);
}

ScanStopZone::~ScanStopZone() { currentQuestion() = std::move(previous_); }

bool scanStopped() {
  const StopQuestion& question = currentQuestion();
  return question ? question() : false;
}

}  // namespace zt::app::cleaner
