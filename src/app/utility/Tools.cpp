#include "app/utility/Tools.h"

#include <regex>

#include "core/Text.h"

namespace app {
namespace {

constexpr char32_t kFirstIdeograph = 0x4E00;
constexpr char32_t kLastIdeograph = 0x9FA5;

const std::regex& EmailPattern() {
  static const std::regex pattern(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}$)");
  return pattern;
}

const std::regex& PhonePattern() {
  static const std::regex pattern(R"(^\d{11}$)");
  return pattern;
}

}  // namespace

bool Tools::CheckIllegalCharInput(char32_t character) {
  return character >= kFirstIdeograph && character <= kLastIdeograph;
}

bool Tools::CheckIllegalCharInput(std::string_view text) {
  for (const char32_t character : core::DecodeUtf8(text)) {
    if (CheckIllegalCharInput(character)) return true;
  }
  return false;
}

bool Tools::IsValidPhoneNumberInput(const std::string& text) {
  return std::regex_match(text, PhonePattern());
}

bool Tools::IsEmail(const std::string& text) {
  return std::regex_match(text, EmailPattern());
}

}  // namespace app
