// The faults that tests lay on paths: which one the next request to a path meets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace backend {

struct Fault {
  enum class Kind { Refuse, Fail, Stall, Answer, Rewrite, LoseReply, Delay, Hold };

  Kind kind = Kind::Fail;
  /// Negative: until the faults are cleared.
  int times = 1;
  /// Refuse: the reply's code and msg; Answer: the whole body.
  int code = 0;
  std::string text;
  int milliseconds = 0;
  std::function<void(core::Json& reply)> edit;

  /// Whether the request is carried out before the fault shows.
  bool CarriesOut() const { return kind >= Kind::Rewrite; }
};

/// Not locked: the backend holds its own lock around it.
class FaultTable {
 public:
  /// A path that ends with "/" stands for every path under it: "resources/".
  void Add(std::string path, Fault fault);
  /// The oldest fault that applies to the path, counted as used; none when none applies.
  std::optional<Fault> Take(std::string_view path);
  void Clear() { m_Faults.clear(); }

 private:
  struct Entry {
    std::string path;
    Fault fault;
  };

  std::vector<Entry> m_Faults;  ///< In the order given.
};

}  // namespace backend
