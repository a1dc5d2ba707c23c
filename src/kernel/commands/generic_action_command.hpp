// A command that calls a function of up to six Values.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/promises/promise.hpp"
#include "kernel/commands/command.hpp"
#include "kernel/commands/command_owner.hpp"

namespace Quor
{

class GenericActionCommand : public ICommand
{
public:
    static constexpr std::size_t MaxArguments = 6;

    /// Takes a function of none to six Values, with or without a result. Spare parameters are ignored; with too few,
    /// nothing runs and the result is none.
    template <class Function>
    void SetDelegate(Function function)
    {
        Bind(std::move(function), std::make_index_sequence<ArgumentCountOf<Function>()>());
    }

    /// How many parameters the delegate takes; none when there is no delegate.
    std::optional<std::size_t> ArgumentCount() const;

    /// Whether the delegate is a function, rather than an action.
    bool HasResult() const { return delegate && delegate->HasResult; }

    /// The command ends with this component, whose memory lasts until every running call has returned.
    void SetOwner(const Component& component) { owner = CommandOwner(component); }
    const CommandOwner& Owner() const { return owner; }

    Value Execute(const CommandParameters& parameters) override;

    /// A transient, idle command that shares this one's delegate.
    std::shared_ptr<GenericActionCommand> Clone() const;

    /// What a delegate of that type returns.
    template <class Function, class... Taken>
    static auto ResultOf()
    {
        if constexpr (std::invocable<Function&, Taken...>)
            return std::type_identity<std::invoke_result_t<Function&, Taken...>>();
        else if constexpr (sizeof...(Taken) < MaxArguments)
            return ResultOf<Function, const Value&, Taken...>();
    }

private:
    struct Delegate
    {
        std::size_t ArgumentCount;
        bool HasResult;
        std::function<Value(const CommandParameters&)> Call;
    };

    template <class Function, class... Taken>
    static constexpr std::size_t ArgumentCountOf()
    {
        static_assert(sizeof...(Taken) <= MaxArguments, "A command's delegate takes none to six Values");
        if constexpr (std::invocable<Function&, Taken...> || sizeof...(Taken) > MaxArguments)
            return sizeof...(Taken);
        else
            return ArgumentCountOf<Function, const Value&, Taken...>();
    }

    template <class Function, std::size_t... Indexes>
    void Bind(Function function, std::index_sequence<Indexes...>)
    {
        using Returned = typename decltype(ResultOf<Function>())::type;
        constexpr bool hasResult = !std::is_void_v<Returned>;
        auto call = [function = std::move(function)]([[maybe_unused]] const CommandParameters& parameters) mutable
        {
            if constexpr (std::is_convertible_v<Returned, IPromise<Value>>)
                return Value(IPromise<Value>(function(parameters[Indexes]...)));
            else if constexpr (hasResult)
                return Value(function(parameters[Indexes]...));
            else
            {
                function(parameters[Indexes]...);
                return Value();
            }
        };
        delegate = std::make_shared<const Delegate>(Delegate{sizeof...(Indexes), hasResult, std::move(call)});
    }

    std::shared_ptr<const Delegate> delegate;
    CommandOwner owner;
};

} // namespace Quor
