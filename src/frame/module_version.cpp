// The module's version in its bytes, "talvo-module-version=<version>" and a NUL, for
// whoever reads the file (talvo-declare --status): read-only data, no symbol.
#include "talvo/module_version.h"

namespace {

[[gnu::used]] const char module_version[] = "talvo-module-version=" TALVO_MODULE_VERSION;

}  // namespace
