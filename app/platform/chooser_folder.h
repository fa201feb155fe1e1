#pragma once

#include <string>

namespace tavrine {

// Where the open-file chooser opens: in the folder given, else in the folder of the file chosen
// last, in this run or an earlier one, while that folder exists, else where the system chooses.
// Paths are the logic's bytes, one code unit per byte, as the chooser hands them over.

// Where a backend keeps the folder for the user between runs.
class FolderMemory {
 public:
  virtual ~FolderMemory() = default;
  // Empty when nothing is kept.
  virtual std::u16string Recall() const = 0;
  virtual void Keep(const std::u16string& folder) = 0;
};

// The folder to open the chooser in; empty leaves it to the system.
std::u16string ChooserStartFolder(const std::u16string& given, const FolderMemory& memory);
// Keeps the folder of a file the operator chose.
void RememberChosenFile(const std::u16string& chosenPath, FolderMemory& memory);

}  // namespace tavrine
