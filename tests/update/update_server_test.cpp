// Which update server addresses the program may use, and the two addresses it asks.
#include "update/update_server.h"

#include <gtest/gtest.h>

using jadvalon::update::UpdateServer;

namespace {

TEST(UpdateServer, OnlyHttpsOrAServerOnThisComputer) {
  struct Case {
    const char* base;
    const char* version;  // nullptr: refused
    bool loopback;
  } cases[] = {
      {"https://updates.example.org", "https://updates.example.org/version.pxp", false},
      {"https://updates.example.org/jadvalon/", "https://updates.example.org/jadvalon/version.pxp",
       false},
      {"http://127.0.0.1:8123", "http://127.0.0.1:8123/version.pxp", true},
      {"http://localhost:8123", "http://localhost:8123/version.pxp", true},
      {"http://[::1]:8123", "http://[::1]:8123/version.pxp", true},
      {"http://updates.example.org", nullptr, false},
      {"ftp://127.0.0.1", nullptr, false},
      {"", nullptr, false},
      {"not an address", nullptr, false},
  };
  for (const Case& c : cases) {
    const auto server = UpdateServer::at(QString::fromLatin1(c.base), QStringLiteral("/update/x"));
    // ASSERT ends the test on a mismatch, so the dereferences below never run on an empty result.
    ASSERT_EQ(server.has_value(), c.version != nullptr) << c.base;
    if (!server) continue;
    EXPECT_EQ(server->versionUrl.toString().toStdString(), c.version) << c.base;
    EXPECT_EQ(server->loopback, c.loopback) << c.base;
  }
}

// The relative path update/new is kept under the base path /a rather than replacing it.
TEST(UpdateServer, TheDownloadPathIsJoinedToTheServer) {
  const auto server =
      UpdateServer::at(QStringLiteral("https://example.org/a"), QStringLiteral("update/new"));
  ASSERT_TRUE(server);
  EXPECT_EQ(server->downloadUrl.toString().toStdString(), "https://example.org/a/update/new");
}

TEST(UpdateServer, TheEnvironmentNamesTheTestServer) {
  qputenv("JADVALON_UPDATE_URL", "http://127.0.0.1:9");
  const auto server = UpdateServer::configured();
  // Unset before the assertions, so a failure cannot leave the variable set for later tests.
  qunsetenv("JADVALON_UPDATE_URL");
  ASSERT_TRUE(server);
  EXPECT_EQ(server->versionUrl.toString().toStdString(), "http://127.0.0.1:9/version.pxp");
  EXPECT_EQ(server->downloadUrl.host().toStdString(), "127.0.0.1");
  // configured() picks the download path itself, so only its presence is checked.
  EXPECT_FALSE(server->downloadUrl.path().isEmpty());
}

}  // namespace
