// The attribution SDK: it learns where players came from, counts the events and the ad revenue that the
// game tracks, and gives the device an identifier of its own.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionSettings {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  /// Otherwise the SDK starts by itself when it is set up.
  bool startManually = false;
};

struct AttributionEvent {
  std::string token;
  std::optional<double> revenue;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> callbackParameters;

  explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
  void SetRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }
  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }
};

/// The revenue of one ad that was shown, as the ad-mediation platform reported it.
struct AdRevenueRecord {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

class AttributionSdk {
 public:
  /// The source that names the ad-mediation platform in an ad-revenue record.
  static constexpr const char* kAdMediationSource = "ad_mediation";

  virtual ~AttributionSdk() = default;

  virtual void Start(const AttributionSettings& settings) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  /// The SDK's own identifier of the device; empty until the SDK has one, which takes a while after the
  /// start.
  virtual std::string DeviceId() const = 0;
};

}  // namespace platform
