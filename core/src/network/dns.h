#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::network {

std::string sanitize_host_text(std::string_view text, std::size_t maxCount);
std::string sanitize_record_type(std::string_view text, std::size_t maxCount);
// An IPv4 or IPv6 address in its standard text form, from a trimmed text cut before any "%".
struct ParsedIp {
  bool isV6 = false;
  std::string text;
};
std::optional<ParsedIp> parse_ip_text(std::string_view text);

// The servers and search domains of "scutil --dns", each once, in first-seen order.
bridge::DnsConfigData parse_scutil_dns(std::string_view output);
// The servers or search domains that "networksetup" printed, added to `into` once each.
void add_networksetup_lines(std::string_view output, std::vector<std::string>& into);

// The answer section of "dig ... +noall +answer".
std::vector<bridge::DnsRecordData> parse_dig_answers(std::string_view output);
std::vector<bridge::DnsRecordData> parse_dig_short(std::string_view output, const std::string& name,
                                                   const std::string& type);
std::vector<bridge::DnsRecordData> parse_nslookup_addresses(std::string_view output,
                                                            const std::string& name,
                                                            const std::string& type);

bridge::DnsConfigData mac_dns_config();

}  // namespace zt::network
