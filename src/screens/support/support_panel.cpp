/*
 * Turns the player's message into a mail link with details of the device and opens it. Send takes
 * the text, asks a lookup for the country if an address for one is set, and goes on to OpenMail
 * whether or not the answer was of use. The country travels through the save file: RememberCountry
 * writes it and OpenMail reads it, so an earlier answer serves when a new one fails.
 */
#include "screens/support/support_panel.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "device/address_opener.h"
#include "device/device_info.h"
#include "engine/assets/fields.h"
#include "engine/net/http.h"
#include "engine/storage/save_file.h"
#include "framework/application_info.h"
#include "framework/global_context.h"
#include "screens/settings/game_settings_manager.h"
#include "screens/settings/outside_link.h"
#include "services/analytics/geo_helper.h"

namespace Scripts {
namespace {

constexpr char kCountryKey[] = "CountryCode";
constexpr char kService[] = "Support mail";
constexpr float kLookupSeconds = 4;

/// The reply was read as JSON off the main thread; only a code as the lookup gives one is kept.
void RememberCountry(const engine::HttpResponse& response) {
  const std::optional<engine::Node>& reply = response.document;
  // Each check guards the next, so an error, a missing reply or one that isn't a map ends in null,
  // and the saved code stays as it was.
  const engine::Node* code = response.error.empty() && reply && reply->IsMap() ? reply->Find("countryCode") : nullptr;
  if (code && code->IsScalar() && Brimsel::GeoHelper::IsCountryCode(code->Text())) {
    engine::SaveFile::Save(kCountryKey, code->Text());
  }
}

void OpenMail(const std::string& message) {
  // An earlier version kept whatever the lookup gave.
  std::string country = engine::SaveFile::Load<std::string>(kCountryKey);
  // Without a usable code the mail still goes out, with the last place of its technical line left
  // blank.
  if (!Brimsel::GeoHelper::IsCountryCode(country)) country.clear();
  const std::string body =
      fmt::format("UDID: {}<br>Technical: {} / {} / {} / {}<br>Message: {}", device::DeviceInfo::Id(),
                  Brimsel::ApplicationInfo::Version(), device::DeviceInfo::Model(),
                  device::DeviceInfo::OperatingSystem(), country, message);
  // Subject and body are escaped one by one, not the link as a whole: its own `?` and `&` must
  // keep their meaning, while an `&` in the message must not end the body.
  device::AddressOpener::Open(fmt::format("mailto:{}?subject={}&body={}", GameSettingsManager::SupportEmail(),
                                          SupportPanel::MyEscapeUrl("Hollow Spire Android Support"),
                                          SupportPanel::MyEscapeUrl(body)));
}

}  // namespace

std::string SupportPanel::MyEscapeUrl(std::string_view url) {
  // The percent sign is in the list, so escaping a text twice would spoil it: a space becomes %20,
  // and then %2520.
  constexpr std::string_view kReserved = " @&;:<>=?\"'/\\!#%+$,{}|^[]`";
  std::string escaped;
  // Works on bytes, so a letter outside ASCII becomes several codes: é in UTF-8 gives %c3%a9. They
  // are unsigned because a negative value would not format as two hex digits.
  for (const unsigned char byte : url) {
    const bool isPlain = byte >= ' ' && byte <= '~' && kReserved.find(char(byte)) == kReserved.npos;
    escaped += isPlain ? std::string(1, char(byte)) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

void SupportPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("text", text);
  fields.Required("hint", hint);
  fields.Action("Send", this, &SupportPanel::Send);
}

void SupportPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  // Kept only once, because on later openings the hint may hold the notice that support is not set
  // up, which must not pass for the invitation.
  if (invitation.empty()) invitation = hint->GetText();
  text->SetText({});
  // Without an address no message could go: for as long as the panel is open its field says so in place of the
  // invitation and takes no typing, and Send says it again.
  const bool canSend = !GameSettingsManager::SupportEmail().empty();
  text->SetEnabled(canSend);
  hint->SetText(canSend ? invitation : NotSetUp(kService));
  if (!canSend) SayNotSetUp(kService);
}

void SupportPanel::Send() {
  if (GameSettingsManager::SupportEmail().empty()) return SayNotSetUp(kService);
  const std::string message = text->GetText();
  if (message.empty()) return;
  // An emptied field also stops a second tap during the lookup, which returns at the check above
  // and opens no second mail.
  text->SetText({});
  UIManager::ShowFloatingText("Opening your mail program");

  const std::string& lookup = Brimsel::GlobalContext::Environment().Addresses().countryLookup;
  if (lookup.empty()) return OpenMail(message);
  // The message is captured by copy, since Send has returned by the time a late answer comes. The
  // country is saved first because OpenMail reads it back.
  const auto onAnswer = [message](const engine::HttpResponse& response) {
    RememberCountry(response);
    OpenMail(message);
  };
  engine::Http::Get(lookup, {this, onAnswer}, kLookupSeconds);
}

}  // namespace Scripts
