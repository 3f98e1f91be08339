#include "tolvanek_library.h"

#include "built_files.h"
#include "proc_address.h"

std::string TolvanekDllPath() { return WinePathOf(TOLVANEK_DLL); }

void TolvanekTest::SetUp() {
  tolvanek_ = LoadLibraryA(TolvanekDllPath().c_str());
  ASSERT_NE(tolvanek_, nullptr) << "cannot load " << TolvanekDllPath();
  checkIfNetworkPresent_ = ProcAddress<TOLVANEK_CheckIfNetworkPresentFn>(tolvanek_, "TOLVANEK_CheckIfNetworkPresent");
  lookForNetworkPrinters_ =
      ProcAddress<TOLVANEK_LookForNetworkPrintersFn>(tolvanek_, "TOLVANEK_LookForNetworkPrinters");
  ASSERT_NE(checkIfNetworkPresent_, nullptr);
  ASSERT_NE(lookForNetworkPrinters_, nullptr);
}

void TolvanekTest::TearDown() {
  if (tolvanek_ != nullptr) FreeLibrary(tolvanek_);
}
