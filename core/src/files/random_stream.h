#pragma once

// Cryptographically secure random bytes for the shredder's passes: AES-256 in counter mode
// keyed from the system's entropy source, one generator per thread, rekeyed after a fixed
// amount of output.

#include <cstddef>

namespace zt::files {

// Fills `size` bytes with fresh random bytes from this thread's generator. False when the
// entropy source or the cipher failed (the buffer is then not to be used).
bool fill_random(unsigned char* buffer, std::size_t size);

}  // namespace zt::files
