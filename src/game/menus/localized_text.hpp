// Takes the text on its object from the language file. What the scene says there stays when the file has nothing.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class LocalizedText : public CoreBaseBehaviour
{
public:
    std::string Key;

    void OnCreate() override;

    static void Describe(Type<LocalizedText>& type);
};

} // namespace Verdalis
