// The browse dialog's apartment: TOLVANEK_LookForNetworkPrinters shows the
// dialog in a single-threaded apartment and leaves the calling thread's COM
// state as it found it, for threads without one, in one and in the
// multithreaded apartment. Each case runs on a fresh thread of its own.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include "browse_world.h"

namespace {

constexpr DWORD kNoApartment = 0xffffffff;

struct ApartmentRun {
  TOLVANEK_LookForNetworkPrintersFn lookForNetworkPrinters;
  DWORD startingModel;  // the thread's own CoInitializeEx, or kNoApartment
  HRESULT startingResult = E_UNEXPECTED;
  int result = 1;
  HRESULT queryAfter = E_UNEXPECTED;  // CoGetApartmentType right after the call
  APTTYPE apartmentAfter = APTTYPE_CURRENT;
  HRESULT queryAfterOwnUninitialise = E_UNEXPECTED;  // after the thread's own CoUninitialize
};

HRESULT ApartmentOfThisThread(APTTYPE* apartment) {
  APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
  *apartment = APTTYPE_CURRENT;
  return CoGetApartmentType(apartment, &qualifier);
}

DWORD WINAPI RunOnFreshThread(LPVOID parameter) {
  auto* run = static_cast<ApartmentRun*>(parameter);
  const bool ownApartment = run->startingModel != kNoApartment;
  if (ownApartment) run->startingResult = CoInitializeEx(nullptr, run->startingModel);
  char serverName[MAX_PATH] = "";
  char portName[MAX_PATH] = "";
  run->result = run->lookForNetworkPrinters(nullptr, serverName, portName);
  run->queryAfter = ApartmentOfThisThread(&run->apartmentAfter);
  if (ownApartment) {
    // One initialisation of the library's own left behind would still hold the
    // apartment here; one undone too many would have ended it already.
    CoUninitialize();
    APTTYPE apartment = APTTYPE_CURRENT;
    run->queryAfterOwnUninitialise = ApartmentOfThisThread(&apartment);
  }
  return 0;
}

bool SingleThreaded(APTTYPE apartment) { return apartment == APTTYPE_STA || apartment == APTTYPE_MAINSTA; }

}  // namespace

TEST_F(BrowseTest, DialogRunsInASingleThreadedApartmentAndTheThreadIsLeftAsItWas) {
  const struct {
    const char* name;
    DWORD startingModel;
    int expected;
    bool dialogShown;
    HRESULT queryAfter;
    bool singleThreadedAfter;
  } cases[] = {
      /* 0 */ {"no apartment: one for the call", kNoApartment, TOLVANEK_NOTHING_CHOSEN, true, CO_E_NOTINITIALIZED,
               false},
      /* 1 */
      {"the caller's single-threaded apartment", COINIT_APARTMENTTHREADED, TOLVANEK_NOTHING_CHOSEN, true, S_OK, true},
      /* 2 */
      {"the multithreaded apartment: refused", COINIT_MULTITHREADED, TOLVANEK_DIALOG_NOT_SHOWN, false, S_OK, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    world_ = World();
    ApartmentRun run{lookForNetworkPrinters_, row.startingModel};
    HANDLE thread = CreateThread(nullptr, 0, RunOnFreshThread, &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 30000), WAIT_OBJECT_0);
    CloseHandle(thread);

    if (row.startingModel != kNoApartment) {
      EXPECT_EQ(run.startingResult, S_OK) << "the test's own apartment";
    }
    EXPECT_EQ(run.result, row.expected);
    ASSERT_EQ(world_.dialogs.size(), row.dialogShown ? 1u : 0u);
    if (row.dialogShown) {
      EXPECT_EQ(world_.dialogs[0].apartmentQuery, S_OK) << "no apartment while the dialog is up";
      EXPECT_TRUE(SingleThreaded(world_.dialogs[0].apartment)) << "apartment type " << world_.dialogs[0].apartment;
    } else {
      EXPECT_EQ(world_.trace, std::vector<std::string>{});
    }
    EXPECT_EQ(run.queryAfter, row.queryAfter);
    if (run.queryAfter == S_OK) {
      EXPECT_EQ(SingleThreaded(run.apartmentAfter), row.singleThreadedAfter)
          << "apartment type " << run.apartmentAfter << " after the call";
      if (!row.singleThreadedAfter) {
        EXPECT_EQ(run.apartmentAfter, APTTYPE_MTA);
      }
    }
    if (row.startingModel != kNoApartment) {
      EXPECT_EQ(run.queryAfterOwnUninitialise, CO_E_NOTINITIALIZED) << "the initialisations do not balance";
    }
  }
}
