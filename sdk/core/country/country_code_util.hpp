#pragma once

#include <string>

namespace rodove::sdk {

// Country and language codes of the device's locale. No state; any thread.
class CountryCodeUtil {
 public:
  // The country a language code stands for where the two differ ("vi" gives "vn", "zh-hans"
  // gives "cn"); any other code lower-cased ("FR" gives "fr").
  static std::string convertToCountryCode(const std::string& code);
  // The language of the first culture (language-COUNTRY) whose name holds the upper-cased code:
  // "VN" gives "vi", and the first match decides, so "ES" gives "ca" (ca-ES) and "AR" gives
  // "es" (es-AR). "default" for a code no culture holds, and for the empty code, which every
  // name holds but which names no country.
  static std::string getLanguageCodeFromCountryCode(const std::string& countryCode);
};

}  // namespace rodove::sdk
