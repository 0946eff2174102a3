// What a dialog shows and does: its layout mode, texts, buttons and whether it pauses the game. The boot
// dialog and the game's dialog form both take it.
#pragma once

#include <functional>
#include <string>

#include "framework/UserData.h"

namespace app::boot {

/// A button's action; it gets the dialog's user data.
using DialogAction = std::function<void(const framework::UserData&)>;

struct DialogParams {
  /// Which of the dialog's layouts shows, counted from 1.
  int Mode = 1;
  std::string Title;
  std::string Message;
  bool PauseGame = false;
  /// An empty text shows the dialog's default label.
  std::string ConfirmText;
  DialogAction OnClickConfirm;
  std::string CancelText;
  DialogAction OnClickCancel;
  std::string OtherText;
  DialogAction OnClickOther;
  std::string UserData;
};

}  // namespace app::boot
