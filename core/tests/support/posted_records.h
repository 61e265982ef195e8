#pragma once

#include <cstdint>
#include <vector>

#include "bridge/wire.h"
#include "zt_bridge/core_records.h"

namespace zt::testing {

// One message the core posted: the port it went to and its bytes.
struct PostedMessage {
  std::int64_t port = 0;
  std::vector<std::uint8_t> bytes;
  bool operator==(const PostedMessage&) const = default;
};

// Makes the core post every message to a recorder in place of the client, which forgets what
// it caught before.
void catch_posted_messages();

// Every message caught since, in the order posted.
std::vector<PostedMessage> posted_messages();

// The success records among the caught messages, decoded as `Record`.
template <class Record>
std::vector<Record> posted_records() {
  std::vector<Record> records;
  for (const auto& [port, bytes] : posted_messages()) {
    if (bytes.size() < 2 || bytes[0] != bridge::kReplySuccess) continue;
    bridge::WireReader in(bytes.data(), bytes.size(), bytes.size());
    in.read_u8();
    Record record;
    bridge::decode(in, record);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace zt::testing
