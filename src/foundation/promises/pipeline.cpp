#include "foundation/promises/pipeline.hpp"

namespace Quor
{

void Pipeline::AddStep(std::shared_ptr<IPipelineStep> step)
{
    if (!step)
        return;
    step->Configure();
    steps.push_back(std::move(step));
}

IPromise<std::shared_ptr<PipelineData>> Pipeline::Execute(std::shared_ptr<PipelineData> initialData) const
{
    const auto data = initialData ? std::move(initialData) : std::make_shared<PipelineData>();

    std::vector<std::function<IPromise<>()>> factories;
    factories.reserve(steps.size());
    for (const auto& step : steps)
        factories.emplace_back([step, data] { return step->Execute(data); });

    const IPromise<> run = Promise<>::Sequence(std::move(factories));
    run.Catch(Log::Exception);
    return run.Then([data] { return data; });
}

} // namespace Quor
