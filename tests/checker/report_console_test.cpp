// The reports of the shipped meravint-check.exe written to a real console, a
// console of this test's own (Wine shows it as a window, so the X server is
// needed): the names are shown right whatever the console's code page, the
// OEM ones cmd.exe shows by default included. Windows' msvcrt.dll hands the
// console the ANSI bytes as they are, so every name beyond ASCII comes out
// wrong there; Wine's converts them into the console's code page first, so
// here only the characters that code page lacks are lost. Through a pipe the
// text report keeps the bytes it has in a file, those of the ANSI code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "checker_program.h"
#include "console_program.h"
#include "medium_builder.h"
#include "temp_folder.h"
#include "x_screen.h"

namespace {

// In code page 1252, the tests' own. As bytes, code page 437 reads them
// "RΘSUMΘ╟î" and 850 "R┌SUM┌ÇÄ"; converted, neither has the euro sign or the
// ligature.
const char kKey[] = "R\xe9SUM\xe9\x80\x8c.TXT";
const wchar_t kKeyShown[] = L"R\u00e9SUM\u00e9\u20ac\u0152.TXT";

constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 200;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A console of this test's own, its screen read back row by row.
class OwnConsole {
 public:
  OwnConsole() {
    FreeConsole();
    if (!AllocConsole()) return;
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    output_ = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                          OPEN_EXISTING, 0, nullptr);
  }
  ~OwnConsole() {
    if (output_ != INVALID_HANDLE_VALUE) CloseHandle(output_);
    FreeConsole();
  }
  OwnConsole(const OwnConsole&) = delete;
  OwnConsole& operator=(const OwnConsole&) = delete;

  HANDLE output() const { return output_; }

  // Wide enough that no line of a report wraps; blank, the cursor at the top.
  bool Prepare(UINT codePage) const {
    const COORD size = {kColumns, kRows};
    const COORD top = {0, 0};
    DWORD written = 0;
    return SetConsoleOutputCP(codePage) && SetConsoleScreenBufferSize(output_, size) &&
           FillConsoleOutputCharacterW(output_, L' ', kColumns * kRows, top, &written) &&
           SetConsoleCursorPosition(output_, top);
  }

  // Every row of the screen, its trailing blanks cut.
  std::vector<std::wstring> Rows() const {
    std::vector<std::wstring> rows;
    for (SHORT row = 0; row < kRows; ++row) {
      std::wstring text(kColumns, L' ');
      DWORD read = 0;
      if (!ReadConsoleOutputCharacterW(output_, &text[0], kColumns, COORD{0, row}, &read)) break;
      text.resize(read);
      text.erase(text.find_last_not_of(L' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }

 private:
  HANDLE output_ = INVALID_HANDLE_VALUE;
};

// The checker with the console as its output and error output, as cmd.exe
// starts it.
DWORD RunInConsole(const OwnConsole& console, const std::string& arguments) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = console.output();
  startup.hStdError = console.output();
  std::string commandLine = Quoted(WinePathOf(CHECKER_EXE)) + " " + arguments;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start " << commandLine;
    return 99;
  }
  const bool ended = WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 99);
  EXPECT_TRUE(ended) << "the checker did not end";
  DWORD status = 99;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

std::string Narrow(const std::wstring& text) {
  std::string utf8(text.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0],
                                  static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

std::string Shown(const std::vector<std::wstring>& rows) {
  std::string shown;
  for (const std::wstring& row : rows) shown += Narrow(row) + "\n";
  return shown;
}

// The row as the report wrote it, or without its indentation.
bool BeginsWith(const std::wstring& row, const std::wstring& start, bool indented) {
  const std::size_t at = indented ? row.find_first_not_of(L' ') : 0;
  return at != std::wstring::npos && row.compare(at, start.size(), start) == 0;
}

// A medium whose one key has characters beyond ASCII.
class CheckerOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 1252u) << "the tests' Wine prefix runs code page 1252";
    LayMedium({"a key beyond ASCII",
               std::string("[Printer]\r\n") + kKey + "=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n",
               {{"MAIN.ZIP", {"ENG/HELP.TXT"}}}},
              folders_);
    medium_ = Quoted(folders_.script) + " " + Quoted(folders_.archives) + " --lang ENG";
  }

  TempFolder root_;
  MediumFolders folders_{root_.Join("SRC"), root_.Join("ARC")};
  std::string medium_;
};

class CheckerConsoleOnScreen : public CheckerOutputTest {
 protected:
  void SetUp() override {
    const std::string why = WhyNoXServer();
    if (!why.empty()) GTEST_SKIP() << why;
    CheckerOutputTest::SetUp();
  }
};

}  // namespace

TEST_F(CheckerConsoleOnScreen, ShowsTheNamesRightInAnyCodePage) {
  const struct {
    const char* name;
    UINT codePage;
    const char* option;
    std::wstring shownLineStart;  // a row of the screen begins with it
    bool indented;                // after blanks
  } cases[] = {
      /* 0 */ {"text report, code page 437", 437, "", std::wstring(L"  ") + kKeyShown + L"  not installed", false},
      /* 1 */ {"text report, code page 850", 850, "", std::wstring(L"  ") + kKeyShown + L"  not installed", false},
      /* 2 */ {"text report, UTF-8", CP_UTF8, "", std::wstring(L"  ") + kKeyShown + L"  not installed", false},
      /* 3 */
      {"JSON report, code page 437", 437, " --json", std::wstring(L"{\"key\": \"") + kKeyShown + L"\", ", true},
  };
  OwnConsole console;
  ASSERT_NE(console.output(), INVALID_HANDLE_VALUE) << "no console of the test's own";
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(console.Prepare(row.codePage)) << "error " << GetLastError();

    RunInConsole(console, medium_ + row.option);

    const std::vector<std::wstring> rows = console.Rows();
    bool found = false;
    // The JSON report indents its lines.
    for (const std::wstring& shown : rows) found = found || BeginsWith(shown, row.shownLineStart, row.indented);
    EXPECT_TRUE(found) << "no row begins with " << Narrow(row.shownLineStart) << "; the screen:\n" << Shown(rows);
    EXPECT_EQ(GetConsoleOutputCP(), row.codePage) << "the checker changed the console's code page";
  }
}

TEST_F(CheckerOutputTest, WritesTheAnsiBytesIntoAPipeAsIntoAFile) {
  const CheckerOutput file = RunChecker(root_, medium_);
  ConsoleProgram piped(WinePathOf(CHECKER_EXE), medium_);
  ASSERT_TRUE(piped.started());
  const ProgramRun run = piped.Finish(120000);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.output, file.out);
  EXPECT_NE(run.output.find(std::string("  ") + kKey + "  not installed"), std::string::npos) << run.output;
}
