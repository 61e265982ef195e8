#include "bridge_client_wire.h"

#include <QStringDecoder>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zt::bridge::client {

// ---- WireReader -------------------------------------------------------------------------

const uchar* WireReader::take(qsizetype width) {
  if (width < 0 || size_ - position_ < width) {
    throw WireFormatError("the reply ends at byte " + std::to_string(size_) + ", but " +
                          std::to_string(width) + " more bytes are needed at byte " +
                          std::to_string(position_));
  }
  const uchar* at = data_ + position_;
  position_ += width;
  return at;
}

namespace {
quint64 littleEndian(const uchar* bytes, int width) {
  quint64 value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}
}  // namespace

quint8 WireReader::readU8() { return *take(1); }
quint16 WireReader::readU16() { return static_cast<quint16>(littleEndian(take(2), 2)); }
quint32 WireReader::readU32() { return static_cast<quint32>(littleEndian(take(4), 4)); }
quint64 WireReader::readU64() { return littleEndian(take(8), 8); }

float WireReader::readF32() {
  const quint32 bits = readU32();
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

qint32 WireReader::readCount() { return static_cast<qint32>(readU32()); }

QByteArray WireReader::readByteList() {
  const qint32 count = readCount();
  if (count <= 0) return {};
  return QByteArray(reinterpret_cast<const char*>(take(count)), count);
}

QString WireReader::readText() {
  const qint32 count = readCount();
  if (count <= 0) return {};
  const auto* bytes = reinterpret_cast<const char*>(take(count));
  // A byte-order mark that begins a text is part of it (a name may begin with one).
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = decoder.decode(QByteArrayView(bytes, count));
  if (decoder.hasError()) {
    throw WireFormatError("invalid UTF-8 in a text ending at byte " + std::to_string(position_));
  }
  return text;
}

// ---- WireWriter -------------------------------------------------------------------------

namespace {
uchar* heapAllocate(qint32 capacity) {
  return static_cast<uchar*>(std::calloc(static_cast<size_t>(capacity > 0 ? capacity : 1), 1));
}
uchar* heapResize(uchar* block, qint32, qint32 newCapacity) {
  return static_cast<uchar*>(std::realloc(block, static_cast<size_t>(newCapacity)));
}
void heapRelease(uchar* block, qint32) { std::free(block); }
}  // namespace

const WireWriter::Allocator WireWriter::kHeapAllocator{heapAllocate, heapResize, heapRelease};

WireWriter::WireWriter(const Allocator& allocator, qint32 initialCapacity)
    : allocator_(allocator), capacity_(initialCapacity) {
  data_ = allocator_.allocate(capacity_);
  if (data_ == nullptr) throw std::bad_alloc();
}

WireWriter::~WireWriter() {
  if (data_ != nullptr) allocator_.release(data_, capacity_);
}

void WireWriter::putBytes(const void* bytes, qsizetype size) {
  if (size <= 0) return;
  if (data_ == nullptr) throw std::logic_error("the argument buffer was already handed over");
  const qint64 needed = qint64(size_) + size;
  if (needed > 0x7FFFFFFF) throw std::length_error("arguments larger than 2 GiB");
  if (needed > capacity_) {
    const auto grown =
        static_cast<qint32>(qMin<qint64>(qMax<qint64>(qint64(capacity_) * 2, needed), 0x7FFFFFFF));
    uchar* block = allocator_.resize(data_, capacity_, grown);
    if (block == nullptr) throw std::bad_alloc();
    data_ = block;
    capacity_ = grown;
  }
  std::memcpy(data_ + size_, bytes, static_cast<size_t>(size));
  size_ += static_cast<qint32>(size);
}

namespace {
template <int Width>
void putLittleEndian(WireWriter& out, quint64 value) {
  uchar bytes[Width];
  for (int i = 0; i < Width; ++i) bytes[i] = static_cast<uchar>(value >> (8 * i));
  out.putBytes(bytes, Width);
}
}  // namespace

void WireWriter::putU16(quint16 value) { putLittleEndian<2>(*this, value); }
void WireWriter::putU32(quint32 value) { putLittleEndian<4>(*this, value); }
void WireWriter::putU64(quint64 value) { putLittleEndian<8>(*this, value); }

void WireWriter::putF32(float value) {
  quint32 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  putU32(bits);
}

void WireWriter::putCount(qsizetype count) {
  if (count > 0x7FFFFFFF) throw std::length_error("more than 2^31 - 1 elements");
  putU32(static_cast<quint32>(count));
}

void WireWriter::putText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  putCount(utf8.size());
  putBytes(utf8.constData(), utf8.size());
}

QByteArray WireWriter::toByteArray() const {
  return QByteArray(reinterpret_cast<const char*>(data_), size_);
}

uchar* WireWriter::take() {
  uchar* block = data_;
  data_ = nullptr;
  return block;
}

}  // namespace zt::bridge::client
