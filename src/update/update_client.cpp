// The update check's requests.
#include "update/update_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace jadvalon::update {

UpdateClient::UpdateClient(QObject* parent) : QObject(parent) {}

// Answers false whenever reachability can't be learned: no backend with the Reachability feature
// exists or loads. It also answers false for any state but Disconnected, such as Online or
// Unknown. Only a definite no-network report stops the check early.
bool UpdateClient::knownOffline() {
  if (QNetworkInformation::instance() == nullptr &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return false;
  const QNetworkInformation* info = QNetworkInformation::instance();
  return info != nullptr && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

// Does nothing unless a get() is waiting on a reply. The flag is set before abort() so that, once
// the wait in get() ends, the outcome chain finds cancelled_ ahead of the OperationCanceledError
// branch that would otherwise call it a time-out.
void UpdateClient::cancel() {
  if (reply_ == nullptr) return;
  cancelled_ = true;
  reply_->abort();
}

// Blocks in a nested event loop until the reply finishes. While it waits, take() drains each
// readyRead chunk into sink or into result.body. The drain after the loop picks up bytes still
// buffered when finished came.
FetchResult UpdateClient::get(const QUrl& url, QIODevice* sink, qint64 maxBody) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // AlwaysNetwork makes every request go to the server, never to a cached answer.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setTransferTimeout(timeoutMs_);
  // Reset for each call, so a cancel that hit an earlier request can't mark this one as cancelled.
  cancelled_ = false;
  FetchResult result;
  bool sinkFailed = false;
  bool tooLong = false;
  QNetworkReply* reply = manager_.get(request);
  // reply_ is a QPointer, so cancel() finds null once the reply is gone. It is also cleared below,
  // before deleteLater.
  reply_ = reply;
  // received counts every byte read, even bytes that are later dropped. With a sink, the first
  // short write ends the transfer and later chunks are not written. Without one, a chunk that
  // would carry body past maxBody is not appended. E.g. maxBody 65536, body 60000, chunk 8000
  // gives 68000 > 65536, so tooLong is set, the reply is aborted and body stays at 60000.
  auto take = [&] {
    const QByteArray chunk = reply->readAll();
    result.received += chunk.size();
    if (sink != nullptr) {
      if (!sinkFailed && sink->write(chunk) != chunk.size()) {
        sinkFailed = true;
        reply->abort();
      }
    } else if (result.body.size() + chunk.size() > maxBody) {
      tooLong = true;
      reply->abort();
    } else {
      result.body += chunk;
    }
  };
  // The context object is this. disconnect(this) below removes this connection before the reply is
  // deleted.
  connect(reply, &QNetworkReply::readyRead, this, take);
  connect(reply, &QNetworkReply::downloadProgress, this, &UpdateClient::progress);
  QEventLoop loop;
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // exec() is skipped when the reply has already finished, since quit() would then not be reached
  // through this connection.
  if (!reply->isFinished()) loop.exec();
  // The last drain runs only when no abort came from the sink or the size limit and the reply is
  // still open.
  if (!sinkFailed && !tooLong && reply->isOpen()) take();
  // announcedSize stays empty when the server sent no Content-Length. isCompleteDownload then
  // never counts the download as complete.
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid()) result.announcedSize = length.toLongLong();
  result.reason = reply->errorString();
  const QNetworkReply::NetworkError error = reply->error();
  // The reply is detached before deleteLater, so no late readyRead or downloadProgress reaches
  // take(), whose captured locals end with this call.
  reply_ = nullptr;
  reply->disconnect(this);
  reply->deleteLater();

  // The order matters. A sink failure or an over-long body caused the abort themselves, so they
  // are checked before the error code. A user's cancel is checked before OperationCanceledError,
  // so it is not reported as a time-out.
  if (sinkFailed) {
    result.outcome = FetchOutcome::Failed;
    result.reason = sink->errorString();
  } else if (tooLong) {
    result.outcome = FetchOutcome::Done;  // more than any version text: the caller says so
  } else if (error == QNetworkReply::NoError) {
    result.outcome = FetchOutcome::Done;
  } else if (cancelled_) {
    result.outcome = FetchOutcome::Cancelled;
  } else if (error == QNetworkReply::OperationCanceledError ||
             error == QNetworkReply::TimeoutError) {
    // Qt ends a stalled transfer by cancelling it, and says "cancelled": the user is told of the
    // time-out in Qt's own words for it, translated with Qt's texts.
    result.outcome = FetchOutcome::TimedOut;
    result.reason = QCoreApplication::translate("QAbstractSocket", "Socket operation timed out");
  } else if (error == QNetworkReply::HostNotFoundError ||
             error == QNetworkReply::TemporaryNetworkFailureError ||
             error == QNetworkReply::NetworkSessionFailedError) {
    result.outcome = FetchOutcome::NoNetwork;
  } else {
    result.outcome = FetchOutcome::Failed;
  }
  return result;
}

}  // namespace jadvalon::update
