// A test bed for the shipped MERAVINT.DLL: a script folder with the unzip double
// beside the script, an archive folder and an installation folder, all below a
// fresh temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "doubles/dunzip_double.h"
#include "files.h"
#include "localiser/meravint.h"
#include "scoped_language.h"
#include "system_folders.h"
#include "temp_folder.h"

// A call of dunzip as the double saw it.
struct Call {
  std::string archivePath;
  std::string emptyText;
  std::string memberPath;
  std::string destinationFolder;
  std::vector<std::uint8_t> record;

  std::int32_t Int32At(int offset) const;
  std::int16_t Int16At(int offset) const;
};

class LocaliserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies the double (or the variant without an entry) beside the script. The
  // test holds its own reference to the double so that its log outlives the
  // localiser's FreeLibrary.
  void InstallDouble();
  void InstallDoubleWithoutEntry();
  void WriteScript(const std::string& text);

  // "section,script folder,archive folder,installation folder"
  std::string Arguments(const std::string& section) const;
  int Run(const std::string& argumentString);

  // Replaces $A, $I, $S and $W by the archive, installation, System and Windows folders.
  std::string Expand(std::string text) const;

  void ResetDouble();
  void AnswerWith(DoubleAnswerFn answer);
  void Script(int call, int result, int writeOffset = -1, std::int32_t writeValue = 0);
  std::vector<Call> Calls();

  HMODULE meravint_ = nullptr;
  StartLocaliserFn startLocaliser_ = nullptr;
  TempFolder root_;
  std::string scriptFolder_;
  std::string archiveFolder_;
  std::string installationFolder_;

 private:
  HMODULE double_ = nullptr;
  DoubleResetFn reset_ = nullptr;
  DoubleScriptFn script_ = nullptr;
  DoubleCallCountFn callCount_ = nullptr;
  DoubleGetCallFn getCall_ = nullptr;
  DoubleAnswerWithFn answerWith_ = nullptr;
};

std::string DoubleDllPath();
std::string DoubleWithoutEntryDllPath();
std::string MeravintDllPath();
