#include "game/rooms/waste_spawner.hpp"

#include "engine/engine.hpp"
#include "game/rooms/waste_pickup.hpp"

namespace Verdalis
{

void WasteSpawner::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    WastePickup = GetComponentInChildren<Verdalis::WastePickup>();
}

void WasteSpawner::InitializeWaste()
{
    GetObject().Child(0).SetActive(!WasteData->Picked);
}

void WasteSpawner::HideWaste()
{
    GetObject().Child(0).SetActive(false);
}

void WasteSpawner::Describe(Type<WasteSpawner>& type)
{
    type.Base<CoreBaseBehaviour>().Field("WasteData", &WasteSpawner::WasteData);
}

} // namespace Verdalis
