// Builds the five built-in dashboards, and offers them to the web front end as the command "web.dashboard.list".
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "remote/dashboards/dashboard.hpp"

namespace Quor::Web
{

class DashboardManager : public CoreBaseBehaviour
{
public:
    /// Requests read it on their own threads, so it must not change after the creation hook.
    std::vector<Dashboard> Dashboards;

    void OnCreate() override;
    void RegisterDefaultDashboard();

    static void Describe(Type<DashboardManager>& type);
};

} // namespace Quor::Web
