// Asynchronous steps that run one after another over one shared bag of data.
#pragma once

#include "foundation/promises/pipeline_data.hpp"
#include "foundation/promises/promise.hpp"

namespace Quor
{

class IPipelineStep
{
public:
    virtual ~IPipelineStep() = default;

    virtual IPromise<> Execute(const std::shared_ptr<PipelineData>& input) = 0;

    /// Runs once, when the step is added to a pipeline.
    virtual void Configure() = 0;
};

class Pipeline
{
public:
    const std::vector<std::shared_ptr<IPipelineStep>>& PipelineSteps() const { return steps; }

    /// A null step is ignored.
    void AddStep(std::shared_ptr<IPipelineStep> step);

    /// Resolves with the bag, a new one if none is given. A step that fails is logged, and rejects the result. Keep
    /// the pipeline until then: it owns the step that is running.
    IPromise<std::shared_ptr<PipelineData>> Execute(std::shared_ptr<PipelineData> initialData = nullptr) const;

private:
    std::vector<std::shared_ptr<IPipelineStep>> steps;
};

} // namespace Quor
