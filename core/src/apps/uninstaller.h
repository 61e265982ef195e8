#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

// What happened to one target: the bytes it freed, or the line saying why it stays.
using RemovalOutcome = std::variant<std::uint64_t, std::string>;

// The path with every link and relative part resolved, or the path itself when it cannot be.
std::filesystem::path canonical_or_given(const std::filesystem::path& path);

// The "(protected application)" line when the target is, or lies inside, an application or
// folder that belongs to the system; judged on the path as written and on its canonical form.
std::optional<std::string> protected_application_refusal(const std::string& target);

// The refusal line of a protected location, a protected application or the deletion check.
std::optional<std::string> uninstall_refusal(const std::string& target);

// Protected locations, protected applications and the deletion check, then removal.
RemovalOutcome check_uninstall_refusal(const std::string& target, bool toTrash);

// Measures the target and moves it to the Trash or deletes it; links are removed as links.
RemovalOutcome remove_uninstall_path(const std::string& target, bool toTrash);

// A leftover is only taken from below one of the library folders the leftover search reads.
bool lies_in_leftover_folder(const std::string& target);

// Why the uninstaller leaves a leftover where it is, in the words of its refusal line (what
// stands between the parentheses); nothing when it would take it. A link that lies among the
// application's files but leads where the uninstaller takes nothing from is refused as
// "link to <where it leads>": that is the reason, not the place it leads to.
std::optional<std::string> leftover_refusal_reason(const std::string& target);

}  // namespace zt::apps
