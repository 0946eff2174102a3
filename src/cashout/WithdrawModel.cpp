#include "cashout/WithdrawModel.h"

#include <utility>

#include "data/DataUserInfoManager.h"

namespace cashout {
namespace {

int UserId() {
  return data::DataUserInfoManager::Instance().User().UserID;
}

const WithdrawTypeConfig* FindMethod(const std::optional<cashout::WithdrawInfoData>& config, int methodId) {
  if (!config) return nullptr;
  for (const WithdrawTypeConfig& method : config->withdraw_config) {
    if (method.id == methodId) return &method;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> WithdrawModel::CheckWithdrawConfig(const cashout::WithdrawInfoData& config) {
  if (config.exchange_rate <= 0) return "the exchange rate is not above 0";
  if (config.withdraw_config.empty()) return "no payout method is configured";
  for (const WithdrawTypeConfig& method : config.withdraw_config) {
    if (method.level_infos.empty()) return "a payout method has no tiers";
  }
  return std::nullopt;
}

void WithdrawModel::SetUserKycInfo(const std::string& name, const std::string& phone,
                                   const std::string& email) {
  CreateWithdrawOrderData.user_id = UserId();
  CreateWithdrawOrderData.name = name;
  CreateWithdrawOrderData.phone = phone;
  CreateWithdrawOrderData.email = email;
}

void WithdrawModel::SetWithdrawAccountInfo(int accountType, const std::string& account) {
  CreateWithdrawOrderData.user_id = UserId();
  CreateWithdrawOrderData.account = account;
  CreateWithdrawOrderData.account_type = accountType;
  CreateWithdrawOrderData.payout_type = m_Choice ? m_Choice->methodId : CurrentSelectWithdrawMethondId;
}

void WithdrawModel::SetWithdrawCpfidInfo(const std::string& cpfId) {
  CreateWithdrawOrderData.cpf_id = cpfId;
}

void WithdrawModel::SetWithdrawAmount() {
  if (m_Choice) {
    CreateWithdrawOrderData.amount = m_Choice->amount;
    return;
  }
  if (const WithdrawLevelInfo* level =
          GetLevelInfo(CurrentSelectWithdrawMethondId, CurrentSelectWithdrawLevelId)) {
    CreateWithdrawOrderData.amount = level->amount;
  }
}

bool WithdrawModel::ChooseSelected(WithdrawType kind) {
  m_Choice.reset();
  const WithdrawTypeConfig* method = FindMethod(WithdrawInfoData, CurrentSelectWithdrawMethondId);
  const WithdrawLevelInfo* level = GetLevelInfo(CurrentSelectWithdrawMethondId, CurrentSelectWithdrawLevelId);
  if (!method || !level) return false;
  m_Choice = WithdrawChoice{kind, method->id, level->id, level->amount, *method, false};
  return true;
}

void WithdrawModel::ChooseLucky(int methodId, const WithdrawTypeConfig& offer) {
  WithdrawChoice choice{WithdrawType::Normal, methodId, 0, {}, offer, true};
  if (!offer.level_infos.empty()) {
    choice.levelId = offer.level_infos.front().id;
    choice.amount = offer.level_infos.front().amount;
  }
  if (const WithdrawTypeConfig* method = FindMethod(WithdrawInfoData, methodId)) choice.method = *method;
  choice.method.id = methodId;
  m_Choice = std::move(choice);
}

cashout::CreateWithdrawOrderData WithdrawModel::OrderToSend() const {
  cashout::CreateWithdrawOrderData order = CreateWithdrawOrderData;
  if (m_Choice) {
    order.payout_type = m_Choice->methodId;
    order.amount = m_Choice->amount;
    order.is_lucky = m_Choice->isLucky ? 1 : 0;
  }
  return order;
}

const WithdrawTypeConfig* WithdrawModel::GetCurrentWithdrawTypeInfo() const {
  if (const WithdrawTypeConfig* method = FindMethod(WithdrawInfoData, CurrentSelectWithdrawMethondId))
    return method;
  if (!WithdrawInfoData || WithdrawInfoData->withdraw_config.empty()) return nullptr;
  return &WithdrawInfoData->withdraw_config.front();
}

const WithdrawTypeConfig* WithdrawModel::GetChosenWithdrawTypeInfo() const {
  return m_Choice ? &m_Choice->method : GetCurrentWithdrawTypeInfo();
}

const std::vector<WithdrawLevelInfo>* WithdrawModel::GetLevelItemInfoByMethodId(int methodId) const {
  const WithdrawTypeConfig* method = FindMethod(WithdrawInfoData, methodId);
  return method ? &method->level_infos : nullptr;
}

const WithdrawLevelInfo* WithdrawModel::GetLevelInfo(int methodId, int levelId) const {
  if (const auto* levels = GetLevelItemInfoByMethodId(methodId)) {
    for (const WithdrawLevelInfo& level : *levels) {
      if (level.id == levelId) return &level;
    }
  }
  return nullptr;
}

void WithdrawModel::GetWithdrawAmountById(int levelId, std::vector<WithdrawLevelInfo>& levels) const {
  levels.clear();
  if (!WithdrawInfoData) return;
  for (const WithdrawTypeConfig& method : WithdrawInfoData->withdraw_config) {
    for (const WithdrawLevelInfo& level : method.level_infos) {
      if (level.id == levelId) levels.push_back(level);
    }
  }
}

bool WithdrawModel::GetWithdrawTypeConfig(int methodId, WithdrawTypeConfig& config) const {
  const WithdrawTypeConfig* method = FindMethod(WithdrawInfoData, methodId);
  if (!method) return false;
  config = *method;
  return true;
}

std::string WithdrawModel::GeiWithdrawCurrencySymbol() const {
  if (!WithdrawInfoData || WithdrawInfoData->withdraw_config.empty()) return {};
  return WithdrawInfoData->withdraw_config.front().currency_type;
}

void WithdrawModel::UpdateNomralWithdarwMinAmount(const cashout::WithdrawInfoData& config) {
  std::optional<int> smallest;
  for (const WithdrawTypeConfig& method : config.withdraw_config) {
    if (method.level_infos.empty()) continue;
    const int gold = method.level_infos.front().gold;
    if (!smallest || gold < *smallest) smallest = gold;
  }
  if (smallest && *smallest > 0) NormalWithdrawMinAmount = *smallest;
}

void WithdrawModel::OnDestory() {
  WithdrawInfoData.reset();
  WithdrawRecords.clear();
  CreateWithdrawOrderData = {};
  m_Choice.reset();
}

}  // namespace cashout
