#pragma once

#include <memory>
#include <string>

#include "platform/assets/model.h"

namespace windup {

enum class ItemDetail { Normal, CloseUp };

// Null, quietly, for an item without a model.
std::shared_ptr<const Model> ItemModel(const std::string& itemID, ItemDetail detail = ItemDetail::Normal);

}  // namespace windup
