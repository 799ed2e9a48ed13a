#pragma once
// Locales and the page's locale configuration.
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct Locale {
  std::string languageCode = "und";
  std::optional<std::string> countryCode;
  std::optional<std::string> scriptCode;
  friend bool operator==(const Locale&, const Locale&) = default;
};

struct LocaleConfiguration {
  std::vector<Locale> supportedLocales;  // never empty
  std::optional<Locale> locale;          // the current locale, when set
  friend bool operator==(const LocaleConfiguration&, const LocaleConfiguration&) = default;
};

// {"language_code", "country_code", "script_code"}: an empty or missing language is "und",
// empty country and script codes are absent.
Locale localeFromJSON(const JsonValue& value);
// {"supported_locales": [...], "current_locale": {...}}; no supported locales means en-US.
LocaleConfiguration localeConfigurationFromJSON(const JsonValue& value);
// Reads "localeConfiguration"; nullopt when absent.
std::optional<LocaleConfiguration> parseLocaleConfiguration(const Control& control);

}  // namespace dorvo
