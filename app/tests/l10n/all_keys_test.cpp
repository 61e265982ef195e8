#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>

#include "catalogue_fixture.h"

namespace zt::app {
namespace {

using testing::catalogue;
using testing::kLanguages;

// A distinctive value per parameter position, so the output shows which ones it used.
QString textSentinel(int position) { return QStringLiteral("\u27e6p%1\u27e7").arg(position); }
int numberSentinel(int position) { return 48271 + position; }

QString invoke(const AppLocalizations& l10n, const QMetaMethod& method, const QList<int>& numbers) {
  QString result;
  QList<QString> texts;
  QList<int> ints;
  for (int i = 0; i < method.parameterCount(); ++i) {
    texts << textSentinel(i);
    ints << numbers.value(i, numberSentinel(i));
  }
  QGenericArgument args[3];
  for (int i = 0; i < method.parameterCount() && i < 3; ++i) {
    args[i] = method.parameterType(i) == QMetaType::Int ? QGenericArgument("int", &ints[i])
                                                        : QGenericArgument("QString", &texts[i]);
  }
  const bool ok = method.invoke(const_cast<AppLocalizations*>(&l10n), Qt::DirectConnection,
                                Q_RETURN_ARG(QString, result), args[0], args[1], args[2]);
  EXPECT_TRUE(ok) << method.methodSignature().toStdString();
  return result;
}

// The parameter positions whose sentinel shows in the output for some count.
QSet<int> shownParameters(const AppLocalizations& l10n, const QMetaMethod& method) {
  QSet<int> shown;
  const QString text = invoke(l10n, method, {});
  for (int i = 0; i < method.parameterCount(); ++i) {
    const bool isInt = method.parameterType(i) == QMetaType::Int;
    if (text.contains(isInt ? QString::number(numberSentinel(i)) : textSentinel(i))) shown << i;
  }
  return shown;
}

QList<QMetaMethod> keyMethods() {
  const QMetaObject& meta = AppLocalizations::staticMetaObject;
  QList<QMetaMethod> methods;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) methods << meta.method(i);
  return methods;
}

QList<QMetaProperty> keyProperties() {
  const QMetaObject& meta = AppLocalizations::staticMetaObject;
  QList<QMetaProperty> properties;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    if (QByteArrayView(meta.property(i).name()) != "localeName") properties << meta.property(i);
  }
  return properties;
}

TEST(AllKeys, EveryGetterHasATextInEveryLanguage) {
  const auto properties = keyProperties();
  ASSERT_GT(properties.size(), 300);
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (const QMetaProperty& property : properties) {
      const QString text = property.read(l10n.get()).toString();
      EXPECT_FALSE(text.isEmpty()) << language << " " << property.name();
      EXPECT_FALSE(text.contains(u'{') || text.contains(u'}'))
          << language << " " << property.name();
    }
  }
}

TEST(AllKeys, EveryMethodShowsTheSameParametersAsEnglish) {
  const auto methods = keyMethods();
  ASSERT_GT(methods.size(), 80);
  const auto english = catalogue("en");
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (const QMetaMethod& method : methods) {
      const auto name = method.methodSignature().toStdString();
      EXPECT_EQ(shownParameters(*l10n, method), shownParameters(*english, method))
          << language << " " << name;
    }
  }
}

TEST(AllKeys, EveryMethodAnswersTheTellingCounts) {
  const auto methods = keyMethods();
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (const QMetaMethod& method : methods) {
      for (int n : {0, 1, 2, 1000000}) {
        const QString text = invoke(*l10n, method, {n, n, n});
        EXPECT_FALSE(text.trimmed().isEmpty())
            << language << " " << method.name().toStdString() << " " << n;
        EXPECT_FALSE(text.contains(u'{') || text.contains(u'}'))
            << language << " " << method.name().toStdString();
        EXPECT_FALSE(text.contains(u"1,000,000") || text.contains(u"1.000.000")) << language;
      }
    }
  }
}

// The small numbers a text shows as numbers of their own (not inside a word or a longer
// number).
QSet<int> smallNumbers(const QString& text) {
  static const QRegularExpression number(QStringLiteral("(?<![\\w.,])([0-2])(?![\\w.,])"));
  QSet<int> found;
  for (auto it = number.globalMatch(text); it.hasNext();) found << it.next().captured(1).toInt();
  return found;
}

// Every count is rendered at 0, 1 and 2: a 0, 1 or 2 that the text shows must be the count
// itself or stand in every rendering. This catches a "one" form that writes a literal 1 in a
// language whose rule also puts 0 there ("1 élément" for nothing).
TEST(AllKeys, ACountShowsItsOwnNumber) {
  const QList<int> counts{0, 1, 2};
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (const QMetaMethod& method : keyMethods()) {
      bool counted = false;
      for (int i = 0; i < method.parameterCount(); ++i) {
        counted = counted || method.parameterType(i) == QMetaType::Int;
      }
      if (!counted) continue;
      QList<QSet<int>> shown;
      for (int n : counts) shown << smallNumbers(invoke(*l10n, method, {n, n, n}));
      for (qsizetype at = 0; at < counts.size(); ++at) {
        for (int number : shown[at]) {
          if (number == counts[at]) continue;
          for (const QSet<int>& other : shown) {
            EXPECT_TRUE(other.contains(number))
                << language << " " << method.name().toStdString() << " at " << counts[at]
                << " shows " << number << ": "
                << invoke(*l10n, method, {counts[at], counts[at], counts[at]}).toStdString();
          }
        }
      }
    }
  }
}

TEST(AllKeys, LocaleNameIsTheCanonicalCode) {
  for (const char* language : kLanguages) {
    EXPECT_EQ(catalogue(language)->localeName(), QString::fromLatin1(language));
  }
}

}  // namespace
}  // namespace zt::app
