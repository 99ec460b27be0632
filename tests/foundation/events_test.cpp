/*
 * Checks how events, watched values and observables call their listeners, above all when the list
 * is changed during a call. A small listener type writes down the numbers it hears, and the tests
 * compare them with the values sent. Events pass on whatever they are called with, while the value
 * types report only when a new value differs from the old one. The last test covers number
 * conversions and counting at the limits of their types.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/observable/typed_observable.h"

namespace {

using namespace Kestrix::ObservableType;

// Tracked lets a list notice that its listener is gone, which the test of broken observers relies
// on.
struct Ear : Tracked {
    void Hear(int value) { heard.push_back(value); }
    void Watch(ObInt& value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Events, ACallRunsTheListenersThatItBeganWith) {
    Ear ear;
    EventEx::Type<int> event;
    // A null listener is accepted the first time and refused the second, as a real one is, but
    // there is nobody to run, so the call returns false.
    EXPECT_TRUE(event.Add(nullptr));
    EXPECT_FALSE(event.Call(0));
    // This runs before the ear and removes it during the call. The ear still hears the 1, because
    // the call keeps to the listeners it began with, and misses the 2. An equal pair of object and
    // method is enough to find the entry.
    event.Add([&](int) { event.Delete({&ear, &Ear::Hear}); });
    EXPECT_TRUE(event.Add({&ear, &Ear::Hear}));
    EXPECT_FALSE(event.Add({&ear, &Ear::Hear}));
    EXPECT_FALSE(event.Add(nullptr));
    event.Call(1);
    event.Call(2);
    EXPECT_EQ(ear.heard, std::vector{1});

    EventEx::TypeCheck<int> question;
    EXPECT_EQ(question.Call(), 0);
    question.Add([] { return 1; });
    question.Add([] { return 2; });
    // With several answers the last listener's counts; with no listener it is 0.
    EXPECT_EQ(question.Call(), 2);
}

TEST(Events, ABatchGoesToTheListenersOfEachMomentAndSkipsNulls) {
    Ear ear, quitter;
    EventEx::Type<const int*> event;
    const int one = 1, two = 2, three = 3;
    const std::vector<const int*> batch{&one, nullptr, &two, &three};
    EXPECT_FALSE(event.BatchCall(batch));

    // Declared before it is assigned, because the lambda has to name its own entry to remove it.
    EventEx::On<const int*> leaveAfterOne;
    leaveAfterOne = {&quitter, [&](const int* value) {
                         quitter.Hear(*value);
                         event.Delete(leaveAfterOne);
                     }};
    event.Add(leaveAfterOne);
    event.Add({&ear, [&](const int* value) { ear.Hear(*value); }});
    // The list is looked up anew for each item, so the one that leaves at 1 does not get 2 or 3.
    // The null item reaches nobody.
    EXPECT_TRUE(event.BatchCall(batch));
    EXPECT_EQ(ear.heard, (std::vector{1, 2, 3}));
    EXPECT_EQ(quitter.heard, std::vector{1});

    std::vector<const int*> broadcast;
    // A broadcast, unlike a batch, hands over the null item too, and with a null callback it does
    // nothing.
    EventEx::BroadcastCall(batch, EventEx::On<const int*>([&](const int* value) { broadcast.push_back(value); }));
    EXPECT_EQ(broadcast, batch);
    EventEx::BroadcastCall(batch, EventEx::On<const int*>(nullptr));

    EXPECT_EQ(EventEx::ToLogString(EventEx::On<int>(nullptr)), "null");
    const std::string text = EventEx::ToLogString(EventEx::On<int, float>(&ear, [](int, float) {}));
    EXPECT_TRUE(text.starts_with("'EventOn<int, float> : Target = [")) << text;
    EXPECT_TRUE(text.ends_with("]'")) << text;
}

TEST(Events, AValueRunsItsUpdaterAndThenItsObserversOnlyOnAChange) {
    std::vector<std::string> order;
    EventEx::Value<int> value(5);
    value.SetUpdater([&] { order.push_back("first updater"); }, false);
    // There is one updater at a time, so this one replaces the first.
    value.SetUpdater([&] { order.push_back("updater"); }, false);
    const EventEx::On<int> observer = [&](int seen) { order.push_back("observer " + std::to_string(seen)); };
    value.AddObserver(observer, false);
    // The observer is already listed, so it is not added twice, but the flag still has it called
    // at once with 5. Setting 5 again changes nothing, and 6 reaches the updater first and the
    // observer once.
    value.AddObserver(observer, true);
    value.SetValue(5);
    value.SetValue(6);
    EXPECT_EQ(order, (std::vector<std::string>{"observer 5", "updater", "observer 6"}));

    order.clear();
    // Null is allowed in both places, even when an immediate call is asked for.
    value.SetUpdater(nullptr, true);
    value.AddObserver(nullptr, true);
    value.DelObserver(observer);
    value.SetValue(7);
    EXPECT_TRUE(order.empty());
}

TEST(Events, AThreadSafeValuePublishesOnlyItsLastChange) {
    Ear ear;
    EventEx::ValueThreadSafe<int> value(1);
    value.SetValue(2);
    // The 2 has not been published yet, so the immediate call still gives 1. The 3 then replaces
    // it before Update, which is why 2 is never heard, and a second Update has nothing left to
    // tell.
    value.AddObserver({&ear, &Ear::Hear}, true);
    value.SetValue(3);
    value.Update();
    value.Update();
    EXPECT_EQ(ear.heard, (std::vector{1, 3}));
}

TEST(Observables, EditingTheListMidWalkSkipsAndRepeatsNobody) {
    ObInt value(5);
    Ear later, added;
    int calls = 0;
    ObInt::Observer restless;
    restless = [&](ObInt&) {
        value.DelObserver(restless);
        // Stops the test from going round endlessly if the observer that adds itself again were
        // called for the same change.
        if (++calls > 1) return;
        value.AddObserver(restless, false);
        value.AddObserver({&added, &Ear::Watch}, false);
    };
    value.AddObserver(restless, false);
    value.AddObserver({&later, &Ear::Watch}, false);
    value++;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later.heard, std::vector{6});
    // An observer added during the walk still hears the change that is under way.
    EXPECT_EQ(added.heard, std::vector{6});
    EXPECT_EQ(value.PreValue(), 5);
}

TEST(Observables, BrokenObserversAreDroppedAndTheRestStillHear) {
    Log::Capture log;
    ObInt value(0);
    Ear ear;
    value.AddObserver([](ObInt&) { throw std::runtime_error("broken"); }, false);
    // The listener dies at the end of this statement, so its entry points at nothing by the time
    // the value changes.
    value.AddObserver({std::make_unique<Ear>().get(), &Ear::Watch}, false);
    value.AddObserver({&ear, &Ear::Watch}, false);
    // A repeated observer is only logged here: it gets no immediate call, or the ear would have
    // heard a 0 first.
    value.AddObserver({&ear, &Ear::Watch}, true);
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(ear.heard, (std::vector{1, 2}));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains("already added"));
    EXPECT_TRUE(log.Contains("Removed from observer list"));
}

TEST(Observables, ConversionsAndCountingAreDefinedAtTheEdges) {
    EXPECT_EQ(static_cast<int>(ObFloat(-2.9f)), -2);
    EXPECT_EQ(static_cast<int>(ObFloat(NAN)), 0);
    EXPECT_EQ(static_cast<int>(ObFloat(INFINITY)), INT32_MIN);
    // Small unsigned targets keep the low bits of the largest 32-bit number, the signed ones of the smallest.
    EXPECT_EQ(static_cast<std::uint8_t>(ObFloat(INFINITY)), 0xFF);
    EXPECT_EQ(static_cast<std::uint16_t>(ObDouble(INFINITY)), 0xFFFF);
    EXPECT_EQ(static_cast<std::int16_t>(ObFloat(INFINITY)), 0);
    EXPECT_EQ(static_cast<std::uint8_t>(ObFloat(-INFINITY)), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(ObDouble(1e20)), UINT32_MAX);
    EXPECT_EQ(static_cast<std::uint64_t>(ObInt(-1)), UINT64_MAX);
    // Counting past the largest number wraps round to the smallest, where a plain int would be
    // undefined.
    EXPECT_EQ((++ObEncInt(INT32_MAX)).Value(), INT32_MIN);

    // NaN equals nothing, itself included, and the two zeros are one.
    int changes = 0;
    ObFloat real(NAN);
    real.AddObserver([&](ObFloat&) { ++changes; }, false);
    // Setting NaN over NaN therefore counts as a change, while going from 0 to -0 does not.
    real.SetValue(NAN);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(std::isnan(real.PreValue()));
    real.SetValue(0.0f);
    real.SetValue(-0.0f);
    EXPECT_EQ(changes, 2);
    // Only the kinds that the cloud values hold may start without a value, and it is zero, as is the one before.
    static_assert(std::is_default_constructible_v<ObEncBool> && std::is_default_constructible_v<ObEncDouble>);
    static_assert(!std::is_default_constructible_v<ObInt> && !std::is_default_constructible_v<ObEncByte>);
    EXPECT_EQ(ObEncLong().Value(), 0);
    EXPECT_EQ(ObEncInt(7).PreValue(), 0);

    ObEncDecimal decimal(Kestrix::Decimal(10, 1));
    // 1.00 equals 1.0, so this is no change and the value keeps its single decimal place. Counting
    // down twice keeps it as well: 1.0, 0.0, -1.0.
    decimal.SetValue(Kestrix::Decimal(100, 2));
    EXPECT_EQ(decimal.ToString(), "1.0");
    EXPECT_EQ((--(--decimal)).ToString(), "-1.0");
    // Decimals throw where the other kinds wrap or cut off: -1.0 does not fit an unsigned byte,
    // and nothing lies above the largest value.
    EXPECT_THROW(static_cast<void>(static_cast<std::uint8_t>(decimal)), std::overflow_error);
    EXPECT_THROW(++ObDecimal(Kestrix::Decimal::MaxValue()), std::overflow_error);
}

}  // namespace
