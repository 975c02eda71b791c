#pragma once
// The keys a design can reach in the reference tables.

#include <string>
#include <vector>

namespace testdata {

inline const std::vector<std::string> kCementClasses = {"32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R"};
inline const std::vector<long long> kCurveAges = {1, 3, 7, 28};

// Maximum aggregate sizes offered, in mm.
inline const std::vector<double> kUniEnSizes = {8, 12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160};
inline const std::vector<double> kAstmSizes = {8, 9.52, 13.2, 16, 19.1, 25, 31.5, 38.1, 50, 63, 76, 100};

inline const std::vector<std::string> kExposureClasses = {"X0",  "XC1", "XC2", "XC3", "XC4", "XD1",
                                                          "XD2", "XD3", "XS1", "XS2", "XS3", "XF1",
                                                          "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};

// Cement type keys of the heat table: "CEM I" and the type up to the letter
// after "/".
inline const std::vector<std::string> kCementTypeKeys = {"CEM I",     "CEM II/A", "CEM II/B", "CEM III/A", "CEM III/B",
                                                         "CEM III/C", "CEM IV/A", "CEM IV/B", "CEM V/A",   "CEM V/B"};

inline const std::vector<std::string> kCuringBands = {"0-4", "5-9", "10-16", "17-23", "24-30", "31-37"};
inline const std::vector<std::string> kTransportBands = {"<15", "16-30", "31-45", "46-75", "76-105", "106-120"};

// Steam cycles: cement class code, steady temperature, heating rate, pre-curing.
inline const std::vector<std::string> kSteamCementCodes = {"425", "525"};
inline const std::vector<long long> kSteamTemperatures = {50, 65, 80};
inline const std::vector<long long> kHeatingRates = {10, 20, 30};
inline const std::vector<long long> kPreCuringCodes = {1, 2, 3};

}  // namespace testdata
