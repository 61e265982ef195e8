#pragma once

#include <string_view>

namespace zt::operations {

// The check of a text argument that names a host, an address range, a record type or a word
// of a command. A NUL byte ends a text for every tool and resolver, so such a text would reach
// them cut short, or joined up once the other checks dropped the byte ("127.0.0.1\0;id" read as
// "127.0.0.1id"): the call is refused with bridge::RefusedCall, "Refused: the <what> holds a
// NUL byte", before any work.
void refuse_nul_byte(std::string_view text, std::string_view what);

}  // namespace zt::operations
