#include <atomic>

#include "platform/linux/linux_system_reader.h"

namespace zt::platform {
namespace {

// Never destroyed: the core's worker threads may still read the machine while the process
// exits, after static objects are gone.
const SystemReader* const kMachineReader = new LinuxSystemReader;
std::atomic<const SystemReader*> gCurrentReader{kMachineReader};

}  // namespace

const SystemReader& system_reader() { return *gCurrentReader.load(); }

ScopedSystemReader::ScopedSystemReader(const SystemReader& replacement)
    : previous_(gCurrentReader.exchange(&replacement)) {}

ScopedSystemReader::~ScopedSystemReader() { gCurrentReader.store(previous_); }

}  // namespace zt::platform
