// The shipped TOLVANEK.DLL, loaded by a test and freed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

using CheckIfNetworkPresentFn = int(__cdecl*)();
using LookForNetworkPrintersFn = int(__cdecl*)(HWND, char*, char*);

std::string TolvanekDllPath();

class TolvanekTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HMODULE tolvanek_ = nullptr;
  CheckIfNetworkPresentFn checkIfNetworkPresent_ = nullptr;
  LookForNetworkPrintersFn lookForNetworkPrinters_ = nullptr;
};
