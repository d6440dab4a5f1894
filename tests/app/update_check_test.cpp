// The update check against a small HTTP server on the loopback address, started by the test and
// answering a bounded number of requests: what is said, what is asked, and which files are
// written beside the program in every outcome.
#include "app/update_check.h"

#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <fstream>
#include <map>
#include <set>

#include "i18n/lines.h"
#include "shell_fixture.h"
#include "storage/file_bytes.h"
#include "update/update_installer.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

// How the server ends an answer.
enum class Ending {
  Whole,       // the whole body, then the connection is closed
  CloseEarly,  // half the announced body, then a normal close
  AbortEarly,  // half the announced body, then the connection is reset
  // Silent sends no reply and keeps the socket open, so only the client's time-out ends the wait;
  // check sets that time-out to 1500 ms.
  Silent,      // nothing at all: the client waits until its time-out
};

// What the server sends for one request path. A path with no entry in answers gets a 404 with the
// body "no such file".
struct Answer {
  int status = 200;
  QByteArray body;
  Ending ending = Ending::Whole;
};

// Serves each connection once: it gathers the request bytes until the header ends, looks the path
// up in answers and writes a reply shaped by the answer's Ending. Connections beyond kMaxRequests
// are reset without being read.
class LoopbackServer : public QObject {
 public:
  // Counts connections, not paths: the seventh connection and every later one is aborted in
  // accept.
  static constexpr int kMaxRequests = 6;

  LoopbackServer() {
    // Port 0: the system picks a free one.
    if (!server_.listen(QHostAddress::LocalHost, 0)) qFatal("no loopback server");
    // accept runs for each newConnection signal; the server object must outlive the check so that
    // this connection stays live.
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::accept);
  }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  // Closing the listening socket makes every later connection fail, which the "refused" row relies
  // on.
  void stop() { server_.close(); }

  // Keyed by the path exactly as it stands in the request line, such as "/version.pxp".
  std::map<QByteArray, Answer> answers;
  // Every path whose request header was complete, in arrival order, including paths answered with
  // 404 or with silence.
  QList<QByteArray> requested;

 private:
  // One newConnection signal may cover several connections, so the loop drains them all. Each
  // socket is parented to the server and is deleted with it.
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      // served_ is raised before the test, so connections 1 to 6 are served and the seventh is
      // aborted.
      if (++served_ > kMaxRequests) {
        socket->abort();
        continue;
      }
      // readyRead may fire several times for one request, so read collects the pieces in pending_.
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
  }

  // Does nothing until the blank line that ends the header has arrived; a request body is never
  // read.
  void read(QTcpSocket* socket) {
    QByteArray& request = pending_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    // For "GET /version.pxp HTTP/1.1" the second space-separated field is "/version.pxp"; value(1)
    // gives an empty array when there is none.
    const QByteArray path = request.split(' ').value(1);
    requested << path;
    const auto found = answers.find(path);
    const Answer answer = found != answers.end() ? found->second : Answer{404, "no such file"};
    if (answer.ending == Ending::Silent) return;
    // Content-Length always announces the full body, even for the early endings. For 300000
    // program bytes it says 300000 while 150000 are sent, so the client can see that the body is
    // short. The reason phrase is "OK" only for status 200.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " " +
                       (answer.status == 200 ? "OK" : "Error") +
                       "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    reply +=
        answer.ending == Ending::Whole ? answer.body : answer.body.left(answer.body.size() / 2);
    socket->write(reply);
    // abort drops anything still unwritten, so the half body is flushed first and the reset comes
    // 100 ms later. This makes the client get the bytes and then a reset rather than a plain
    // close.
    if (answer.ending == Ending::AbortEarly) {
      socket->flush();
      QTimer::singleShot(100, socket, [socket] { socket->abort(); });
    } else {
      // A graceful close after the pending bytes have been written; for CloseEarly the client sees
      // a normal end before the announced length.
      socket->disconnectFromHost();
    }
  }

  QTcpServer server_;
  int served_ = 0;
  // The request bytes received so far, keyed by socket.
  std::map<QTcpSocket*, QByteArray> pending_;
};

// 300000 bytes that repeat a to z, built the same way on every call, so the downloaded file can be
// compared with a fresh call.
QByteArray programBytes() {
  QByteArray bytes;
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>('a' + i % 26);
  return bytes;
}

// The names in the program's folder.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  // Lists only the folder's direct entries. A set makes the comparison with before_ independent of
  // directory order.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// What one check leaves behind: its outcome, every script handed to the restart hook, and how
// often unsaved changes were asked about.
struct Run {
  UpdateCheck::Outcome outcome;
  std::vector<std::filesystem::path> restarts;
  int settleQuestions = 0;
};

// One update check of the program at home/jadvalon against the server.
Run check(Shell& shell, LoopbackServer& server, bool settle = true) {
  // The hooks capture run by reference; this is safe because UpdateCheck runs to the end inside
  // this function.
  Run run{};
  UpdateCheck::Hooks hooks;
  // Counts each question. Returning false acts as a user who keeps unsaved work.
  hooks.settleUnsavedChanges = [&run, settle] {
    ++run.settleQuestions;
    return settle;
  };
  // Records the script instead of restarting, so the test process goes on.
  hooks.restart = [&run](const std::filesystem::path& script) { run.restarts.push_back(script); };
  const auto updateServer = update::UpdateServer::at(server.base(), QStringLiteral("/update/new"));
  if (!updateServer) qFatal("the loopback server was refused");
  // The check is given home/jadvalon as the running program; the replacement files are expected
  // beside it.
  UpdateCheck updateCheck(shell.app->texts, *updateServer, shell.home.root() / "jadvalon",
                          std::move(hooks), shell.window.get());
  // Short enough that the Silent row ends in about 1.5 s.
  updateCheck.setTimeoutMs(1500);
  run.outcome = updateCheck.run();
  return run;
}

const QByteArray kRunning = "old program";

}  // namespace

class UpdateCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test: a fresh shell, a program file to update, and the folder listing that
  // later tests compare against.
  void init() {
    shell_ = std::make_unique<Shell>(true, 4);
    std::ofstream(shell_->home.root() / "jadvalon", std::ios::binary) << kRunning.toStdString();
    before_ = namesIn(shell_->home.root());
  }
  // Runs after each test. The program file is checked before the shell is reset.
  void cleanup() {
    // The running program is never touched by the check itself.
    QCOMPARE(QByteArray::fromStdString(
                 readFileBytes(shell_->home.root() / "jadvalon").bytes.value_or("")),
             kRunning);
    shell_.reset();
  }

  // Every outcome that replaces nothing: what the user is told (or nothing), and no file is left.
  void outcomesThatReplaceNothing_data() {
    // The Ending values are stored as int and cast back in the test body, because the columns take
    // plain types.
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("versionStatus");
    QTest::addColumn<int>("versionEnding");
    QTest::addColumn<int>("downloadEnding");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("messageLine");  // 0: no message
    QTest::addColumn<bool>("stopServer");
    using O = UpdateCheck::Outcome;
    const int whole = static_cast<int>(Ending::Whole);
    QTest::newRow("same version") << QByteArray("2.3.1.") << 200 << whole << whole << QStringList{}
                                  << int(O::SameVersion) << 0 << false;
    // A trailing CRLF after the version still counts as the same version.
    QTest::newRow("same version, line break") << QByteArray("2.3.1.\r\n") << 200 << whole << whole
                                              << QStringList{} << int(O::SameVersion) << 0 << false;
    // A different version is offered, and the user answers no.
    QTest::newRow("declined") << QByteArray("2.4.0.") << 200 << whole << whole
                              << QStringList{"Btyuq"} << int(O::Declined) << 0 << false;
    QTest::newRow("not a version")
        << QByteArray("<html>Welcome</html>") << 200 << whole << whole << QStringList{"Btok"}
        << int(O::NotAVersion) << lines::kUpdateNotAVersion << false;
    // A 500 status counts as unreachable, like a refused connection.
    QTest::newRow("server error") << QByteArray("oops") << 500 << whole << whole
                                  << QStringList{"Btok"} << int(O::Unreachable)
                                  << lines::kUpdateServerUnreachable << false;
    // The answers are set, but the server stops listening before the check.
    QTest::newRow("refused") << QByteArray() << 200 << whole << whole << QStringList{"Btok"}
                             << int(O::Unreachable) << lines::kUpdateServerUnreachable << true;
    QTest::newRow("time-out") << QByteArray() << 200 << static_cast<int>(Ending::Silent) << whole
                              << QStringList{"Btok"} << int(O::Unreachable)
                              << lines::kUpdateServerUnreachable << false;
    // The user accepts (Btha), the download stops at half its announced length, and the user
    // confirms the warning (Btok).
    QTest::newRow("truncated download")
        << QByteArray("2.4.0.") << 200 << whole << static_cast<int>(Ending::CloseEarly)
        << QStringList{"Btha", "Btok"} << int(O::Incomplete) << lines::kUpdateIncomplete << false;
    QTest::newRow("connection reset mid-body")
        << QByteArray("2.4.0.") << 200 << whole << static_cast<int>(Ending::AbortEarly)
        << QStringList{"Btha", "Btok"} << int(O::Incomplete) << lines::kUpdateIncomplete << false;
  }
  void outcomesThatReplaceNothing() {
    QFETCH(QByteArray, version);
    QFETCH(int, versionStatus);
    QFETCH(int, versionEnding);
    QFETCH(int, downloadEnding);
    QFETCH(QStringList, buttons);
    QFETCH(int, outcome);
    QFETCH(int, messageLine);
    QFETCH(bool, stopServer);
    LoopbackServer server;
    server.answers["/version.pxp"] = {versionStatus, version, static_cast<Ending>(versionEnding)};
    server.answers["/update/new"] = {200, programBytes(), static_cast<Ending>(downloadEnding)};
    if (stopServer) server.stop();
    // The buttons are queued in the order the dialogs are expected to appear.
    for (const QString& button : buttons) shell_->dialogs.clickNext(button);

    const Run run = check(*shell_, server);

    QCOMPARE(static_cast<int>(run.outcome), outcome);
    QVERIFY(shell_->dialogs.allAnswered());
    QCOMPARE(shell_->dialogs.unexpected, 0);
    // Each queued button was used, no other dialog came, and the number of dialogs equals the
    // number of buttons.
    QCOMPARE(static_cast<int>(shell_->dialogs.seen.size()), static_cast<int>(buttons.size()));
    if (messageLine != 0)
      QVERIFY(shell_->dialogs.seen.back().text.startsWith(
          QString::fromStdString(shell_->line(messageLine))));
    // When the user was asked, the first dialog names the version the server offered.
    if (buttons.contains(QStringLiteral("Btyuq")) || buttons.contains(QStringLiteral("Btha")))
      QVERIFY(shell_->dialogs.seen.front().text.contains(QString::fromLatin1(version)));
    QVERIFY(run.restarts.empty());
    QCOMPARE(run.settleQuestions, 0);
    // The folder has the same names as before, so no partial download or script is left.
    QCOMPARE(namesIn(shell_->home.root()), before_);
  }

  // Accepted and complete: the new program and an executable script lie beside the old one,
  // which the script replaces once the program has ended.
  void aCompleteDownloadLeavesTheNewProgramAndTheScript() {
    LoopbackServer server;
    // A trailing newline after the version must not stop the update.
    server.answers["/version.pxp"] = {200, "2.4.0.\n"};
    server.answers["/update/new"] = {200, programBytes()};
    shell_->dialogs.clickNext(QStringLiteral("Btha"));

    const Run run = check(*shell_, server);

    // On failure, the last dialog's text is printed to show why.
    QVERIFY2(
        run.outcome == UpdateCheck::Outcome::Restarting,
        qPrintable(shell_->dialogs.seen.empty() ? QString() : shell_->dialogs.seen.back().text));
    // Unsaved work is asked about once, after the update was accepted.
    QCOMPARE(run.settleQuestions, 1);
    const auto root = shell_->home.root();
    // update.sh here, update.bat on Windows.
    const std::string scriptName = update::replacementFilesFor(root / "jadvalon").scriptFile;
    QCOMPARE(run.restarts, std::vector<std::filesystem::path>{root / scriptName});
    // The new program is written as "0jadvalon", with exactly the bytes served.
    QCOMPARE(QByteArray::fromStdString(readFileBytes(root / "0jadvalon").bytes.value_or("")),
             programBytes());
    // Only where a shell script is used do the script and the new program need the owner-execute
    // bit.
    if (update::nativeScriptKind() == update::ScriptKind::Shell) {
      const auto scriptPerms = std::filesystem::status(root / scriptName).permissions();
      QVERIFY((scriptPerms & std::filesystem::perms::owner_exec) != std::filesystem::perms::none);
      const auto programPerms = std::filesystem::status(root / "0jadvalon").permissions();
      QVERIFY((programPerms & std::filesystem::perms::owner_exec) != std::filesystem::perms::none);
    }
    const std::string script = readFileBytes(root / scriptName).bytes.value_or("");
    const char* swap = update::nativeScriptKind() == update::ScriptKind::Shell
                           ? "mv -f '0jadvalon' 'jadvalon'"
                           : "rename \"0jadvalon\" \"jadvalon\"";
    QVERIFY(script.find(swap) != std::string::npos);
    // Exactly two names are added to the folder: the new program and the script.
    auto names = before_;
    names.insert({"0jadvalon", scriptName});
    QCOMPARE(namesIn(root), names);
    // One request each for the version and the download, in that order, with no retries.
    QCOMPARE(server.requested, (QList<QByteArray>{"/version.pxp", "/update/new"}));
  }

  // Unsaved work that the user chooses to keep stops the update before anything is written.
  void unsavedWorkKeptStopsBeforeAnythingIsWritten() {
    LoopbackServer server;
    server.answers["/version.pxp"] = {200, "2.4.0."};
    server.answers["/update/new"] = {200, programBytes()};
    shell_->dialogs.clickNext(QStringLiteral("Btha"));
    // The user accepts the update and then keeps the unsaved work.
    const Run run = check(*shell_, server, /*settle=*/false);
    QCOMPARE(run.outcome, UpdateCheck::Outcome::KeptUnsaved);
    QCOMPARE(run.settleQuestions, 1);
    QVERIFY(run.restarts.empty());
    // No names were added, so the download was not saved.
    QCOMPARE(namesIn(shell_->home.root()), before_);
  }

  // The Help menu shows the command only when a server is set.
  void theCommandShowsOnlyWithAServer() {
    auto* item = shell_->window->findChild<QAction*>(QStringLiteral("updateItem"));
    QVERIFY(item != nullptr);
    // Whether the item is visible follows the configured server in this process's environment.
    QCOMPARE(item->isVisible(), update::UpdateServer::configured().has_value());
    // The variable is set only while the second shell is built and is removed at once, so other
    // tests do not see it.
    qputenv("JADVALON_UPDATE_URL", "http://127.0.0.1:9");
    Shell withServer(true, 4);
    qunsetenv("JADVALON_UPDATE_URL");
    auto* shown = withServer.window->findChild<QAction*>(QStringLiteral("updateItem"));
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), QString::fromStdString(withServer.line(lines::kMenuCheckForUpdates)));
  }

 private:
  std::unique_ptr<Shell> shell_;
  std::set<std::string> before_;
};

QTEST_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
