// The desktop program. `--home DIR` (or JADVALON_HOME) names the program folder; otherwise it
// is the folder of the executable.
#include <QApplication>
#include <optional>
#include <string>

#include "app/app_context.h"
#include "app/tf_bosh.h"

namespace {

// Qt's own decoding of the command line, which on Windows keeps every character of a folder
// name (argv there is in the local code page).
std::optional<std::string> homeOption(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QLatin1String("--home") && i + 1 < arguments.size())
      return arguments[i + 1].toStdString();
    if (arg.startsWith(QLatin1String("--home="))) return arg.mid(7).toStdString();
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Jadvalon"));
  QApplication::setApplicationVersion(jadvalon::AppContext::version());

  jadvalon::AppContext app(
      jadvalon::ProgramFolder::resolve(homeOption(QCoreApplication::arguments())));
  app.styles.applyStartStyle();
  jadvalon::TFbosh window(app);
  window.show();
  return QApplication::exec();
}
