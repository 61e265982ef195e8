#pragma once

#include <QString>

#include "shared/utils/program_runner.h"

namespace zt::app::tools::testing {

// A program that started and ended with `code`, having written `output` and `error`.
inline ProgramOutcome exited(int code, const QString& output, const QString& error = {}) {
  ProgramOutcome outcome;
  outcome.started = true;
  outcome.exitCode = code;
  outcome.output = output;
  outcome.errorOutput = error;
  return outcome;
}

}  // namespace zt::app::tools::testing
