#include "security/heuristics.h"

#include <sys/stat.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "files/file_reading.h"
#include "files/walker.h"
#include "helpers/path_text.h"
#include "security/scan_roots.h"
#include "system_info/tool_text.h"
#include "zt_bridge/core_records.h"

namespace zt::security {
namespace {

constexpr int kWalkDepth = 8;
constexpr std::uint32_t kCancelPollInterval = 64;
constexpr std::size_t kScriptHeadSize = 8192;
constexpr std::size_t kLaunchItemReadCap = 1 << 20;  // property lists are small; stay bounded
constexpr std::uint64_t kHiddenExecutableMinSize = 100;

using Words = std::span<const std::string_view>;

constexpr std::string_view kScriptExtensions[] = {"sh", "zsh", "bash", "tool", "command"};
constexpr std::string_view kPipeToShell[] = {"| sh",  "| bash",    "|sh",
                                             "|bash", "| /bin/sh", "| /bin/bash"};
constexpr std::string_view kTrustedLabelPrefixes[] = {
    "com.google.",  "com.microsoft.", "com.adobe.",     "com.docker.",
    "com.dropbox.", "com.spotify.",   "com.1password.", "org.mozilla.",
    "com.brave.",   "com.jetbrains.", "io.tailscale.",  "com.github."};
constexpr std::string_view kExecutableParts[] = {
    "js",  "sh",  "app", "pkg", "dmg",  "exe",    "scr",     "bat",     "cmd",
    "com", "pif", "msi", "lnk", "cpl",  "hta",    "vbs",     "vbe",     "jse",
    "wsf", "wsh", "ps1", "jar", "scpt", "action", "command", "workflow"};
constexpr std::string_view kDocumentParts[] = {"pdf", "doc",  "xls",  "jpg", "png", "gif",
                                               "txt", "rtf",  "csv",  "mp3", "mp4", "mov",
                                               "zip", "docx", "xlsx", "jpeg"};
constexpr std::string_view kOrdinaryDotFiles[] = {
    ".env",       ".zshrc",        ".vimrc",        ".npmrc",       ".bashrc",
    ".profile",   ".DS_Store",     ".eslintrc",     ".localized",   ".gitignore",
    ".gitconfig", ".bash_profile", ".editorconfig", ".dockerignore"};
constexpr std::string_view kLaunchItemSuspicious[] = {"/tmp/", "/private/tmp/", "curl ", "wget ",
                                                      "base64"};

using system_info::contains;
bool contains_any(std::string_view text, Words parts) {
  return std::any_of(parts.begin(), parts.end(), [&](auto part) { return contains(text, part); });
}
bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts) {
  return contains_any(text, Words(parts.begin(), parts.size()));
}
bool is_one_of(std::string_view word, Words words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

std::string unicode_lower(const std::string& text) {
  std::string lowered;
  icu::UnicodeString::fromUTF8(text).toLower().toUTF8String(lowered);
  return lowered;
}

std::size_t code_points(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Fills each "{}" of the template with the next argument.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  std::size_t pos = 0;
  while (true) {
    const auto slot = pattern.find("{}", pos);
    if (slot == std::string_view::npos || arg == args.end()) break;
    out.append(pattern.substr(pos, slot - pos)).append(*arg++);
    pos = slot + 2;
  }
  out.append(pattern.substr(pos));
  return out;
}

std::optional<std::string> read_head(const std::string& path, std::size_t limit) {
  auto fd = files::open_regular_file(path);
  if (!fd) return std::nullopt;
  std::string bytes(limit, '\0');
  const ssize_t n = files::read_fully(fd->get(), bytes.data(), limit);
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

// The bytes as text when they are valid UTF-8; a sequence cut by the read cap at the very end
// is dropped.
std::optional<std::string> strict_utf8(std::string bytes, bool cut) {
  for (std::size_t drop = 0; drop <= (cut ? 3u : 0u) && drop <= bytes.size(); ++drop) {
    const std::string_view kept(bytes.data(), bytes.size() - drop);
    if (helpers::lossy_utf8(kept) == kept) return std::string(kept);
  }
  return std::nullopt;
}

struct Examined {
  const std::string& path;  // UTF-8, with replacement characters: what the rules match
  std::string_view name;    // last component of `path`
  const files::WalkEntry& entry;
  std::optional<struct stat> ownStatus;  // read at most once, without following a link
  bool statusRead = false;

  const std::optional<struct stat>& status() {
    if (!statusRead) {
      ownStatus = entry.stat_no_follow();
      statusRead = true;
    }
    return ownStatus;
  }
  bool is_executable_regular() {
    const auto& s = status();
    return s && S_ISREG(s->st_mode) && (s->st_mode & 0111) != 0;
  }
  // The part of the path after the last of `cuts`, as a finding names it. Cut from the bytes
  // read and shown escaped, as the interface shows every name: a replacement character could
  // stand for another file's name. (Ill-formed parts never hold ASCII bytes, so the cut falls
  // where it falls in `path`.)
  std::string shown_tail(std::string_view cuts = "/") const {
    const std::string_view raw = entry.path();
    const auto cut = raw.find_last_of(cuts);
    return helpers::shown_name(cut == std::string_view::npos ? raw : raw.substr(cut + 1));
  }
};

// The finding names the file by its bytes, which the bridge carries exactly.
bridge::ThreatData threat(const Examined& file, std::string_view name, std::uint8_t severity,
                          std::string description) {
  return bridge::ThreatData{std::string(file.entry.path()), std::string(name), severity,
                            std::move(description)};
}

using Finding = std::optional<bridge::ThreatData>;

Finding temporary_executable(Examined& file) {
  const bool temporary = file.path.starts_with("/tmp/") || file.path.starts_with("/private/tmp/") ||
                         contains(file.path, "/var/tmp/");
  if (!temporary || !file.is_executable_regular() || !is_executable_content(file.entry.path())) {
    return std::nullopt;
  }
  if (file.name.starts_with('.') && code_points(file.name) <= 2) return std::nullopt;
  return threat(file, "Executable in temporary directory", 1,
                fill("Executable file found in temporary directory. Malware often stages "
                     "payloads in /tmp. File: {}",
                     {file.shown_tail()}));
}

// An XDG autostart entry or a systemd unit: it starts its command lines at login or boot, so
// they are read as a script's text.
bool is_start_entry(std::string_view path, std::string_view extension) {
  if (extension == "desktop") return contains(path, "/autostart/");
  if (extension == "service") return contains(path, "/systemd/");
  return false;
}

Finding script(Examined& file) {
  const auto dot = file.name.rfind('.');
  const std::string extension =
      dot == std::string_view::npos ? std::string() : ascii_lower(file.name.substr(dot + 1));
  const bool scriptByName =
      is_one_of(extension, kScriptExtensions) || is_start_entry(file.path, extension);
  if (!scriptByName && !extension.empty()) return std::nullopt;
  const auto head = read_head(file.entry.path(), kScriptHeadSize);
  if (!head) return std::nullopt;
  const std::string text = helpers::lossy_utf8(*head);
  if (!text.starts_with("#!") && !contains(text, "#!/bin/") && !scriptByName) return std::nullopt;
  const std::string lower = unicode_lower(text);
  auto finding = [&](std::string_view name, std::uint8_t severity, std::string_view description) {
    return threat(file, name, severity, std::string(description));
  };
  if (contains_any(lower, {"curl ", "wget "}) && contains_any(lower, kPipeToShell)) {
    return finding("Suspicious download-and-execute script", 2,
                   "Script downloads content from the internet and pipes it directly to a shell "
                   "interpreter, a common malware installation technique");
  }
  if (contains(lower, "base64 --decode") && contains_any(lower, {"| sh", "| bash"})) {
    return finding("Obfuscated payload execution", 3,
                   "Script decodes base64 content and executes it, indicating an attempt to hide "
                   "malicious code");
  }
  if (contains_any(lower, {"chmod 777", "chmod -r 777"})) {
    return finding("Overly permissive chmod", 1,
                   "Script sets world-writable permissions (chmod 777), which can create "
                   "security vulnerabilities");
  }
  if (contains_any(lower, {"rm -rf /var/log", "rm -rf ~/library/logs"})) {
    return finding("Log file removal", 2,
                   "Script attempts to remove system or user log files, potentially hiding "
                   "evidence of malicious activity");
  }
  return std::nullopt;
}

Finding launch_item(Examined& file) {
  if (!contains_any(file.path, {"LaunchAgents/", "LaunchDaemons/"}) ||
      !file.path.ends_with(".plist")) {
    return std::nullopt;
  }
  auto bytes = read_head(file.entry.path(), kLaunchItemReadCap + 1);
  if (!bytes) return std::nullopt;
  const bool cut = bytes->size() > kLaunchItemReadCap;
  if (cut) bytes->resize(kLaunchItemReadCap);
  const auto text = strict_utf8(std::move(*bytes), cut);
  if (!text || contains_any(*text, {"<string>com.apple.", "<string>com.apple-"}) ||
      contains(file.path, "com.apple.")) {
    return std::nullopt;
  }
  const std::string_view label = std::string_view(file.path).substr(file.path.rfind('/') + 1);
  if (std::any_of(std::begin(kTrustedLabelPrefixes), std::end(kTrustedLabelPrefixes),
                  [&](auto prefix) { return label.starts_with(prefix); })) {
    return std::nullopt;
  }
  const std::uint8_t severity = contains_any(*text, kLaunchItemSuspicious) ? 2 : 0;
  return threat(file, "Third-party launch item", severity,
                fill("Non-Apple launch item detected: {}. Third-party launch items run "
                     "automatically and should be reviewed.",
                     {file.shown_tail()}));
}

Finding double_extension(Examined& file) {
  const auto cut = file.path.find_last_of("/\\");
  const std::string_view name = cut == std::string::npos
                                    ? std::string_view(file.path)
                                    : std::string_view(file.path).substr(cut + 1);
  const auto last = name.rfind('.');
  if (last == std::string_view::npos || last == 0) return std::nullopt;
  const auto before = name.rfind('.', last - 1);
  if (before == std::string_view::npos) return std::nullopt;
  const std::string executable = ascii_lower(name.substr(last + 1));
  const std::string document = ascii_lower(name.substr(before + 1, last - before - 1));
  if (!is_one_of(executable, kExecutableParts) || !is_one_of(document, kDocumentParts)) {
    return std::nullopt;
  }
  return threat(file, "Double extension file", 2,
                fill("File '{}' has a double extension (.{}.{}), a technique used to disguise "
                     "executable files as documents",
                     {file.shown_tail("/\\"), document, executable}));
}

Finding hidden_executable(Examined& file) {
  if (!file.name.starts_with('.') || is_one_of(file.name, kOrdinaryDotFiles) ||
      !file.is_executable_regular() ||
      static_cast<std::uint64_t>(file.status()->st_size) < kHiddenExecutableMinSize ||
      !contains_any(file.path, {"/tmp/", "/Downloads/", "/Desktop/"}) ||
      !is_executable_content(file.entry.path())) {
    return std::nullopt;
  }
  return threat(file, "Hidden executable file", 1,
                fill("Hidden executable file '{}' found in user-accessible location. Hidden "
                     "executables may indicate concealed malware.",
                     {file.shown_tail()}));
}

Finding examine(Examined& file) {
  for (auto rule :
       {temporary_executable, script, launch_item, double_extension, hidden_executable}) {
    if (auto finding = rule(file)) return finding;
  }
  return std::nullopt;
}

}  // namespace

bool is_executable_content(const std::string& path) {
  const auto head = read_head(path, 4);
  if (!head || head->size() < 2) return false;
  if (head->starts_with("#!")) return true;
  if (head->size() < 4) return false;
  static constexpr std::array<std::string_view, 7> kMagics = {"\xFE\xED\xFA\xCE",
                                                              "\xFE\xED\xFA\xCF",
                                                              "\xCE\xFA\xED\xFE",
                                                              "\xCF\xFA\xED\xFE",
                                                              "\xCA\xFE\xBA\xBE",
                                                              "\xBE\xBA\xFE\xCA",
                                                              "\x7F"
                                                              "ELF"};
  return std::find(kMagics.begin(), kMagics.end(), *head) != kMagics.end();
}

MalwareScanOutcome run_heuristic_scan(const std::vector<std::string>& paths, std::uint64_t token,
                                      const CancelCheck& isCancelled) {
  MalwareScanOutcome outcome;
  files::WalkOptions options;
  options.maxDepth = kWalkDepth;
  ScanRoots roots(paths);
  std::uint64_t met = 0;  // files met, a file below two roots twice
  for (std::size_t index = 0; index < paths.size(); ++index) {
    const bool finished =
        files::walk_tree(paths[index], options, [&](const files::WalkEntry& entry) {
          if (entry.is_directory()) return files::WalkControl::Continue;
          const bool again = roots.seen_before(index, entry.path());
          if (!again) outcome.filesScanned += 1;
          if (token != 0 && ++met % kCancelPollInterval == 0 && isCancelled(token)) {
            return files::WalkControl::Stop;
          }
          if (again) return files::WalkControl::Continue;
          const std::string path = helpers::lossy_utf8(entry.path());
          Examined file{path, files::last_component(path), entry, std::nullopt};
          if (auto finding = examine(file)) outcome.threats.push_back(std::move(*finding));
          return files::WalkControl::Continue;
        });
    if (!finished) break;
  }
  return outcome;
}

}  // namespace zt::security
