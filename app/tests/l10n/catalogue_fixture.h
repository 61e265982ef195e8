#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "l10n/app_localizations.h"

namespace zt::app::testing {

// The six languages in the order the tables below give their texts.
inline constexpr std::array<const char*, 6> kLanguages{"en", "de", "es", "fr", "nl", "pt"};

using Message = std::function<QString(const AppLocalizations&)>;

// Expected text per language, in kLanguages order.
using SixTexts = std::array<const char16_t*, 6>;

inline std::unique_ptr<AppLocalizations> catalogue(const char* language) {
  return lookupAppLocalizations(QString::fromLatin1(language));
}

// A message with the text it must read as in each language.
struct TellingRow {
  const char* name;
  Message message;
  SixTexts expected;
};

inline void expectReadsAsWritten(const TellingRow& row) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const auto l10n = catalogue(kLanguages[i]);
    EXPECT_EQ(row.message(*l10n), QString::fromUtf16(row.expected[i]))
        << row.name << " in " << kLanguages[i];
  }
}

}  // namespace zt::app::testing
