// The arguments of a backend request: the path first, then the values of its params in declaration order.
#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

#include "services/RefParams.h"

namespace net {

class ParamArray final : public services::RefParams {
 public:
  /// A bag from the pool holding 1 to 7 values; any other count is an error.
  static std::shared_ptr<ParamArray> Acquire(std::vector<std::any> parameters);

  /// Value `index`; an error outside 0 to Count() - 1.
  const std::any& Item(std::size_t index) const;
  std::size_t Count() const { return _parameters.size(); }

  std::vector<std::any> _parameters;

 protected:
  void ClearDirtyData() override { _parameters.clear(); }
};

}  // namespace net
