#pragma once

#include <string>

namespace tavrine {

// What a line of the message list is, beside its text, so that a front end can show or keep
// each kind as it sees fit without reading the text.
enum class MessageKind {
  kReport,       // how a step went
  kRowProgress,  // the line of one row of a build
  kError,        // what went wrong or was refused
};

// One line of the message list.
struct Message {
  MessageKind kind = MessageKind::kReport;
  std::string text;
};

}  // namespace tavrine
