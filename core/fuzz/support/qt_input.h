#pragma once

// The Qt targets' share of the harness: the input as Qt's texts, decoded as the readers
// decode what they read (UTF-8, broken bytes replaced).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>

namespace zt::fuzz {

inline QByteArray bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A failed check of a property the parser promises: libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) { qFatal("fuzz property broken: %s", what); }

}  // namespace zt::fuzz
