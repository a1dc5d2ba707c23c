#include "remote/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "remote/automation/automation_manager.hpp"
#include "remote/dashboards/dashboard_manager.hpp"
#include "remote/http/web_server.hpp"
#include "remote/scripting/core_engine_proxy.hpp"
#include "remote/scripting/scripting_manager.hpp"

namespace Quor
{

void RegisterRemoteTypes(Vessa::TypeRegistry& types)
{
    types.Add<WebServer, Web::DashboardManager>();

    types.Add<ScriptingManager, CoreEngineProxy>();

    types.Add<AutomationManager, AutomationManager::EngineProxy, AutomationManager::UIProxy>();
}

} // namespace Quor
