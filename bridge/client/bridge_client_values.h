#pragma once

// Value rules shared by every client record: field equality, field hashing and the
// conversion of exact u64 values for readers that compute with signed numbers.

#include <QHashFunctions>
#include <QList>
#include <QtGlobal>
#include <limits>
#include <optional>

namespace zt::bridge::client {

// u64 fields stay exact; a reader that sums, compares with signed numbers or hands a
// value to QML converts with this: values from 2^63 upward become 2^63 - 1.
constexpr qint64 saturatedToSigned(quint64 value) {
  constexpr auto kMax = static_cast<quint64>(std::numeric_limits<qint64>::max());
  return value > kMax ? std::numeric_limits<qint64>::max() : static_cast<qint64>(value);
}

// A count for a plural text: values above the largest int become that int.
constexpr int saturatedToInt(quint64 value) {
  constexpr auto kMax = static_cast<quint64>(std::numeric_limits<int>::max());
  return value > kMax ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

namespace detail {

// Texts, numbers, nested records and optionals compare by value (a NaN is unequal to
// everything, itself included).
template <class T>
bool fieldEqual(const T& a, const T& b) {
  return a == b;
}

// A list compares by identity: two records are equal in a list field only when they
// share the same list (a copy of a record shares its lists). Lists decoded separately are
// different lists even with equal contents; an empty list holds no storage, so all empty
// lists are the same.
template <class T>
bool fieldEqual(const QList<T>& a, const QList<T>& b) {
  return a.constData() == b.constData() && a.size() == b.size();
}

template <class T>
bool fieldEqual(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || fieldEqual(*a, *b);
}

template <class T>
size_t fieldHash(const T& value, size_t seed) noexcept {
  return qHash(value, seed);
}

inline size_t fieldHash(double value, size_t seed) noexcept {
  return qHash(value == 0.0 ? 0.0 : value, seed);  // 0.0 and -0.0 are equal
}

template <class T>
size_t fieldHash(const QList<T>& list, size_t seed) noexcept {
  return qHash(reinterpret_cast<quintptr>(list.constData()), seed);
}

template <class T>
size_t fieldHash(const std::optional<T>& value, size_t seed) noexcept {
  return value.has_value() ? fieldHash(*value, seed) ^ 0x9E3779B9u : 0;
}

}  // namespace detail
}  // namespace zt::bridge::client
