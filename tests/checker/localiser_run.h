// MERAVINT.DLL with our DUNZIP32.DLL, run on a medium as an installer runs it,
// with every call of dunzip logged on its way through, the Windows and System
// folders moved into the test's own folders and every disk prompt answered as
// the test says (Cancel unless told otherwise).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "disk_prompt_double.h"
#include "import_patch.h"

struct LoggedCall {
  std::string archivePath;
  std::string memberPath;
  std::string destinationFolder;
  int result;
};

struct RunFolderSet {
  std::string installation;
  std::string system;
  std::string windows;
};

class LocaliserRun {
 public:
  LocaliserRun();
  ~LocaliserRun();
  LocaliserRun(const LocaliserRun&) = delete;
  LocaliserRun& operator=(const LocaliserRun&) = delete;

  // StartLocaliser("section,script folder,archive folder,installation folder")
  // with the System and Windows folders the run is to see. Clears the log first.
  int Run(const std::string& section, const std::string& scriptFolder, const std::string& archiveFolder,
          const RunFolderSet& folders);

  // How the prompts of the next runs are answered; IDCANCEL until set.
  void AnswerPrompts(DiskPromptDouble::Answer answer);

  const std::vector<LoggedCall>& calls() const;
  // The prompts of the last run.
  std::vector<ShownPrompt> prompts() const;

 private:
  HMODULE meravint_;
  std::unique_ptr<ImportPatch> procAddress_;
  std::unique_ptr<ImportPatch> systemFolder_;
  std::unique_ptr<ImportPatch> windowsFolder_;
  std::unique_ptr<DiskPromptDouble> prompts_;
  DiskPromptDouble::Answer answer_;
  std::size_t promptsBefore_ = 0;
};
