#pragma once

#include <string>

namespace tavrine {

class DialogWindow;

// Asks the operator for an existing file of the given extension (without the dot), opening in
// the folder of `startPath` when it names one. The chosen path as the bytes that open it, or
// empty text when the operator cancels.
std::string ChooseInputFile(DialogWindow& window, const std::string& extension,
                            const std::string& startPath);

}  // namespace tavrine
