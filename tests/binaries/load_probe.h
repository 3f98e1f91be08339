// The lines load_probe writes on standard error, which the binary tests read.
#pragma once

constexpr char kLoadStartMark[] = "load_probe: loading the DLL";
constexpr char kLoadEndMark[] = "load_probe: the DLL is loaded";
constexpr char kCanaryOverwrittenMark[] = "load_probe: canary overwritten";
constexpr char kExportReturnedMark[] = "load_probe: the export returned";
