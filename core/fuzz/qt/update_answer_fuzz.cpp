// libFuzzer entry for the update service's answer: it crosses the network, and the update
// check reads it as the service's check does, a JSON release object compared by version. A
// release read is written and read back the same.

#include <QDateTime>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app_update/app_version.h"
#include "app_update/version_comparator.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace kit = zt::kit;
  using Json = nlohmann::ordered_json;
  const zt::fuzz::FuzzInput input(data, size);
  static const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
  kit::AppVersion release;
  try {
    release = kit::appVersionFromJson(Json::parse(input.text()), now);
  } catch (const Json::exception&) {
    return 0;
  } catch (const kit::ReleaseFieldError&) {
    return 0;
  } catch (const kit::ReleaseFormatError&) {
    return 0;
  }
  static_cast<void>(kit::VersionComparator::isNewer(release.version, QStringLiteral("1.1.0")));
  static_cast<void>(kit::parseVersion(release.version));
  if (kit::appVersionFromJson(kit::toJson(release), now) != release) {
    zt::fuzz::fail("a release written and read back changed");
  }
  return 0;
}
