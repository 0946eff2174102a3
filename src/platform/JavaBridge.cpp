/*
 * Narrows the variant that a Java call answers to the one type its caller expects, and throws
 * JavaError for a mismatch.
 */
#include "platform/JavaBridge.h"

namespace platform {

int JavaBridge::AsFlag(const JavaValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  throw JavaError("A Java method that answers a flag answered something else.");
}

std::string JavaBridge::AsText(const JavaValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  // A method that answered nothing reads as an empty text.
  if (std::holds_alternative<std::monostate>(value)) return {};
  throw JavaError("A Java method that answers a text answered something else.");
}

}  // namespace platform
