#include "kernel/startup/core_editor_startup.hpp"

#include "engine/core/console.hpp"
#include "foundation/text/string_utils.hpp"

namespace Quor::Editors
{

void CoreEditorStartup::OnCreate()
{
    Log::Message(Utils::StringUtils::Tag("Initializing editor framework...", TAG, Color::Cyan()));
    BuildKernel();
    Log::Message(Utils::StringUtils::Tag("Finished initializing editor framework", TAG, Color::Cyan()));
}

void CoreEditorStartup::Describe(Type<CoreEditorStartup>& type)
{
    type.Base<StartupSequence>();
}

} // namespace Quor::Editors
