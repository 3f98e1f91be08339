// meravint-check: tells a medium's author, before the medium ships, what the
// localiser will do with every entry of its script for every language, and
// which entries hold a pitfall.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "medium_check.h"
#include "report_format.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  CheckRequest request;
  std::string problem;
  if (!ParseCommandLine(arguments, &request, &problem)) {
    std::fprintf(stderr, "meravint-check: %s\n%s", problem.c_str(), kUsage);
    return kExitCouldNotRun;
  }
  MediumReport report;
  if (!CheckMedium(request, &report, &problem)) {
    std::fprintf(stderr, "meravint-check: %s\n", problem.c_str());
    return kExitCouldNotRun;
  }
  const std::string text = request.json ? FormatReportJson(report) : FormatReportText(report);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return ExitStatusOf(report);
}
