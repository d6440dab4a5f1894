// Pkirish — the welcome panel shown until a project is open: new project, open, examples, and
// the link to the project saved last.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>

namespace jadvalon {

class IconSet;
class UiTexts;

class WelcomePanel : public QFrame {
  Q_OBJECT

 public:
  // Relabels itself when the texts change and reloads its pictures when the icon set does.
  WelcomePanel(const UiTexts& texts, const IconSet& icons, QWidget* parent = nullptr);

  void retranslate();
  void reloadPictures();
  // Shows the projects used most recently, newest first (at most five): `lfnomi` is the newest,
  // `lfnomi2`.. the others. The label says "last project" for one and "recent projects" for
  // more; with none, label and links are hidden.
  void setRecentProjects(const QStringList& paths);
  void setLastProject(const QString& path) {
    setRecentProjects(path.isEmpty() ? QStringList() : QStringList{path});
  }
  QString lastProject() const { return paths_.isEmpty() ? QString() : paths_.front(); }
  QStringList recentProjects() const { return paths_; }
  static constexpr int kRecentProjects = 5;

 signals:
  void newRequested();
  void openRequested();
  void examplesRequested();
  void lastProjectRequested(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateLinkText();
  // Gives the project link the style's link colour, made readable on the window (linkColour).
  void colourLinks();

  const UiTexts& texts_;
  const IconSet& icons_;
  QLabel* title_ = nullptr;
  QToolButton* spyaratish = nullptr;  // spyaratish — new project
  QToolButton* Spochish = nullptr;    // Spochish — open a project
  QToolButton* Spmisollar = nullptr;  // Spmisollar — examples
  QLabel* Lof = nullptr;              // Lof — the caption before the project links
  QPushButton* lfnomi = nullptr;      // lfnomi — the last project's path, as a link
  std::array<QPushButton*, kRecentProjects> links_{};  // lfnomi and the older projects
  QStringList paths_;
};

}  // namespace jadvalon
