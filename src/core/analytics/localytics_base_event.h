#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palvanteer {

/// A text of an analytics event; absent until it is set.
using AnalyticsText = std::optional<std::string>;

struct AnalyticsAttribute {
  AnalyticsAttribute(std::string key, AnalyticsText value) : key(std::move(key)), value(std::move(value)) {}
  AnalyticsAttribute(std::string key, const char* value) : key(std::move(key)), value(value) {}
  AnalyticsAttribute(std::string key, int value) : key(std::move(key)), value(std::to_string(value)) {}
  AnalyticsAttribute(std::string key, bool value) : AnalyticsAttribute(std::move(key), value ? "True" : "False") {}
  bool operator==(const AnalyticsAttribute&) const = default;

  std::string key;
  AnalyticsText value;
};

/// In the order in which they are sent.
using AnalyticsAttributes = std::vector<AnalyticsAttribute>;

/// Any analytics event, as the services see it. Each event is a plain record that names this as its `BaseEvent`, so
/// the bus hands it to these listeners after its own.
class LocalyticsBaseEvent {
 public:
  template <class Event>
  explicit LocalyticsBaseEvent(const Event& event) : eventName(Event::kEventName), attributes(event.GetAttributes()) {}

  std::string_view EventName() const { return eventName; }
  AnalyticsAttributes GetAttributes() const { return attributes; }

 private:
  std::string_view eventName;
  AnalyticsAttributes attributes;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::AnalyticsAttributes;
using Palvanteer::AnalyticsText;
using Palvanteer::LocalyticsBaseEvent;
}  // namespace Scripts
