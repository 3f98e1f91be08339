// Findings an author has accepted: by code on the command line (--allow CODE),
// or for one entry or section by a directive in a comment line of the script
// just above its line:
//   ; meravint-check: allow MC301 MC210
// Windows' profile functions pass over comment lines, so the directive changes
// nothing of the installation. An accepted finding still shows, marked, and
// leaves the exit status alone. Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "finding.h"

// The codes a directive line accepts, in the order written; none for any other
// line. Codes are compared without letter case.
std::vector<std::string> DirectiveCodes(const std::string& line);

// The lines of the script that directives accept codes on: the line just
// below a run of comment lines holding a directive, and for a section header
// every line of its section.
struct ScriptAllowance {
  std::size_t firstLine;  // counted from 1
  std::size_t lastLine;
  std::vector<std::string> codes;
};

// lines: every line of the script's text in order, comments too (ScriptTextLines).
std::vector<ScriptAllowance> ScriptAllowances(const std::vector<std::string>& lines);

// Marks each finding accepted by the script's directives or by the codes
// given on the command line; a directive's mark wins.
void MarkAllowedFindings(const std::vector<ScriptAllowance>& script, const std::vector<std::string>& commandLine,
                         std::vector<Finding>* findings);
