// meravint-check: tells a medium's author, before the medium ships, what the
// localiser will do with every entry of its script for every language, and
// which entries hold a pitfall.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "checker_paths.h"
#include "command_line.h"
#include "medium_check.h"
#include "names_as_held.h"
#include "platform_text.h"
#include "report_html.h"
#include "report_json.h"
#include "report_output.h"
#include "report_sarif.h"
#include "report_text.h"

namespace {

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

// The release's doc folder beside this program's bin folder, where the SARIF
// log's rules link into the guide.
std::string GuideFolderUri() {
  char program[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
  if (length == 0 || length == sizeof program) return "";
  return PathUri(Utf8OfAnsi(ShippedDocFolder(program)));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  CheckRequest request;
  std::string problem;
  if (!ParseCommandLine(arguments, &request, &problem)) {
    std::fprintf(stderr, "meravint-check: %s\n%s", problem.c_str(), UsageText().c_str());
    return kExitCouldNotRun;
  }
  if (request.help) {
    std::fputs(UsageText().c_str(), stdout);
    return kExitClean;
  }
  MediumReport report;
  if (!CheckMedium(request, &report, &problem)) {
    std::fprintf(stderr, "meravint-check: %s\n", problem.c_str());
    return kExitCouldNotRun;
  }
  // The page and the JSON report are Unicode; the text report keeps the code
  // page's bytes, but a console is given Unicode.
  MediumReport unicode = report;
  RewriteTexts(&unicode, Utf8OfAnsi);
  NamesAsHeld(report.scriptBytes, PlatformConversions(), Utf8OfAnsi).Show(&unicode);
  if (!request.htmlFile.empty() && !WriteWholeFile(request.htmlFile, FormatReportHtml(unicode, GuideFolderUri()))) {
    std::fprintf(stderr, "meravint-check: cannot write the page %s\n", request.htmlFile.c_str());
    return kExitCouldNotRun;
  }
  if (!request.sarifFile.empty() &&
      !WriteWholeFile(request.sarifFile, FormatReportSarif(unicode, {CHECKER_VERSION, GuideFolderUri()}))) {
    std::fprintf(stderr, "meravint-check: cannot write the SARIF log %s\n", request.sarifFile.c_str());
    return kExitCouldNotRun;
  }
  if (request.json) {
    WriteReport(stdout, FormatReportJson(unicode), ReportEncoding::kUtf8);
  } else {
    WriteReport(stdout, FormatReportText(report), ReportEncoding::kAnsiCodePage);
  }
  return ExitStatusOf(report);
}
