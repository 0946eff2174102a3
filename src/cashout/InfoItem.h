// A row of the confirmation: what the line is (the CPF, a PIX phone key, ...) and the account as the player
// typed it, cut with "..." when it is too long for the row.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace cashout {

class InfoItem final : public engine::Component {
 public:
  static constexpr std::size_t max_account_length = 28;
  /// What separates a display line's method, account type and account.
  static constexpr std::string_view kSeparator = "^_";

  /// Fills the row from a display line and shows it.
  void Init(const std::string& line);
  /// The account as the row shows it: whole, or its first characters and "...".
  static std::string AccountContent(const std::string& account, std::size_t maxLength);

  const engine::Text& TitleText() const { return *titleText; }
  const engine::Text& ContentText() const { return *contentText; }

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> contentText;
};

}  // namespace cashout
