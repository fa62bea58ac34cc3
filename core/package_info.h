#pragma once
// What the build knows about the package the programs belong to.

namespace di1 {

// The package's version ("0.1"), printed by --version.
extern const char* const kPackageVersion;

// The installed data folder relative to the folder that holds the programs
// ("../share/di1sim" for the usual layout).
extern const char* const kInstalledDataDir;

}  // namespace di1
