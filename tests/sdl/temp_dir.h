// The SDL tests use the shared temporary folder.
#pragma once

#include "tests/support/temp_dir.h"

namespace app::testing {
using testsupport::TempDir;
}  // namespace app::testing
