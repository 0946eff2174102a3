/*
 * Switches a cell between two child objects; OnCreate must have found both before SetSelected
 * turns one on and the other off.
 */
#include "activities/bigreward/MultipleItem.h"

#include "engine/scene/SceneObject.h"

namespace activities {

void MultipleItem::OnCreate() {
  m_Unselect = Object().At("unselect");
  m_Select = Object().At("select");
  m_Select->SetActive(false);
}

void MultipleItem::SetSelected(bool selected) {
  m_Selected = selected;
  m_Select->SetActive(selected);
  m_Unselect->SetActive(!selected);
}

}  // namespace activities
