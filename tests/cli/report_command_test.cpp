// jadvalon-cli report: a stored school's timetables as HTML, XLSX and DOCX, in the language of
// the program folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "cli/cli_runner.h"
#include "reports/golden.h"
#include "reports/package_reader.h"
#include "reports/school_fixture.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

struct ReportCli : ::testing::Test {
  ReportCli() {
    // A program folder with the shipped languages and no index file: language 1 is used.
    const auto languages = home.path() / "sozlash" / "til";
    std::filesystem::create_directories(languages);
    for (const char* file : {"1.til", "3.til"})
      std::filesystem::copy_file(
          std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til" / file,
          languages / file);
    setenv("JADVALON_HOME", home.path().c_str(), 1);
    testing::writeBytes(dir / "school.nol",
                        encodeImage(school.project().image(), StoredForm::Plain));
  }
  ~ReportCli() override { unsetenv("JADVALON_HOME"); }

  testing::CliRun report(std::vector<std::string> args) {
    args.insert(args.begin(), {"report", (dir / "school.nol").string()});
    return testing::runCli(args, dir / "stderr.txt");
  }
  testing::TempFolder home;
  testing::TempFolder dir;
  testing::SchoolFixture school;
};

TEST_F(ReportCli, WritesHtmlInTheProgramFoldersLanguage) {
  const auto run = report({"--kind", "classes", "--select", "1", "--second", "--third",
                           "--approval", "-o", (dir / "5a.html").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string html = testing::readText(dir / "5a.html");
  EXPECT_EQ(html.substr(0, 7), "<html>\n");
  EXPECT_NE(html.find("<p align=right>\nTASDIQLAYMAN\n<br>"), std::string::npos);
  EXPECT_NE(html.find("<caption><b>5-A sinfining dars jadvali</b></caption>"), std::string::npos);
  EXPECT_NE(html.find("<b>Matematika</b>\n<br>Karimova &lt;&amp;&gt; N.</P></TD>"),
            std::string::npos);
  // Day names come from the language, not from what the file happened to hold.
  EXPECT_NE(html.find("><B>Du</B></P></TD>"), std::string::npos);
  EXPECT_EQ(html.find("Day 1"), std::string::npos);
}

TEST_F(ReportCli, FollowsTheChosenLanguage) {
  testing::writeBytes(home.path() / "sozlash" / "til" / "til_index.txt", std::string("3"));
  const auto run = report({"--kind", "classes", "--approval", "-o", (dir / "r.html").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(testing::readText(dir / "r.html").find("УТВЕРЖДАЮ"), std::string::npos);
}

TEST_F(ReportCli, WritesAWorkbookWithOneSheetPerTeacher) {
  const auto out = dir / "teachers.xlsx";
  const auto run = report({"--kind", "teachers", "--layout", "separate", "--times", "--second",
                           "--format", "xlsx", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto parts = testing::readPackage(out);
  ASSERT_TRUE(parts.count("xl/workbook.xml"));
  for (const char* sheet : {"name=\"Kar\"", "name=\"Rah\"", "name=\"Sai\""})
    EXPECT_NE(parts.at("xl/workbook.xml").find(sheet), std::string::npos) << sheet;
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
  EXPECT_EQ(testing::xmlProblem(document), "");
  EXPECT_NE(document.find("Xonalar bandligi"), std::string::npos);
  EXPECT_NE(document.find(">Sport zali<"), std::string::npos);
  EXPECT_EQ(document.find(">Xona 14<"), std::string::npos);  // not chosen
  EXPECT_NE(document.find("5-A, Kar"), std::string::npos);
}

struct RefusalCase {
  std::vector<std::string> args;
  const char* message;
};

class ReportCliRefuses : public ReportCli, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReportCliRefuses, WithAClearMessageAndNoFile) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("-o");
  args.push_back((dir / "out.html").string());
  const auto run = report(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.html"));
}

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
                      RefusalCase{{"--kind", "rooms", "--format", "pdf", "--paper", "a5"},
                                  "--paper must be a4 or a3"},
                      RefusalCase{{"--kind", "rooms", "--format", "pdf", "--orientation", "up"},
                                  "--orientation must be"}));

// What a poppler tool prints for the file.
std::string popplerOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

#if JADVALON_CLI_HAS_PDF
TEST_F(ReportCli, WritesPdfWithOnePagePerClassItsNameTheTitleAndTheYear) {
  storeText(school.project().edit().header.academicYear, "2026-2027");
  testing::writeBytes(dir / "school.nol", encodeImage(school.project().image(), StoredForm::Plain));
  const auto out = dir / "classes.pdf";
  const auto run =
      report({"--kind", "classes", "--layout", "separate", "--times", "--second", "--third",
              "--approval", "--valid-from", "02.09.2026", "--format", "pdf", "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string quoted = testing::shellQuote(out.string());
  EXPECT_NE(popplerOutput("pdfinfo " + quoted).find("Pages:           3\n"), std::string::npos);
  const char* classes[] = {"5-A sinfining", "6-B sinfining", "7-V sinfining"};
  for (int page = 1; page <= 3; ++page) {
    const std::string text = popplerOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                           std::to_string(page) + " " + quoted + " -");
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
  EXPECT_NE(popplerOutput("pdfinfo " + testing::shellQuote(out.string())).find("(A3)"),
            std::string::npos);
}
#else
TEST_F(ReportCli, PdfIsRefusedByABuildWithoutTheQtLibraries) {
  const auto run = report({"--kind", "classes", "--format", "pdf", "-o", (dir / "x.pdf").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("built without the Qt libraries"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}
#endif

TEST_F(ReportCli, UnwritableTargetSaysWhy) {
  const auto run = report(
      {"--kind", "classes", "--format", "docx", "-o", (dir / "missing" / "x.docx").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
}

TEST_F(ReportCli, AReadOnlyReportIsRefusedInEveryFormatWithoutTheLibrarysWords) {
  std::vector<std::string> formats{"xlsx", "docx", "html"};
  if (JADVALON_CLI_HAS_PDF) formats.push_back("pdf");
  for (const std::string& format : formats) {
    const auto target = dir / ("locked." + format);
    testing::writeBytes(target, std::string("old"));
    chmod(target.c_str(), 0444);
    const auto run = report({"--kind", "teachers", "--format", format, "-o", target.string()});
    EXPECT_EQ(run.status, 2) << format;
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[ERROR]"), std::string::npos) << run.err;
    EXPECT_EQ(testing::readText(target), "old") << format;
    struct stat status {};
    stat(target.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0444u) << format;
  }
  // A workbook written through a link keeps the link and the file's permissions.
  std::filesystem::create_directories(dir / "shared");
  testing::writeBytes(dir / "shared" / "jadval.xlsx", std::string("old"));
  chmod((dir / "shared" / "jadval.xlsx").c_str(), 0640);
  std::filesystem::create_symlink(dir / "shared" / "jadval.xlsx", dir / "link.xlsx");
  const auto run =
      report({"--kind", "rooms", "--format", "xlsx", "-o", (dir / "link.xlsx").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.xlsx"));
  EXPECT_NE(testing::readText(dir / "shared" / "jadval.xlsx"), "old");
  struct stat status {};
  stat((dir / "shared" / "jadval.xlsx").c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(ReportCli, AnUnreadableChosenLanguageGivesWayAndIsSaidSo) {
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
  testing::writeBytes(dir / "school.nol", std::string("not a project"));
  const auto run = report({"--kind", "classes", "-o", (dir / "x.html").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("school.nol"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.html"));
}

}  // namespace
}  // namespace jadvalon
