// The provider scope: one instance per provider, overrides, teardown newest first.

#include "core/providers/provider_scope.h"

#include <gtest/gtest.h>

namespace zt::app {
namespace {

struct Recorder {
  QStringList made;
  QStringList gone;
};

struct Thing {
  Thing(Recorder& recorder, QString name, int value = 0)
      : recorder(recorder), name(std::move(name)), value(value) {
    recorder.made << this->name;
  }
  ~Thing() { recorder.gone << name; }
  Recorder& recorder;
  QString name;
  int value;
};

Recorder recorder;

const Provider<Thing> baseProvider{
    "base", [](ProviderScope&) { return std::make_shared<Thing>(recorder, "base", 1); }};
const Provider<Thing> userProvider{"user", [](ProviderScope& scope) {
                                     return std::make_shared<Thing>(
                                         recorder, "user", scope.read(baseProvider).value + 1);
                                   }};

class ProviderScopeTest : public ::testing::Test {
 protected:
  void SetUp() override { recorder = {}; }
};

TEST_F(ProviderScopeTest, EachProviderMakesOneInstanceOnItsFirstRead) {
  ProviderScope scope;
  EXPECT_FALSE(scope.has(userProvider));
  Thing& first = scope.read(userProvider);
  Thing& again = scope.read(userProvider);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.value, 2);
  EXPECT_EQ(recorder.made, (QStringList{"base", "user"}));
}

TEST_F(ProviderScopeTest, DisposalTearsDownNewestFirstAndTheScopeCanBeReadAgain) {
  ProviderScope scope;
  scope.read(userProvider);
  int disposing = 0;
  QObject::connect(&scope, &ProviderScope::disposing, [&] { ++disposing; });
  scope.dispose();
  EXPECT_EQ(recorder.gone, (QStringList{"user", "base"}));
  EXPECT_EQ(disposing, 1);
  EXPECT_FALSE(scope.has(baseProvider));
  EXPECT_EQ(scope.read(baseProvider).value, 1);
}

TEST_F(ProviderScopeTest, OverridesReplaceTheFactoryAndBorrowedValuesAreNotDeleted) {
  Thing outside(recorder, "outside", 40);
  {
    ProviderScope scope;
    scope.overrideWithValue(baseProvider, outside);
    EXPECT_EQ(scope.read(userProvider).value, 41);
    EXPECT_EQ(&scope.read(baseProvider), &outside);
  }
  EXPECT_EQ(recorder.gone, QStringList{"user"});

  ProviderScope scope;
  scope.overrideWith(baseProvider,
                     [](ProviderScope&) { return std::make_shared<Thing>(recorder, "fake", 7); });
  EXPECT_EQ(scope.read(baseProvider).name, "fake");
}

TEST_F(ProviderScopeTest, AFactoryThatMakesNothingIsRefused) {
  ProviderScope scope;
  scope.overrideWith(baseProvider, [](ProviderScope&) { return std::shared_ptr<Thing>(); });
  EXPECT_THROW(scope.read(baseProvider), std::logic_error);
  EXPECT_FALSE(scope.has(baseProvider));
}

}  // namespace
}  // namespace zt::app
