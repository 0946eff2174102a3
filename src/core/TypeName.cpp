#include "core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace core {

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace core
