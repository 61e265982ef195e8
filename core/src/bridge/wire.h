#pragma once

// The wire encoding of the bridge: little-endian numbers with no alignment or tags,
// counted texts and lists, flagged optional values, records as their fields in order.
// The generated codec (zt_bridge/core_records.h) builds on the overloads below.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zt::bridge {

// First byte of every reply and stream item.
inline constexpr std::uint8_t kReplySuccess = 0;
inline constexpr std::uint8_t kReplyError = 1;
inline constexpr std::uint8_t kReplyCloseStream = 2;
inline constexpr std::uint8_t kReplyPanic = 3;

// A call's arguments that cannot be decoded; its text is the panic report.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the parameters of one call from the argument buffer. Every read must fit in the
// buffer's capacity; expect_end() then checks that exactly the data length was used.
class WireReader {
 public:
  WireReader(const std::uint8_t* data, std::size_t capacity, std::size_t length)
      : data_(data), capacity_(capacity), length_(length) {}

  std::uint8_t read_u8();
  std::uint16_t read_u16();
  std::uint32_t read_u32();
  std::uint64_t read_u64();
  float read_f32();
  // A signed 32-bit count; 0 or less means no elements.
  std::int32_t read_count();
  // Counted UTF-8 bytes; invalid UTF-8 is a WireError.
  std::string read_text();
  // A text holding a port number: an optional sign, then at least one digit, in range.
  std::int64_t read_sink_port();

  std::size_t position() const { return position_; }
  void expect_end() const;

 private:
  const std::uint8_t* take(std::size_t width, const char* what);

  const std::uint8_t* data_;
  std::size_t capacity_;
  std::size_t length_;
  std::size_t position_ = 0;
};

// Builds a reply in a block of the core's heap (malloc), so that the block can be handed
// to the client without a copy and freed by the finaliser or core_free_sync_reply.
class WireWriter {
 public:
  WireWriter() = default;
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;
  WireWriter(WireWriter&& other) noexcept;
  WireWriter& operator=(WireWriter&& other) noexcept;
  ~WireWriter();

  void put_u8(std::uint8_t value) { put_bytes(&value, 1); }
  void put_u16(std::uint16_t value);
  void put_u32(std::uint32_t value);
  void put_u64(std::uint64_t value);
  void put_f32(float value);
  void put_count(std::size_t count);
  void put_text(std::string_view text);
  // Inline: a reply of a large tree is made of hundreds of thousands of small fields.
  void put_bytes(const void* bytes, std::size_t size) {
    if (size == 0) return;
    if (capacity_ - size_ < size) grow(size);
    std::memcpy(data_ + size_, bytes, size);
    size_ += size;
  }

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

  // Gives up the block, shrunk to its size; the caller frees it with std::free.
  std::uint8_t* release();

 private:
  // Makes room for `size` more bytes, at least doubling the block.
  void grow(std::size_t size);

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// ---- Primitive codecs -------------------------------------------------------------------

inline void encode(WireWriter& out, bool value) { out.put_u8(value ? 1 : 0); }
inline void encode(WireWriter& out, std::uint8_t value) { out.put_u8(value); }
inline void encode(WireWriter& out, std::uint16_t value) { out.put_u16(value); }
inline void encode(WireWriter& out, std::int32_t value) {
  out.put_u32(static_cast<std::uint32_t>(value));
}
inline void encode(WireWriter& out, std::uint32_t value) { out.put_u32(value); }
inline void encode(WireWriter& out, std::uint64_t value) { out.put_u64(value); }
inline void encode(WireWriter& out, float value) { out.put_f32(value); }
// A text is UTF-8 on the wire. A name inside a message is written with helpers::shown_path;
// should bytes that are not UTF-8 reach a text all the same, they are written lossily, so
// the answer still reads (a text never names a file to act on).
void encode(WireWriter& out, const std::string& value);

inline void decode(WireReader& in, bool& value) { value = in.read_u8() != 0; }
inline void decode(WireReader& in, std::uint8_t& value) { value = in.read_u8(); }
inline void decode(WireReader& in, std::uint16_t& value) { value = in.read_u16(); }
inline void decode(WireReader& in, std::int32_t& value) {
  value = static_cast<std::int32_t>(in.read_u32());
}
inline void decode(WireReader& in, std::uint32_t& value) { value = in.read_u32(); }
inline void decode(WireReader& in, std::uint64_t& value) { value = in.read_u64(); }
inline void decode(WireReader& in, float& value) { value = in.read_f32(); }
inline void decode(WireReader& in, std::string& value) { value = in.read_text(); }

// A path: the core holds a name's bytes; on the wire they are their escaped text
// (bridge/utf8.h), so a name that is not UTF-8, or that holds a backslash, crosses exactly.
// A text that is no such escape is a WireError: nothing acts on a guess.
void encode_path(WireWriter& out, const std::string& bytes);
void decode_path(WireReader& in, std::string& bytes);

// ---- Containers -----------------------------------------------------------------------

template <class T>
void encode(WireWriter& out, const std::vector<T>& values) {
  out.put_count(values.size());
  for (const T& value : values) encode(out, value);
}

template <class T>
void encode(WireWriter& out, const std::optional<T>& value) {
  out.put_u8(value ? 1 : 0);
  if (value) encode(out, *value);
}

// The list grows one element at a time, so a count larger than the data fails at the
// first missing element instead of reserving memory for it.
template <class T>
void decode(WireReader& in, std::vector<T>& values) {
  values.clear();
  const std::int32_t count = in.read_count();
  for (std::int32_t i = 0; i < count; ++i) {
    T element{};
    decode(in, element);
    values.push_back(std::move(element));
  }
}

template <class T>
void decode(WireReader& in, std::optional<T>& value) {
  if (in.read_u8() == 0) {
    value.reset();
    return;
  }
  T present{};
  decode(in, present);
  value = std::move(present);
}

template <class T>
void encode_path(WireWriter& out, const std::vector<T>& values) {
  out.put_count(values.size());
  for (const T& value : values) encode_path(out, value);
}

template <class T>
void encode_path(WireWriter& out, const std::optional<T>& value) {
  out.put_u8(value ? 1 : 0);
  if (value) encode_path(out, *value);
}

template <class T>
void decode_path(WireReader& in, std::vector<T>& values) {
  values.clear();
  const std::int32_t count = in.read_count();
  for (std::int32_t i = 0; i < count; ++i) {
    T element{};
    decode_path(in, element);
    values.push_back(std::move(element));
  }
}

template <class T>
void decode_path(WireReader& in, std::optional<T>& value) {
  if (in.read_u8() == 0) {
    value.reset();
    return;
  }
  T present{};
  decode_path(in, present);
  value = std::move(present);
}

}  // namespace zt::bridge
