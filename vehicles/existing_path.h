#pragma once

#include <string>

namespace tavrine {

// The first step of every vehicle file read after its reset. When nothing (no file, no folder)
// stands at the path, errorText gets "Specified file does not exist." and the result is false;
// otherwise the path becomes filePath. A folder or an unreadable file passes and then reads as a
// file without lines.
bool RecordExistingPath(std::string path, std::string& filePath, std::string& errorText);

}  // namespace tavrine
