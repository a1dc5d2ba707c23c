// A view whose members are all generated. The build copies it, and writes the bindings beside the copy.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "sample_view.bindings.hpp"

namespace Testing::Views
{

class SampleView : public Quor::CoreBaseBehaviour, public SampleViewBindings
{
public:
    // The test looks at what a real view keeps to itself.
    using SampleViewBindings::child3oddSigns;
    using SampleViewBindings::childContinue;
    using SampleViewBindings::item1;
    using SampleViewBindings::playButton;
    using SampleViewBindings::playButton2;
    using SampleViewBindings::styled;

    static void Describe(Vessa::Type<SampleView>& type) { DescribeBindings(type.Base<Quor::CoreBaseBehaviour>()); }
};

} // namespace Testing::Views
