/*
 * Names the ad spaces for log lines; CreateADSReport sends the enumerator's number instead. The
 * strings repeat the enumerators' spelling, so a name found in a log can be searched for in the
 * code.
 */
#include "services/ReportEventType.h"

namespace services {

std::string_view NameOf(ReportEventType type) {
  switch (type) {
    case ReportEventType::SettleExtraReward: return "SettleExtraReward";
    case ReportEventType::Revival: return "Revival";
    case ReportEventType::TURNTABLE: return "TURNTABLE";
    case ReportEventType::BALLOON: return "BALLOON";
    case ReportEventType::BigReward: return "BigReward";
    case ReportEventType::Prop_tip: return "Prop_tip";
    case ReportEventType::Prop_setup: return "Prop_setup";
    case ReportEventType::LuckyWithdrawAds_1: return "LuckyWithdrawAds_1";
    case ReportEventType::LuckyWithdrawAds_2: return "LuckyWithdrawAds_2";
    case ReportEventType::IntersistitalAds: return "IntersistitalAds";
  }
  // Reached by a number without an enumerator, such as a cast 1010.
  return "Unknown";
}

}  // namespace services
