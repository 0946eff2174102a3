// The data of one row of a recycling list. A list's own rows derive their data from it; a row past either
// end of the list is given a model with the id -1, which it shows as empty.
#pragma once

namespace ui {

struct LoopScrollItemModel {
  static constexpr int kNone = -1;

  LoopScrollItemModel() = default;
  explicit LoopScrollItemModel(int modelId) : id(modelId) {}
  virtual ~LoopScrollItemModel() = default;

  bool IsEmpty() const { return id == kNone; }

  int id = 0;
};

}  // namespace ui
