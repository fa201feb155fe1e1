#pragma once

#include <string_view>

namespace tavrine {

// Every text that the world reader and its queries leave in a message line, character for
// character. A bad file reads "Error reading world file <path> line <n>: <what>."; a file that
// does not open has no line.
namespace world_messages {

inline constexpr std::string_view kErrorReadingWorldFile = "Error reading world file ";
inline constexpr std::string_view kLine = " line ";
inline constexpr std::string_view kBecause = ": ";
inline constexpr std::string_view kEnd = ".";

// What is wrong, after kBecause.
inline constexpr std::string_view kCannotBeRead = "the file cannot be opened or read";
inline constexpr std::string_view kNotText = "the file is not text (it holds a NUL byte)";
inline constexpr std::string_view kTooFewValues = "a row holds fewer than 8 values";
inline constexpr std::string_view kNotAPosition =
    "the position (the 8th value) is not '[direction,[x,y,z]]'";
inline constexpr std::string_view kObjectIdNotWhole =
    "the object ID (the 1st value) is not a whole number";
inline constexpr std::string_view kUnterminatedString = "a string is not closed";
inline constexpr std::string_view kUnclosedRow = "a row is not closed";
inline constexpr std::string_view kUnclosedComment = "a comment is not closed";

// An object ID of a build that the world already holds:
// "Object ID <id> is already in the world (<path> line <n>); the first free object ID is <n>."
inline constexpr std::string_view kObjectId = "Object ID ";
inline constexpr std::string_view kAlreadyInWorld = " is already in the world (";
inline constexpr std::string_view kFirstFreeId = "); the first free object ID is ";

}  // namespace world_messages

}  // namespace tavrine
