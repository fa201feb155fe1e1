/*
 * Puts the command line's own lines together as Message values, kReport for results and kError for
 * failures; printing is left to the caller.
 */
#include "cli/cli_messages.h"

#include "config/text_conversion.h"

namespace tavrine {

namespace CliMessage {

Message Wrote(int32_t vehicles, const std::string& outputName, int32_t seed,
              const std::optional<std::string>& timeStamp) {
  std::string text =
      "Wrote " + IntToText(vehicles) + " vehicles to " + outputName + "; seed " + IntToText(seed);
  // The full stop is added after this, so the line ends properly with or without a time.
  if (timeStamp) text += ", time \"" + *timeStamp + "\"";
  return {MessageKind::kReport, text + "."};
}

Message DrewMap(const std::string& path) {
  return {MessageKind::kReport, "Drew the map to " + path + "."};
}

Message ErrorWritingStandardOutput() {
  return {MessageKind::kError,
          "Error writing SQL to standard output -- the rows did not all arrive."};
}

Message ErrorMakingTemporaryFile() {
  return {MessageKind::kError,
          "Error making a temporary file for standard output -- nothing was written."};
}

Message PictureNotWritten(const std::string& errorText) {
  // The renderer's text passes through unchanged, with only the error kind added.
  return {MessageKind::kError, errorText};
}

}  // namespace CliMessage

}  // namespace tavrine
