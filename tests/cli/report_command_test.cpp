// jadvalon-cli report: a stored school's timetables as HTML, XLSX and DOCX, in the language of
// the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "cli/cli_runner.h"
#include "reports/golden.h"
#include "reports/package_reader.h"
#include "reports/school_fixture.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"
#include "storage/utf8_path.h"
#include "test_platform.h"

namespace jadvalon {
namespace {

// Fixture: a temporary program home that JADVALON_HOME points to. It holds language files 1 and 3,
// copied from the source data, and no index file. Beside it is a second folder with the fixture
// school stored in plain form as school.nol.
struct ReportCli : ::testing::Test {
  ReportCli() {
    // A program folder with the shipped languages and no index file: language 1 is used.
    const auto languages = home.path() / "sozlash" / "til";
    std::filesystem::create_directories(languages);
    for (const char* file : {"1.til", "3.til"})
      std::filesystem::copy_file(
          std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til" / file,
          languages / file);
    // The CLI runs as a child process and finds the program home through this variable. The
    // destructor clears it so that later tests do not inherit the folder.
    testing::setEnvironment("JADVALON_HOME", home.path());
    testing::writeBytes(dir / "school.nol",
                        encodeImage(school.project().image(), StoredForm::Plain));
  }
  ~ReportCli() override { testing::clearEnvironment("JADVALON_HOME"); }

  // Each call puts the command name and the project path in front of the given arguments, so a
  // test only lists the options.
  testing::CliRun report(std::vector<std::string> args) {
    args.insert(args.begin(), {"report", (dir / "school.nol").string()});
    return testing::runCli(args, dir / "stderr.txt");
  }
  testing::TempFolder home;
  testing::TempFolder dir;
  testing::SchoolFixture school;
};

// Class 1 with the second and third lines and the approval block, written as HTML in language 1.
TEST_F(ReportCli, WritesHtmlInTheProgramFoldersLanguage) {
  const auto run = report({"--kind", "classes", "--select", "1", "--second", "--third",
                           "--approval", "-o", (dir / "5a.html").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string html = testing::readText(dir / "5a.html");
  // The document must start with the opening tag on its own line.
  EXPECT_EQ(html.substr(0, 7), "<html>\n");
  EXPECT_NE(html.find("<p align=right>\nTASDIQLAYMAN\n<br>"), std::string::npos);
  EXPECT_NE(html.find("<caption><b>5-A sinfining dars jadvali</b></caption>"), std::string::npos);
  // The teacher's name in the fixture holds the characters <, & and >, and the report must write
  // them as entities.
  EXPECT_NE(html.find("<b>Matematika</b>\n<br>Karimova &lt;&amp;&gt; N.</P></TD>"),
            std::string::npos);
  // Day names come from the language, not from what the file happened to hold.
  EXPECT_NE(html.find("><B>Du</B></P></TD>"), std::string::npos);
  // A day heading such as "Day 1" would show up only if the day texts stored in the file were used
  // instead of the language's.
  EXPECT_EQ(html.find("Day 1"), std::string::npos);
}

TEST_F(ReportCli, FollowsTheChosenLanguage) {
  // An index file containing 3 selects language 3. The approval heading then comes out in that
  // language's Cyrillic text.
  testing::writeBytes(home.path() / "sozlash" / "til" / "til_index.txt", std::string("3"));
  const auto run = report({"--kind", "classes", "--approval", "-o", (dir / "r.html").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(testing::readText(dir / "r.html").find("УТВЕРЖДАЮ"), std::string::npos);
}

// With the separate layout each teacher gets a sheet of its own; the three sheet names are checked
// in workbook.xml.
TEST_F(ReportCli, WritesAWorkbookWithOneSheetPerTeacher) {
  const auto out = dir / "teachers.xlsx";
  const auto run = report({"--kind", "teachers", "--layout", "separate", "--times", "--second",
                           "--format", "xlsx", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // readPackage opens the zip and returns its parts keyed by their path inside the package, so
  // count and at look parts up by those paths.
  const auto parts = testing::readPackage(out);
  ASSERT_TRUE(parts.count("xl/workbook.xml"));
  for (const char* sheet : {"name=\"Kar\"", "name=\"Rah\"", "name=\"Sai\""})
    EXPECT_NE(parts.at("xl/workbook.xml").find(sheet), std::string::npos) << sheet;
  // Text cells live in sharedStrings.xml, so the report title is looked for there rather than in
  // the sheets.
  EXPECT_NE(parts.at("xl/sharedStrings.xml").find("Oʻqituvchilarning dars jadvali"),
            std::string::npos);
}

TEST_F(ReportCli, WritesAWordDocumentOfChosenRooms) {
  const auto out = dir / "rooms.docx";
  const auto run = report({"--kind", "rooms", "--select", "1,3", "--layout", "combined", "--second",
                           "--short-second", "--format", "docx", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto parts = testing::readPackage(out);
  ASSERT_TRUE(parts.count("word/document.xml"));
  const std::string& document = parts.at("word/document.xml");
  // xmlProblem returns an empty string when the document parses as XML.
  EXPECT_EQ(testing::xmlProblem(document), "");
  EXPECT_NE(document.find("Xonalar bandligi"), std::string::npos);
  EXPECT_NE(document.find(">Sport zali<"), std::string::npos);
  // Only positions 1 and 3 were selected, so the room at position 2 must not appear anywhere in
  // the document.
  EXPECT_EQ(document.find(">Xona 14<"), std::string::npos);  // not chosen
  EXPECT_NE(document.find("5-A, Kar"), std::string::npos);
}

// Folders and files named in Cyrillic and in Uzbek Latin (oʻ is no ASCII apostrophe): the
// command line, the project read, every report format and the converted project keep the
// names, and nothing is left beside the outputs.
TEST_F(ReportCli, NamesInAnyLanguageOnTheCommandLine) {
  // Names pass through pathFromUtf8 on the way into the file system and through utf8FromPath on
  // the way back to the command line. This keeps the bytes right whatever the platform's native
  // path encoding is.
  for (const std::string name : {"Мактаб жадвали", "Oʻqituvchilar"}) {
    const std::filesystem::path folder = dir.path() / pathFromUtf8(name);
    std::filesystem::create_directories(folder);
    const std::filesystem::path project = folder / pathFromUtf8(name + ".nol");
    std::filesystem::copy_file(dir / "school.nol", project);
    // convert writes a project-form .jdn beside the copied .nol, and every report below reads that
    // converted file.
    const auto converted =
        testing::runCli({"convert", utf8FromPath(project),
                         utf8FromPath(folder / pathFromUtf8(name + ".jdn")), "--form", "project"},
                        dir / "stderr.txt");
    ASSERT_EQ(converted.status, 0) << converted.err;
    // The same converted project is reported once per format. The HTML is checked for its tag; the
    // two zip packages only have to open and contain parts.
    for (const std::string format : {"html", "xlsx", "docx"}) {
      const std::filesystem::path out = folder / pathFromUtf8(name + "." + format);
      const auto run =
          testing::runCli({"report", utf8FromPath(folder / pathFromUtf8(name + ".jdn")), "--kind",
                           "teachers", "--format", format, "-o", utf8FromPath(out)},
                          dir / "stderr.txt");
      ASSERT_EQ(run.status, 0) << name << " " << format << ": " << run.err;
      if (format == "html") {
        EXPECT_NE(testing::readText(out).find("<html>"), std::string::npos);
      } else {
        EXPECT_FALSE(testing::readPackage(out).empty()) << format;
      }
    }
    // Listing the folder afterwards catches stray temporary files. Only the five expected names
    // may be present: the copied project, the converted one and the three reports.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    // The names share one stem, so sorting orders them by extension: docx, html, jdn, nol, xlsx.
    EXPECT_EQ(names, (std::vector<std::string>{name + ".docx", name + ".html", name + ".jdn",
                                               name + ".nol", name + ".xlsx"}));
  }
}

// One command line the report command must refuse, and a fragment that its error text must
// contain.
struct RefusalCase {
  std::vector<std::string> args;
  const char* message;
};

// Built on ReportCli, so each case gets its own program home and stored project.
class ReportCliRefuses : public ReportCli, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReportCliRefuses, WithAClearMessageAndNoFile) {
  // -o is appended to every case, so a run that was wrongly accepted would create out.html, and
  // the last check forbids that.
  std::vector<std::string> args = GetParam().args;
  args.push_back("-o");
  args.push_back((dir / "out.html").string());
  const auto run = report(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.html"));
}

// The first case gives no options and expects the usage line. Room 4 is refused because the
// fixture has three rooms, and the message says so.
INSTANTIATE_TEST_SUITE_P(
    BadUsage, ReportCliRefuses,
    ::testing::Values(RefusalCase{{}, "usage: jadvalon-cli report"},
                      RefusalCase{{"--kind", "pupils"}, "--kind must be"},
                      RefusalCase{{"--kind", "rooms", "--select", "4"},
                                  "--select: room 4 does not exist (the project has 3)"},
                      RefusalCase{{"--kind", "rooms", "--select", "1,x"},
                                  "\"x\" is not a position"},
                      RefusalCase{{"--kind", "rooms", "--layout", "side"}, "--layout must be"},
                      RefusalCase{{"--kind", "rooms", "--format", "odt"}, "--format must be"},
                      // The paper reaches Word and Excel too: refused there in every build.
                      RefusalCase{{"--kind", "rooms", "--format", "docx", "--paper", "a5"},
                                  "--paper must be a4 or a3"},
                      RefusalCase{{"--kind", "rooms", "--format", "xlsx", "--orientation", "up"},
                                  "--orientation must be"}));

// Calendars need the days of the school year: the fixture's year text is empty.
RefusalCase calendarRefusal(std::vector<std::string> days, const char* message) {
  // Every calendar case starts from classes in ics format, and the day options of the case are
  // appended after those.
  std::vector<std::string> args{"--kind", "classes", "--format", "ics"};
  args.insert(args.end(), days.begin(), days.end());
  return {args, message};
}

// In order, the cases cover: no year given at all, a day that does not exist in its month, an end
// before the start, a span longer than a year, and a holiday range written backwards. The last
// case gives a valid year but targets out.html, which is not an existing folder, while several
// class calendars would be written.
INSTANTIATE_TEST_SUITE_P(
    Calendars, ReportCliRefuses,
    ::testing::Values(
        calendarRefusal({}, "names no years"),
        calendarRefusal({"--year-start", "2026-02-30", "--year-end", "2027-05-31"},
                        "--year-start: \"2026-02-30\" is not a date"),
        calendarRefusal({"--year-start", "2026-09-01", "--year-end", "2026-08-01"},
                        "comes before the first day"),
        calendarRefusal({"--year-start", "2026-09-01", "--year-end", "2028-05-31"},
                        "longer than a year"),
        calendarRefusal({"--year-start", "2026-09-01", "--year-end", "2027-05-31", "--holiday",
                         "2026-11-08..2026-11-02"},
                        "--holiday: \"2026-11-08..2026-11-02\" is not a date or a range"),
        calendarRefusal({"--year-start", "2026-09-01", "--year-end", "2027-05-31"},
                        "with several calendars, name an existing folder")));

// What a poppler tool prints for the file.
std::string popplerOutput([[maybe_unused]] const std::string& command) {
  // Runs the command through popen and collects all it prints. On Windows nothing runs and the
  // empty string comes back, so the callers' find checks fail instead of crashing.
  std::string output;
#ifndef _WIN32
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0, and appends exactly the bytes read.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
#endif
  return output;
}

#if JADVALON_CLI_HAS_PDF
// The year is stored and the project file is rewritten before the run, because the CLI reads the
// file, not the fixture held in memory.
TEST_F(ReportCli, WritesPdfWithOnePagePerClassItsNameTheTitleAndTheYear) {
  storeText(school.project().edit().header.academicYear, "2026-2027");
  testing::writeBytes(dir / "school.nol", encodeImage(school.project().image(), StoredForm::Plain));
  const auto out = dir / "classes.pdf";
  const auto run =
      report({"--kind", "classes", "--layout", "separate", "--times", "--second", "--third",
              "--approval", "--valid-from", "02.09.2026", "--format", "pdf", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The run's status is checked in every build. Reading the PDF back needs the build machine's
  // poppler tools, so without them the test stops here.
  if (!testing::kBuildMachineTools)
    GTEST_SKIP() << "written; the reader of PDF files is the build machine's";
  const std::string quoted = testing::shellQuote(out.string());
  // Three classes with the separate layout must give exactly three pages.
  EXPECT_NE(popplerOutput("pdfinfo " + quoted).find("Pages:           3\n"), std::string::npos);
  const char* classes[] = {"5-A sinfining", "6-B sinfining", "7-V sinfining"};
  // Each page is extracted on its own. A class's title must appear on its page and on no other.
  for (int page = 1; page <= 3; ++page) {
    const std::string text = popplerOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                           std::to_string(page) + " " + quoted + " -");
    // The found flag is compared with other == page, so one check covers both presence on the
    // matching page and absence everywhere else.
    for (int other = 1; other <= 3; ++other)
      EXPECT_EQ(text.find(classes[other - 1]) != std::string::npos, other == page)
          << "page " << page << ": " << text;
    EXPECT_NE(text.find("Dars jadvali 2026-2027"), std::string::npos) << text;
    EXPECT_NE(text.find("25-maktab"), std::string::npos) << text;
    EXPECT_NE(text.find("02.09.2026"), std::string::npos) << text;
    EXPECT_NE(text.find("TASDIQLAYMAN"), std::string::npos) << text;
  }
}

TEST_F(ReportCli, PdfOnA3LandscapeWhenAsked) {
  const auto out = dir / "rooms.pdf";
  const auto run = report({"--kind", "rooms", "--format", "pdf", "--paper", "a3", "--orientation",
                           "landscape", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  if (!testing::kBuildMachineTools)
    GTEST_SKIP() << "written; the reader of PDF files is the build machine's";
  // pdfinfo prints the paper name in parentheses after the page size, so "(A3)" confirms the
  // chosen paper.
  EXPECT_NE(popplerOutput("pdfinfo " + testing::shellQuote(out.string())).find("(A3)"),
            std::string::npos);
}
#else
// A build without PDF support refuses the format with status 2 and creates no file.
TEST_F(ReportCli, PdfIsRefusedByABuildWithoutTheQtLibraries) {
  const auto run = report({"--kind", "classes", "--format", "pdf", "-o", (dir / "x.pdf").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("built without the Qt libraries"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}
#endif

// One line per event of the file as Python's icalendar reads it (read_calendar.py), by UID.
std::map<std::string, std::vector<std::string>> parsedCalendar(const std::filesystem::path& file,
                                                               std::string& name) {
  // The script's error output is merged in, so a Python failure lands in the output and then in
  // the failure message below.
  const std::string output =
      popplerOutput("/usr/bin/python3 " JADVALON_TEST_DATA_DIR "/read_calendar.py " +
                    testing::shellQuote(file.string()) + " 2>&1");
  std::map<std::string, std::vector<std::string>> events;
  name.clear();
  // Splits the output into lines at each newline, with the last line ending at the end of the
  // output, and splits each line into tab-separated fields.
  std::size_t at = 0;
  while (at < output.size()) {
    const std::size_t end = std::min(output.find('\n', at), output.size());
    std::vector<std::string> fields;
    // The loop runs while start <= end, so a line with no tab gives one field and a trailing tab
    // gives an empty last field.
    for (std::size_t start = at; start <= end;) {
      const std::size_t tab = std::min(output.find('\t', start), end);
      fields.push_back(output.substr(start, tab - start));
      start = tab + 1;
    }
    // A CALNAME line sets the calendar name. Any other line is an event keyed by its first field,
    // the UID, and a later line with the same UID replaces the earlier one.
    if (fields[0] == "CALNAME")
      name = fields.size() > 1 ? fields[1] : "";
    else
      events[fields[0]] = fields;
    // A final newline moves at to the end of the output, so no empty line is parsed after it.
    at = end + 1;
  }
  // Every calendar here has a name, so an empty name means the script failed; its whole output is
  // then shown.
  if (name.empty()) ADD_FAILURE() << output;
  return events;
}

TEST_F(ReportCli, ClassCalendarsReadBackWithACalendarParser) {
  if (!testing::kBuildMachineTools) GTEST_SKIP() << "the calendar parser is the build machine's";
  TLoyiha& image = school.project().edit();
  storeText(image.header.academicYear, "2026-2027");
  // A Cyrillic name of 49 letters, ninety-odd octets, with every character that needs escaping.
  const std::string longName = "7-В класс; углублённая математика, физика \\ химия";
  // The long name replaces that of the class at index 3, whose calendar file is read at the end.
  storeText(image.classes[3].name, longName);
  testing::writeBytes(dir / "school.nol", encodeImage(school.project().image(), StoredForm::Plain));
  std::filesystem::create_directories(dir / "calendars");
  // The target is a folder, because one calendar file is written per class.
  const auto run = report({"--kind", "classes", "--format", "ics", "--holiday",
                           "2026-12-28..2027-01-10", "-o", (dir / "calendars").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("10 events in 3 calendar files"), std::string::npos) << run.out;

  std::string name;
  const auto classA = parsedCalendar(dir / "calendars" / "5-A.ics", name);
  EXPECT_EQ(name, "5-A");
  struct Expected {
    const char* uid;
    const char* start;
    const char* end;
    const char* rule;
    const char* count;
    const char* first;
    const char* exceptions;
    const char* summary;
    const char* location;
  };
  // 39 Mondays from 7 September to 31 May, two of them in the holidays; week I holds
  // Wednesday 2 September (20 lessons, 1 a holiday), week II Wednesday 9 September (19, 1).
  const Expected expected[] = {
      {"L1-U1-C1@jadvalon", "2026-09-07T08:00:00", "2026-09-07T08:45:00",
       "WEEKLY/1/2027-05-31T23:59:59", "37", "2026-09-07T08:00:00",
       "2026-12-28T08:00:00,2027-01-04T08:00:00", "Matematika", "Xona 12"},
      {"L3-U1-C1@jadvalon", "2026-09-02T08:00:00", "2026-09-02T08:45:00",
       "WEEKLY/2/2027-05-31T23:59:59", "19", "2026-09-02T08:00:00", "2027-01-06T08:00:00",
       "Ona tili", "Xona 12"},
      {"L4-U1-C1@jadvalon", "2026-09-09T08:00:00", "2026-09-09T08:45:00",
       "WEEKLY/2/2027-05-31T23:59:59", "18", "2026-09-09T08:00:00", "2026-12-30T08:00:00",
       "Informatika", "Sport zali"},
      {"L2-U1-G2-C1@jadvalon", "2026-09-07T09:00:00", "2026-09-07T09:45:00",
       "WEEKLY/1/2027-05-31T23:59:59", "37", "2026-09-07T09:00:00",
       "2026-12-28T09:00:00,2027-01-04T09:00:00", "Informatika (2-guruh)", "Sport zali"},
  };
  // The class has six events, and four of them are checked field by field.
  EXPECT_EQ(classA.size(), 6u);
  for (const Expected& e : expected) {
    ASSERT_TRUE(classA.count(e.uid)) << e.uid;
    const std::vector<std::string>& fields = classA.at(e.uid);
    ASSERT_EQ(fields.size(), 11u) << e.uid;
    // Fields 6 and 10 are copied from the result itself, so this comparison leaves them out. Field
    // 10 of the group lesson gets its own check just below.
    const std::vector<std::string> want{e.uid,     e.start,    e.end,     e.rule,
                                        e.count,   e.first,    fields[6], e.exceptions,
                                        e.summary, e.location, fields[10]};
    EXPECT_EQ(fields, want) << e.uid;
  }
  EXPECT_EQ(classA.at("L2-U1-G2-C1@jadvalon")[10], "Oʻqituvchi: Saidova D.");

  // The long name went through escaping and folding and comes back whole.
  std::string classCFile = longName + ".ics";
  // The class name's backslash turns into an underscore in the file name.
  std::replace(classCFile.begin(), classCFile.end(), '\\', '_');  // no file system takes it
  const auto classC = parsedCalendar(dir / "calendars" / classCFile, name);
  EXPECT_EQ(name, longName);
  // The class holds no events, so the file carries only its name, which must survive escaping and
  // folding.
  EXPECT_TRUE(classC.empty());
  const std::string raw = testing::readText(dir / "calendars" / classCFile);
  EXPECT_NE(raw.find("\r\n "), std::string::npos);  // folded
  // Walks the raw file from one CRLF to the next, and the step of 2 skips the CRLF itself. Each
  // physical line may be at most 75 octets, and a last line without CRLF fails the ASSERT.
  for (std::size_t at = 0, end; at < raw.size(); at = end + 2) {
    end = raw.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - at, 75u);
  }
}

TEST_F(ReportCli, OneTeachersCalendarGoesToTheNamedFileAndUntimedLessonsAreSaid) {
  if (!testing::kBuildMachineTools) GTEST_SKIP() << "the calendar parser is the build machine's";
  // Clearing the clock time at index 1 leaves period 2 without one. The run still succeeds, and
  // the lessons in that period are named on standard error.
  storeText(school.project().edit().header.periodTimes[1], "");
  testing::writeBytes(dir / "school.nol", encodeImage(school.project().image(), StoredForm::Plain));
  const auto out = dir / "rahimov.ics";
  // The year start is written with dots and the year end with dashes, and both notations are
  // accepted. A single teacher gives one calendar, written to the named file.
  const auto run = report({"--kind", "teachers", "--select", "2", "--format", "ics", "--year-start",
                           "01.09.2026", "--year-end", "2026-12-25", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Rahimov B.: left out, period 2 has no clock time (day 1): 5-A, Ingliz "
                         "tili / Informatika"),
            std::string::npos)
      << run.err;
  std::string name;
  const auto events = parsedCalendar(out, name);
  EXPECT_EQ(name, "Rahimov B.");
  // 6-B's English (group 1, Tuesday period 1) and 5-A's Ona tili (week I Wednesdays).
  ASSERT_EQ(events.size(), 2u);
  // As in the expected table above, field 5 is the first occurrence and field 8 the summary. Field
  // 6 is the last occurrence.
  EXPECT_EQ(events.at("L7-U1-G1-T2@jadvalon")[5], "2026-09-01T08:00:00");
  EXPECT_EQ(events.at("L7-U1-G1-T2@jadvalon")[8], "6-B (1-guruh), Ingliz tili");
  EXPECT_EQ(events.at("L3-U1-T2@jadvalon")[6], "2026-12-23T08:00:00");  // last lesson
}

TEST_F(ReportCli, UnwritableTargetSaysWhy) {
  // The parent folder does not exist, so the target file cannot be created.
  const auto run = report(
      {"--kind", "classes", "--format", "docx", "-o", (dir / "missing" / "x.docx").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
}

TEST_F(ReportCli, AReadOnlyReportIsRefusedInEveryFormatWithoutTheLibrarysWords) {
  std::vector<std::string> formats{"xlsx", "docx", "html"};
  // PDF is added to the formats only when this build can write it.
  if (JADVALON_CLI_HAS_PDF) formats.push_back("pdf");
  for (const std::string& format : formats) {
    const auto target = dir / ("locked." + format);
    testing::writeBytes(target, std::string("old"));
    // The target is made read-only. The run must fail, keep the old contents and the mode, and not
    // pass on the library's "[ERROR]" text.
    testing::setMode(target, 0444);
    const auto run = report({"--kind", "teachers", "--format", format, "-o", target.string()});
    EXPECT_EQ(run.status, 2) << format;
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[ERROR]"), std::string::npos) << run.err;
    EXPECT_EQ(testing::readText(target), "old") << format;
    EXPECT_EQ(testing::modeOf(target) & 0777, 0444u) << format;
  }
  // A workbook written through a link keeps the link and the file's permissions.
  if (!testing::kPosixFiles) GTEST_SKIP() << "no file modes, and links need an administrator";
  std::filesystem::create_directories(dir / "shared");
  testing::writeBytes(dir / "shared" / "jadval.xlsx", std::string("old"));
  testing::setMode(dir / "shared" / "jadval.xlsx", 0640);
  std::filesystem::create_symlink(dir / "shared" / "jadval.xlsx", dir / "link.xlsx");
  const auto run =
      report({"--kind", "rooms", "--format", "xlsx", "-o", (dir / "link.xlsx").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.xlsx"));
  EXPECT_NE(testing::readText(dir / "shared" / "jadval.xlsx"), "old");
  EXPECT_EQ(testing::modeOf(dir / "shared" / "jadval.xlsx") & 0777, 0640u);
}

TEST_F(ReportCli, AnUnreadableChosenLanguageGivesWayAndIsSaidSo) {
  // Index 2 names a language file that was never copied into the folder. The report falls back to
  // language 1 and says so on standard error, without claiming that previous texts were kept.
  testing::writeBytes(home.path() / "sozlash" / "til" / "til_index.txt", std::string("2"));
  const auto run = report({"--kind", "classes", "--select", "1", "-o", (dir / "r.html").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("could not be read; the report is written in language 1"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("previous texts are kept"), std::string::npos) << run.err;
  EXPECT_NE(testing::readText(dir / "r.html").find("sinfining dars jadvali"), std::string::npos);
}

TEST_F(ReportCli, UnreadableProjectSaysWhy) {
  // The project file's bytes are no stored image. The error names the file, and no report is
  // written.
  testing::writeBytes(dir / "school.nol", std::string("not a project"));
  const auto run = report({"--kind", "classes", "-o", (dir / "x.html").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("school.nol"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.html"));
}

}  // namespace
}  // namespace jadvalon
