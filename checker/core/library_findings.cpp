/*
 * Turns the unzip library's report into at most one finding. A failed binding ends the check
 * there. A bound library that is ours gives no finding. Any other bound library gets a finding for
 * a missing or unreadable version block, or else one naming its maker and name.
 */
#include "library_findings.h"

void FindLibraryProblems(const UnzipLibraryReport& library, std::vector<Finding>* findings) {
  const Fact path = TextFact(FactKey::kPath, library.path);
  switch (library.binding) {
    case LibraryBinding::kMissing:
      // An empty section and key place the finding on the medium as a whole.
      findings->push_back(MakeFinding(FindingCode::kLibraryMissing, "", "", {path}));
      return;
    case LibraryBinding::kNotLoaded:
      findings->push_back(MakeFinding(FindingCode::kLibraryNotLoaded, "", "",
                                      {path, NumberFact(FactKey::kLoadError, library.loadError)}));
      return;
    case LibraryBinding::kWithoutEntry:
      findings->push_back(MakeFinding(FindingCode::kLibraryWithoutEntry, "", "", {path}));
      return;
    case LibraryBinding::kBound:
      break;
  }
  // With our library the predictions hold, so there is nothing to report.
  if (library.ours) return;
  if (library.versionBlock != VersionBlock::kRead) {
    // kNone means the library carries no version block; kUnreadable means it could not be read.
    findings->push_back(MakeFinding(library.versionBlock == VersionBlock::kNone ? FindingCode::kLibraryWithoutVersion
                                                                                : FindingCode::kVersionUnreadable,
                                    "", "", {path}));
    return;
  }
  std::vector<Fact> facts{path};
  // The maker fact is left out when the version block names none. The name fact is always added,
  // even when it is empty.
  if (!library.maker.empty()) facts.push_back(TextFact(FactKey::kMaker, library.maker));
  facts.push_back(TextFact(FactKey::kLibraryName, library.name));
  findings->push_back(MakeFinding(FindingCode::kLibraryNotOurs, "", "", std::move(facts)));
}
