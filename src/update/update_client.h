// The two requests of the update check over Qt Network, each waited for in a local event loop:
// the version text, and the new program streamed into a file. Redirects to a less safe address
// are refused, a transfer that stalls is ended after a time-out, and the caller may cancel.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <optional>

class QNetworkReply;

namespace jadvalon::update {

enum class FetchOutcome {
  Done,       // the whole answer arrived without an error
  NoNetwork,  // the computer is not connected, or the server's name cannot be looked up
  Failed,     // refused, cut off, an error status from the server; see the reason
  TimedOut,   // nothing arrived for the whole time-out
  Cancelled,  // the user cancelled
};

struct FetchResult {
  FetchOutcome outcome = FetchOutcome::Failed;
  QString reason;                       // the network layer's words, for the message
  QByteArray body;                      // the answer, when it was not written to a file
  std::optional<qint64> announcedSize;  // the length the server announced
  qint64 received = 0;                  // bytes of the body that arrived
};

class UpdateClient : public QObject {
  Q_OBJECT

 public:
  explicit UpdateClient(QObject* parent = nullptr);

  // Seconds of silence after which a transfer is given up.
  void setTimeoutMs(int milliseconds) { timeoutMs_ = milliseconds; }
  // True when the system says for certain that the computer has no network.
  static bool knownOffline();

  // Gets `url`; the body goes into `sink` when one is given (write errors end the transfer),
  // else into the result, at most `maxBody` bytes.
  FetchResult get(const QUrl& url, QIODevice* sink = nullptr, qint64 maxBody = 64 * 1024);

 public slots:
  void cancel();

 signals:
  void progress(qint64 received, qint64 total);

 private:
  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  bool cancelled_ = false;
  int timeoutMs_ = 20000;
};

}  // namespace jadvalon::update
