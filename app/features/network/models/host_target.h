#pragma once

#include <QString>

namespace zt::app::network {

// A name or address that may be handed to a lookup or a trace: an IP address, or a host
// name of letters, digits, dots, hyphens and underscores of at most 253 characters that
// does not begin with "-" (so no tool can read it as an option).
bool isValidHostTarget(const QString& target);

}  // namespace zt::app::network
