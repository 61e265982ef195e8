#pragma once

// Records of a file pass through three stages that overlap in time: reading, sealing or
// opening, and writing. Every stage takes the records in order, so the output is the same as
// one loop would give; a failure stops the reading, and the failure answered is the one a
// single loop would have met first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "coded_text/coded_failure.h"

namespace zt::tools {

struct Record {
  std::uint64_t number = 0;  // from 0, in file order
  unsigned char* data = nullptr;
  std::size_t size = 0;  // bytes held in data
  bool final = false;    // set by the reading stage on the last record
};

struct RecordStages {
  using Stage = std::function<std::optional<coded_text::CodedFailure>(Record&)>;
  Stage read;       // fills data, size and final
  Stage transform;  // works on data in place
  Stage write;
};

// Runs the stages over records of up to `capacity` bytes until the reading stage marks one
// final or a stage fails; the failure of the earliest record, or nothing.
std::optional<coded_text::CodedFailure> run_record_pipeline(std::size_t capacity,
                                                            const RecordStages& stages);

}  // namespace zt::tools
