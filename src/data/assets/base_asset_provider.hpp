// What the framework's own asset providers share: they are services, and sign the records that they make.
#pragma once

#include "data/assets/asset_provider.hpp"
#include "kernel/components/core_base.hpp"

namespace Quor
{

class BaseAssetProvider : public CoreBase, public IAssetProvider
{
public:
    static void Describe(Type<BaseAssetProvider>& type) { type.Base<CoreBase>().Implements<IAssetProvider>(); }

protected:
    std::shared_ptr<IAssetProvider> Self() { return std::static_pointer_cast<BaseAssetProvider>(shared_from_this()); }
};

} // namespace Quor
