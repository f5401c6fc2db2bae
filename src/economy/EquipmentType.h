#pragma once
#include <memory>
#include <string>

#include "platform/BigInt.h"
#include "platform/gui/Sprite.h"
#include "platform/scene/GameObject.h"

// What every rack item of the catalogue has, whatever its kind.
class EquipmentType {
public:
    std::string cost;                        // base price as text, read anew at every use
    int craftingTime = 0;                    // seconds in a crafting slot
    std::string iconName;                    // how its picture is drawn, "<shape>:<#rrggbb>"
    std::shared_ptr<engine::Sprite> icon;    // the picture on slot and upgrade cards
    std::string prefabId;                    // identity of its model template
    engine::Ref<engine::GameObject> prefab;  // the model template, set with the scene

    engine::BigInt GetCost() const;
};
