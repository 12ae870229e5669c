#pragma once

#include "engine/storage/temporary_folder.h"

namespace testing {
using engine::TemporaryFolder;
}
