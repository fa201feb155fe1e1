#pragma once

#include <string>

namespace tavrine {

// Where the open-file chooser opens: in the folder given, else in the folder of the file chosen
// last, in this run or an earlier one, while that folder exists, else where the system chooses.
// Paths are the bytes that open them, as the chooser hands them over.

// Where a backend keeps the folder for the user between runs.
class FolderMemory {
 public:
  virtual ~FolderMemory() = default;
  // Empty when nothing is kept.
  virtual std::string Recall() const = 0;
  virtual void Keep(const std::string& folder) = 0;
};

// The folder to open the chooser in; empty leaves it to the system.
std::string ChooserStartFolder(const std::string& given, const FolderMemory& memory);
// Keeps the folder of a file the operator chose.
void RememberChosenFile(const std::string& chosenPath, FolderMemory& memory);

}  // namespace tavrine
