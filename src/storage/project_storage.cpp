// The file commands' work on the project document.
#include "storage/project_storage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "i18n/lines.h"
#include "model/day_names.h"
#include "model/record_names.h"
#include "model/text_codec.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

// Opening a project or an example resets branch numbers that no list can show.
void resetBranches(TLoyiha& image) {
  image.classBuffer.branch = 0;
  for (int i = 1; i <= image.classCount; ++i)
    if (image.classes[i].branch > 2) image.classes[i].branch = 0;
}

}  // namespace

ProjectStorage::ProjectStorage(Project& project, ProgramFolder folder)
    : project_(project), folder_(std::move(folder)), clock_([] { return std::time(nullptr); }) {}

std::string ProjectStorage::untitledName() const {
  return project_.texts().line(lines::kUntitledProjectName) +
         project_.texts().line(lines::kProjectFileExtension);
}

std::string ProjectStorage::archiveFileName(const std::tm& t) {
  char name[64];
  std::snprintf(name, sizeof name, "%04d%02d%02d_%02d%02d%02d.jdn", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name;
}

std::string ProjectStorage::readErrorText(ReadError error, const std::string& detail,
                                          const std::filesystem::path& path) const {
  const LanguageTable& texts = project_.texts();
  std::string text;
  switch (error) {
    case ReadError::None:
      return {};
    case ReadError::Unreadable:
      text = texts.line(lines::kFileUnreadable) + ": " + detail;
      break;
    case ReadError::NotThisForm:
      text = texts.line(lines::kFileNotProjectFile);
      break;
    case ReadError::Damaged:
      text = texts.line(lines::kFileDamaged);
      break;
    case ReadError::Incomplete:
      text = texts.line(lines::kFileIncomplete);
      break;
    case ReadError::TablesOutOfRange:
      text = texts.line(lines::kFileTablesOutOfRange);
      break;
  }
  return text + "\n" + utf8FromPath(path);
}

std::string ProjectStorage::writeErrorText(const WriteResult& result,
                                           const std::filesystem::path& path, int headLine) const {
  if (result.ok()) return {};
  return project_.texts().line(headLine) + ": " + writeErrorReason(project_.texts(), result) +
         "\n" + utf8FromPath(path);
}

bool ProjectStorage::save(const std::filesystem::path& path, SaveKind kind) {
  const std::vector<std::uint8_t> bytes = encodeImage(project_.image(), StoredForm::ProjectFile);
  // Only a file that was there can be "unchanged"; a new name has nothing to keep.
  std::error_code missing;
  const bool existed = std::filesystem::exists(path, missing);
  const WriteResult written = writeFileAtomically(path, bytes, faultBeforeRename_);
  if (!written.ok()) {
    project_.prompter().message(
        writeErrorText(written, path,
                       existed ? lines::kSaveFailed : lines::kSaveFailedNoPreviousFile),
        Severity::Error);
    return false;
  }
  // The user's file is safe now; a missing archive or note is reported but does not undo it.
  const std::time_t now = clock_();
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  const auto archivePath = folder_.archive() / archiveFileName(local);
  const WriteResult archived = writeFileAtomically(archivePath, bytes);
  if (!archived.ok())
    project_.prompter().message(writeErrorText(archived, archivePath, lines::kArchiveCopyNotSaved),
                                Severity::Warning);
  const std::string absolute = utf8FromPath(std::filesystem::absolute(path));
  const WriteResult noted = writeTextAtomically(folder_.lastProjectNote(), absolute);
  // The note only offers the project at the next start; the project itself is saved.
  if (!noted.ok())
    project_.prompter().message(project_.texts().line(lines::kSettingNotSaved) + " " +
                                    writeErrorReason(project_.texts(), noted) + "\n" +
                                    utf8FromPath(folder_.lastProjectNote()),
                                Severity::Warning);

  // The recent list is a convenience of the start page: a list that cannot be written is not
  // worth a message beside the note's.
  folder_.rememberRecentProject(absolute);
  project_.markSaved(absolute, utf8FromPath(path.filename()), kind == SaveKind::NewName);
  return true;
}

bool ProjectStorage::readInto(const std::filesystem::path& path, StoredForm form,
                              std::unique_ptr<TLoyiha>& out, int failureLine) {
  ReadResult read = readImageFile(path, form);
  if (!read.ok()) {
    std::string text = readErrorText(read.error, read.detail, path);
    if (failureLine != 0) text = project_.texts().line(failureLine) + "\n" + text;
    project_.prompter().message(text, Severity::Error);
    return false;
  }
  out = std::move(read.image);
  mended_ = std::move(read.mended);
  return true;
}

void ProjectStorage::tellMendedIds() {
  if (!mended_.any()) return;
  // The repair exists only in memory until the project is saved.
  project_.setModified(true);
  const TLoyiha& img = project_.image();
  const RecordNames names(img, project_.ids(), "?");
  std::vector<std::string> named;
  auto add = [&named](std::string name) { named.push_back(std::move(name)); };
  for (const int slot : mended_.classes) add(names.className(img.classes[slot].id));
  for (const int slot : mended_.subjects) add(names.subjectName(img.subjects[slot].id));
  for (const int slot : mended_.rooms) add(names.roomName(img.rooms[slot].id));
  for (const int slot : mended_.teachers) add(names.teacherName(img.teachers[slot].id));
  for (const int slot : mended_.lessons) add(names.lessonText(img.lessons[slot].id));
  constexpr std::size_t kNamed = 12;
  std::string list;
  for (std::size_t i = 0; i < std::min(named.size(), kNamed); ++i)
    list += (i ? "; " : "") + named[i];
  if (named.size() > kNamed) list += "; …";
  mended_ = {};
  project_.prompter().message(project_.texts().line(lines::kIdsMended) + "\n" + list,
                              Severity::Warning);
}

void ProjectStorage::adopt(TLoyiha& image, std::string path, std::string displayName) {
  // The day names belong to the language: a project shows and saves those of the language in
  // use, whether it was read from a file, the template or an example.
  if (dayNames_ != nullptr && hasDayNames(*dayNames_)) {
    std::array<TKunNomi, 7> current;
    std::memcpy(current.data(), image.header.dayNames, sizeof(image.header.dayNames));
    const auto names = languageDayNames(*dayNames_, current);
    std::memcpy(image.header.dayNames, names.data(), sizeof(image.header.dayNames));
  }
  project_.replaceImage(image, std::move(path), std::move(displayName));
  bringHeaderIntoRange();
  tellMendedIds();
}

void ProjectStorage::bringHeaderIntoRange() {
  // The school tab can only show and store these ranges; a file holding other numbers (a blank
  // image saved by an earlier version, say) is brought into them, and the project is then
  // modified, so that what the tab shows is what the project holds and what will be saved.
  const TLoyihaHeader& header = project_.image().header;
  const int days = header.workingDays;
  const bool daysChanged = days < kMinWorkingDays || days > kDays;
  if (daysChanged) project_.setWorkingDays(std::clamp(days, kMinWorkingDays, kDays));
  for (int s = 1; s <= 3; ++s) {
    const int first = header.shifts[s - 1].firstPeriod;
    const int lessons = header.shifts[s - 1].lessonsPerDay;
    const int newFirst = std::clamp(first, kMinFirstPeriod, kMaxFirstPeriod);
    const int newLessons = std::clamp(lessons, kMinLessonsPerDay, kMaxLessonsPerDay);
    if (daysChanged || newFirst != first || newLessons != lessons)
      project_.setShift(s, newFirst, newLessons);
  }
}

bool ProjectStorage::open(const std::filesystem::path& path, bool resetBranchNumbers) {
  std::unique_ptr<TLoyiha> image;
  if (!readInto(path, StoredForm::ProjectFile, image, 0)) return false;
  if (resetBranchNumbers) resetBranches(*image);
  const std::string absolute = utf8FromPath(std::filesystem::absolute(path));
  adopt(*image, absolute, utf8FromPath(path.filename()));
  folder_.rememberRecentProject(absolute);
  return true;
}

bool ProjectStorage::newFromTemplate() {
  std::unique_ptr<TLoyiha> image;
  if (!readInto(folder_.templateFile(), StoredForm::Plain, image, lines::kTemplateMissing))
    return false;
  image->teacherBuffer.dailyMaximum = 8;
  adopt(*image, {}, untitledName());
  return true;
}

bool ProjectStorage::openExample(const std::string& fileName) {
  std::unique_ptr<TLoyiha> image;
  if (!readInto(folder_.examples() / pathFromUtf8(fileName), StoredForm::Plain, image,
                lines::kExampleNotReadable))
    return false;
  // Examples promise every teacher a daily maximum of 8.
  image->teacherBuffer.dailyMaximum = 8;
  for (int i = 1; i <= image->teacherCount; ++i) image->teachers[i].dailyMaximum = 8;
  resetBranches(*image);
  adopt(*image, {}, fileName);
  return true;
}

bool ProjectStorage::restoreRecovery(const RecoveryCopy::Found& found) {
  std::unique_ptr<TLoyiha> image;
  if (!readInto(found.image, StoredForm::ProjectFile, image, 0)) return false;
  adopt(*image, found.path, found.displayName);
  project_.setModified(true);
  RecoveryCopy::remove(found);
  return true;
}

std::vector<ExampleSchool> ProjectStorage::examples() const {
  std::vector<ExampleSchool> schools;
  for (const std::string& name : folder_.exampleNames()) {
    const ReadResult read = readImageFile(folder_.examples() / name, StoredForm::Plain);
    schools.push_back({name, read.ok() ? loadText(read.image->header.institution) : std::string()});
  }
  return schools;
}

}  // namespace jadvalon
