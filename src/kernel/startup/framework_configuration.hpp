// The switches and settings of the whole framework, section by section. The start-up reads them from a packaged asset;
// whatever the asset leaves out has the default given here.
#pragma once

#include "engine/storage/asset.hpp"
#include "kernel/startup/configuration_settings.hpp"
#include "kernel/startup/serialization_configuration.hpp"

namespace Quor
{

/// How the settings manager writes across its providers.
enum class ProviderUpdatePolicy
{
    CascadeAllProviders,
    FirstProviderOnly,
};

/// Where the injector looks for scene components.
enum class DependencyResolverSceneFinder
{
    /// The first one in the loaded scenes and the kept objects.
    InternalSearch,
    /// The newest one, loaded templates included; an object name is the path of a template.
    ResourcesSearch,
};

void Describe(Type<ProviderUpdatePolicy>& type);
void Describe(Type<DependencyResolverSceneFinder>& type);

class FrameworkConfiguration : public Asset
{
public:
    struct LoggingConfiguration
    {
        bool DisplayInjectionLogs = false;
        bool DisplayBindingIssues = false;
        bool DisplayServiceLogs = false;
        bool DisplayUIFlowLogs = false;
        bool DisplayUpdatableLogs = false;
        bool DisplayWebserverLogs = false;
        bool DisplayPoolingLogs = true;
        bool DisplayScriptingLogs = true;

        static void Describe(Type<LoggingConfiguration>& type);
    };

    /// The asset does not store this section: only code changes it.
    struct SettingsConfiguration
    {
        struct ProviderConfiguration
        {
            /// The id of the provider's class.
            std::string Id;
            std::shared_ptr<Quor::Settings::IConfigurationSettings> Settings;
        };

        SettingsConfiguration();

        Quor::ProviderUpdatePolicy ProviderUpdatePolicy = Quor::ProviderUpdatePolicy::FirstProviderOnly;
        /// The JSON file "data/config/settings.json", then the preferences store.
        std::vector<ProviderConfiguration> ProviderConfigurations;
        /// In seconds.
        float FlushInterval = 60;
    };

    struct DependencyInjectionConfiguration
    {
        bool MonitorInjects = true;
        DependencyResolverSceneFinder SceneObjectsFinder = DependencyResolverSceneFinder::InternalSearch;

        static void Describe(Type<DependencyInjectionConfiguration>& type);
    };

    struct UIFlowConfiguration
    {
        bool Tracing = false;
        bool HideScreenInAwake = true;
        /// A screen's view model is processed after it is shown, rather than before.
        bool PostShowProcessModel = false;

        static void Describe(Type<UIFlowConfiguration>& type);
    };

    struct NetworkingConfiguration
    {
        bool DisableCertificateValidation = false;
        bool LogTraffic = false;
        bool ProfileRequests = false;
        /// In milliseconds.
        int Timeout = 10000;
        std::string UserAgent = "Vessa3d / RestService";

        static void Describe(Type<NetworkingConfiguration>& type);
    };

    struct CommandsConfiguration
    {
        /// The size of a transient command's pool.
        int DefaultCacheSize = 10;

        static void Describe(Type<CommandsConfiguration>& type);
    };

    struct WebServerConfiguration
    {
        int ListeningPort = 8181;
        bool Listening = true;
        /// What a request for a command, a sequence or the live picture must carry. While empty, all are refused.
        std::string PrivateKey;

        static void Describe(Type<WebServerConfiguration>& type);
    };

    struct AnalyzerConfiguration
    {
        bool MonitorObservables = true;
        bool Enabled = true;
        /// Every component logs its creation hook and its first-frame hook.
        bool TraceFlow = false;
        std::string JiraKey;
        bool MonitorPubSubs = true;

        static void Describe(Type<AnalyzerConfiguration>& type);
    };

    struct AssetConfiguration
    {
        /// The ids of the asset providers; the first is the main one.
        std::vector<std::string> Providers = {"resources.provider", "rest.provider", "serialization.provider"};

        static void Describe(Type<AssetConfiguration>& type);
    };

    LoggingConfiguration Logging;
    SettingsConfiguration Settings;
    DependencyInjectionConfiguration Injection;
    UIFlowConfiguration UI;
    NetworkingConfiguration Networking;
    SerializationConfiguration Serialization = SerializationConfiguration::Default();
    CommandsConfiguration Commands;
    WebServerConfiguration WebServer;
    AnalyzerConfiguration Analyzer;
    AssetConfiguration Assets;

    static void Describe(Type<FrameworkConfiguration>& type);
};

} // namespace Quor
