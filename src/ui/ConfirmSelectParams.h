// What the two-button confirmation shows and does.
#pragma once

#include <functional>
#include <string>

#include "framework/reference/Reference.h"

namespace ui {

struct ConfirmSelectParams final : framework::Reference {
  std::string title;
  std::string content;
  std::string confirmBtnText;
  std::string cancelBtnText;
  std::function<void()> confirmCallback;
  std::function<void()> cancelCallback;

  void Clear() override { *this = {}; }
};

}  // namespace ui
