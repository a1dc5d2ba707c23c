/*
 * Checks how an observable value tells its listeners of changes, and how the monitor turns
 * observables into the JSON that the analyzer serves under "observables". Tests record the members
 * of a model, or just create observables, and read the result back through Published. The monitor
 * is one shared Instance, so a test sets up its world before it touches the monitor.
 */
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/observables/observable_monitor.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using Monitors::ObservableMonitor;
using testing::ElementsAre;
using testing::HasSubstr;

struct Shop
{
    struct StockModel
    {
        Observable<float> Price{2.5f};
        std::shared_ptr<Observable<std::optional<std::string>>> Label;

        void AddLabel()
        {
            // The location is taken here because a default argument would be evaluated inside
            // make_shared and name library code as the creator.
            Label = std::make_shared<Observable<std::optional<std::string>>>(std::source_location::current());
        }

        static void Describe(Type<StockModel>& type)
        {
            type.Field("Price", &StockModel::Price).Field("Label", &StockModel::Label);
        }
    };
};

struct Counter
{
    explicit Counter(int start) : Count(start) {}

    Observable<int> Count;
};

struct Till
{
    static std::shared_ptr<Observable<int>> NewTotal()
    {
        return std::make_shared<Observable<int>>(7, false, std::source_location::current());
    }
};

struct TillModel
{
    static void Describe(Type<TillModel>& type)
    {
        type.Property(
            "Total", [](const TillModel&) { return Till::NewTotal(); }, nullptr);
    }
};

void Record(Shop::StockModel& model)
{
    std::vector<std::shared_ptr<const IClassMember>> members;
    for (const MemberInfo* member : TypeOf<Shop::StockModel>().Members())
        members.push_back(std::make_shared<ClassField>(*member));
    ObservableMonitor::Instance().InsertModelObservables(Instance::Of(model), members);
}

Json Published()
{
    const Value text = BaseEngine::Instance()->Analyzer()->GetValue("observables");
    return text.IsEmpty() ? Json() : ParseJson(text.ToString());
}

TEST(Observable, TellsOfChangesAndNullIsAlwaysOne)
{
    using Name = Observable<std::optional<std::string>>;
    // Declared outside the block because the listener still writes to it while name is being
    // destroyed.
    std::vector<std::string> seen;
    {
        Name name("Ada", true);
        name.AddListener([&](const Name* changed)
                         { seen.push_back(changed ? changed->ToString() + (changed->IsSet() ? "+" : "-") : "gone"); });
        name.Set("Bo");
        name.SetValue("Bo");
        EXPECT_EQ(name.PreviousValue(), "Ada");
        EXPECT_TRUE(name == Name("Bo"));
        name.SetValue(std::nullopt);
        name.SetValue(std::nullopt);
        EXPECT_EQ(std::hash<Name>()(name), 0u);
    }
    // The change from Ada to Bo is told once although Bo is assigned twice, while the two nulls
    // are told one by one. The last entry comes from the null pointer that the listener gets when
    // the block ends.
    EXPECT_THAT(seen, ElementsAre("Bo-", "+", "+", "gone"));
}

TEST(ObservableMonitor, MirrorsTheLatestModelOfEachClass)
{
    Testing::KernelWorld world({.Types = [](TypeRegistry& types) { types.Add<Shop>(); }});
    Shop::StockModel earlier;
    Record(earlier);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("StockModel.Label holds no observable")));

    Shop::StockModel model;
    model.AddLabel();
    Record(model);
    model.Price.Set(4);
    // The second recording of the class has replaced the first, so the 4 is published and this 9
    // is not.
    earlier.Price.Set(9);
    EXPECT_EQ(Published(), ParseJson(R"([{"Class": "StockModel", "Owner": "Shop", "Records": [
        {"DeclaringName": "Price", "ObservedType": "Float", "ObservedValue": "4", "Observable": "4"},
        {"DeclaringName": "Label", "ObservedType": "null", "ObservedValue": "null", "Observable": ""}]}])"));
}

TEST(ObservableMonitor, AGetterMayMakeTheObservableThatItReturns)
{
    Testing::KernelWorld world;
    TillModel model;
    const auto total = std::make_shared<ClassProperty>(*TypeOf<TillModel>().Members().front());
    ObservableMonitor::Instance().InsertModelObservables(Instance::Of(model), {total});
    // Once the getter's result is let go, nothing in the test holds the observable: its value 7 is
    // still recorded, but Observable is null.
    EXPECT_EQ(Published().at(0), ParseJson(R"({"Class": "TillModel", "Owner": null, "Records": [
        {"DeclaringName": "Total", "ObservedType": ")" +
                                           TypeOf<int>().Name() + R"(", "ObservedValue": "7", "Observable": null}]})"));
}

TEST(ObservableMonitor, ListsLooseObservablesUnderTheirCreatorAndForgetsDeadOnes)
{
    Testing::KernelWorld world;
    // These ten die at the end of their own statements, and their values 10 to 19 must leave no
    // record.
    for (int start = 10; start < 20; ++start)
        Counter{start};
    Counter counter(1);
    // Starts equal to counter and gets no record of its own, even after counter moves on to 2.
    const Counter twin(1);
    counter.Count.Set(2);

    const auto values = []
    {
        const Json published = Published();
        std::vector<std::string> texts;
        for (const Json& record : published.at(0).at("Records"))
            texts.push_back(record["DeclaringName"].get<std::string>() + "=" +
                            record["ObservedValue"].get<std::string>());
        return texts;
    };
    EXPECT_EQ(Published()[0]["Class"], "Counter");
    EXPECT_THAT(values(), ElementsAre("nyi=1"));
    // Until the records are marked dirty, the published text keeps the value 1 for counter.
    ObservableMonitor::Instance().OnRecordsDirty();
    EXPECT_THAT(values(), ElementsAre("nyi=2"));
}

TEST(ObservableMonitor, WhenSwitchedOffKeepsOnlyModelsAndPublishesNothing)
{
    Testing::KernelWorld world({.Configure = [](FrameworkConfiguration& c) { c.Analyzer.MonitorObservables = false; }});
    const Counter counter(1);
    Shop::StockModel model;
    model.AddLabel();
    Record(model);
    // The model counts as one object despite its two observables, and the loose counter is not
    // kept.
    EXPECT_EQ(ObservableMonitor::Instance().ObservedObjects().size(), 1u);
    EXPECT_TRUE(Published().is_null());
}

} // namespace
} // namespace Quor
