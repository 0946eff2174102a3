// A language as the language form could list it; the form reads the "Language" table's rows instead.
#pragma once

#include <string>

#include "core/Describe.h"

namespace data {

struct LanguageConfig {
  int LanguageID = 0;
  std::string LanguageName;
  std::string CountryName;
  std::string CountryIconPath;
};
BOOST_DESCRIBE_STRUCT(LanguageConfig, (), (LanguageID, LanguageName, CountryName, CountryIconPath))

}  // namespace data
