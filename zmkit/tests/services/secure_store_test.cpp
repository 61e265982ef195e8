#include "services/secure_store.h"

#include <gtest/gtest.h>

#include "l10n/kit_text_scope.h"
#include "services/kit_texts.h"

namespace zt::kit {
namespace {

using Store = KeychainServiceMigratingStorage;
const QString kOwn = Store::kServiceName;
const QString kLegacy = Store::kLegacyServiceName;
const QString kToken = QStringLiteral("auth_token");
const QString kVerifier = QStringLiteral("auth_pkce_code_verifier");

QString marker(const QString& key) { return Store::kSettledPrefix + key; }

SecureStoreError refusal() { return {-128, QStringLiteral("User canceled. Code: -128, x"), false}; }

class SecureStoreTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeSecureStoreBackend> backend = std::make_shared<FakeSecureStoreBackend>();
  Store store{backend, {kVerifier}};
};

TEST_F(SecureStoreTest, LegacyOnlyKeyMovesOnceAndIsVerified) {
  backend->items[{kLegacy, kToken}] = QStringLiteral("secret");
  EXPECT_EQ(store.read(kToken).value, QStringLiteral("secret"));
  EXPECT_EQ((backend->items[{kOwn, kToken}]), QStringLiteral("secret"));
  EXPECT_EQ((backend->items[{kOwn, marker(kToken)}]), QStringLiteral("1"));
  EXPECT_TRUE(backend->items.count({kLegacy, kToken}));  // ordinary keys keep the old copy
  const int legacyCalls = backend->callsPerService[kLegacy];
  EXPECT_EQ(store.read(kToken).value, QStringLiteral("secret"));
  EXPECT_EQ(backend->callsPerService[kLegacy], legacyCalls);
}

TEST_F(SecureStoreTest, MissingEverywhereIsSettledOnce) {
  EXPECT_FALSE(store.read(kToken).value.has_value());
  EXPECT_TRUE(backend->items.count({kOwn, marker(kToken)}));
  const int legacyCalls = backend->callsPerService[kLegacy];
  EXPECT_FALSE(store.read(kToken).value.has_value());
  EXPECT_EQ(backend->callsPerService[kLegacy], legacyCalls);
}

TEST_F(SecureStoreTest, RefusedPromptIsRememberedForOrdinaryKeys) {
  backend->items[{kLegacy, kToken}] = QStringLiteral("secret");
  backend->readFailures[{kLegacy, kToken}] = refusal();
  const auto outcome = store.read(kToken);
  EXPECT_TRUE(outcome.ok());
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_TRUE(backend->items.count({kOwn, marker(kToken)}));
}

TEST_F(SecureStoreTest, RefusedPromptForSingleUseKeyIsAnError) {
  backend->items[{kLegacy, kVerifier}] = QStringLiteral("v");
  backend->readFailures[{kLegacy, kVerifier}] = refusal();
  const auto outcome = store.read(kVerifier);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error->code, -128);
  EXPECT_FALSE(backend->items.count({kOwn, marker(kVerifier)}));
}

TEST_F(SecureStoreTest, CopyThatDoesNotReadBackKeepsTheKeyUnsettled) {
  backend->items[{kLegacy, kToken}] = QStringLiteral("secret");
  backend->writeMangles[{kOwn, kToken}] = QStringLiteral("garbled");
  EXPECT_EQ(store.read(kToken).value, QStringLiteral("secret"));
  EXPECT_FALSE(backend->items.count({kOwn, marker(kToken)}));
}

TEST_F(SecureStoreTest, WriteBeforeReadSettlesSoLegacyNeverWins) {
  backend->items[{kLegacy, kToken}] = QStringLiteral("old");
  ASSERT_FALSE(store.write(kToken, QStringLiteral("new")).has_value());
  EXPECT_EQ(store.read(kToken).value, QStringLiteral("new"));
  store.remove(kToken);
  EXPECT_FALSE(store.read(kToken).value.has_value());
}

TEST_F(SecureStoreTest, DeletingSingleUseKeyClearsBothServices) {
  backend->items[{kLegacy, kVerifier}] = QStringLiteral("v");
  backend->items[{kOwn, kVerifier}] = QStringLiteral("v");
  backend->items[{kLegacy, kToken}] = QStringLiteral("t");
  backend->items[{kOwn, kToken}] = QStringLiteral("t");
  store.remove(kVerifier);
  store.remove(kToken);
  EXPECT_FALSE(backend->items.count({kLegacy, kVerifier}));
  EXPECT_FALSE(backend->items.count({kOwn, kVerifier}));
  EXPECT_TRUE(backend->items.count({kLegacy, kToken}));
  EXPECT_FALSE(backend->items.count({kOwn, kToken}));
}

TEST(SecureStore, DefaultServiceNameMeansNoMarkers) {
  auto backend = std::make_shared<FakeSecureStoreBackend>();
  Store store(backend, {}, Store::kLegacyServiceName);
  EXPECT_FALSE(store.migrates());
  store.write(kToken, QStringLiteral("x"));
  store.read(QStringLiteral("other"));
  for (const auto& [slot, value] : backend->items)
    EXPECT_FALSE(slot.second.startsWith(Store::kSettledPrefix));
}

TEST(SecureStore, NoKeyringRefusesInsteadOfStoringPlainText) {
  auto backend = std::make_shared<FakeSecureStoreBackend>();
  backend->everything = SecureStoreError{8, QStringLiteral("No keyring available"), false};
  Store store(backend);
  EXPECT_TRUE(store.write(kToken, QStringLiteral("secret")).has_value());
  EXPECT_FALSE(store.read(kToken).ok());
  EXPECT_TRUE(backend->items.empty());
}

TEST(SecureStore, RecognisesUserRefusal) {
  EXPECT_TRUE(Store::isUserRefusal({-128, {}, false}));
  EXPECT_TRUE(Store::isUserRefusal({1, QStringLiteral("failed (Code: -128 )"), false}));
  EXPECT_TRUE(Store::isUserRefusal({3, QStringLiteral("denied"), true}));
  EXPECT_FALSE(Store::isUserRefusal({-1280, QStringLiteral("Code: -1280,"), false}));
}

TEST(KitTexts, EnglishFallbackAndInstalledLookup) {
  KitTexts* texts = KitTexts::instance();
  EXPECT_EQ(texts->texts().value(QStringLiteral("notificationsDismiss")).toString(),
            QStringLiteral("Dismiss"));
  texts->install([](const QString& key) -> std::optional<QString> {
    if (key == QLatin1String("notificationsCopy")) return QStringLiteral("Kopiëren");
    return std::nullopt;
  });
  EXPECT_EQ(texts->text(QStringLiteral("notificationsCopy")), QStringLiteral("Kopiëren"));
  EXPECT_EQ(texts->text(QStringLiteral("dialogClose")), QStringLiteral("Close"));
  texts->install({});
  EXPECT_EQ(texts->text(QStringLiteral("notificationsCopy")), QStringLiteral("Copy"));
}

TEST(KitTexts, FollowTheKitTextScope) {
  KitTexts* texts = KitTexts::instance();
  zmkit::KitTextScope::shared().setLocale(QStringLiteral("nl"));
  EXPECT_EQ(texts->texts().value(QStringLiteral("notificationsDismiss")).toString(),
            QStringLiteral("Sluiten"));
  EXPECT_EQ(texts->text(QStringLiteral("notificationsCopied")), QStringLiteral("Gekopieerd"));
  zmkit::KitTextScope::shared().setLocale(QStringLiteral("en"));
  EXPECT_EQ(texts->text(QStringLiteral("dialogClose")), QStringLiteral("Close"));
}

}  // namespace
}  // namespace zt::kit
