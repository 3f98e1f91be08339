// MERAVINT.DLL with our DUNZIP32.DLL beside its script, on the medium packed by
// zip at build time: a fresh script, archive and installation folder per test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "localiser/meravint.h"
#include "scoped_language.h"
#include "temp_folder.h"

// A file of the medium as zip packed it, or an archive made from them.
std::string Media(const std::string& relative);

class LocaliserEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void PutArchiveInPlace(const std::string& name);
  int RunSection(const std::string& lines);
  // The installed file holds exactly the bytes of the medium's file.
  void ExpectSameFile(const std::string& installed, const std::string& original);

  ScopedLanguage language_{"deu"};
  TempFolder root_;
  std::string scriptFolder_ = root_.Join("SRC");
  std::string archiveFolder_ = root_.Join("ARC");
  std::string installationFolder_ = root_.Join("DEST");
  HMODULE meravint_ = nullptr;
  StartLocaliserFn startLocaliser_ = nullptr;
};
