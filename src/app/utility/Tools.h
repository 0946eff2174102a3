// Helpers that many features share: the toast for a short message, and checks of what the player types.
#pragma once

#include <string>
#include <string_view>

#include "core/Record.h"

namespace app {

class Tools {
 public:
  /// Shows the text in the toast: one at a time, the newest replacing the one shown, until 3 seconds of
  /// real time after the last. The text is shown as it stands.
  static void ShowTipsPopupForm(const std::string& text);

  /// A CJK ideograph (U+4E00 to U+9FA5), which the code and account inputs refuse.
  static bool CheckIllegalCharInput(char32_t character);
  /// The text holds such a character.
  static bool CheckIllegalCharInput(std::string_view text);
  /// Exactly eleven digits.
  static bool IsValidPhoneNumberInput(const std::string& text);
  static bool IsEmail(const std::string& text);

  /// A copy that shares nothing with the original, made by writing the record out and reading it back.
  template <core::Record T>
  static T DeepCopyWithBinarySerialize(const T& value) {
    return core::FromJson<T>(core::ToJson(value));
  }
};

}  // namespace app
