#include "operations/text_arguments.h"

#include <string>

#include "bridge/refused_call.h"
#include "helpers/path_text.h"

namespace zt::operations {

void refuse_nul_byte(std::string_view text, std::string_view what) {
  if (!helpers::holds_nul_byte(text)) return;
  throw bridge::RefusedCall("Refused: the " + std::string(what) + " holds a NUL byte");
}

}  // namespace zt::operations
