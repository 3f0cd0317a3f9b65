#pragma once

#include "Core/EventCenter.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace Qavo {

/// A fixture with a running world. A logged error that the test has not taken fails it.
template <class World>
class TestIn : public testing::Test, protected World {
protected:
    void TearDown() override {
        World::Quit();
        for (const std::string& error : World::Log.TakeErrors())
            ADD_FAILURE() << "Logged error: " << error;
    }
};

using WorldTest = TestIn<TestWorld>;

/// Counts the publishes of an event and keeps their payloads.
template <class... Payload>
class EventSpy : public Object {
public:
    explicit EventSpy(Event<Payload...> event) {
        EventCenter::Subscribe(event, *this, [this](const Payload&... payload) {
            ++Count;
            (Payloads.push_back(payload), ...);
        });
    }

    int Count = 0;
    std::vector<std::tuple_element_t<0, std::tuple<Payload..., int>>> Payloads;
};

} // namespace Qavo
