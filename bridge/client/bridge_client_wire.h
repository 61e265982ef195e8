#pragma once

// The client's side of the wire encoding: primitives and containers over raw bytes, on
// which the generated client codec (zt_bridge/client_records.h) builds. Decoding reads
// replies in place; encoding writes arguments into a block that can live in the core's
// memory (see WireWriter::Allocator).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <stdexcept>

namespace zt::bridge::client {

// First byte of every reply and stream item.
inline constexpr quint8 kReplySuccess = 0;
inline constexpr quint8 kReplyError = 1;
inline constexpr quint8 kReplyCloseStream = 2;
inline constexpr quint8 kReplyPanic = 3;

// A reply that does not hold what its decoder expects (too short, invalid UTF-8).
class WireFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WireReader {
 public:
  WireReader(const uchar* data, qsizetype size) : data_(data), size_(size) {}
  // Reads `bytes` in place: they must outlive the reader, so a temporary is refused.
  explicit WireReader(const QByteArray& bytes)
      : WireReader(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()) {}
  explicit WireReader(QByteArray&&) = delete;

  quint8 readU8();
  quint16 readU16();
  quint32 readU32();
  quint64 readU64();
  float readF32();
  qint32 readCount();  // 0 or less: no elements
  QString readText();  // strict UTF-8
  QByteArray readByteList();

  qsizetype position() const { return position_; }
  bool atEnd() const { return position_ == size_; }

 private:
  const uchar* take(qsizetype width);

  const uchar* data_;
  qsizetype size_;
  qsizetype position_ = 0;
};

class WireWriter {
 public:
  // Where the bytes live. The default keeps them on the client's heap; the call
  // machinery passes core_buffer_new / core_buffer_resize so that the core can take the
  // block over without a copy.
  struct Allocator {
    uchar* (*allocate)(qint32 capacity);
    uchar* (*resize)(uchar* block, qint32 oldCapacity, qint32 newCapacity);
    void (*release)(uchar* block, qint32 capacity);  // frees a block never handed over
  };
  static const Allocator kHeapAllocator;

  explicit WireWriter(const Allocator& allocator = kHeapAllocator, qint32 initialCapacity = 8);
  ~WireWriter();
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;

  void putU8(quint8 value) { putBytes(&value, 1); }
  void putU16(quint16 value);
  void putU32(quint32 value);
  void putU64(quint64 value);
  void putF32(float value);
  void putCount(qsizetype count);
  void putText(const QString& text);
  void putBytes(const void* bytes, qsizetype size);

  const uchar* data() const { return data_; }
  qint32 size() const { return size_; }
  qint32 capacity() const { return capacity_; }
  QByteArray toByteArray() const;

  // Gives up the block (to a dispatch entry); the writer forgets it.
  uchar* take();

 private:
  Allocator allocator_;
  uchar* data_ = nullptr;
  qint32 size_ = 0;
  qint32 capacity_ = 0;
};

// ---- Primitive codecs -------------------------------------------------------------------

inline void encode(WireWriter& out, bool value) { out.putU8(value ? 1 : 0); }
inline void encode(WireWriter& out, quint8 value) { out.putU8(value); }
inline void encode(WireWriter& out, quint16 value) { out.putU16(value); }
inline void encode(WireWriter& out, qint32 value) { out.putU32(static_cast<quint32>(value)); }
inline void encode(WireWriter& out, quint32 value) { out.putU32(value); }
inline void encode(WireWriter& out, quint64 value) { out.putU64(value); }
// f32 fields are held as double on the client and travel in single precision.
inline void encode(WireWriter& out, double value) { out.putF32(static_cast<float>(value)); }
inline void encode(WireWriter& out, const QString& value) { out.putText(value); }

inline void decode(WireReader& in, bool& value) { value = in.readU8() != 0; }
inline void decode(WireReader& in, quint8& value) { value = in.readU8(); }
inline void decode(WireReader& in, quint16& value) { value = in.readU16(); }
inline void decode(WireReader& in, qint32& value) { value = static_cast<qint32>(in.readU32()); }
inline void decode(WireReader& in, quint32& value) { value = in.readU32(); }
inline void decode(WireReader& in, quint64& value) { value = in.readU64(); }
inline void decode(WireReader& in, double& value) { value = in.readF32(); }
inline void decode(WireReader& in, QString& value) { value = in.readText(); }

// ---- Containers -------------------------------------------------------------------------

template <class T>
void encode(WireWriter& out, const QList<T>& values) {
  out.putCount(values.size());
  for (const T& value : values) encode(out, value);
}

template <class T>
void encode(WireWriter& out, const std::optional<T>& value) {
  out.putU8(value ? 1 : 0);
  if (value) encode(out, *value);
}

template <class T>
void decode(WireReader& in, QList<T>& values) {
  values.clear();
  const qint32 count = in.readCount();
  for (qint32 i = 0; i < count; ++i) {
    T element{};
    decode(in, element);
    values.append(std::move(element));
  }
}

template <class T>
void decode(WireReader& in, std::optional<T>& value) {
  if (in.readU8() == 0) {
    value.reset();
    return;
  }
  T present{};
  decode(in, present);
  value = std::move(present);
}

// Decodes one value of type T.
template <class T>
T read(WireReader& in) {
  T value{};
  decode(in, value);
  return value;
}

}  // namespace zt::bridge::client
