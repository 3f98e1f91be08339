// The shipped DLLs signed as a vendor signs them (sign_and_verify.sh, with a
// throw-away certificate) are the same DLLs to an installer and to the checker:
// the signature adds a certificate table and changes nothing else they show.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "built_files.h"
#include "checker_program.h"
#include "files.h"
#include "netprinter/tolvanek.h"
#include "pe_image.h"
#include "proc_address.h"
#include "temp_folder.h"

namespace {

struct SignedDll {
  const char* name;
  std::string original;
  std::string signedCopy;
};

const SignedDll kSignedDlls[] = {
    /* 0 */ {"MERAVINT", WinePathOf(MERAVINT_DLL), WinePathOf(SIGNED_FOLDER "/MERAVINT.DLL")},
    /* 1 */ {"TOLVANEK", WinePathOf(TOLVANEK_DLL), WinePathOf(SIGNED_FOLDER "/TOLVANEK.DLL")},
    /* 2 */ {"DUNZIP32", WinePathOf(DUNZIP32_DLL), WinePathOf(SIGNED_FOLDER "/DUNZIP32.DLL")},
};

// The size of the file's certificate table (the Authenticode signature), as its
// optional header's security directory gives it; 0 when it has none.
DWORD CertificateTableSize(const std::string& path) {
  const std::string bytes = ReadTextFile(path);
  IMAGE_DOS_HEADER dos;
  IMAGE_NT_HEADERS32 nt;
  if (bytes.size() < sizeof dos) return 0;
  std::memcpy(&dos, bytes.data(), sizeof dos);
  if (dos.e_lfanew < 0 || bytes.size() < static_cast<std::size_t>(dos.e_lfanew) + sizeof nt) return 0;
  std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
  return nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_SECURITY].Size;
}

std::string Sample(const std::string& name) { return WinePathOf(SAMPLE_FOLDER) + "\\" + name; }

}  // namespace

TEST(SignedDlls, CarryASignatureAndTheOriginalsExportsAndVersionBlock) {
  for (const SignedDll& dll : kSignedDlls) {
    SCOPED_TRACE(dll.name);
    EXPECT_EQ(CertificateTableSize(dll.original), 0u) << "the original is already signed";
    EXPECT_GT(CertificateTableSize(dll.signedCopy), 0u) << "the copy carries no signature";

    const VersionResource original = ReadVersionResource(dll.original);
    const VersionResource signedVersion = ReadVersionResource(dll.signedCopy);
    ASSERT_TRUE(original.found && signedVersion.found);
    EXPECT_EQ(std::memcmp(&original.fixed, &signedVersion.fixed, sizeof original.fixed), 0);
    for (const char* name : {"FileDescription", "InternalName", "OriginalFilename", "FileVersion", "CompanyName"}) {
      EXPECT_EQ(ReadVersionString(dll.signedCopy, "080904B0", name), ReadVersionString(dll.original, "080904B0", name))
          << name;
    }

    HMODULE originalModule = LoadLibraryA(dll.original.c_str());
    HMODULE signedModule = LoadLibraryA(dll.signedCopy.c_str());
    EXPECT_NE(signedModule, nullptr) << "cannot load " << dll.signedCopy << ": error " << GetLastError();
    if (originalModule != nullptr && signedModule != nullptr) {
      const ExportDirectory originalExports = ReadExportDirectory(originalModule);
      const ExportDirectory signedExports = ReadExportDirectory(signedModule);
      EXPECT_EQ(signedExports.moduleName, originalExports.moduleName);
      ASSERT_EQ(signedExports.names.size(), originalExports.names.size());
      for (std::size_t i = 0; i < originalExports.names.size(); ++i) {
        EXPECT_EQ(signedExports.names[i].name, originalExports.names[i].name);
        EXPECT_EQ(signedExports.names[i].ordinal, originalExports.names[i].ordinal);
      }
    }
    if (signedModule != nullptr) FreeLibrary(signedModule);
    if (originalModule != nullptr) FreeLibrary(originalModule);
  }
}

TEST(SignedDlls, ThePrinterLibraryAnswersAsTheOriginal) {
  int answers[2] = {-1, -1};
  const std::string paths[2] = {kSignedDlls[1].original, kSignedDlls[1].signedCopy};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(paths[i]);
    HMODULE module = LoadLibraryA(paths[i].c_str());
    ASSERT_NE(module, nullptr);
    answers[i] = ProcAddress<TOLVANEK_CheckIfNetworkPresentFn>(module, "TOLVANEK_CheckIfNetworkPresent")();
    FreeLibrary(module);
  }
  EXPECT_TRUE(answers[0] == 0 || answers[0] == 1) << answers[0];
  EXPECT_EQ(answers[1], answers[0]);
}

TEST(SignedDlls, TheCheckerKnowsOurSignedUnzipLibraryAsOurs) {
  TempFolder root;
  const std::string medium = root.Join("MEDIUM");
  CreateFolders(medium);
  for (const char* name : {"MERAVINT.INI", "DRIVER.ZIP", "EXTRAS.ZIP"}) {
    ASSERT_TRUE(CopyFileA(Sample(name).c_str(), (medium + "\\" + name).c_str(), FALSE)) << name;
  }
  const std::string library = medium + "\\DUNZIP32.DLL";
  const std::string arguments = "\"" + medium + "\" \"" + medium + "\"";

  ASSERT_TRUE(CopyFileA(kSignedDlls[2].original.c_str(), library.c_str(), FALSE));
  const CheckerOutput withOriginal = RunChecker(root, arguments);
  ASSERT_TRUE(CopyFileA(kSignedDlls[2].signedCopy.c_str(), library.c_str(), FALSE));
  const CheckerOutput withSigned = RunChecker(root, arguments);

  EXPECT_NE(withSigned.out.find("unzip library " + library + ", version 1.0.0.0, ours\r\n"), std::string::npos)
      << withSigned.out;
  EXPECT_EQ(withSigned.out.find("not ours"), std::string::npos) << withSigned.out;
  // The report on the sample is the same, word for word, with either copy.
  EXPECT_EQ(withSigned.exitStatus, withOriginal.exitStatus);
  EXPECT_EQ(withSigned.out, withOriginal.out);
  EXPECT_EQ(withSigned.err, withOriginal.err);
}
