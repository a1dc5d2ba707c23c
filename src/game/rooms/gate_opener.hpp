// Sends the moving platform on its object to the end of its path when the first nest has been filled. In a game that
// is continued after that, the gate stands open from the start.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class GateOpener : public CoreBaseBehaviour
{
public:
    void OnBegin() override;

private:
    void Open();
    void StandOpen();
};

} // namespace Verdalis
