// One step of a guide, as the guide table lists it: the form and the path of what to tap, the text, and where
// the text, the pointing hand and the extra button go.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace game {

struct GuideConfig {
  /// Marks a column that the step leaves empty.
  static constexpr const char* kNone = "not";

  int id = 0;
  int ui = 0;               ///< The form that holds the target.
  std::string tagre;        ///< The target's path below that form's root; two joined by ";".
  std::string description;  ///< A dictionary key.
  std::string descriptionLocation = "0,0";
  bool Ishead = false;  ///< Show the pointing hand by the target.
  std::string headLocation = "0,0";
  bool IsotherBtn = false;  ///< Only the extra button moves on.
  std::string otherBtnLocation = "0,0";
  std::string otherBtnDescription;
  int nextGuide = 0;
  int UpLoad = 0;  ///< The guide that this step completes, or 0.

  bool HasTarget() const { return tagre != kNone && !tagre.empty(); }
  bool HasDescription() const { return description != kNone && !description.empty(); }
};
BOOST_DESCRIBE_STRUCT(GuideConfig, (),
                      (id, ui, tagre, description, descriptionLocation, Ishead, headLocation, IsotherBtn,
                       otherBtnLocation, otherBtnDescription, nextGuide, UpLoad))

}  // namespace game
