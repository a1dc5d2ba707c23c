// The base of plain framework services. Make one with `Make<T>(arguments...)`: its constructor runs, the injector fills
// its declared members, and then its OnConstructed can use them.
//
//     void Scores::Describe(Type<Scores>& type)
//     {
//         type.Base<CoreBase>().Field("random", &Scores::random, InjectAttribute{}, NonPublic{});
//     }
#pragma once

#include "kernel/components/kernel_client.hpp"
#include "kernel/components/make.hpp"

namespace Quor
{

class CoreBase : public KernelClient, public std::enable_shared_from_this<CoreBase>
{
public:
    explicit CoreBase(bool shouldInject = true);

    /// Has the declared members filled again, if the kernel has an injector.
    void Inject();

    /// Silent in a service that was made before the kernel had a logger.
    void Log(const Value& message, std::string_view tag) const { WriteLog(message, tag); }
    void Log(const Value& message) const { WriteLog(message, LogTag()); }

    /// The second phase of construction, which Make runs. Only the first call counts.
    void CompleteConstruction();

    static void Describe(Type<CoreBase>& type);

protected:
    virtual std::string LogTag() const { return {}; }

    /// The service's own set-up. Unlike the constructor, it may use injected members and weak_from_this.
    virtual void OnConstructed() {}

private:
    bool shouldInject;
    bool isConstructed = false;
};

} // namespace Quor
