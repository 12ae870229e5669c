#pragma once

#include <map>
#include <string>

namespace testing {

/// Contents by their paths within a folder.
using Files = std::map<std::string, std::string>;

/// Every file of the folder as it is on the disk, once a running application has finished writing.
Files ReadFiles(const std::string& folder);
/// Makes these the folder's only files.
void SetFiles(const std::string& folder, const Files& files);

}  // namespace testing
