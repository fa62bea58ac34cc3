#include "core/package_info.h"

// The build passes both from its project version and install folders.
#ifndef DI1_PACKAGE_VERSION
#define DI1_PACKAGE_VERSION "unknown"
#endif
#ifndef DI1_INSTALLED_DATA_DIR
#define DI1_INSTALLED_DATA_DIR "../share/di1sim"
#endif

namespace di1 {

const char* const kPackageVersion = DI1_PACKAGE_VERSION;
const char* const kInstalledDataDir = DI1_INSTALLED_DATA_DIR;

}  // namespace di1
