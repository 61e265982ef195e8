#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// The host and port an OLLAMA_HOST value names (default 127.0.0.1:11434).
std::pair<std::string, std::uint16_t> parse_ollama_host(const std::optional<std::string>& value);

// True when a TCP connection to the Ollama server opens within 500 ms for some address.
bool ollama_server_reachable(const std::optional<std::string>& value);

// True when an endpoint text names this computer: a unix or npipe socket, or a tcp address
// whose host is "localhost", a 127.0.0.0/8 address written as four numbers, or ::1.
bool is_local_docker_endpoint(std::string_view endpoint);

// True when docker's current context points at this computer and its engine answers.
bool docker_engine_ready(const std::filesystem::path& docker, const ToolRunner& run);

}  // namespace zt::cleaner
