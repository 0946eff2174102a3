#include "net/ParamArray.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace net {
namespace {

constexpr std::size_t kMaxParameters = 7;

}  // namespace

std::shared_ptr<ParamArray> ParamArray::Acquire(std::vector<std::any> parameters) {
  if (parameters.empty() || parameters.size() > kMaxParameters) {
    throw std::invalid_argument("ParamArray length must be between 1 and 7");
  }
  auto params = framework::ReferencePool::Acquire<ParamArray>();
  params->CreateRoot();
  params->_parameters = std::move(parameters);
  return params;
}

const std::any& ParamArray::Item(std::size_t index) const {
  if (index >= _parameters.size()) {
    throw std::out_of_range("ParamArray index must be between 0 and " + std::to_string(_parameters.size()));
  }
  return _parameters[index];
}

}  // namespace net
