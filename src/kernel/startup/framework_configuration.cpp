#include "kernel/startup/framework_configuration.hpp"

#include "engine/types/type.hpp"

namespace Quor
{

void Describe(Type<ProviderUpdatePolicy>& type)
{
    type.Enumerator("CascadeAllProviders", ProviderUpdatePolicy::CascadeAllProviders)
        .Enumerator("FirstProviderOnly", ProviderUpdatePolicy::FirstProviderOnly);
}

void Describe(Type<DependencyResolverSceneFinder>& type)
{
    type.Enumerator("InternalSearch", DependencyResolverSceneFinder::InternalSearch)
        .Enumerator("ResourcesSearch", DependencyResolverSceneFinder::ResourcesSearch);
}

FrameworkConfiguration::SettingsConfiguration::SettingsConfiguration()
{
    auto file = std::make_shared<Quor::Settings::JsonConfigurationSettings>();
    file->DataPath = "data/config/settings.json";
    auto preferences = std::make_shared<Quor::Settings::Providers::PlayerPrefsConfigurationSettings>();
    ProviderConfigurations = {{"settings.provider.json", file}, {"settings.provider.player.prefs", preferences}};
}

void FrameworkConfiguration::LoggingConfiguration::Describe(Type<LoggingConfiguration>& type)
{
    type.Field("DisplayInjectionLogs", &LoggingConfiguration::DisplayInjectionLogs)
        .Field("DisplayBindingIssues", &LoggingConfiguration::DisplayBindingIssues)
        .Field("DisplayServiceLogs", &LoggingConfiguration::DisplayServiceLogs)
        .Field("DisplayUIFlowLogs", &LoggingConfiguration::DisplayUIFlowLogs)
        .Field("DisplayUpdatableLogs", &LoggingConfiguration::DisplayUpdatableLogs)
        .Field("DisplayWebserverLogs", &LoggingConfiguration::DisplayWebserverLogs)
        .Field("DisplayPoolingLogs", &LoggingConfiguration::DisplayPoolingLogs)
        .Field("DisplayScriptingLogs", &LoggingConfiguration::DisplayScriptingLogs);
}

void FrameworkConfiguration::DependencyInjectionConfiguration::Describe(Type<DependencyInjectionConfiguration>& type)
{
    type.Field("MonitorInjects", &DependencyInjectionConfiguration::MonitorInjects)
        .Field("SceneObjectsFinder", &DependencyInjectionConfiguration::SceneObjectsFinder);
}

void FrameworkConfiguration::UIFlowConfiguration::Describe(Type<UIFlowConfiguration>& type)
{
    type.Field("Tracing", &UIFlowConfiguration::Tracing)
        .Field("HideScreenInAwake", &UIFlowConfiguration::HideScreenInAwake)
        .Field("PostShowProcessModel", &UIFlowConfiguration::PostShowProcessModel);
}

void FrameworkConfiguration::NetworkingConfiguration::Describe(Type<NetworkingConfiguration>& type)
{
    type.Field("DisableCertificateValidation", &NetworkingConfiguration::DisableCertificateValidation)
        .Field("LogTraffic", &NetworkingConfiguration::LogTraffic)
        .Field("ProfileRequests", &NetworkingConfiguration::ProfileRequests)
        .Field("Timeout", &NetworkingConfiguration::Timeout)
        .Field("UserAgent", &NetworkingConfiguration::UserAgent);
}

void FrameworkConfiguration::CommandsConfiguration::Describe(Type<CommandsConfiguration>& type)
{
    type.Field("DefaultCacheSize", &CommandsConfiguration::DefaultCacheSize);
}

void FrameworkConfiguration::WebServerConfiguration::Describe(Type<WebServerConfiguration>& type)
{
    type.Field("ListeningPort", &WebServerConfiguration::ListeningPort)
        .Field("Listening", &WebServerConfiguration::Listening)
        .Field("PrivateKey", &WebServerConfiguration::PrivateKey);
}

void FrameworkConfiguration::AnalyzerConfiguration::Describe(Type<AnalyzerConfiguration>& type)
{
    type.Field("MonitorObservables", &AnalyzerConfiguration::MonitorObservables)
        .Field("Enabled", &AnalyzerConfiguration::Enabled)
        .Field("TraceFlow", &AnalyzerConfiguration::TraceFlow)
        .Field("JiraKey", &AnalyzerConfiguration::JiraKey)
        .Field("MonitorPubSubs", &AnalyzerConfiguration::MonitorPubSubs);
}

void FrameworkConfiguration::AssetConfiguration::Describe(Type<AssetConfiguration>& type)
{
    type.Field("Providers", &AssetConfiguration::Providers);
}

void FrameworkConfiguration::Describe(Type<FrameworkConfiguration>& type)
{
    type.Base<Asset>()
        .Field("Logging", &FrameworkConfiguration::Logging)
        .Field("Injection", &FrameworkConfiguration::Injection)
        .Field("UI", &FrameworkConfiguration::UI)
        .Field("Networking", &FrameworkConfiguration::Networking)
        .Field("Serialization", &FrameworkConfiguration::Serialization)
        .Field("Commands", &FrameworkConfiguration::Commands)
        .Field("WebServer", &FrameworkConfiguration::WebServer)
        .Field("Analyzer", &FrameworkConfiguration::Analyzer)
        .Field("Assets", &FrameworkConfiguration::Assets);
}

} // namespace Quor
