#pragma once

// Local AI model stores: Ollama, the Hugging Face hub cache, LM Studio, Jan and GPT4All.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/scan_context.h"
#include "cleaner/scanner_helpers.h"

namespace zt::cleaner {

struct OllamaCliProbe {
  std::optional<std::vector<std::string>> listed;  // names of "ollama list"
  std::vector<std::string> running;                // names of "ollama ps"
  bool programFound = false;
};

struct AiStoresContext {
  FileTime cutoff;
  UserFolders folders;
  EnvReader env;
  std::filesystem::path root{"/"};
  std::function<OllamaCliProbe()> ollamaProbe;
  HostPlatform platform = HostPlatform::MacOS;
};

// The Ollama host that names the first manifest level of models pulled by a bare name.
inline constexpr std::string_view kOllamaDefaultRegistry = "registry.ollama.ai";

// The summed layer sizes (plus the config blob) of a manifest; nothing when malformed or 0.
std::optional<std::uint64_t> ollama_manifest_size(std::string_view manifest);
std::string ollama_model_name(std::string_view registry, std::string_view ns,
                              std::string_view model, std::string_view tag);
std::string normalize_ollama_name(std::string_view name);
bool ollama_names_contain(const std::vector<std::string>& names, std::string_view name);
// The first words of the lines after the "NAME" header, or nothing without a header.
std::optional<std::vector<std::string>> parse_ollama_listing(std::string_view output);

// What the ollama program says about the models it has and the ones it has loaded.
OllamaCliProbe probe_ollama_cli(const ScanEnvironment& environment);

std::vector<JunkItem> scan_ai_model_stores(const AiStoresContext& context);

// The stores' items for a category scan: the context built from its environment.
std::vector<JunkItem> scan_ai_model_stores_for(const CategoryScanContext& context);

}  // namespace zt::cleaner
