// Where the update check asks: the server's address is a setting of the build
// (JADVALON_UPDATE_SERVER, JADVALON_UPDATE_DOWNLOAD_PATH) or, for tests, the environment variable
// JADVALON_UPDATE_URL. Only HTTPS is used, except for a test server on the loopback address.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace jadvalon::update {

struct UpdateServer {
  QUrl versionUrl;   // the server's "/version.pxp"
  QUrl downloadUrl;  // the new program file
  bool loopback = false;

  // The server this build asks, when there is one it may use.
  static std::optional<UpdateServer> configured();
  // The server at `base` ("https://host[:port][/prefix]") with the program at `downloadPath`;
  // nullopt for an address that is not HTTPS, or plain HTTP on anything but the loopback address.
  static std::optional<UpdateServer> at(const QString& base, const QString& downloadPath);
  // The path of the new program on the server when the build names none.
  static QString defaultDownloadPath();
};

}  // namespace jadvalon::update
