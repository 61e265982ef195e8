#include "cleaner/ai_model_stores.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "bridge/utf8.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/service_probes.h"
#include "cleaner/text_helpers.h"
#include "cleaner/tree_walk.h"
#include "cleaner/version_pins.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

constexpr std::chrono::seconds kOllamaListingLimit{10};
constexpr std::string_view kGpt4AllMaker = "nomic.ai";

using NameTest = std::function<bool(std::string_view name)>;

struct Lists {
  std::vector<JunkItem> partial;
  std::vector<JunkItem> models;
};

std::optional<fs::path> variable_folder(const AiStoresContext& context, std::string_view name,
                                        std::string_view subPath = {}) {
  return trusted_location(context.env ? context.env(name) : std::nullopt, subPath);
}

bool has_extension_ci(std::string_view name, std::string_view extension) {
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 &&
         equals_ignoring_ascii_case(name.substr(dot + 1), extension);
}

std::vector<fs::path> real_subfolders_by_path(const fs::path& folder) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      folders.push_back(entry.path());
    }
  }
  std::sort(folders.begin(), folders.end(),
            [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return folders;
}

std::vector<JunkItem> scan_partial_downloads(
    const fs::path& folder, const NameTest& test,
    const std::function<coded_text::CodedText(std::string)>& labelFor, std::uint8_t risk,
    FileTime cutoff) {
  std::vector<JunkItem> items;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    if (!report_scan_entry(entry.path())) break;
    struct stat info {};
    const auto name = file_name_text(entry.path());
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !test(name) ||
        info.st_size == 0 || !(modification_time(info) < cutoff)) {
      continue;
    }
    JunkItem item;
    item.path = entry.path();
    item.size = static_cast<std::uint64_t>(info.st_size);
    item.modified = epoch_seconds(modification_time(info));
    item.label = labelFor(name);
    item.risk = risk;
    items.push_back(std::move(item));
  }
  std::sort(items.begin(), items.end(),
            [](const JunkItem& a, const JunkItem& b) { return a.path.native() < b.path.native(); });
  return items;
}

std::function<coded_text::CodedText(std::string)> incomplete(std::string store) {
  return [store](std::string) { return label("modelDownloadIncomplete", {store}); };
}

void model_folder_item(const fs::path& folder, coded_text::CodedText text, FileTime cutoff,
                       std::vector<JunkItem>& models) {
  const auto size = folder_size_and_newest(folder);
  if (qualifies(size, cutoff))
    models.push_back(make_item(folder, std::move(text), kRiskCaution, size));
}

struct OllamaManifest {
  fs::path root;
  std::string name;
  fs::path path;
  FileTime modified;
  std::uint64_t size = 0;
};

std::optional<OllamaManifest> read_ollama_manifest(const fs::path& path, const fs::path& manifests,
                                                   const fs::path& root, FileTime cutoff) {
  std::vector<std::string> parts;
  for (const auto& part : path.lexically_relative(manifests)) parts.push_back(part.native());
  // The parts make the model's name, which the removal passes to the tool.
  if (parts.size() != 4 || !std::all_of(parts.begin(), parts.end(), bridge::is_valid_utf8)) {
    return std::nullopt;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !(modification_time(info) < cutoff)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto size = ollama_manifest_size(bytes);
  if (!size) return std::nullopt;
  return OllamaManifest{root, ollama_model_name(parts[0], parts[1], parts[2], parts[3]), path,
                        modification_time(info), *size};
}

void scan_ollama(const AiStoresContext& context, Lists& lists) {
  std::vector<fs::path> roots;
  roots.push_back(variable_folder(context, "OLLAMA_MODELS")
                      .value_or(context.folders.home / ".ollama" / "models"));
  if (context.platform == HostPlatform::Linux) {
    roots.push_back(join_relative_path(context.root, "usr/share/ollama/.ollama/models"));
  }
  std::vector<OllamaManifest> manifests;
  for (const auto& root : roots) {
    append_items(lists.partial, scan_partial_downloads(
                                    root / "blobs",
                                    [](std::string_view name) {
                                      return name.find("-partial") != std::string_view::npos;
                                    },
                                    incomplete("Ollama"), kRiskSafe, context.cutoff));
    const auto manifestFolder = root / "manifests";
    WalkOptions options;
    options.maxDepth = 4;
    options.yieldRoot = false;
    walk_tree(manifestFolder, options, [&](const WalkEntry& entry) {
      if (entry.depth != 4) return WalkStep::Continue;
      if (!report_scan_entry(entry.path)) return WalkStep::Stop;
      if (entry.is_regular_file()) {
        if (auto manifest =
                read_ollama_manifest(entry.path, manifestFolder, root, context.cutoff)) {
          manifests.push_back(std::move(*manifest));
        }
      }
      return WalkStep::Continue;
    });
  }
  if (manifests.empty()) return;
  const auto probe = context.ollamaProbe ? context.ollamaProbe() : OllamaCliProbe{};
  for (const auto& manifest : manifests) {
    if (probe.listed && (!ollama_names_contain(*probe.listed, manifest.name) ||
                         ollama_names_contain(probe.running, manifest.name))) {
      continue;
    }
    JunkItem item;
    item.path = manifest.path;
    item.size = manifest.size;
    item.modified = epoch_seconds(manifest.modified);
    item.label = probe.programFound ? label("aiModel", {"Ollama", manifest.name})
                                    : label("ollamaModelNoCli", {manifest.name});
    item.risk = kRiskCaution;
    item.toolCommand = ToolCommand{
        "ollama", "rm", {manifest.name}, (manifest.root / "blobs").native(), manifest.size};
    lists.models.push_back(std::move(item));
  }
}

fs::path hub_folder(const AiStoresContext& context) {
  if (auto folder = variable_folder(context, "HF_HUB_CACHE")) return *folder;
  if (auto folder = variable_folder(context, "HUGGINGFACE_HUB_CACHE")) return *folder;
  if (auto folder = variable_folder(context, "HF_HOME", "hub")) return *folder;
  if (auto folder = variable_folder(context, "XDG_CACHE_HOME", "huggingface/hub")) return *folder;
  return context.folders.home / ".cache" / "huggingface" / "hub";
}

void scan_hugging_face(const AiStoresContext& context, Lists& lists) {
  for (const auto& repository : list_subfolders_sorted(hub_folder(context))) {
    const auto name = file_name_text(repository);
    const auto separator = name.find("--");
    if (separator == std::string::npos) continue;
    const auto kind = name.substr(0, separator);
    std::string id;
    std::string_view rest(name);
    rest.remove_prefix(separator + 2);
    while (true) {
      const auto next = rest.find("--");
      id += rest.substr(0, next);
      if (next == std::string_view::npos) break;
      id += '/';
      rest.remove_prefix(next + 2);
    }
    if (id.empty()) continue;
    coded_text::CodedText text;
    if (kind == "models") {
      text = label("aiModel", {"Hugging Face", id});
    } else if (kind == "datasets") {
      text = label("hfDataset", {id});
    } else if (kind == "spaces") {
      text = label("hfSpace", {id});
    } else {
      continue;
    }
    append_items(lists.partial,
                 scan_partial_downloads(
                     repository / "blobs",
                     [](std::string_view file) { return file.ends_with(".incomplete"); },
                     incomplete("Hugging Face"), kRiskSafe, context.cutoff));
    model_folder_item(repository, std::move(text), context.cutoff, lists.models);
  }
}

fs::path lm_studio_home(const AiStoresContext& context) {
  const auto& home = context.folders.home;
  if (const auto text = read_small_text_file(home / ".lmstudio-home-pointer")) {
    if (auto folder = trusted_location(std::string(trim_unicode_space(*text)))) return *folder;
  }
  return home / ".lmstudio";
}

void scan_lm_studio(const AiStoresContext& context, Lists& lists) {
  for (const auto& root : {lm_studio_home(context) / "models",
                           join_relative_path(context.folders.home, ".cache/lm-studio/models")}) {
    for (const auto& publisher : list_subfolders_sorted(root)) {
      for (const auto& model : real_subfolders_by_path(publisher)) {
        model_folder_item(model,
                          label("aiModel", {"LM Studio", file_name_text(publisher) + "/" +
                                                             file_name_text(model)}),
                          context.cutoff, lists.models);
      }
    }
  }
}

bool holds_gguf(const fs::path& folder) {
  bool found = false;
  WalkOptions options;
  options.maxDepth = 3;
  options.yieldRoot = false;
  // Not a progress walk: only a search for one file kind.
  std::error_code error;
  std::vector<std::pair<fs::path, std::size_t>> stack{{folder, 0}};
  while (!stack.empty() && !found) {
    const auto [current, depth] = stack.back();
    stack.pop_back();
    for (const auto& entry : helpers::readable_dir_entries(current, error)) {
      struct stat info {};
      if (::lstat(entry.path().c_str(), &info) != 0) continue;
      if (S_ISREG(info.st_mode) && has_extension_ci(file_name_text(entry.path()), "gguf")) {
        found = true;
        break;
      }
      if (S_ISDIR(info.st_mode) && depth + 1 < *options.maxDepth) {
        stack.emplace_back(entry.path(), depth + 1);
      }
    }
  }
  return found;
}

void scan_jan(const AiStoresContext& context, Lists& lists) {
  const auto& home = context.folders.home;
  std::vector<fs::path> roots;
  switch (context.platform) {
    case HostPlatform::MacOS:
      roots.push_back(join_relative_path(home, "Library/Application Support/Jan/data"));
      break;
    case HostPlatform::Windows:
      roots.push_back(join_relative_path(context.folders.roamingAppData, "Jan/data"));
      break;
    case HostPlatform::Linux:
      roots.push_back(
          variable_folder(context, "XDG_DATA_HOME").value_or(home / ".local" / "share") / "Jan" /
          "data");
      roots.push_back(variable_folder(context, "XDG_CONFIG_HOME").value_or(home / ".config") /
                      "Jan" / "data");
      break;
  }
  roots.push_back(home / "jan");
  for (const auto& root : roots) {
    for (const auto& models : {root / "models", root / "llamacpp" / "models"}) {
      for (const auto& folder : real_subfolders_by_path(models)) {
        if (holds_gguf(folder)) {
          model_folder_item(folder, label("aiModel", {"Jan", file_name_text(folder)}),
                            context.cutoff, lists.models);
        }
      }
    }
  }
}

void scan_gpt4all(const AiStoresContext& context, Lists& lists) {
  const auto& home = context.folders.home;
  fs::path base;
  switch (context.platform) {
    case HostPlatform::MacOS:
      base = join_relative_path(home, "Library/Application Support");
      break;
    case HostPlatform::Windows:
      base = context.folders.localAppData;
      break;
    case HostPlatform::Linux:
      base = variable_folder(context, "XDG_DATA_HOME").value_or(home / ".local" / "share");
      break;
  }
  const auto folder = base / kGpt4AllMaker / "GPT4All";
  append_items(lists.partial,
               scan_partial_downloads(
                   folder, [](std::string_view name) { return name.starts_with("incomplete-"); },
                   incomplete("GPT4All"), kRiskSafe, context.cutoff));
  append_items(lists.models,
               scan_partial_downloads(
                   folder,
                   [](std::string_view name) {
                     return !name.starts_with("incomplete-") &&
                            (has_extension_ci(name, "gguf") || has_extension_ci(name, "bin"));
                   },
                   [](std::string name) {
                     return label("aiModel", {"GPT4All", std::move(name)});
                   },
                   kRiskCaution, context.cutoff));
}

}  // namespace

std::optional<std::uint64_t> ollama_manifest_size(std::string_view manifest) {
  const auto json = nlohmann::json::parse(manifest, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  const auto size_of = [](const nlohmann::json& object) -> std::optional<std::uint64_t> {
    if (!object.is_object()) return std::nullopt;
    const auto size = object.find("size");
    if (size == object.end() || !size->is_number_integer()) return std::nullopt;
    if (size->is_number_unsigned()) return size->get<std::uint64_t>();
    const auto value = size->get<std::int64_t>();
    if (value < 0) return std::nullopt;
    return static_cast<std::uint64_t>(value);
  };
  std::uint64_t total = 0;
  if (const auto config = json.find("config"); config != json.end()) {
    total = size_of(*config).value_or(0);
  }
  const auto layers = json.find("layers");
  if (layers == json.end() || !layers->is_array()) return std::nullopt;
  for (const auto& layer : *layers) {
    const auto size = size_of(layer);
    if (!size) return std::nullopt;
    total += *size;
  }
  if (total == 0) return std::nullopt;
  return total;
}

std::string ollama_model_name(std::string_view registry, std::string_view ns,
                              std::string_view model, std::string_view tag) {
  std::string prefix;
  if (registry != kOllamaDefaultRegistry) {
    prefix = std::string(registry) + "/" + std::string(ns) + "/" + std::string(model);
  } else if (ns != "library") {
    prefix = std::string(ns) + "/" + std::string(model);
  } else {
    prefix = std::string(model);
  }
  return prefix + ":" + std::string(tag);
}

std::string normalize_ollama_name(std::string_view name) {
  const auto slash = name.rfind('/');
  const auto last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (last.find(':') == std::string_view::npos) return std::string(name) + ":latest";
  return std::string(name);
}

bool ollama_names_contain(const std::vector<std::string>& names, std::string_view name) {
  const auto wanted = normalize_ollama_name(name);
  return std::any_of(names.begin(), names.end(), [&](const std::string& listed) {
    return normalize_ollama_name(listed) == wanted;
  });
}

std::optional<std::vector<std::string>> parse_ollama_listing(std::string_view output) {
  const auto first_word = [](std::string_view line) {
    const auto start = line.find_first_not_of(" \t\r\f\v");
    if (start == std::string_view::npos) return std::string_view{};
    line.remove_prefix(start);
    return line.substr(0, line.find_first_of(" \t\r\f\v"));
  };
  std::optional<std::vector<std::string>> names;
  for (auto line : split_text(output, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto word = first_word(line);
    if (!names) {
      if (equals_ignoring_ascii_case(word, "name")) names.emplace();
    } else if (!word.empty()) {
      names->emplace_back(word);
    }
  }
  return names;
}

OllamaCliProbe probe_ollama_cli(const ScanEnvironment& environment) {
  const auto program = environment.locate_tool("ollama");
  if (!program) return {};
  OllamaCliProbe probe{std::nullopt, {}, true};
  if (!ollama_server_reachable(environment.env ? environment.env("OLLAMA_HOST") : std::nullopt)) {
    return probe;
  }
  const auto listing = [&](const char* subcommand) -> std::optional<std::vector<std::string>> {
    if (!environment.runTool) return std::nullopt;
    const auto outcome = environment.runTool(*program, {subcommand}, kOllamaListingLimit);
    const auto* output = std::get_if<WatchdogOutput>(&outcome);
    if (output == nullptr || !output->succeeded()) return std::nullopt;
    return parse_ollama_listing(output->stdoutBytes);
  };
  auto listed = listing("list");
  if (!listed) return probe;
  auto running = listing("ps");
  if (!running) return probe;
  probe.listed = std::move(listed);
  probe.running = std::move(*running);
  return probe;
}

std::vector<JunkItem> scan_ai_model_stores(const AiStoresContext& context) {
  Lists lists;
  scan_ollama(context, lists);
  scan_hugging_face(context, lists);
  scan_lm_studio(context, lists);
  scan_jan(context, lists);
  scan_gpt4all(context, lists);
  append_items(lists.partial, std::move(lists.models));
  return std::move(lists.partial);
}

std::vector<JunkItem> scan_ai_model_stores_for(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  if (!environment.home) return {};
  const AiStoresContext stores{context.cutoff(),
                               user_folders(*environment.home),
                               environment.env,
                               environment.systemRoot,
                               [&] { return probe_ollama_cli(environment); },
                               environment.platform};
  return scan_ai_model_stores(stores);
}

}  // namespace zt::cleaner
