#include "bridge/wire.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>

#include "bridge/utf8.h"

namespace zt::bridge {

// ---- WireReader -------------------------------------------------------------------------

const std::uint8_t* WireReader::take(std::size_t width, const char* what) {
  if (capacity_ < position_ || capacity_ - position_ < width) {
    throw WireError("cannot read " + std::string(what) + " at offset " + std::to_string(position_) +
                    ": the argument buffer holds " + std::to_string(capacity_) + " bytes");
  }
  const std::uint8_t* at = data_ + position_;
  position_ += width;
  return at;
}

namespace {
std::uint64_t little_endian(const std::uint8_t* bytes, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}
}  // namespace

std::uint8_t WireReader::read_u8() { return *take(1, "a byte"); }

std::uint16_t WireReader::read_u16() {
  return static_cast<std::uint16_t>(little_endian(take(2, "a u16"), 2));
}

std::uint32_t WireReader::read_u32() {
  return static_cast<std::uint32_t>(little_endian(take(4, "a u32"), 4));
}

std::uint64_t WireReader::read_u64() { return little_endian(take(8, "a u64"), 8); }

float WireReader::read_f32() {
  const std::uint32_t bits = static_cast<std::uint32_t>(little_endian(take(4, "an f32"), 4));
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::int32_t WireReader::read_count() {
  return static_cast<std::int32_t>(little_endian(take(4, "a count"), 4));
}

std::string WireReader::read_text() {
  const std::int32_t count = read_count();
  if (count <= 0) return {};
  const auto* bytes =
      reinterpret_cast<const char*>(take(static_cast<std::size_t>(count), "the bytes of a text"));
  std::string text(bytes, static_cast<std::size_t>(count));
  if (!is_valid_utf8(text)) {
    throw WireError("invalid UTF-8 in a text ending at offset " + std::to_string(position_));
  }
  return text;
}

void encode(WireWriter& out, const std::string& value) {
  if (is_valid_utf8(value)) {
    out.put_text(value);
  } else {
    out.put_text(to_lossy_utf8(value));
  }
}

void encode_path(WireWriter& out, const std::string& bytes) {
  if (escapes_to_itself(bytes)) {
    out.put_text(bytes);
  } else {
    out.put_text(to_escaped_utf8(bytes));
  }
}

void decode_path(WireReader& in, std::string& bytes) {
  const std::string text = in.read_text();
  auto decoded = from_escaped_utf8(text);
  if (!decoded) {
    throw WireError("a path that is no escaped name in a text ending at offset " +
                    std::to_string(in.position()));
  }
  bytes = std::move(*decoded);
}

std::int64_t WireReader::read_sink_port() {
  const std::string text = read_text();
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t port = 0;
  const char* end = digits.data() + digits.size();
  const bool negative = !digits.empty() && digits.front() == '-';
  const bool hasDigit = digits.size() > (negative ? 1u : 0u);
  const auto [stop, error] = std::from_chars(digits.data(), end, port);
  if (text.empty() || !hasDigit || error != std::errc() || stop != end ||
      (text.front() == '+' && negative)) {
    throw WireError("cannot read the stream port number from \"" + text + "\"");
  }
  return port;
}

void WireReader::expect_end() const {
  if (position_ != length_) {
    throw WireError("the arguments end at offset " + std::to_string(position_) +
                    ", but the call carries " + std::to_string(length_) + " bytes");
  }
}

// ---- WireWriter -------------------------------------------------------------------------

WireWriter::WireWriter(WireWriter&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
}

WireWriter& WireWriter::operator=(WireWriter&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  return *this;
}

WireWriter::~WireWriter() { std::free(data_); }

void WireWriter::grow(std::size_t size) {
  std::size_t capacity = capacity_ < 64 ? 64 : capacity_ * 2;
  while (capacity - size_ < size) capacity *= 2;
  auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
  if (grown == nullptr) throw std::bad_alloc();
  data_ = grown;
  capacity_ = capacity;
}

namespace {
template <int Width>
void put_little_endian(WireWriter& out, std::uint64_t value) {
  std::uint8_t bytes[Width];
  for (int i = 0; i < Width; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  out.put_bytes(bytes, Width);
}
}  // namespace

void WireWriter::put_u16(std::uint16_t value) { put_little_endian<2>(*this, value); }
void WireWriter::put_u32(std::uint32_t value) { put_little_endian<4>(*this, value); }
void WireWriter::put_u64(std::uint64_t value) { put_little_endian<8>(*this, value); }

void WireWriter::put_f32(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  put_u32(bits);
}

void WireWriter::put_count(std::size_t count) {
  if (count > 0x7FFFFFFF) throw std::length_error("more than 2^31 - 1 elements in a reply");
  put_u32(static_cast<std::uint32_t>(count));
}

void WireWriter::put_text(std::string_view text) {
  put_count(text.size());
  put_bytes(text.data(), text.size());
}

std::uint8_t* WireWriter::release() {
  std::uint8_t* block = data_;
  if (size_ == 0) {
    std::free(block);
    block = nullptr;
  } else if (capacity_ != size_) {
    auto* shrunk = static_cast<std::uint8_t*>(std::realloc(block, size_));
    if (shrunk != nullptr) block = shrunk;
  }
  data_ = nullptr;
  size_ = capacity_ = 0;
  return block;
}

}  // namespace zt::bridge
