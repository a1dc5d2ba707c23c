// The start-up for a scene that a tool has open for editing.
#pragma once

#include "kernel/startup/startup_sequence.hpp"

namespace Quor::Editors
{

class CoreEditorStartup : public StartupSequence
{
public:
    static constexpr std::string_view TAG = "core-editor-startup";

    void OnCreate() override;

    static void Describe(Type<CoreEditorStartup>& type);
};

} // namespace Quor::Editors
