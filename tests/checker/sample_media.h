// Small media, each showing one pitfall of the script (the first none), with the
// findings and exit status the checker must give for it.
#pragma once

#include <string>
#include <vector>

#include "medium_builder.h"
#include "medium_report.h"

struct ExpectedFinding {
  FindingCode code;
  Grade grade;
  std::size_t line;  // in the script; 0 for none
  std::string key;
  std::string languages;  // as the reports list them: "eng, DEU"
  std::string message;    // a part of the message
  Allowance allowed = Allowance::kNone;
};

// A file already in a destination folder before the check.
struct ExistingFile {
  std::string folder;  // "DEST", "SYS" or "WIN": the folders --install, --system and --windows give
  std::string name;
  bool readOnly;
};

struct SampleMedium {
  Medium medium;
  std::vector<ExpectedFinding> findings;
  int exitStatus;
  // Given: the medium is checked with the three destination folders, made for it.
  std::vector<ExistingFile> existing = {};
};

const std::vector<SampleMedium>& SampleMedia();

// The sample whose sections' labels name the wrong disk once an earlier
// section changed it: its outcomes differ when the sections are called in turn.
extern const char kWrongLabelsSample[];

// The sample of that name, or nullptr.
const SampleMedium* FindSampleMedium(const std::string& name);
