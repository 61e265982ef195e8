#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace zt::kit::testing {

// A throwaway certificate authority made for one test run, and a certificate it signed for
// 127.0.0.1 and localhost. Only the test's own client trusts the authority.
struct TestAuthority {
  QSslCertificate authority;
  QSslCertificate server;
  QSslKey serverKey;
};

TestAuthority makeTestAuthority();

}  // namespace zt::kit::testing
