/*
 * Prepares each end-to-end test: it loads MERAVINT.DLL, resolves StartLocaliser, creates the
 * script, archive and installation folders, and copies the built DUNZIP32.DLL into the script
 * folder. RunSection writes a [Drivers] section to MERAVINT.INI and calls StartLocaliser with the
 * section name and the three folders, comma-separated.
 */
#include "localiser_end_to_end.h"

#include "built_files.h"
#include "files.h"
#include "proc_address.h"

std::string Media(const std::string& relative) { return WinePathOf(MEDIA_FOLDER) + "\\" + relative; }

void LocaliserEndToEndTest::SetUp() {
  meravint_ = LoadLibraryA(WinePathOf(MERAVINT_DLL).c_str());
  ASSERT_NE(meravint_, nullptr);
  startLocaliser_ = ProcAddress<StartLocaliserFn>(meravint_, "StartLocaliser");
  ASSERT_NE(startLocaliser_, nullptr);
  for (const std::string* folder : {&scriptFolder_, &archiveFolder_, &installationFolder_}) CreateFolders(*folder);
  ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP32_DLL).c_str(), (scriptFolder_ + "\\DUNZIP32.DLL").c_str(), FALSE));
}

void LocaliserEndToEndTest::TearDown() {
  if (meravint_ != nullptr) FreeLibrary(meravint_);
}

void LocaliserEndToEndTest::PutArchiveInPlace(const std::string& name) {
  ASSERT_TRUE(CopyFileA(Media(name).c_str(), (archiveFolder_ + "\\" + name).c_str(), FALSE)) << name;
}

int LocaliserEndToEndTest::RunSection(const std::string& lines) {
  WriteTextFile(scriptFolder_ + "\\MERAVINT.INI", "[Drivers]\r\n" + lines);
  // For example, this gives Drivers,<root>\SRC,<root>\ARC,<root>\DEST.
  const std::string arguments = "Drivers," + scriptFolder_ + "," + archiveFolder_ + "," + installationFolder_;
  return startLocaliser_(arguments.c_str());
}

void LocaliserEndToEndTest::ExpectSameFile(const std::string& installed, const std::string& original) {
  ASSERT_TRUE(FileExists(installed)) << installed << " did not arrive";
  const std::string bytes = ReadTextFile(installed);
  // An empty installed file would also equal an empty original, so emptiness is rejected first.
  EXPECT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes == ReadTextFile(Media(original))) << installed << " differs from " << original;
}
