#include "cashout/InfoItem.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace cashout {

void InfoItem::OnCreate() {
  titleText = &Object().Get<engine::Text>("text_type");
  contentText = &Object().Get<engine::Text>("content_bg/text_info");
}

void InfoItem::Init(const std::string& line) {
  // Method and type are numbers; whatever follows the second separator is the account, separators and all.
  const std::size_t first = line.find(kSeparator);
  const std::size_t second =
      first == std::string::npos ? first : line.find(kSeparator, first + kSeparator.size());
  const std::string method = line.substr(0, first);
  const std::string type = first == std::string::npos
                               ? std::string()
                               : line.substr(first + kSeparator.size(), second - first - kSeparator.size());
  const std::string account =
      second == std::string::npos ? std::string() : line.substr(second + kSeparator.size());
  const auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  titleText->SetText(localization.GetString(core::Format("Withdraw.{0}.type{1}", method, type)));
  contentText->SetLiteralText(AccountContent(account, max_account_length));
  Object().SetActive(true);
}

std::string InfoItem::AccountContent(const std::string& account, std::size_t maxLength) {
  if (core::Utf8Length(account) <= maxLength) return account;
  return std::string(core::Utf8Prefix(account, maxLength)) + "...";
}

}  // namespace cashout
