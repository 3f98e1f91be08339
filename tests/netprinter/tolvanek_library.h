// The shipped TOLVANEK.DLL, loaded by a test and freed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "netprinter/tolvanek.h"

std::string TolvanekDllPath();

class TolvanekTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HMODULE tolvanek_ = nullptr;
  TOLVANEK_CheckIfNetworkPresentFn checkIfNetworkPresent_ = nullptr;
  TOLVANEK_LookForNetworkPrintersFn lookForNetworkPrinters_ = nullptr;
};
