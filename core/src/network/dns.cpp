#include "network/dns.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <set>

#include "engines/probes_engine.h"
#include "network/host_text.h"
#include "platform/linux/network_config.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

void add_once(std::vector<std::string>& list, std::string_view value) {
  if (value.empty()) return;
  if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}

std::string without_trailing_dots(std::string_view text) {
  return std::string(system_info::strip_trailing(text, '.'));
}

}  // namespace

std::string sanitize_host_text(std::string_view text, std::size_t maxCount) {
  return keep_host_characters(text, "-._", maxCount);
}

std::string sanitize_record_type(std::string_view text, std::size_t maxCount) {
  return keep_host_characters(text, "", maxCount);
}

std::optional<ParsedIp> parse_ip_text(std::string_view text) {
  const std::string cut(system_info::before_first(system_info::trim(text), '%'));
  std::array<unsigned char, 16> address{};
  std::array<char, INET6_ADDRSTRLEN> out{};
  if (inet_pton(AF_INET, cut.c_str(), address.data()) == 1) {
    inet_ntop(AF_INET, address.data(), out.data(), out.size());
    return ParsedIp{false, out.data()};
  }
  if (inet_pton(AF_INET6, cut.c_str(), address.data()) == 1) {
    inet_ntop(AF_INET6, address.data(), out.data(), out.size());
    return ParsedIp{true, out.data()};
  }
  return std::nullopt;
}

bridge::DnsConfigData parse_scutil_dns(std::string_view output) {
  bridge::DnsConfigData config;
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const auto value = system_info::trim(line.substr(colon + 1));
    if (line.starts_with("nameserver"))
      add_once(config.servers, value);
    else if (line.starts_with("search domain"))
      add_once(config.searchDomains, value);
  }
  return config;
}

void add_networksetup_lines(std::string_view output, std::vector<std::string>& into) {
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (line.empty() || line.starts_with("There")) continue;
    add_once(into, line);
  }
}

std::vector<bridge::DnsRecordData> parse_dig_answers(std::string_view output) {
  std::vector<bridge::DnsRecordData> records;
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (line.empty() || line.starts_with(';')) continue;
    const auto fields = system_info::split_whitespace(line);
    if (fields.size() < 5) continue;
    bridge::DnsRecordData record;
    record.name = without_trailing_dots(fields[0]);
    record.ttl = system_info::parse_u32(fields[1]).value_or(0);
    record.recordType = fields[3];
    std::string value;
    for (std::size_t i = 4; i < fields.size(); ++i) {
      if (!value.empty()) value += ' ';
      value.append(fields[i]);
    }
    record.value = without_trailing_dots(value);
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<bridge::DnsRecordData> parse_dig_short(std::string_view output, const std::string& name,
                                                   const std::string& type) {
  std::vector<bridge::DnsRecordData> records;
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (line.empty()) continue;
    records.push_back({type, name, without_trailing_dots(line), 0});
  }
  return records;
}

std::vector<bridge::DnsRecordData> parse_nslookup_addresses(std::string_view output,
                                                            const std::string& name,
                                                            const std::string& type) {
  std::vector<bridge::DnsRecordData> records;
  bool seenText = false;
  bool inAnswer = false;
  const bool wantV6 = type == "AAAA";
  for (const auto& raw : system_info::output_lines(output)) {
    const auto line = system_info::trim(raw);
    if (!inAnswer) {
      if (!line.empty())
        seenText = true;
      else if (seenText)
        inAnswer = true;
      continue;
    }
    if (line.empty()) continue;
    auto parsed = parse_ip_text(line);
    if (!parsed) {
      const auto words = system_info::split_whitespace(line);
      if (!words.empty()) parsed = parse_ip_text(words.back());
    }
    if (!parsed) {
      if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        parsed = parse_ip_text(line.substr(colon + 1));
      }
    }
    if (!parsed || parsed->isV6 != wantV6) continue;
    const bool known = std::any_of(records.begin(), records.end(),
                                   [&](const auto& r) { return r.value == parsed->text; });
    if (!known) records.push_back({type, name, parsed->text, 0});
  }
  return records;
}

bridge::DnsConfigData mac_dns_config() {
  if (const auto output = system_info::successful_output("scutil", {"--dns"}))
    return parse_scutil_dns(*output);
  bridge::DnsConfigData config;
  for (const char* service : {"Wi-Fi", "Ethernet", "USB 10/100/1000 LAN"}) {
    if (const auto out =
            system_info::successful_output("networksetup", {"-getdnsservers", service})) {
      add_networksetup_lines(*out, config.servers);
    }
    if (!config.servers.empty()) break;
  }
  for (const char* service : {"Wi-Fi", "Ethernet"}) {
    if (const auto out =
            system_info::successful_output("networksetup", {"-getsearchdomains", service})) {
      add_networksetup_lines(*out, config.searchDomains);
    }
    if (!config.searchDomains.empty()) break;
  }
  return config;
}

bridge::DnsConfigData get_dns_config() {
  if constexpr (system_info::kBuiltForMac) return mac_dns_config();
  return platform::read_dns_config("/etc/resolv.conf");
}

helpers::Result<std::vector<bridge::DnsRecordData>, bridge::MissingToolData> dns_lookup(
    const std::string& name, const std::string& recordType) {
  using Records = std::vector<bridge::DnsRecordData>;
  const auto host = sanitize_host_text(name, 253);
  const auto type = system_info::to_upper_ascii(sanitize_record_type(recordType, 10));
  if (!is_tool_host_operand(host, true)) return Records{};
  const auto answer = system_info::run_tool_checked("dig", {host, type, "+noall", "+answer"});
  if (answer && answer->success()) {
    auto records = parse_dig_answers(answer->stdoutBytes);
    if (!records.empty()) return records;
    const auto brief = system_info::successful_output("dig", {host, type, "+short"});
    return brief ? parse_dig_short(*brief, host, type) : Records{};
  }
  // Without dig only nslookup can answer, and only for addresses; with neither installed
  // the lookup could not run at all.
  const bool digMissing = !answer && answer.error().kind == command::CommandError::Kind::NotFound;
  if (type != "A" && type != "AAAA") {
    if (digMissing) return bridge::MissingToolData{"dig"};
    return Records{};
  }
  const auto fallback = system_info::run_tool_checked("nslookup", {"-type=" + type, host});
  if (fallback) return parse_nslookup_addresses(fallback->stdoutBytes, host, type);
  if (digMissing && fallback.error().kind == command::CommandError::Kind::NotFound) {
    return bridge::MissingToolData{"dig"};
  }
  return Records{};
}

}  // namespace zt::network
