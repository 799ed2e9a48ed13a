/*
 * Decodes locales from JSON objects, turning empty strings into absent codes, and fills a
 * configuration whose supported list falls back to en-US.
 */
#include "core/decode/locale.h"

#include "core/decode/attr_json.h"

namespace dorvo {
namespace {

std::optional<std::string> nonEmptyString(const JsonValue& value) {
  // Null and empty strings are treated alike, so "country_code": "" and a missing key both leave
  // the code unset.
  if (value.isNull() || value.asString().empty()) return std::nullopt;
  return value.asString();
}

}  // namespace

Locale localeFromJSON(const JsonValue& value) {
  value.asObject();  // anything else is a decoding error
  Locale locale;
  locale.languageCode = nonEmptyString(value.get("language_code")).value_or("und");
  locale.countryCode = nonEmptyString(value.get("country_code"));
  locale.scriptCode = nonEmptyString(value.get("script_code"));
  return locale;
}

LocaleConfiguration localeConfigurationFromJSON(const JsonValue& value) {
  value.asObject();
  LocaleConfiguration config;
  const JsonValue& supported = value.get("supported_locales");
  if (!supported.isNull())
    for (const auto& item : supported.asArray()) config.supportedLocales.push_back(localeFromJSON(item));
  // A missing key and an empty array both end here, so {"supported_locales": []} yields just
  // en-US.
  if (config.supportedLocales.empty()) config.supportedLocales.push_back(Locale{"en", "US", std::nullopt});
  const JsonValue& current = value.get("current_locale");
  // The current locale is not checked against the supported list.
  if (!current.isNull()) config.locale = localeFromJSON(current);
  return config;
}

std::optional<LocaleConfiguration> parseLocaleConfiguration(const Control& control) {
  auto json = attrJson(control, "localeConfiguration");
  if (!json) return std::nullopt;
  return localeConfigurationFromJSON(*json);
}

}  // namespace dorvo
