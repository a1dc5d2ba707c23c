// Knows the automation sequences, runs one at a time and keeps the history of their runs, which three commands report.
// It belongs to the main thread, but for the functions that say otherwise; requests go through its SequenceLauncher.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/injection/instantiation_container.hpp"
#include "kernel/startup/sockets.hpp"
#include "remote/automation/automation_sequence.hpp"

namespace Quor
{

class ScreenManager;
class SequenceLauncher;

class AutomationManager : public CoreBaseBehaviour, public IAutomationManager
{
public:
    struct SequenceInfo
    {
        std::string Id;

        static void Describe(Type<SequenceInfo>& type);
    };

    /// The global `engine` of a script sequence.
    class EngineProxy
    {
    public:
        void Log(const Value& x) const;

        static void Describe(Type<EngineProxy>& type);
    };

    /// The global `ui` of a script sequence.
    class UIProxy
    {
    public:
        explicit UIProxy(Ref<ScreenManager> screenManager) : screenManager(std::move(screenManager)) {}

        /// By the name of the screen's object. With none, whether no screen is active.
        bool IsScreenActive(const std::optional<std::string>& screenName) const;

        static void Describe(Type<UIProxy>& type);

    private:
        Ref<ScreenManager> screenManager;
    };

    InstantiationContainer<AutomationSequence> AutomationSequences;
    std::shared_ptr<AutomationSequence> ActiveSequence;
    /// In the order of their starts.
    std::vector<std::shared_ptr<AutomationSequence>> ExecutedSequences;

    void OnCreate() override;
    void OnBegin() override;
    void OnTeardown() override;

    // These four may be called from any thread, once the creation hook has run. No parameter is passed on.

    /// Case counts here, though not for ExecuteSequence.
    bool IsSequenceRegistered(std::string_view id) const;
    std::vector<SequenceInfo> GetAllSequenceDefinitions() const;

    /// Queues the start, which cancels the sequence that is running then.
    bool ExecuteSequence(std::string id, const std::vector<Value>& parameters = {});

    /// Queues a run of the Lua function "sequence" that the code defines. It has no status and no place in the history.
    bool ExecuteScriptSequence(std::string code, const std::vector<Value>& parameters = {});

    std::shared_ptr<AutomationSequence> GetActiveSequence() const { return ActiveSequence; }
    std::vector<std::shared_ptr<AutomationSequence>> GetAllSequenceRuns() const { return ExecutedSequences; }

    static void Describe(Type<AutomationManager>& type);

private:
    const SequenceLauncher& Launcher() const;
    void Start(const std::string& id);
    Routine RunScriptSequence(std::string code);

    Ref<ScreenManager> screenManager;
    std::shared_ptr<const SequenceLauncher> launcher;
};

} // namespace Quor
