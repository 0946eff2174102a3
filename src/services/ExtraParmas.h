// The two parameters of an ad-revenue report as a record of their own. Reports build their parameters
// directly, so nothing uses it.
#pragma once

#include <string>

#include "core/Describe.h"

namespace services {

struct ExtraParmas {
  std::string revenue;
  int ad_space = 0;
};
BOOST_DESCRIBE_STRUCT(ExtraParmas, (), (revenue, ad_space))

}  // namespace services
