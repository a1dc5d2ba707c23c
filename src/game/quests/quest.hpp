// The task that a person sets, and its reward. It lies below the person's object.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{
class Inventory;
class InventoryItem;
class ItemPicker;
} // namespace Kits

namespace Verdalis
{

class AnimalNest;

enum class QuestType
{
    FetchItem = 0,
    SaveAnimalNest = 1,
};

void Describe(Type<QuestType>& type);

class Quest : public CoreBaseBehaviour
{
public:
    std::shared_ptr<InventoryItem> Reward;
    int RewardQuantity = 0;
    Feedback Rewarded;

    /// As of the last UpdateProgress.
    bool QuestComplete() const { return complete; }
    void UpdateProgress();
    void GiveReward();

    void OnCreate() override;

    static void Describe(Type<Quest>& type);

private:
    QuestType questType = QuestType::FetchItem;
    /// Left empty, it is the scene's.
    Ref<Inventory> mainInventory;
    /// Its object is named after its item. A template will do.
    Ref<ItemPicker> itemToFetch;
    Ref<AnimalNest> nestToSave;
    bool complete = false;
};

} // namespace Verdalis
