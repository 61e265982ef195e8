#pragma once

#include <string>
#include <string_view>

namespace zt::apps {

// A path that may be handed to a script: absolute, at most 1024 bytes, and free of NUL,
// line breaks, quotes, "$", "&", ";", "|", backslash and backquote.
bool is_safe_command_path(std::string_view path);

// The text in single quotes for a POSIX shell, inner single quotes written as '\''.
std::string shell_single_quote(std::string_view text);

// The shell command that switches a system launch daemon, run behind the administrator prompt.
std::string system_daemon_shell_command(std::string_view label, std::string_view path,
                                        bool enabled);

// The shell command written as an AppleScript string's contents.
std::string applescript_escaped(std::string_view text);

// Whether a system daemon's property list may be switched: it sits directly in the launch
// daemons folder (canonically), belongs to the system's owner, is not writable by others and
// was named by the last listing.
bool is_switchable_system_daemon(const std::string& path);

}  // namespace zt::apps
