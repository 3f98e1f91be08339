// The shipped DLLs signed as a vendor signs them (sign_and_verify.sh, with a
// throw-away certificate) are the same DLLs to an installer and to the checker:
// the signature adds a certificate table and changes nothing else they show.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <softpub.h>
#include <wintrust.h>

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

// What Windows' own Authenticode check answers for the file, without a prompt
// and without asking the network for revocation lists. The throw-away
// certificate is trusted by nobody: Windows answers CERT_E_UNTRUSTEDROOT for a
// sound signature, Wine 0; a signature missing or not matching the bytes is
// told apart by both.
LONG TrustVerdict(const std::string& path) {
  std::wstring widePath(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &widePath[0], static_cast<int>(widePath.size()));
  WINTRUST_FILE_INFO file{};
  file.cbStruct = sizeof file;
  file.pcwszFilePath = widePath.c_str();
  WINTRUST_DATA data{};
  data.cbStruct = sizeof data;
  data.dwUIChoice = WTD_UI_NONE;
  data.fdwRevocationChecks = WTD_REVOKE_NONE;
  data.dwUnionChoice = WTD_CHOICE_FILE;
  data.pFile = &file;
  data.dwStateAction = WTD_STATEACTION_VERIFY;
  data.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  const LONG verdict = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
  data.dwStateAction = WTD_STATEACTION_CLOSE;
  WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
  return verdict;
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

TEST(SignedDlls, WindowsFindsEachSignatureAndTheBytesItCovers) {
  TempFolder root;
  for (const SignedDll& dll : kSignedDlls) {
    SCOPED_TRACE(dll.name);
    EXPECT_EQ(TrustVerdict(dll.original), TRUST_E_NOSIGNATURE);
    const LONG verdict = TrustVerdict(dll.signedCopy);
    EXPECT_NE(verdict, TRUST_E_NOSIGNATURE);
    EXPECT_NE(verdict, TRUST_E_BAD_DIGEST);

    // One byte of the first section changed (0x400, past the headers).
    std::string bytes = ReadTextFile(dll.signedCopy);
    ASSERT_GT(bytes.size(), 0x400u);
    bytes[0x400] = static_cast<char>(bytes[0x400] ^ 0xff);
    const std::string changed = root.Join(std::string(dll.name) + ".DLL");
    WriteTextFile(changed, bytes);
    EXPECT_EQ(TrustVerdict(changed), TRUST_E_BAD_DIGEST);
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
