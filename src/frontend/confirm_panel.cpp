/*
 * Fills and shows the reused dialog; `Confirm` hides it and runs the stored action, while `Close`
 * hides it without running that.
 */
#include "frontend/confirm_panel.h"

#include "frontend/shop/shop_manager.h"

namespace windup {

void ConfirmPanel::Create(std::string content, Sprite avt, Callback<> _callBack, std::string _textConfirm) {
  txtContent->text = std::move(content);
  if (avt) imgAvt->sprite = std::move(avt);
  txtConfirm->text = _textConfirm.empty() ? textConfirm : std::move(_textConfirm);
  callBack = std::move(_callBack);
  object->SetActive(true);
}

void ConfirmPanel::Confirm() {
  // Hidden before the action runs, since hiding afterwards would also remove a question that the
  // action has just opened.
  object->SetActive(false);
  // The action may ask the next question.
  const Callback<> action = callBack;
  action();
}

void ConfirmPanel::Close() {
  object->SetActive(false);
  if (ShopManager::instan) SetActive(ShopManager::instan->hidePanel, false);
}

}  // namespace windup
