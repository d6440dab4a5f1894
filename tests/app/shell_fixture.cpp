// The program folder and program of a desktop test.
#include "shell_fixture.h"

#include <QCoreApplication>
#include <fstream>
#include <random>

#include "model/project.h"
#include "model/text_codec.h"
#include "storage/atomic_file.h"
#include "test_platform.h"

namespace jadvalon::testing {
namespace {

// One class with one lesson, placed on the first period of days 1 and 2.
void addPlacedLesson(Project& project) {
  // Each record is made the same way: a prepareNew… call, then buffer<T>() copied into a local,
  // filled in and appended. The lesson refers to the class, subject and teacher by id, so those
  // three must be appended before it.
  project.prepareNewClass();
  TSinf schoolClass = project.buffer<TSinf>();
  storeText(schoolClass.name, "5-A");
  storeText(schoolClass.shortName, "5-A");
  schoolClass.shift = 1;
  project.append(schoolClass);
  project.prepareNewSubject();
  TFan subject = project.buffer<TFan>();
  storeText(subject.name, "Matematika");
  storeText(subject.shortName, "Mat");
  project.append(subject);
  project.prepareNewTeacher();
  TUqituvchi teacher = project.buffer<TUqituvchi>();
  storeText(teacher.name, "Karimov Anvar");
  storeText(teacher.shortName, "Karimov");
  project.append(teacher);
  project.prepareNewLesson();
  TDars lesson = project.buffer<TDars>();
  // idAt(table, 1) is read after the appends and gives the id of each table's first row; the ids
  // are narrowed to the 16-bit lesson fields.
  lesson.classId = static_cast<std::uint16_t>(project.idAt(Table::Classes, 1));
  lesson.subject1 = lesson.subject2 = static_cast<std::uint16_t>(project.idAt(Table::Subjects, 1));
  lesson.teacher1 = lesson.teacher2 = static_cast<std::uint16_t>(project.idAt(Table::Teachers, 1));
  // With kExamplePlacements at 2, the weekly load is 2 * 2 = 4.
  lesson.weeklyLoad = 2 * ProgramHome::kExamplePlacements;
  project.append(lesson);
  const int lessonId = project.idAt(Table::Lessons, 1);
  // One placement per day, from day 1 to kExamplePlacements, each on period 1 of that day.
  for (int day = 1; day <= ProgramHome::kExamplePlacements; ++day)
    project.appendPlacement(day, 1, 3, lessonId, 0, 0);
}

// A small school as the template and the example hold one: six days, three shifts; the example
// has a lesson on its timetable too.
std::vector<std::uint8_t> schoolImage(const std::string& institution, StoredForm form,
                                      bool withTimetable) {
  // The project lives only for this call; its image is encoded before it goes out of scope.
  LanguageTable texts;
  SilentPrompter prompter;
  Project project(texts, prompter);
  TLoyihaHeader& header = project.edit().header;
  storeText(header.institution, institution);
  // Shifts 1 and 2 take periods 1–6 and 7–12 of the day, and shift 3 starts again at period 1 with
  // five lessons.
  header.workingDays = 6;
  header.shifts[0].firstPeriod = 1;
  header.shifts[0].lessonsPerDay = 6;
  header.shifts[1].firstPeriod = 7;
  header.shifts[1].lessonsPerDay = 6;
  header.shifts[2].firstPeriod = 1;
  header.shifts[2].lessonsPerDay = 5;
  // Each of the kPeriods rows gets a time: index 0 reads "8:00-8:45" and index 3 reads
  // "11:00-11:45".
  for (int p = 0; p < kPeriods; ++p)
    storeText(header.periodTimes[p],
              std::to_string(8 + p) + ":00-" + std::to_string(8 + p) + ":45");
  // The grids are derived from the header just filled in, before any lesson is placed.
  project.deriveShiftGrids();
  if (withTimetable) addPlacedLesson(project);
  return encodeImage(project.image(), form);
}

void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // The parent folder ("andaza", "misollar") is created first, because the stream cannot make
  // folders.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

ProgramHome::ProgramHome(bool withLanguages) {
  std::random_device seed;
  // The process id plus a random number gives each fixture its own folder, even when tests run at
  // the same time or one after another in one process.
  root_ = std::filesystem::temp_directory_path() /
          ("jadvalon-gui-" + std::to_string(processId()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(root_ / "temp");
  if (withLanguages) {
    // The four language files are copied from the source tree; copy_file throws if a source file
    // is missing.
    std::filesystem::create_directories(root_ / "sozlash" / "til");
    for (int n = 1; n <= 4; ++n) {
      const std::string name = std::to_string(n) + ".til";
      std::filesystem::copy_file(
          std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til" / name,
          root_ / "sozlash" / "til" / name);
    }
  }
  // The template has no institution name and no timetable; only the example is named and carries
  // the placed lesson.
  write(root_ / "andaza" / "normal.nol", schoolImage("", StoredForm::Plain, false));
  write(root_ / "misollar" / kExampleName, schoolImage("Namuna maktabi", StoredForm::Plain, true));
}

ProgramHome::~ProgramHome() {
  // The error_code overload keeps the destructor from throwing if removal fails.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

Shell::Shell(bool withLanguages, int language) : home(withLanguages) {
  // The language index is written into the folder before the AppContext is built on it.
  if (withLanguages)
    writeTextAtomically(home.root() / "sozlash" / "til" / "til_index.txt",
                        std::to_string(language));
  app = std::make_unique<AppContext>(ProgramFolder(home.root()));
  // The context owns the chooser, and files keeps a raw pointer to it that is valid while app
  // lives.
  auto chooser = std::make_unique<FakeFileChooser>();
  files = chooser.get();
  app->files = std::move(chooser);
  // Documents the program would open are recorded instead, and each is reported as opened.
  app->openDocument = [this](const QUrl& url) {
    openedDocuments.push_back(url);
    return true;
  };
  window = std::make_unique<TFbosh>(*app);
  window->show();
  // Both timers are stopped after show, so only the test fires them.
  window->fileCommands().reminderTimer().stop();
  window->fileCommands().recoveryTimer().stop();
}

Shell::~Shell() {
  // Nothing may be asked while the test tears the window down.
  app->project.setModified(false);
  // The explicit reset destroys the window right after the flag is cleared; by member order it
  // would otherwise go after dialogs.
  window.reset();
}

void Shell::serveQueued() {
  // Three passes also serve requests that an earlier request queued, up to three levels deep.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Setting the town to "Changed" stands for an edit in the school tab.
void Shell::touch() { app->project.setSchoolDetail(SchoolDetail::Town, "Changed"); }

}  // namespace jadvalon::testing
