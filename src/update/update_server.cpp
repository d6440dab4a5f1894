// The update server's address.
#include "update/update_server.h"

#include <QHostAddress>

#ifndef JADVALON_UPDATE_SERVER
// With both settings empty, a build has no server of its own. at() then returns nullopt unless
// JADVALON_UPDATE_URL gives one.
#define JADVALON_UPDATE_SERVER ""
#endif
#ifndef JADVALON_UPDATE_DOWNLOAD_PATH
#define JADVALON_UPDATE_DOWNLOAD_PATH ""
#endif

namespace jadvalon::update {

QString UpdateServer::defaultDownloadPath() {
#ifdef _WIN32
  return QStringLiteral("/update/Jadvalon.exe");
#else
  return QStringLiteral("/update/jadvalon-linux-x86_64");
#endif
}

std::optional<UpdateServer> UpdateServer::configured() {
  // The environment variable wins over the build setting whenever it is non-empty.
  QString base = qEnvironmentVariable("JADVALON_UPDATE_URL");
  if (base.isEmpty()) base = QStringLiteral(JADVALON_UPDATE_SERVER);
  QString path = QStringLiteral(JADVALON_UPDATE_DOWNLOAD_PATH);
  if (path.isEmpty()) path = defaultDownloadPath();
  return at(base, path);
}

std::optional<UpdateServer> UpdateServer::at(const QString& base, const QString& downloadPath) {
  const QUrl url(base.trimmed(), QUrl::StrictMode);
  // An empty base, an invalid URL in strict mode, or a URL without a host gives nullopt.
  if (base.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QHostAddress address(url.host());
  const bool loopback = url.host() == QLatin1String("localhost") || address.isLoopback();
  const QString scheme = url.scheme().toLower();
  // A program file taken over plain HTTP could be swapped on the way: only a test server on this
  // computer may do without TLS.
  if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && loopback))
    return std::nullopt;
  QString prefix = url.path();
  while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
  auto withPath = [&](const QString& path) {
    QUrl full = url;
    // A path without a leading slash gets one, e.g. prefix "/p" and "update/x" give "/p/update/x".
    full.setPath(prefix + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path));
    return full;
  };
  return UpdateServer{withPath(QStringLiteral("/version.pxp")), withPath(downloadPath), loopback};
}

}  // namespace jadvalon::update
