// What the toast shows: a text, its colour and for how long.
#pragma once

#include <string>

#include "engine/Color.h"
#include "framework/reference/Reference.h"

namespace ui {

struct TextPromptParams final : framework::Reference {
  static constexpr float kShowTime = 3;

  /// Shown as it stands: a localized text or the backend's message.
  std::string content;
  engine::Color color{1, 1, 1, 1};
  /// Seconds of real time.
  float showTime = kShowTime;

  void Clear() override {
    content.clear();
    color = {0, 0, 0, 0};
    showTime = 0;
  }
};

}  // namespace ui
