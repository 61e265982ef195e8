#pragma once

namespace zt::app::files {

// The outcome of a move to the Trash in the duplicate and large-file finders.
enum class TrashMoveResult { moved, failed, alreadyInProgress, nothingToMove };

}  // namespace zt::app::files
