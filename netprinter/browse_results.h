// The results of TOLVANEK_LookForNetworkPrinters, by the stage where it stopped.
#pragma once

constexpr int kPrinterChosen = 0;
constexpr int kAllocatorNotObtained = -1;
constexpr int kNothingChosen = -2;
constexpr int kPrinterNotOpened = -3;
constexpr int kInformationNotObtained = -4;
